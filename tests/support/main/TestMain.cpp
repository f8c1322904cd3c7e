// The main of every test program: GoogleTest's own, with one listener that
// puts the program's shared state back before each test, so that no test
// starts from what an earlier one left behind. A global or seam added to the
// program is reset here too.
#include "core/globals.h"
#include "core/startUp.h"
#include "preview/modPpPreview.h"
#include "preview/printFile.h"
#include "support/files/FileFaults.h"

#include <gtest/gtest.h>

namespace {

class SharedStateReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        resetSharedGlobals();
        setPreviewWindow(nullptr);
        proposePrintFile("");
        setPrevInstanceTest(nullptr);
        setMainWindowShower(nullptr);
        files::fault::clear();
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
    return RUN_ALL_TESTS();
}
