#pragma once
#include "platform/files/FileHook.h"

#include <string>

// The file layer's hook for tests: failures on demand and a count of reads.
// The first call installs it for the rest of the test program.

// Makes the next file operations fail the way a full disk or a broken folder
// would. Tests run as root, so permissions cannot do it.
namespace files::fault {
// Arms a fault; it fires on the next `count` matching operations (-1 = until cleared)
// whose target path contains `pathPart` (empty = any path); a copy or a rename
// matches when either of its files does. A WriteAfterBytes writes `bytes` bytes first.
void arm(Kind kind, long bytes = 0, int count = 1, std::string pathPart = {});
void clear();
} // namespace files::fault

// Counts the whole-file reads (readFile, readFileInto) of paths that contain
// `pathPart`, from the call on.
namespace files::probe {
void countReads(std::string pathPart);
long reads();
} // namespace files::probe
