#include "platform/files/Memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace files {

void preferLargePages(void* begin, std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    // Inward to whole large pages, so that no memory outside the range is
    // marked.
    const std::uintptr_t first = (from + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t last = (from + size) / kLargePage * kLargePage;
    if (last > first) (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)size;
#endif
}

} // namespace files
