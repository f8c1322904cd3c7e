// Windows and desktop services of the Qt backend: modal loops, the error
// box, message boxes, the close box, owners, the end of the program, the
// hourglass, the clipboard, the opener and screenshots.
#include "platform/qt/MessageBox.h"
#include "platform/qt/QtOpener.h"
#include "platform/qt/ShownForm.h"
#include "platform/text/RuntimeError.h"
#include "support/TempHome.h"
#include "support/qt/QtDesktop.h"
#include "support/qt/Screenshot.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using qtui::testing::QtDesktop;

// 3000 × 1500 twips is a client area of 200 × 100 pixels. The button gives the tests something to
// click, and the timer fires while a modal loop runs.
class Small : public forms::Form {
public:
    Small() : Form("Small") {
        setClientSize(3000, 1500);
        btnOK.Move(120, 120, 1200, 375);
    }
    forms::CommandButton btnOK{*this, "btnOK"};
    forms::Timer timTick{*this, "timTick"};
};

TEST(Windows, AModalShowRunsANestedLoopUntilTheFormUnloads) {
    QtDesktop desk;
    Small owner;
    int ticks = 0;
    owner.timTick.Tick = [&] { ++ticks; };
    // The timer fires every 10 ms and counts its ticks in ticks.
    owner.timTick.setInterval(10);
    ASSERT_TRUE(desk.show(owner));
    Small dialog;
    bool shownModal = false;
    // The single shot fires after 150 ms, inside the nested loop run by Show(vbModal). It notes
    // whether the window is application-modal, then unloads the dialog, which ends that loop.
    QTimer::singleShot(150, [&] {
        shownModal = dialog.Visible() && QtDesktop::window(dialog) &&
                     QtDesktop::window(dialog)->windowModality() == Qt::ApplicationModal;
        dialog.Unload();
    });
    QElapsedTimer clock;
    clock.start();
    // Show returns only once the dialog has unloaded. The check allows 140 ms, a little under the
    // 150 ms shot.
    dialog.Show(forms::vbModal, &owner);
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_TRUE(shownModal);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(QtDesktop::window(dialog), nullptr);
    // In about 150 ms at a 10 ms interval, at least 3 ticks shows that the owner's timer kept
    // running during the modal loop.
    EXPECT_GE(ticks, 3) << "timers keep firing while a modal window runs";
}

TEST(Windows, AnErrorInAClickHandlerIsShownOnceAndTheWindowStaysUsable) {
    QtDesktop desk;
    AllControls f;
    layOut(f);
    // The handler throws a runtime error with number 6 and a Japanese message.
    f.btnOK.Click = [] { throw text::RuntimeError(6, "オーバーフローしました。"); };
    ASSERT_TRUE(desk.show(f));
    f.take();
    desk.click(f.btnOK);
    // desk.boxes() records the message boxes shown. One box appears, titled "エラー", with the
    // error's message as its prompt.
    ASSERT_EQ(desk.boxes().messages().size(), 1u);
    EXPECT_EQ(desk.boxes().last().title, "エラー");
    EXPECT_EQ(desk.boxes().last().prompt, "オーバーフローしました。");
    // After the error, the form still takes clicks, and no second box appears.
    desk.click(f.chkA);
    EXPECT_EQ(f.chkA.Value(), forms::vbChecked);
    EXPECT_EQ(desk.boxes().messages().size(), 1u);
}

// Answers the next message box, once it is up, with a key (when given) or
// else, or when the key leaves the box up, with the button showing `text`.
void answerNextBox(const QString& text, QStringList& seen, int key = 0) {
    // Polls every 5 ms for a visible MessageDialog that is the active modal widget, then stops and
    // deletes itself. seen is held by reference, so it must outlive the poll. Button texts are
    // added to it, not put in its place.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, text, &seen, key] {
        auto* box = dynamic_cast<qtui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        for (QAbstractButton* b : box->buttons()) seen << b->text();
        if (key) {
            QTest::keyClick(box, static_cast<Qt::Key>(key));
            // If the key closed the box, nothing more is pressed.
            if (!box->isVisible()) return;
            seen << QStringLiteral("(refused)"); // the box is still up: press the button
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == text) b->click();
    });
    poll->start(5);
}

