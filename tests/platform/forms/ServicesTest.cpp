/*
 * Tests the services the forms model takes from the desktop: message boxes, the hourglass pointer,
 * text metrics, fonts, clock, clipboard and command line, and the Backend interface. Each test
 * builds a TestDesktop to supply those services. The Backend tests install a RecordingBackend and
 * clear the presenter, modal runner and file chooser, so that every request falls through to the
 * backend. The recorded calls then show what the model pushes and in what order.
 */
#include "AllControls.h"

#include "platform/forms/Backend.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace forms;

namespace {

TEST(MessageBoxes, TheRecorderKeepsEveryBoxAndAnswersFromItsQueue) {
    doubles::TestDesktop desk;
    // Queued answers are used in order; the second box finds the queue empty and gets its first
    // button's answer.
    desk.boxes.answer(vbCancel);
    EXPECT_EQ(MsgBox("削除します。", vbOKCancel, std::string("削除確認")), vbCancel);
    EXPECT_EQ(MsgBox("保存しますか？", vbYesNoCancel), vbYes); // default: the first button
    ASSERT_EQ(desk.messages().size(), 2u);
    EXPECT_EQ(desk.messages()[0].title, "削除確認");
    EXPECT_EQ(desk.messages()[0].flags, vbOKCancel);
    EXPECT_EQ(desk.messages()[1].title, "Lumora"); // the application's title by default
}

TEST(MessageBoxes, FirstButtonAnswers) {
    const std::pair<int, int> cases[] = {{vbOKOnly, vbOK},
                                         {vbOKCancel | vbCritical, vbOK},
                                         {vbAbortRetryIgnore, vbAbort},
                                         {vbYesNoCancel | vbQuestion, vbYes},
                                         {vbYesNo, vbYes},
                                         {vbRetryCancel, vbRetry}};
    // An icon bit such as vbCritical or vbQuestion in the flags does not change the answer; only
    // the button set decides it.
    for (auto [flags, answer] : cases) EXPECT_EQ(firstButtonAnswer(flags), answer) << flags;
}

TEST(Hourglass, IsOneStateNotAStack) {
    doubles::TestDesktop desk;
    Screen::setMousePointer(vbHourglass);
    Screen::setMousePointer(vbHourglass);
    // Two hourglass requests are undone by one vbDefault, so no count of nested requests is kept.
    Screen::setMousePointer(vbDefault);
    EXPECT_EQ(Screen::MousePointer(), vbDefault);
}

TEST(Hourglass, AScopeEndsItWhateverHappensInside) {
    doubles::TestDesktop desk;
    try {
        // The scope's destructor runs during stack unwinding, so the thrown exception still
        // returns the pointer to vbDefault.
        HourglassScope hourglass;
        EXPECT_EQ(Screen::MousePointer(), vbHourglass);
        throw std::runtime_error("any failure");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Screen::MousePointer(), vbDefault);
}

TEST(Metrics, HalfWidthCharactersAreHalfAnEm) {
    doubles::TestDesktop desk;
    Font font;
    font.Size = 10; // em = 200 twips
    // A half-width character is 100 twips and a full-width one 200, so "あｱ" is 200+100. A
    // multi-line text is as wide as its widest line, so "abcd\r\nあ" gives 4×100=400.
    EXPECT_DOUBLE_EQ(TextWidth(font, "ab"), 200);
    EXPECT_DOUBLE_EQ(TextWidth(font, "あｱ"), 300);
    EXPECT_DOUBLE_EQ(TextWidth(font, "abcd\r\nあ"), 400);
    // Each line is one em high and empty text still counts as one line. "a\r\nb\nc" is three lines
    // (600), so CR LF is a single break.
    EXPECT_DOUBLE_EQ(TextHeight(font, ""), 200);
    EXPECT_DOUBLE_EQ(TextHeight(font, "a\r\nb\nc"), 600);
    // A lone CR breaks a line too, and LF CR is two breaks.
    EXPECT_DOUBLE_EQ(TextHeight(font, "あ\rい\n\r"), 800);
}

TEST(Metrics, AnAutoSizedRightAlignedLabelKeepsItsRightEdge) {
    doubles::TestDesktop desk;
    AllControls f;
    Label& l = f.lblA;
    l.setFontSize(10);
    l.Move(9000, 0, 2000, 100);
    l.setAlignment(vbRightJustify);
    l.setAutoSize(true);
    l.setCaption("1/12");
    // Right alignment keeps the right edge at 9000+2000=11000. "1/12" is four half-width
    // characters, 400 wide, so Left moves to 10600.
    EXPECT_DOUBLE_EQ(l.Width(), 400);
    EXPECT_DOUBLE_EQ(l.Left() + l.Width(), 11000);
    EXPECT_DOUBLE_EQ(l.Height(), 200);
    l.setAlignment(vbLeftJustify);
    l.setCaption("あ");
    // Under left alignment the left edge stays put, so "あ" (200 wide) leaves Left at 10600.
    EXPECT_DOUBLE_EQ(l.Left(), 10600);
}

// Face names are kept once each: fonts still compare by the name's text,
// however it was given, and a label's font changes with its name.
TEST(Metrics, FontNamesCompareByTheirText) {
    const std::string given = "ＭＳ 明朝";
    EXPECT_EQ(Font{}.Name.str(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(Font{}, (Font{"ＭＳ Ｐゴシック"}));
    // Names built from different string objects with the same text compare equal.
    EXPECT_EQ((Font{given}), (Font{"ＭＳ 明朝"}));
    EXPECT_NE((Font{given}), Font{});
    doubles::TestDesktop desk;
    AllControls f;
    f.lblA.setFontName(given);
    EXPECT_EQ(f.lblA.font().Name.str(), given);
    // Name also converts to const std::string&, and that gives the same text as str().
    EXPECT_EQ(static_cast<const std::string&>(f.lblA.font().Name), given);
}

TEST(Services, ClockClipboardAndCommandLine) {
    doubles::TestDesktop desk;
    desk.clock.setToday(2009, 10, 12);
    EXPECT_EQ(Today(), (text::Date{2009, 10, 12}));
    const long long t = TickCount();
    Sleep(800);
    // The difference is expected to be exactly 800, so under the TestDesktop the tick count moves
    // by Sleep's argument.
    EXPECT_EQ(TickCount() - t, 800);
    Clipboard::SetText("https://example.org/");
    EXPECT_EQ(Clipboard::GetText(), "https://example.org/");
    Clipboard::Clear();
    EXPECT_EQ(Clipboard::GetText(), "");
    const char* argv[] = {"lumora", "a", "b c"};
    App::setCommandLine(3, argv);
    // Command joins the arguments after argv[0] with single spaces, leaving "b c" unquoted.
    EXPECT_EQ(App::Command(), "a b c");
    EXPECT_FALSE(App::Path().empty());
}

// A backend that writes down what the model asks of it.
class RecordingBackend : public Backend {
public:
    // One entry per backend call, in call order; Prop and FormProp values are recorded as their
    // integer values.
    std::vector<std::string> calls;
    void showForm(Form& f) override { calls.push_back("show " + f.Name()); }
    void hideForm(Form& f) override { calls.push_back("hide " + f.Name()); }
    void formChanged(Form&, FormProp what) override { calls.push_back("form " + std::to_string(int(what))); }
    void controlAdded(Control& c) override { calls.push_back("added " + nameOf(c)); }
    void controlCreated(Control& c) override { calls.push_back("created " + nameOf(c)); }
    void controlRemoved(Control&) override { calls.push_back("removed"); }
    void controlChanged(Control& c, Prop what) override {
        calls.push_back(nameOf(c) + " " + std::to_string(int(what)));
    }
    void refresh(Form&) override {}
    void refresh(Control&) override {}
    void runModal(Form& f) override {
        calls.push_back("modal " + f.Name());
        // Hiding the form at once lets Show(vbModal) return; this is why "hide" follows "modal" in
        // the expected calls.
        f.Hide();
    }
    void timerChanged(Timer& t) override { calls.push_back(std::string("timer ") + (t.running() ? "on" : "off")); }
    int messageBox(const std::string&, int, const std::string& title) override {
        calls.push_back("box " + title);
        // Every box is answered vbNo and every save dialog returns an empty name.
        return vbNo;
    }
    std::string saveFileName(const std::string& title, const std::string&, const std::string&,
                             const FileCheck&) override {
        calls.push_back("save " + title);
        return {};
    }
    void beep() override {}
    void setScreenPointer(int16_t) override {}
    void clipboardClear() override {}
    void clipboardSetText(const std::string&) override {}
    std::string clipboardText() override { return {}; }
    double textWidth(const Font&, std::string_view) override { return 0; }
    double textHeight(const Font&, std::string_view) override { return 0; }
    // 1000×15 gives 15000 twips, the width checked by Screen::Width.
    double screenWidth() override { return 1000 * 15; }
    double screenHeight() override { return 800 * 15; }
};

struct BackendFixture : ::testing::Test {
    doubles::TestDesktop desk;
    RecordingBackend backend;
    void SetUp() override {
        setBackend(&backend);
        setPresenter(nullptr);
        setModalRunner(nullptr);
        // With these cleared, shows, modal runs and file choices fall through to the recording
        // backend.
        setFileChooser(nullptr);
    }
    // Resets the backend so that nothing refers to this fixture's member once it is destroyed.
    void TearDown() override { setBackend(nullptr); }
};

TEST_F(BackendFixture, WidgetsExistOnlyWhileShownAndGetEveryChange) {
    AllControls f;
    f.lblA.setCaption("hidden"); // no widgets yet: nothing pushed
    EXPECT_TRUE(backend.calls.empty());
    f.Show();
    backend.calls.clear();
    f.lblA.setCaption("shown");
    f.lblA.setCaption("shown"); // unchanged: nothing
    f.lblArr.Load(7);
    // The caption change arrives as Prop 0, and only once because the repeated caption is
    // unchanged; the loaded element is announced with "added".
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"lblA 0", "added lblArr(7)"}));
    backend.calls.clear();
    f.Hide();
    f.lblA.setCaption("hidden again");
    // After Hide only the hide is recorded; the later caption change is not pushed.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"hide AllControls"}));
}

