#include "platform/files/Machine.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files/LargePageAllocator.h"

namespace {

// Making memory ready for writing never changes what it holds, whatever
// range it is given: whole pages inside it, pieces of pages at its ends,
// less than a page, nothing.
TEST(Machine, MemoryPreparedForWritingKeepsItsBytes) {
    std::vector<unsigned char> bytes(5 * 1024 * 1024 + 123);
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<unsigned char>(k * 7 + 1);
    const std::vector<unsigned char> before = bytes;
    struct Range {
        std::size_t from, size;
    } ranges[] = {{0, bytes.size()}, {17, 3 * 4096 + 5}, {100, 200}, {4096, 0}, {4095, 4 * 1024 * 1024 + 2}};
    for (const Range& r : ranges) {
        files::prepareForWriting(bytes.data() + r.from, r.size);
        EXPECT_EQ(bytes, before) << r.from << " + " << r.size;
    }
}

// An array that grows from a few bytes to megabytes moves from the usual
// heap to whole large pages, and back when it shrinks to fit, keeping its
// elements; every array of a large page or more begins on one.
TEST(Machine, LargePageArraysKeepTheirElementsAsTheyGrowAndShrink) {
    std::vector<uint32_t, files::LargePageAllocator<uint32_t>> values;
    const std::size_t large = files::kLargePageSize / sizeof(uint32_t);
    for (uint32_t k = 0; k < 5 * large / 2 + 3; ++k) {
        values.push_back(k * 7 + 1);
        if (values.capacity() >= large) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % files::kLargePageSize, 0u) << k;
        }
    }
    for (const std::size_t keep : {large + 1, large - 1, std::size_t{3}}) {
        values.resize(keep);
        values.shrink_to_fit();
        for (std::size_t k = 0; k < keep; ++k) ASSERT_EQ(values[k], k * 7 + 1) << keep << " " << k;
    }
}

TEST(Machine, AtLeastOneCpuIsUsable) { EXPECT_GE(files::usableCpus(), 1u); }

// A thread moved off its CPU goes to another where there is one (the
// system may move it back at any time, so one of several tries suffices),
// and may run on the same CPUs as before.
TEST(Machine, AThreadMovedOffItsCpuMayStillRunWhereItCouldBefore) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    bool moved = false;
    for (int attempt = 0; attempt < 10 && !moved; ++attempt) {
        const int cpu = files::currentCpu();
        files::moveOffCpu(cpu);
        moved = files::currentCpu() != cpu;
        cpu_set_t after;
        ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
        ASSERT_TRUE(CPU_EQUAL(&before, &after));
    }
    EXPECT_EQ(moved, files::usableCpus() > 1);
    // Where the system cannot tell the CPU, nothing changes.
    files::moveOffCpu(-1);
    cpu_set_t after;
    ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&before, &after));
}

} // namespace