TEST(Windows, MessageBoxesHaveTheButtonsAndAnswersOfTheirFlags) {
    QtDesktop desk;
    // setPresenter(nullptr) makes MsgBox show the real dialog, so the button texts and answers
    // below come from the widgets.
    forms::setPresenter(nullptr); // the real box
    struct Case {
        int flags;
        QStringList buttons;
        QString press;
        int answer;
    };
    // Each case gives the flags, the buttons expected, the button to press and the answer MsgBox
    // should return for it.
    const Case cases[] = {
        {forms::vbOKOnly, {"OK"}, "OK", forms::vbOK},
        {forms::vbOKCancel | forms::vbQuestion, {"OK", "キャンセル"}, "キャンセル", forms::vbCancel},
        {forms::vbYesNo | forms::vbExclamation, {"はい", "いいえ"}, "いいえ", forms::vbNo},
        {forms::vbYesNoCancel, {"はい", "いいえ", "キャンセル"}, "はい", forms::vbYes},
    };
    for (const Case& c : cases) {
        QStringList seen;
        answerNextBox(c.press, seen);
        EXPECT_EQ(forms::MsgBox("プロンプト", c.flags, std::string("タイトル")), c.answer);
        // Both lists are sorted, so only which buttons appear is checked, not their order.
        std::sort(seen.begin(), seen.end());
        QStringList expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected) << c.flags;
    }
    // seen is shared by the three calls below and keeps growing, so only contains() is used on it.
    QStringList seen;
    answerNextBox({}, seen, Qt::Key_Escape);
    // With a Cancel button, Esc closes the box as vbCancel.
    EXPECT_EQ(forms::MsgBox("削除します。", forms::vbOKCancel), forms::vbCancel) << "Esc is Cancel";
    EXPECT_FALSE(seen.contains(QStringLiteral("(refused)")));
    // vbYesNo has no Cancel: Esc leaves the box up and "(refused)" is noted. The poll then presses
    // はい, and the answer is vbYes.
    answerNextBox(QStringLiteral("はい"), seen, Qt::Key_Escape);
    EXPECT_EQ(forms::MsgBox("保存しますか？", forms::vbYesNo), forms::vbYes);
    EXPECT_TRUE(seen.contains(QStringLiteral("(refused)"))) << "without Cancel, Esc answers nothing";
    // No button has the empty text. The box closes only if Enter presses the default button: the
    // second one, いいえ, which gives vbNo.
    answerNextBox({}, seen, Qt::Key_Return);
    EXPECT_EQ(forms::MsgBox("保存しますか？", forms::vbYesNo | forms::vbDefaultButton2), forms::vbNo)
        << "Enter presses the default button";
}

// The text's own line breaks are the only ones; a line wider than the
// screen wraps, and the box is no wider than the screen.
TEST(Windows, AMessageBoxBreaksItsTextOnlyWhereTheTextDoes) {
    QtDesktop desk;
    forms::setPresenter(nullptr);
    // The width available on the primary screen limits the box's outer width.
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    struct Case {
        std::string prompt;
        int lines;
    };
    std::string wide;
    // 40 repeats of a three-character word make a line of 120 characters, wider than the screen.
    for (int i = 0; i < 40; ++i) wide += "長い行";
    // The first prompt has long lines but only two breaks, so exactly 3 lines are expected. A
    // count of 0 marks the case where only wrapping is checked.
    const Case cases[] = {
        {"日付は下記の形式で入力してください。但し入力域は常に西暦に変換表示されます。\r\n"
         "西暦は yyyy/mm/dd, yy/mm/dd 形式で入力してください。例). 1940/1/20 or 40/1/20\r\n短い行",
         3},
        {"一行目\r\n" + wide, 0},
    };
    for (const Case& c : cases) {
        int lines = -1, width = 0;
        // The callback runs while the box is up and reads what it shows, before MsgBox returns.
        QtDesktop::whenNextBoxShows([&](qtui::MessageDialog& box) {
            lines = QtDesktop::shownLines(box);
            width = box.frameGeometry().width();
            qtui::saveScreenshotIfAsked(box, c.lines ? "qt-message-box" : "qt-message-box-wider-than-the-screen");
        });
        forms::MsgBox(c.prompt, forms::vbOKOnly | forms::vbExclamation, std::string("タイトル"));
        if (c.lines) EXPECT_EQ(lines, c.lines);
        else EXPECT_GT(lines, 2) << "the line wider than the screen wraps";
        EXPECT_LE(width, screen);
    }
}