TEST_F(BackendFixture, AControlMadeWhileShownIsAnnouncedOnce) {
    AllControls f;
    Label before{f, "lblBefore"}; // not shown yet: built with the window
    f.Show();
    backend.calls.clear();
    {
        Frame fraNew{f, "fraNew"};
        CommandButton btnIn{fraNew, "btnIn"};
        f.lblArr.Load(7); // an array element: announced once it is complete
        // Controls built while the form is shown are announced with "created", a container before
        // the control inside it.
        EXPECT_EQ(backend.calls, (std::vector<std::string>{"created fraNew", "created btnIn", "added lblArr(7)"}));
        backend.calls.clear();
    }
    // Leaving the block destroys btnIn and fraNew, one "removed" each; lblArr(7) stays loaded.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"removed", "removed"}));
}

TEST_F(BackendFixture, ServicesGoToTheBackendWhenNothingIsInjected) {
    AllControls f;
    f.timA.setInterval(100); // not loaded: the timer does not run
    f.Show(vbModal);
    EXPECT_EQ(MsgBox("?", vbYesNo), vbNo);
    EXPECT_EQ(SaveFileName("印刷", "/tmp/a.pdf", "PDF (*.pdf)"), "");
    EXPECT_DOUBLE_EQ(Screen::Width(), 15000);
    const std::vector<std::string> expected{"timer off",         "timer on",         "show AllControls", "form 5",
                                            "modal AllControls", "hide AllControls", "box Lumora",       "save 印刷"};
    // The first "timer off" comes from setInterval on the unloaded form; loading for Show gives
    // "timer on", and "form 5" is a FormProp change between show and modal.
    EXPECT_EQ(backend.calls, expected);
}

TEST_F(BackendFixture, LoadingAndUnloadingReachEveryTimerOfTheForm) {
    AllControls f;
    Frame fraTimers{f, "fraTimers"};
    Timer timInside{fraTimers, "timInside"};
    {
        Timer timGone{f, "timGone"}; // left before the form loads: never asked about
    }
    timInside.setInterval(100);
    f.timA.setInterval(100);
    backend.calls.clear();
    f.Load();
    // timGone is already destroyed, so Load reaches two timers, one of them nested inside a frame.
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"timer on", "timer on"}));
    backend.calls.clear();
    f.Unload();
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"timer off", "timer off"}));
}

} // namespace
