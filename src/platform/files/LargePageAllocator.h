#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "platform/files/Machine.h"

namespace files {

// An allocator for arrays that run to megabytes written for the first time:
// an array of a large page or more takes whole large pages (see
// allocateWholeLargePages); a smaller one comes from the usual heap.
template <class T>
class LargePageAllocator {
public:
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    explicit(false) LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (!large(n)) return std::allocator<T>().allocate(n);
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        void* memory = allocateWholeLargePages(n * sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t n) noexcept {
        if (large(n)) freeWholeLargePages(memory);
        else std::allocator<T>().deallocate(memory, n);
    }

    template <class U>
    bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }

private:
    static bool large(std::size_t n) { return n >= kLargePageSize / sizeof(T); }
};

} // namespace files
