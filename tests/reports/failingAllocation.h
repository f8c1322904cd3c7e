#pragma once
#include <cstddef>

namespace testsupport {

// Memory that runs out at one chosen place: while this lives, the nth
// allocation of at least `least` bytes made on this thread throws
// std::bad_alloc, as a full memory would; every other allocation is made as
// ever. This suite's program replaces the global operator new for it.
class FailingAllocation {
public:
    FailingAllocation(std::size_t least, int nth);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether that allocation came (and failed).
    bool happened() const;
};

} // namespace testsupport
