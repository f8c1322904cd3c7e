#include <gtest/gtest.h>

#include "longTexts.h"

namespace {

TEST_F(LongTexts, NoTextPrintsOverAnotherOrARuleAndEveryCaptionShowsWholeOrCutWithAnEllipsis) {
    printEveryReport();
    expectEveryPageClear(1);
}

} // namespace
