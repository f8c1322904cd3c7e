/*
 * Checks that registryOperation shows the hourglass while its body runs and puts back the default
 * pointer however the body ends.
 */
#include "main/registryDialog.h"
#include "platform/forms/Services.h"
#include "platform/text/RuntimeError.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

#include <new>

namespace {

TEST(RegistryOperation, EndsWithTheDefaultPointerHoweverItFails) {
    forms::doubles::TestDesktop desk;
    registryOperation([] {
        EXPECT_EQ(forms::Screen::MousePointer(), forms::vbHourglass);
        text::raise(text::err::PermissionDenied);
    });
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
    EXPECT_TRUE(desk.messages().empty()); // a run-time error abandons it silently

    // An exception that is not a run-time error, here std::bad_alloc, passes out of
    // registryOperation, yet the pointer is still put back.
    EXPECT_THROW(registryOperation([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_EQ(forms::Screen::MousePointer(), forms::vbDefault);
}

} // namespace