// For people to look at (LUMORA_SCREENSHOTS=<folder>): the box under a
// caption bar as window managers draw one, the title centred in `caption`
// between an icon and three buttons of 32 pixels, cut where they begin.
void saveFramedIfAsked(QWidget& box, const QFont& caption, const std::string& name) {
    const char* folder = std::getenv("LUMORA_SCREENSHOTS");
    // Nothing is drawn unless the screenshot variable names a folder that is not empty.
    if (!folder || !*folder) return;
    const QPixmap inside = box.grab();
    // The caption bar is 32 pixels tall, and each square drawn in it is 24 pixels, inset by 4.
    const int bar = 32, w = inside.width();
    QImage framed(w, inside.height() + bar, QImage::Format_RGB32);
    framed.fill(QColor(60, 60, 60));
    QPainter p(&framed);
    p.fillRect(4, 4, 24, 24, Qt::gray);
    // For i from 1 to 3, the button squares start at w - 28, w - 60 and w - 92.
    for (int i = 1; i <= 3; ++i) p.fillRect(w - bar * i + 4, 4, 24, 24, Qt::gray);
    // The title runs from x = 32 to w - 96, that is w - 128 pixels wide. It is clipped so that it
    // never runs under the icon or the buttons.
    const QRect title(bar, 0, w - 4 * bar, bar);
    p.setClipRect(title);
    p.setFont(caption);
    p.setPen(Qt::white);
    p.drawText(title, Qt::AlignCenter, box.windowTitle());
    p.setClipping(false);
    p.drawPixmap(0, bar, inside);
    framed.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(name) + ".png"), "PNG");
}

// A short message keeps its whole title in view: the box is as wide as the
// title in a caption bar's bold 11-point font, with room for the bar's icon
// and three buttons of 32 pixels.
TEST(Windows, AMessageBoxIsWideEnoughForItsTitle) {
    QtDesktop desk;
    forms::setPresenter(nullptr);
    int shot = 0;
    // The titles mix half-width and full-width katakana and kanji of different lengths.
    for (const std::string title : {"ﾌﾟﾚﾋﾞｭｰ", "ﾌﾟﾘﾝﾀ設定", "プレイヤー登録の確認"}) {
        int width = 0, titleWidth = 0;
        ++shot;
        QtDesktop::whenNextBoxShows([&](qtui::MessageDialog& box) {
            width = box.width();
            QFont caption = box.font();
            caption.setBold(true);
            // A bold font at 15 pixels, which is 11.25 points at 96 dpi, stands for the caption
            // bar's font.
            caption.setPixelSize(15);
            titleWidth = QFontMetrics(caption).horizontalAdvance(box.windowTitle());
            saveFramedIfAsked(box, caption, "qt-message-box-title-" + std::to_string(shot));
        });
        forms::MsgBox("無し", forms::vbOKOnly, title);
        // The box must be at least the title's advance plus 4 × 32 pixels, for the icon and the
        // three buttons.
        EXPECT_GE(width, titleWidth + 4 * 32) << title;
    }
}

// Once the next save dialog is up, runs `act` on it.
void whenSaveDialogShows(std::function<void(QFileDialog&)> act) {
    // The same polling pattern as for message boxes. act runs once, on the first visible modal
    // QFileDialog.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(5);
}

// Types `name` into the dialog's name box, then presses its Save button.
void saveAs(QFileDialog& dialog, const QString& name) {
    // fileNameEdit is the object name of the name field in Qt's own file dialog. Invoking accept
    // through the meta-object runs the dialog's own accept, as its Save button would.
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    QMetaObject::invokeMethod(&dialog, "accept");
}

