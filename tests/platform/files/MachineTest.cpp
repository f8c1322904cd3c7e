#include "platform/files/Machine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// Making memory ready for writing, or asking large pages for it, never
// changes what it holds, whatever range it is given: whole pages (large
// ones too) inside it, pieces of pages at its ends, less than a page,
// nothing.
TEST(Machine, MemoryPreparedForWritingKeepsItsBytes) {
    std::vector<unsigned char> bytes(5 * 1024 * 1024 + 123);
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<unsigned char>(k * 7 + 1);
    const std::vector<unsigned char> before = bytes;
    struct Range {
        std::size_t from, size;
    } ranges[] = {{0, bytes.size()}, {17, 3 * 4096 + 5}, {100, 200}, {4096, 0}, {4095, 4 * 1024 * 1024 + 2}};
    for (const auto prepare : {files::prepareForWriting, files::preferLargePages})
        for (const Range& r : ranges) {
            prepare(bytes.data() + r.from, r.size);
            EXPECT_EQ(bytes, before) << r.from << " + " << r.size;
        }
}

TEST(Machine, AtLeastOneCpuIsUsable) { EXPECT_GE(files::usableCpus(), 1u); }

} // namespace
