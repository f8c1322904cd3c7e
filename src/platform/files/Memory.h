#pragma once
#include <cstddef>

namespace files {

// Asks the system to give the whole large pages (2 MB) that lie inside
// [begin, begin + size) as large pages when they are first written: memory
// the program has never used costs a fault per page at its first write, and
// a large page takes one where 4 kB pages take 512 (on a virtual machine
// each fault is dear, and a season's first gathering writes its rows into
// tens of megabytes of new memory). Nothing outside the range is touched;
// where the system gives no large pages, nothing changes.
void preferLargePages(void* begin, std::size_t size);

} // namespace files
