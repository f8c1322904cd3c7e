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

} // namespace files
