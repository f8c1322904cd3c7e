#pragma once
#include "support/DataFolder.h"
#include "support/TempHome.h"
#include "support/forms/TestDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

// The headless tests of a dialog: a temporary home with a data folder in
// it, the desktop's doubles, and `run`, which shows the dialog modally, lets
// a script act in it as a person would, and checks that the script leaves
// the dialog closed.
template <class Dialog>
class DialogTest : public ::testing::Test {
protected:
    DialogTest() : data(home) {}

    void run(const std::function<void(Dialog&)>& script) {
        Dialog f;
        desk.runModal(f, [&] { script(f); });
        EXPECT_FALSE(f.Visible());
    }

    TempHome home;
    DataFolder data;
    forms::doubles::TestDesktop desk;
};

} // namespace testsupport
