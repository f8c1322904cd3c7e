#include "failingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

// The allocations still to come until the one that fails, counted on the
// thread that asked; any other thread allocates as ever.
struct Plan {
    std::size_t least = 0;
    int left = 0;
    bool happened = false;
};
thread_local Plan plan;

} // namespace

namespace testsupport {

FailingAllocation::FailingAllocation(std::size_t least, int nth) { plan = {least, nth, false}; }

FailingAllocation::~FailingAllocation() { plan.left = 0; }

bool FailingAllocation::happened() const { return plan.happened; }

} // namespace testsupport

void* operator new(std::size_t size) {
    if (plan.left > 0 && size >= plan.least && --plan.left == 0) {
        plan.happened = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Every other form of plain allocation goes through the one above, and every
// release to free(), so that no block is taken by one allocator and given
// back to another (the sanitizers' own operator new among them).
void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return ::operator new(size, nothrow); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
