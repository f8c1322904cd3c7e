#pragma once
#include <cstddef>

// What the machine offers the program.
namespace files {

// The CPUs this process may run on (as taskset or a container limits it),
// at least 1.
unsigned usableCpus();

// Has the system give memory to the bytes [begin, begin + size) now, as a
// first write to each of their pages would, without writing them: memory
// the program has never used costs a fault per page when it is first
// written, and one thread that then writes megabytes waits for each. Where
// the system cannot, nothing is done.
void prepareForWriting(void* begin, std::size_t size);

// The size of a large page: the system gives memory a large page at a time
// where it can (see preferLargePages).
constexpr std::size_t kLargePageSize = std::size_t{1} << 21;

// Asks the system to give the bytes [begin, begin + size) large pages
// where it can, when they are first written: megabytes written for the
// first time then cost a fault per 2 MB, not one per 4 kB page (on a virtual
// machine, each such fault may also stop for the host). Only the large pages
// that lie wholly inside the range are asked for; where the system has none
// to give, the pages are the usual ones. What the bytes hold is unchanged.
void preferLargePages(void* begin, std::size_t size);

} // namespace files