// The desktop's save dialog opens in the proposed file's folder with its
// name filled in; a name typed without an extension gets the proposed
// one's; it asks nothing about an existing file (its caller does), and a
// cancel gives "".
TEST(Windows, TheSaveDialogStartsWithTheProposedFile) {
    QtDesktop desk;
    // setFileChooser(nullptr) makes SaveFileName show the desktop's real dialog.
    forms::setFileChooser(nullptr);
    testsupport::TempHome home;
    const QString folder = QString::fromStdString(home.file("out"));
    QDir().mkpath(folder);
    // A file that already exists, to show that choosing it asks nothing.
    testsupport::writeBytes(home.file("out/taken.pdf"), "an earlier print");
    // What the dialog starts with, then `typed` as the name ("" cancels).
    const auto whenShown = [](QString typed, QStringList& seen) {
        whenSaveDialogShows([typed, &seen](QFileDialog& dialog) {
            seen = {dialog.windowTitle(), dialog.directory().absolutePath(), dialog.selectedFiles().value(0),
                    dialog.nameFilters().join(";")};
            qtui::saveScreenshotIfAsked(dialog, "qt-save-dialog");
            if (typed.isEmpty()) dialog.reject();
            else saveAs(dialog, typed);
        });
    };
    QStringList seen;
    // "report" has no extension and gets the proposed file's ".pdf", in the proposed folder.
    whenShown("report", seen);
    const std::string proposed = home.file("out/Lumora.pdf");
    EXPECT_EQ(forms::SaveFileName("PDF ファイルに印刷", proposed, "PDF ファイル (*.pdf)"), home.file("out/report.pdf"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("PDF ファイルに印刷"), folder, QString::fromStdString(proposed),
                                 QStringLiteral("PDF ファイル (*.pdf)")}));
    // Choosing the existing taken.pdf returns its path at once.
    whenShown("taken.pdf", seen);
    EXPECT_EQ(forms::SaveFileName("PDF ファイルに印刷", proposed, "PDF ファイル (*.pdf)"), home.file("out/taken.pdf"));
    whenShown("", seen);
    EXPECT_EQ(forms::SaveFileName("PDF ファイルに印刷", proposed, "PDF ファイル (*.pdf)"), "");
}

// A name the caller's check refuses keeps the dialog open for another.
TEST(Windows, TheSaveDialogStaysOpenOnANameItsCheckRefuses) {
    QtDesktop desk;
    forms::setFileChooser(nullptr);
    testsupport::TempHome home;
    QDir().mkpath(QString::fromStdString(home.file("out")));
    std::vector<std::string> judged;
    // The check records every path it is given and refuses any path ending in "/bad.pdf".
    const auto accept = [&judged](const std::string& path) {
        judged.push_back(path);
        return !path.ends_with("/bad.pdf");
    };
    bool openAfterRefusal = false;
    // saveAs runs the check within the call. So, right after "bad" is refused, the dialog can be
    // seen still open, and "good" is typed in the same dialog.
    whenSaveDialogShows([&](QFileDialog& dialog) {
        saveAs(dialog, "bad");
        openAfterRefusal = dialog.isVisible();
        saveAs(dialog, "good");
    });
    EXPECT_EQ(forms::SaveFileName("PDF ファイルに印刷", home.file("out/Lumora.pdf"), "PDF ファイル (*.pdf)", accept),
              home.file("out/good.pdf"));
    EXPECT_TRUE(openAfterRefusal);
    // Both names reach the check with the extension already added: "bad" is judged as bad.pdf.
    EXPECT_EQ(judged, (std::vector<std::string>{home.file("out/bad.pdf"), home.file("out/good.pdf")}));
}

// Qt's own dialogs speak the program's language where Qt's Japanese
// translation is installed; without it the program goes on in English.
TEST(Windows, QtsOwnDialogsSpeakJapanese) {
    QtDesktop desk;
    testsupport::TempHome home;
    // A folder with no translation file in it makes installQtTranslation return false.
    EXPECT_FALSE(qtui::installQtTranslation(home.file("no-translations")));
    // The test skips itself when the system's qtbase_ja.qm is not installed.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")))
        GTEST_SKIP() << "Qt's Japanese translation (qt6-translations-l10n) is not installed";
    forms::setFileChooser(nullptr);
    QStringList buttons, labels;
    whenSaveDialogShows([&](QFileDialog& dialog) {
        for (const QAbstractButton* b : dialog.findChild<QDialogButtonBox*>()->buttons()) buttons << b->text();
        // The labels are found by Qt's object names, in this order, which the expected list
        // follows.
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            labels << dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
        qtui::saveScreenshotIfAsked(dialog, "qt-save-dialog-ja");
        dialog.reject();
    });
    EXPECT_EQ(forms::SaveFileName("PDF ファイルに印刷", home.file("Lumora.pdf"), "PDF ファイル (*.pdf)"), "");
    // Sorted, so the order of the buttons does not matter.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("キャンセル"), QStringLiteral("保存(&S)")}));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("アドレス:"), QStringLiteral("ファイル名(&N):"),
                                   QStringLiteral("ファイルの種類:")}));
}

