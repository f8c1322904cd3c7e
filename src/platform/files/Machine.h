#pragma once

// What the machine offers the program.
namespace files {

// The CPUs this process may run on (as taskset or a container limits it),
// at least 1.
unsigned usableCpus();

} // namespace files
