#include "platform/files/Machine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {

// Making memory ready for writing never changes what it holds, whatever
// range it is given: whole pages inside it, pieces of pages at its ends,
// less than a page, nothing.
TEST(Machine, MemoryMadeReadyForWritingKeepsItsBytes) {
    std::vector<unsigned char> bytes(5 * 4096 + 123);
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<unsigned char>(k * 7 + 1);
    const std::vector<unsigned char> before = bytes;
    struct Range {
        std::size_t from, size;
    } ranges[] = {{0, bytes.size()}, {17, 3 * 4096 + 5}, {100, 200}, {4096, 0}};
    for (const Range& r : ranges) {
        files::prepareForWriting(bytes.data() + r.from, r.size);
        EXPECT_EQ(bytes, before) << r.from << " + " << r.size;
    }
}

TEST(Machine, AtLeastOneCpuIsUsable) { EXPECT_GE(files::usableCpus(), 1u); }

} // namespace
