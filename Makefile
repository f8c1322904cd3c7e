# The two commands of the README: `make run` and `make test`. Both use build/:
# `make run` configures it for the program alone (no test, no benchmark, and
# neither GoogleTest nor Google Benchmark needed), `make test` for everything.
BUILD_DIR   ?= build
CMAKE_FLAGS ?=
JOBS        ?= $(shell nproc)

.PHONY: run test clean

run:
	@scripts/install-deps --program
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DLUMORA_TESTS=OFF -DLUMORA_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)
	@exec $(BUILD_DIR)/src/app/lumora

test:
	@scripts/install-deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DLUMORA_TESTS=ON -DLUMORA_BENCH=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD_DIR) build-asan build-tsan build-fuzz
