#include "platform/files/Machine.h"

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include <algorithm>
#include <thread>

namespace files {

unsigned usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

int currentCpu() { return sched_getcpu(); }

void moveOffCpu(int cpu) {
    if (cpu < 0 || cpu >= CPU_SETSIZE) return;
    cpu_set_t usable;
    CPU_ZERO(&usable);
    if (sched_getaffinity(0, sizeof usable, &usable) != 0) return;
    cpu_set_t others = usable;
    CPU_CLR(cpu, &others);
    // Leaving the CPU happens within the first call; the second only lifts
    // the limit, and the thread stays where it went.
    if (CPU_COUNT(&others) > 0 && sched_setaffinity(0, sizeof others, &others) == 0)
        (void)sched_setaffinity(0, sizeof usable, &usable);
}

void prepareForWriting(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    // The call takes whole pages: the pages the range touches are made
    // ready whole, which leaves every byte of them as it was.
    if (size == 0) return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(begin) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + size + page - 1) / page * page;
    (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)begin;
    (void)size;
#endif
}

void* allocateWholeLargePages(std::size_t size) {
    if (size > SIZE_MAX - kLargePageSize) return nullptr;
    const std::size_t whole = (size + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
    void* memory = std::aligned_alloc(kLargePageSize, whole);
#ifdef MADV_HUGEPAGE
    if (memory) (void)madvise(memory, whole, MADV_HUGEPAGE);
#endif
    return memory;
}

void freeWholeLargePages(void* memory) { std::free(memory); }

} // namespace files