// A text of more lines than the screen holds scrolls inside the box, so that
// the box and its buttons stay on the screen; a short text does not scroll.
TEST(Windows, AMessageBoxTallerThanTheScreenScrollsItsText) {
    QtDesktop desk;
    forms::setPresenter(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    std::string tall = "次のゲームは集計から除きました。";
    // 80 more lines, each beginning with \r\n, make the text far taller than the screen.
    for (int i = 0; i < 80; ++i)
        tall += "\r\ngame" + std::to_string(i) + ".lmg：ホール数またはコース数が正しくありません。";
    for (const bool isTall : {true, false}) {
        QSize box;
        bool scrolls = true, buttonShown = false;
        QtDesktop::whenNextBoxShows([&](qtui::MessageDialog& shown) {
            box = shown.frameGeometry().size();
            const QWidget* area = shown.textLabel()->parentWidget();
            // The text scrolls when its label is taller than the widget holding it, the visible
            // part.
            scrolls = shown.textLabel()->height() > area->height();
            const QAbstractButton* ok = shown.buttons().front();
            // The OK button's rectangle, mapped into the box, must lie wholly inside the box.
            buttonShown = shown.rect().contains(QRect(ok->mapTo(&shown, QPoint(0, 0)), ok->size()));
            if (isTall) qtui::saveScreenshotIfAsked(shown, "qt-message-box-taller-than-the-screen");
        });
        forms::MsgBox(isTall ? tall : std::string("短い行"), forms::vbOKOnly, std::string("エラー"));
        EXPECT_LE(box.height(), screen.height()) << isTall;
        EXPECT_EQ(scrolls, isTall);
        EXPECT_TRUE(buttonShown) << isTall;
    }
}

TEST(Windows, TheCloseBoxAsksTheModel) {
    QtDesktop desk;
    AllControls f;
    layOut(f);
    // The handler reads refuse each time it runs. The first close is refused with Cancel = 1, and
    // the window stays.
    int16_t refuse = 1;
    f.onQueryUnload = [&](int16_t& Cancel, int16_t) { Cancel = refuse; };
    ASSERT_TRUE(desk.show(f));
    f.take();
    QtDesktop::window(f)->close();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(QtDesktop::window(f)->isVisible());
    refuse = 0;
    QtDesktop::window(f)->close();
    EXPECT_FALSE(f.Loaded());
    // Both closes raised QueryUnload, and Unload came only after the second one.
    EXPECT_EQ(f.take(), (Events{"Form:QueryUnload 0", "Form:QueryUnload 0", "Form:Unload"}));
}

TEST(Windows, AnOwnedModelessWindowIsTopLevelAndOutlivesItsHiddenOwner) {
    QtDesktop desk;
    Small owner, tally;
    ASSERT_TRUE(desk.show(owner));
    tally.Show(forms::vbModeless, &owner);
    QWidget* w = QtDesktop::window(tally);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    // A modeless window with an owner still has no parent widget and no transient parent. Hiding
    // the owner therefore leaves it shown.
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_EQ(w->windowHandle()->transientParent(), nullptr);
    owner.Hide();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(desk.backend.hasWindows());
}

TEST(Windows, TheProgramEndsWhenItsLastWindowCloses) {
    QtDesktop desk;
    Small f;
    f.btnOK.Click = [&] { f.Unload(); };
    // The form is shown with Show and not through desk.show. Its button unloads it 50 ms later,
    // while exec runs.
    f.Show();
    QTimer::singleShot(50, [&] { desk.click(f.btnOK); });
    bool timedOut = false;
    // A guard after 5 s stops the event loop if closing the last window did not end it. timedOut
    // then fails the test.
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(desk.backend.hasWindows());
}

TEST(Windows, UserResizeReachesTheModel) {
    QtDesktop desk;
    AllControls f;
    layOut(f);
    ASSERT_TRUE(desk.show(f));
    f.take();
    QWidget* w = QtDesktop::window(f);
    // The window's height beyond the 400-pixel client area is the menu bar. It is added so that
    // the client becomes exactly 700 × 500.
    const int menu = w->height() - 400;
    w->resize(700, 500 + menu);
    // 700 and 500 pixels × 15 give a scale of 10500 × 7500 twips, with a single Resize event.
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 700 * 15);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 500 * 15);
    EXPECT_EQ(f.take(), Events{"Form:Resize"});
}

