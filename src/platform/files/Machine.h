#pragma once
#include <cstddef>

// What the machine offers the program.
namespace files {

// The CPUs this process may run on (as taskset or a container limits it),
// at least 1.
unsigned usableCpus();

// The CPU this thread runs on at the moment; -1 where the system cannot
// tell.
int currentCpu();

// Moves this thread off `cpu` to another CPU this process may use, where
// there is one, and then lets it run on any of them again, as before: the
// system first runs a new thread on the CPU of the thread that started it,
// beside that thread, and moves it to a free CPU only milliseconds later.
// Nothing is done for -1.
void moveOffCpu(int cpu);

// Has the system give memory to the bytes [begin, begin + size) now, as a
// first write to each of their pages would, without writing them: memory
// the program has never used costs a fault per page when it is first
// written, and one thread that then writes megabytes waits for each. Where
// the system cannot, nothing is done.
void prepareForWriting(void* begin, std::size_t size);

// The size of a large page: the system gives memory a large page at a time
// where it can (see allocateWholeLargePages).
constexpr std::size_t kLargePageSize = std::size_t{1} << 21;

// Memory for `size` bytes that begins and ends on a large page, with the
// system asked to give it large pages when it is first written: megabytes
// written for the first time then cost a fault per 2 MB, not one per 4 kB
// page (on a virtual machine, each such fault may also stop for the host),
// and no 4 kB pages are left at the ends. Where the system has no large
// pages to give, the pages are the usual ones. Null when the memory cannot
// be had; given back with freeWholeLargePages.
void* allocateWholeLargePages(std::size_t size);
void freeWholeLargePages(void* memory);

} // namespace files
