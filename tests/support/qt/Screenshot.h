#pragma once
#include <gtest/gtest.h>

#include <string>

class QWidget;

namespace forms {
class Form;
}

// Pictures of windows for people to look at: when LUMORA_SCREENSHOTS names a
// folder, the shown form's window (or another widget: an open menu, a
// message box) is saved there as <name>.png.
namespace qtui {

bool screenshotsAsked();
void saveScreenshotIfAsked(forms::Form& form, const std::string& name);
void saveScreenshotIfAsked(QWidget& widget, const std::string& name);

} // namespace qtui

// Opens a test that only saves pictures and checks nothing of its own: a
// screenshot helper, which without LUMORA_SCREENSHOTS skips and says so.
#define LUMORA_SCREENSHOT_HELPER() \
    if (!qtui::screenshotsAsked()) \
    GTEST_SKIP() << "a screenshot helper: set LUMORA_SCREENSHOTS=<folder> to save its pictures"