// A window whose resize handler unloads its form takes the resize without
// asking the gone form where it is.
TEST(Windows, AResizeHandlerMayUnloadItsForm) {
    class Closing : public Small {
    public:
        bool armed = false;
    private:
        void Form_Resize() override {
            if (armed) Unload();
        }
    };
    QtDesktop desk;
    Closing f;
    f.setBorderStyle(forms::vbSizable);
    ASSERT_TRUE(desk.show(f));
    // Armed only after showing, so a Resize raised while the form is shown does not unload it.
    f.armed = true;
    QWidget* w = QtDesktop::window(f);
    w->resize(w->width() + 50, w->height() + 50);
    EXPECT_FALSE(f.Visible());
}

// A window shown maximised goes back to its own size when it is restored.
TEST(Windows, AWindowShownMaximisedKeepsItsNormalSize) {
    QtDesktop desk;
    Small f;
    f.setBorderStyle(forms::vbSizable);
    f.setClientSize(9000, 6000);
    f.setWindowState(forms::vbMaximized);
    f.Show();
    QWidget* w = QtDesktop::window(f);
    ASSERT_NE(w, nullptr);
    // 9000 × 6000 twips is 600 × 400 pixels. That is the normal size the window goes back to when
    // it is restored.
    EXPECT_EQ(w->normalGeometry().size(), QSize(600, 400));
    f.Unload();
}

TEST(Desktop, TheHourglassIsOneState) {
    QtDesktop desk;
    forms::Screen::setMousePointer(forms::vbHourglass);
    // Setting the hourglass twice and the default pointer once clears the override cursor
    // completely: the hourglass does not stack.
    forms::Screen::setMousePointer(forms::vbHourglass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::Screen::setMousePointer(forms::vbDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Desktop, TheClipboardIsTheDesktops) {
    QtDesktop desk;
    forms::Clipboard::SetText("https://example.jp/パーク");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.jp/パーク"));
    EXPECT_EQ(forms::Clipboard::GetText(), "https://example.jp/パーク");
    // After Clear, GetText gives an empty string.
    forms::Clipboard::Clear();
    EXPECT_EQ(forms::Clipboard::GetText(), "");
}

// Receives the URLs that QDesktopServices hands to it in place of the desktop. Q_OBJECT needs the
// moc file included at the end of this file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST(Desktop, TheOpenerHandsAddressesFilesAndFoldersToTheDesktop) {
    qtui::testing::application();
    UrlCatcher catcher;
    // Registering handlers for https and file makes opener.open reach the catcher, not a real
    // browser or file manager.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    qtui::QtOpener opener;
    EXPECT_TRUE(opener.open("https://example.jp/help?x=1"));
    // A plain path is handed over as a file URL made with QUrl::fromLocalFile.
    EXPECT_TRUE(opener.open("/tmp/Quillon Software/Lumora/data"));
    // The handlers are removed at once, so the last check and later tests use the real desktop.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://example.jp/help?x=1")));
    EXPECT_EQ(catcher.urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/Quillon Software/Lumora/data")));
    // On the offscreen platform, with no handler left, opening fails and open returns false.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_FALSE(opener.open("https://example.jp/")) << "a desktop that cannot open it reports failure";
    }
}

TEST(Desktop, AScreenshotIsSavedWhenAsked) {
    QtDesktop desk;
    AllControls f;
    layOut(f);
    f.txtA.setText("山田太郎");
    f.cobList.setListIndex(1);
    f.lstSingle.setListIndex(0);
    f.optOne[0].setValue(true);
    ASSERT_TRUE(desk.show(f));
    const char* asked = std::getenv("LUMORA_SCREENSHOTS");
    // When no folder is asked for, a temporary folder is used and put into the variable for this
    // test only.
    const std::string folder = asked && *asked ? asked : QDir::tempPath().toStdString() + "/lumora-qt-shot";
    setenv("LUMORA_SCREENSHOTS", folder.c_str(), 1);
    qtui::saveScreenshotIfAsked(f, "qt-all-controls");
    // The windows' own size: "ＭＳ Ｐゴシック" 11.25 pt in the same boxes.
    std::function<void(forms::Container&)> enlarge = [&](forms::Container& c) {
        for (forms::Control* child : c.children()) {
            child->setFontSize(11.25);
            if (auto* inner = dynamic_cast<forms::Container*>(child)) enlarge(*inner);
        }
    };
    enlarge(f);
    qtui::saveScreenshotIfAsked(f, "qt-all-controls-11pt");
    // The variable is removed again only when this test set it.
    if (!asked) unsetenv("LUMORA_SCREENSHOTS");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(folder + "/qt-all-controls.png")));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(folder + "/qt-all-controls-11pt.png")));
}

} // namespace

#include "WindowsTest.moc"
