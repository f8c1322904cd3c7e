// The widgets of a shown form follow the model: geometry in twips ÷ 15,
// fonts and colours as the desktop shows them, every push, and the
// platform's list rules whatever Qt would do on its own.
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Convert.h"
#include "platform/qt/Items.h"
#include "platform/qt/ShownForm.h"
#include "platform/text/RuntimeError.h"
#include "support/qt/QtDesktop.h"
#include "support/qt/Screenshot.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using qtui::testing::QtDesktop;

class ShownWidgets : public testing::Test {
protected:
    // The order matters: layOut runs before show, so the widgets are made at their final places.
    // ASSERT_TRUE ends the test if show fails. take() throws away the events that showing raised,
    // so a test that compares f.take() with a list sees only its own events.
    void SetUp() override {
        layOut(f);
        ASSERT_TRUE(desk.show(f));
        f.take();
    }
    // static_cast checks nothing. The caller must name the widget class the backend really makes
    // for that control, such as QLineEdit for a text box. A wrong class is undefined behaviour,
    // not a test failure.
    template <class W>
    W* widget(const forms::Control& c) {
        return static_cast<W*>(QtDesktop::widget(c));
    }
    // What the window shows where a control is, and that place in one colour.
    static QImage shot(const forms::Control& c) { return QtDesktop::widget(c)->grab(QtDesktop::area(c)).toImage(); }
    // Gives an image of the same size and format as shot(c), filled with one colour. Comparing a
    // shot with it shows that nothing is drawn in c's area, only that colour.
    static QImage plain(const forms::Control& c, forms::Color color) {
        QImage image = shot(c);
        image.fill(qtui::toQColor(color));
        return image;
    }

    // Members are destroyed in reverse order of declaration, so the form f goes before the desktop
    // that shows it.
    QtDesktop desk;
    AllControls f;
};

// Visits controls depth first, each parent before its children. The dynamic_cast picks out the
// children that are containers themselves, such as frames, and walks into them.
void forEachControl(const forms::Container& c, const std::function<void(forms::Control&)>& visit) {
    for (forms::Control* child : c.children()) {
        visit(*child);
        if (auto* inner = dynamic_cast<forms::Container*>(child)) forEachControl(*inner, visit);
    }
}

TEST_F(ShownWidgets, GeometryIsTwipsOverFifteen) {
    int checked = 0;
    forEachControl(f, [&](forms::Control& c) {
        QWidget* w = QtDesktop::widget(c);
        // Menus and timers get no widget at all: QtDesktop::widget gives nullptr for them.
        if (c.kind() == forms::ControlKind::Menu || c.kind() == forms::ControlKind::Timer) {
            EXPECT_EQ(w, nullptr);
            return;
        }
        ASSERT_NE(w, nullptr) << nameOf(c);
        // A line's rectangle is not compared here. Its area is checked further down, by its two
        // end points.
        if (c.kind() == forms::ControlKind::Line) return;
        // px turns twips into pixels at 15 twips a pixel. For example, a Left of 300 twips gives
        // 20 pixels, as the Move further down shows.
        const QRect expected(qtui::px(c.Left()), qtui::px(c.Top()), qtui::px(c.Width()), qtui::px(c.Height()));
        // Item kinds have no widget of their own. Their container paints them, so the rectangle to
        // check is the area within the container's widget, not a widget geometry.
        if (qtui::isItemKind(c.kind())) EXPECT_EQ(QtDesktop::area(c), expected) << nameOf(c); // drawn by its container
        else EXPECT_EQ(w->geometry(), expected) << nameOf(c);
        ++checked;
    });
    // More than 20 checked controls shows that the walk really reached the form's controls, nested
    // ones included, and did not skip them.
    EXPECT_GT(checked, 20);
    // A label is painted by its container. The widget QtDesktop::widget gives for lblA is
    // therefore the client area, the same widget that parents txtA.
    EXPECT_EQ(QtDesktop::widget(f.lblA), QtDesktop::widget(f.txtA)->parentWidget());
    // Inside a frame, positions are the frame's.
    EXPECT_EQ(QtDesktop::widget(f.optOne[1])->parentWidget(), QtDesktop::widget(f.fraOne));
    // The rectangle is relative to the frame's widget, not to the client area.
    EXPECT_EQ(QtDesktop::widget(f.optOne[1])->geometry(), QRect(8, 44, 84, 22));
    // The client area, under the menu bar.
    QWidget* window = QtDesktop::window(f);
    // The client area is 600 × 400 pixels. The window is taller by the client's y, which is the
    // room the menu bar takes above it.
    EXPECT_EQ(QtDesktop::widget(f.txtA)->parentWidget()->size(), QSize(600, 400));
    EXPECT_EQ(window->height(), 400 + QtDesktop::widget(f.txtA)->parentWidget()->y());
    // A line's area covers both end points.
    EXPECT_TRUE(QtDesktop::area(f.linA).contains(QPoint(380, 133)));
    EXPECT_TRUE(QtDesktop::area(f.linA).contains(QPoint(440, 173)));

    // Twips ÷ 15: 300, 450, 3000 and 600 become 20, 30, 200 and 40 pixels. A Move reaches the
    // widget at once, with no event loop needed.
    f.txtA.Move(300, 450, 3000, 600);
    EXPECT_EQ(QtDesktop::widget(f.txtA)->geometry(), QRect(20, 30, 200, 40));
    // 7500 × 4500 twips ÷ 15 gives a client area of 500 × 300 pixels.
    f.setClientSize(7500, 4500);
    EXPECT_EQ(QtDesktop::widget(f.txtA)->parentWidget()->size(), QSize(500, 300));
}

TEST_F(ShownWidgets, PropertyPushesReachTheWidgets) {
    // An empty caption gives the blank picture to compare with. A label has no widget text to
    // read, so the caption can only be seen in the pixels.
    f.lblA.setCaption("");
    const QImage blank = shot(f.lblA);
    f.lblA.setCaption("パークゴルフ");
    EXPECT_NE(shot(f.lblA), blank);
    f.btnOK.setCaption("登録");
    EXPECT_EQ(widget<QPushButton>(f.btnOK)->text(), QStringLiteral("登録"));
    f.fraOne.setCaption("抽出条件");
    EXPECT_EQ(widget<qtui::FrameWidget>(f.fraOne)->caption(), QStringLiteral("抽出条件"));
    f.txtA.setText("あいう");
    f.txtA.setSelStart(1);
    f.txtA.setSelLength(2);
    EXPECT_EQ(widget<QLineEdit>(f.txtA)->text(), QStringLiteral("あいう"));
    EXPECT_EQ(widget<QLineEdit>(f.txtA)->selectedText(), QStringLiteral("いう"));
    f.chkA.setValue(forms::vbChecked);
    EXPECT_EQ(widget<qtui::CheckBoxWidget>(f.chkA)->checkState(), Qt::Checked);
    // The option buttons form one group. Setting element 0 after element 1 must uncheck element 1
    // in the widgets too.
    f.optTwo[1].setValue(true);
    f.optTwo[0].setValue(true);
    EXPECT_TRUE(widget<QRadioButton>(f.optTwo[0])->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(f.optTwo[1])->isChecked());
    // Value 7 is set first, so that lowering Max to 5 must pull it down to 5.
    f.hscA.setValue(7);
    EXPECT_EQ(widget<QScrollBar>(f.hscA)->value(), 7);
    f.hscA.setMax(5); // moves the value into the range
    EXPECT_EQ(widget<QScrollBar>(f.hscA)->maximum(), 5);
    EXPECT_EQ(widget<QScrollBar>(f.hscA)->value(), 5);
    // The model's tab numbers are one above QTabBar's indexes: SelectTab(3) makes index 2 current,
    // and tab caption 1 is tabText(0).
    f.tabBody.SelectTab(3);
    f.tabBody.setTabCaption(1, "参加");
    QTabBar* bar = QtDesktop::widget(f.tabBody)->findChild<QTabBar*>();
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(bar->tabText(0), QStringLiteral("参加"));
    f.btnOK.setEnabled(false);
    f.lblA.setVisible(false);
    EXPECT_FALSE(QtDesktop::widget(f.btnOK)->isEnabled());
    // A hidden label leaves only the form's BackColor where it was.
    EXPECT_EQ(shot(f.lblA), plain(f.lblA, f.BackColor()));
    f.fraOne.setVisible(false); // a frame hides its contents
    EXPECT_FALSE(QtDesktop::widget(f.optOne[0])->isVisible());
    // The form's caption becomes the title of its top-level window.
    f.setCaption("期間");
    EXPECT_EQ(QtDesktop::window(f)->windowTitle(), QStringLiteral("期間"));
}

// The rows of a button's picture that hold caption ink (darker than the face).
int inkRows(const QImage& image) {
    // The loop leaves out a 3-pixel margin on every side, so the button's border does not count. A
    // row counts once if any pixel in it has a grey level below 100. The count is in pixel rows,
    // not in text lines.
    int rows = 0;
    for (int y = 3; y < image.height() - 3; ++y) {
        bool ink = false;
        for (int x = 3; x < image.width() - 3 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
        rows += ink ? 1 : 0;
    }
    return rows;
}

TEST_F(ShownWidgets, ButtonCaptionsWrapAtBlanksWhenTheyDoNotFit) {
    // 675 × 480 twips is 45 × 32 pixels, too narrow for the caption on one line. The later 2400
    // twips is 160 pixels, wide enough for one line.
    f.btnOK.Move(f.btnOK.Left(), f.btnOK.Top(), 675, 480);
    // The blank between the two words is the only place where the caption may break.
    f.btnOK.setCaption("集計 クリア");
    const int narrow = inkRows(widget<QWidget>(f.btnOK)->grab().toImage());
    f.btnOK.Move(f.btnOK.Left(), f.btnOK.Top(), 2400, 480);
    const int wide = inkRows(widget<QWidget>(f.btnOK)->grab().toImage());
    EXPECT_GT(wide, 0);
    // Two lines of text give about twice as many ink rows as one. Requiring more than 1.5 times
    // the wide count leaves room for the gap between lines.
    EXPECT_GT(narrow, wide + wide / 2); // two lines of text against one
}

TEST_F(ShownWidgets, CombosAndListsKeepThePlatformsSelectionRules) {
    auto* combo = widget<QComboBox>(f.cobList);
    auto* list = widget<QListWidget>(f.lstSingle);
    // Clear() first, so the item indexes checked below count only the three items added here.
    f.cobList.Clear();
    f.cobList.AddItem("一"); // Qt would make the first item current
    f.cobList.AddItem("二");
    // The second argument is an index: item 0 is put in front, so itemText(0) is "零".
    f.cobList.AddItem("零", 0);
    EXPECT_EQ(combo->currentIndex(), -1);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("零"));
    // Adding items raises no Click or other event in the model.
    EXPECT_EQ(f.take(), Events{});
    f.cobList.setListIndex(2);
    EXPECT_EQ(combo->currentIndex(), 2);
    // Removing the current item leaves no current index, not a neighbour of the removed item.
    f.cobList.RemoveItem(2);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->count(), 2);

    f.lstSingle.setListIndex(1);
    EXPECT_EQ(list->currentRow(), 1);
    // setList replaces the text of row 0 in place, without adding a row.
    f.lstSingle.setList(0, "改名");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("改名"));
    f.lstSingle.RemoveItem(1); // Qt would move the current row
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->count(), 2);

    // Selections in a multi-selection list are independent. Setting rows 0 and 2 leaves row 1
    // unselected.
    f.lstMulti.setSelected(0, true);
    f.lstMulti.setSelected(2, true);
    EXPECT_TRUE(widget<QListWidget>(f.lstMulti)->item(2)->isSelected());
    EXPECT_FALSE(widget<QListWidget>(f.lstMulti)->item(1)->isSelected());
}

TEST_F(ShownWidgets, AComboListIsNoWiderThanItsWindow) {
    std::string name;
    // 127 wide characters make an item far wider than the combo box and wider than the window.
    for (int i = 0; i < 127; ++i) name += "長";
    f.cobList.AddItem(name);
    auto* combo = widget<QComboBox>(f.cobList);
    combo->showPopup();
    // The drop-down list lives in its own top-level window. qWaitFor polls until it is visible or
    // its default timeout runs out.
    QWidget* popup = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
    const QRect window = QtDesktop::window(f)->geometry();
    const QRect list = popup->geometry();
    // A picture is saved only when the screenshot variable names a folder that is not empty.
    if (const char* folder = std::getenv("LUMORA_SCREENSHOTS"); folder && *folder) {
        // The window with its open list over it.
        const QRect both = window.united(list);
        QPixmap shot(both.size());
        shot.fill(Qt::black);
        QPainter p(&shot);
        p.drawPixmap(window.topLeft() - both.topLeft(), QtDesktop::window(f)->grab());
        p.drawPixmap(list.topLeft() - both.topLeft(), popup->grab());
        p.end();
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/qt-combo-long-item.png"));
    }
    // The list is horizontally inside the window, yet wider than the box itself.
    EXPECT_LE(list.width(), window.width());
    EXPECT_GT(list.width(), combo->width()) << "wider than the box, to show more of a long item";
    EXPECT_GE(list.left(), window.left());
    EXPECT_LE(list.right(), window.right());
    combo->hidePopup();
}

TEST_F(ShownWidgets, TheWheelOverAClosedComboChangesNothing) {
    // take() after setListIndex, so only events from the wheel would show up in the check at the
    // end.
    f.cobList.setListIndex(0);
    f.take();
    auto* combo = widget<QComboBox>(f.cobList);
    const QPointF at = combo->rect().center();
    // An angle delta of -120 is one notch of a wheel turned down. It is sent straight to the
    // closed combo.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(f.cobList.ListIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(f.take(), Events{});
}

TEST_F(ShownWidgets, TextBoxesTakeOnlyWhatCodePage932Stores) {
    f.txtA.KeyPress = [this](int16_t& k) {
        // Setting k to 0 drops the key. Codes below 32, such as Backspace, pass unchanged.
        if (k >= 32 && (k < '0' || k > '9')) k = 0; // digits only; control keys pass
    };
    // forms::beepCount() keeps counting over the whole run, so the test compares against the count
    // at the start.
    const long beeps = forms::beepCount();
    QInputMethodEvent commit;
    // "1" and "2" pass both the filter and the code page. "ä" is dropped with one beep, which
    // leaves "12".
    commit.setCommitString(QStringLiteral("1ä2")); // ä: not in code page 932
    QApplication::sendEvent(QtDesktop::widget(f.txtA), &commit);
    EXPECT_EQ(f.txtA.Text(), "12");
    EXPECT_EQ(forms::beepCount(), beeps + 1);
    // "x" fails the KeyPress filter, so nothing of the paste is taken and one more beep sounds.
    // The text stays "12".
    forms::Clipboard::SetText("3x4\r\n5");
    desk.key(Qt::Key_V, Qt::ControlModifier); // a paste goes through KeyPress too, whole or not at all
    EXPECT_EQ(f.txtA.Text(), "12");
    EXPECT_EQ(forms::beepCount(), beeps + 2);
    // All of "34" passes the filter and the second line is dropped: the text becomes "1234" in the
    // model and in the QLineEdit.
    forms::Clipboard::SetText("34\r\n5");
    desk.key(Qt::Key_V, Qt::ControlModifier); // the first line only
    EXPECT_EQ(f.txtA.Text(), "1234");
    EXPECT_EQ(widget<QLineEdit>(f.txtA)->text(), QStringLiteral("1234"));
}

TEST_F(ShownWidgets, ElementsLoadedWhileShownGetWidgets) {
    // Element 5 is loaded after the form is shown and still gets a place to be drawn.
    forms::Label& added = f.lblArr.Load(5);
    ASSERT_NE(QtDesktop::widget(added), nullptr);
    // 120, 2400, 1500 and 330 twips ÷ 15 give the 8, 160, 100, 22 area checked below.
    added.Move(120, 2400, 1500, 330);                    // where nothing else is
    EXPECT_EQ(shot(added), plain(added, f.BackColor())); // a loaded element starts hidden
    added.setVisible(true);
    EXPECT_EQ(QtDesktop::area(added), QRect(8, 160, 100, 22));
    // Both shots are the same size, so equal pictures mean element 5 took element 0's caption,
    // colours and font.
    EXPECT_EQ(shot(added), shot(f.lblArr[0])); // element 0's caption, look and size
    // The widget and area are kept before Unload, so the same place can be looked at once the
    // element is gone.
    QWidget* canvas = QtDesktop::widget(added);
    const QRect area = QtDesktop::area(added);
    f.lblArr.Unload(5);
    EXPECT_EQ(canvas->grab(area).toImage(), plain(f.lblArr[0], f.BackColor()));
}

TEST_F(ShownWidgets, ControlsMadeWhileShownGetWidgetsOnceTheyAreComplete) {
    { forms::Label gone{f, "lblGone"}; } // made and gone before the event loop ran
    forms::CommandButton button{f, "btnNew"};
    forms::Frame frame{f, "fraNew"};
    forms::Label label{frame, "lblNew"};
    button.Move(120, 2400, 1200, 375);
    button.setCaption("追加");
    frame.Move(1500, 2400, 1500, 600);
    label.Move(120, 240, 900, 255);
    label.setCaption("所属");
    int clicks = 0;
    button.Click = [&clicks] { ++clicks; };
    // processEvents lets the backend make widgets for the controls built and set up above, now
    // that their setup calls are done.
    QCoreApplication::processEvents();
    ASSERT_NE(QtDesktop::widget(button), nullptr);
    // 120, 2400, 1200 and 375 twips become 8, 160, 80 and 25 pixels.
    EXPECT_EQ(QtDesktop::widget(button)->geometry(), QRect(8, 160, 80, 25));
    EXPECT_EQ(widget<QPushButton>(button)->text(), QStringLiteral("追加"));
    EXPECT_EQ(QtDesktop::widget(label), QtDesktop::widget(frame)); // the new frame draws its label
    // The label's area is relative to the frame: 120, 240, 900 and 255 twips become 8, 16, 60 and
    // 17 pixels.
    EXPECT_EQ(QtDesktop::area(label), QRect(8, 16, 60, 17));
    desk.click(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShownWidgets, AListShowsNoCurrentRowWhileNothingIsChosen) {
    auto* single = widget<QListWidget>(f.lstSingle);
    auto* multi = widget<QListWidget>(f.lstMulti);
    for (forms::ListBox* list : {&f.lstSingle, &f.lstMulti}) {
        list->SetFocus(); // Qt would make the first row current on focus
        EXPECT_EQ(QtDesktop::focused(), QtDesktop::widget(*list));
    }
    EXPECT_EQ(single->currentRow(), -1);
    EXPECT_EQ(multi->currentRow(), -1);
    // A row chosen from code becomes current. Setting -1 takes it away and leaves no selected
    // item.
    f.lstSingle.setListIndex(1);
    EXPECT_EQ(single->currentRow(), 1);
    f.lstSingle.setListIndex(-1);
    EXPECT_EQ(single->currentRow(), -1);
    EXPECT_TRUE(single->selectedItems().isEmpty());
}

// Selecting every item of a long multi-selection list from code, one by one
// as a "select all" button does: the widget shows the model's selection
// (its cost is measured by the shown-forms benchmark).
TEST_F(ShownWidgets, SelectingEveryItemOfALongListOneByOneShowsInTheWidget) {
    // 3000 rows make a selection made one row at a time visibly many calls, each of which must
    // reach the widget.
    constexpr int count = 3000;
    for (int i = 0; i < count; ++i) f.lstMulti.AddItem("選手" + std::to_string(i));
    auto* list = widget<QListWidget>(f.lstMulti);
    for (int i = 0; i < count; ++i) f.lstMulti.setSelected(i, true);
    EXPECT_EQ(list->selectedItems().size(), count);
    // Deselecting row 1 changes only that row. Rows 0 and 2 stay selected, and the count drops by
    // exactly one.
    f.lstMulti.setSelected(1, false);
    EXPECT_FALSE(list->item(1)->isSelected());
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(list->item(2)->isSelected());
    EXPECT_EQ(list->selectedItems().size(), count - 1);
}

TEST_F(ShownWidgets, TopIndexFollowsTheListAsItScrolls) {
    // 30 rows is more than the list shows at once, so it can scroll.
    for (int i = 0; i < 30; ++i) f.lstSingle.AddItem("項目" + std::to_string(i));
    auto* list = widget<QListWidget>(f.lstSingle);
    list->verticalScrollBar()->setValue(5); // a person drags the thumb
    // processEvents lets the scroll reach the model's TopIndex.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.lstSingle.TopIndex(), 5);
    // With 30 rows, choosing row 25 scrolls the list. TopIndex must then match the row under the
    // viewport's top-left pixel.
    f.lstSingle.setListIndex(25); // shown by scrolling
    QCoreApplication::processEvents();
    EXPECT_EQ(f.lstSingle.TopIndex(), list->indexAt(QPoint(0, 0)).row());
    EXPECT_GT(f.lstSingle.TopIndex(), 5);
    f.lstSingle.setTopIndex(0); // from code
    QCoreApplication::processEvents();
    EXPECT_EQ(list->indexAt(QPoint(0, 0)).row(), 0);
    EXPECT_EQ(f.lstSingle.TopIndex(), 0);
}

TEST(Fonts, WindowsFontsAreTheIpaFontsAtNinetySixDpi) {
    // Tests outside the fixture call application() before they touch fonts or the palette.
    qtui::testing::application();
    struct Case {
        const char* name;
        const char* family;
    };
    // Each Windows font name maps to an IPA family. QFontInfo gives the family actually resolved,
    // so a missing font fails the test.
    for (const Case& c : {Case{"ＭＳ Ｐゴシック", "IPAPGothic"}, Case{"ＭＳ ゴシック", "IPAGothic"},
                          Case{"ＭＳ 明朝", "IPAMincho"}, Case{"ＭＳ Ｐ明朝", "IPAPMincho"}}) {
        EXPECT_EQ(qtui::substituteFamily(c.name), QString::fromLatin1(c.family)) << c.name;
        EXPECT_EQ(QFontInfo(qtui::toQFont(forms::Font{c.name, 9})).family(), QString::fromLatin1(c.family))
            << "font not installed: " << c.family;
    }
    // Pixels are points × 96 ÷ 72, rounded: 9 gives 12, 11.25 gives 15, 12 gives 16, 10 gives
    // 13.33 and so 13, and 9.75 gives exactly 13.
    for (auto [points, pixels] : {std::pair{9.0, 12}, {11.25, 15}, {12.0, 16}, {10.0, 13}, {9.75, 13}})
        EXPECT_EQ(qtui::toQFont(forms::Font{"ＭＳ Ｐゴシック", points}).pixelSize(), pixels) << points;
    EXPECT_TRUE(qtui::toQFont(forms::Font{"ＭＳ Ｐゴシック", 9, true}).bold());
}

TEST(Colours, RgbAndSystemColoursAsThePaletteShowsThem) {
    qtui::testing::application();
    const QPalette p = QApplication::palette();
    // RGB values and plain 0xRRGGBB integers come out as the same red, green and blue.
    EXPECT_EQ(qtui::toQColor(forms::RGB(255, 0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(qtui::toQColor(forms::RGB(250, 250, 250)), QColor(250, 250, 250));
    EXPECT_EQ(qtui::toQColor(0xE0E0E0), QColor(0xE0, 0xE0, 0xE0));
    // System colours are read from the application palette at the time of the call. Gray text is
    // the disabled WindowText colour.
    EXPECT_EQ(qtui::toQColor(forms::vbButtonFace), p.color(QPalette::Button));
    EXPECT_EQ(qtui::toQColor(forms::vbHighlight), p.color(QPalette::Highlight));
    EXPECT_EQ(qtui::toQColor(forms::vbHighlightText), p.color(QPalette::HighlightedText));
    EXPECT_EQ(qtui::toQColor(forms::vbGrayText), p.color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_EQ(qtui::toQColor(forms::vbButtonText), p.color(QPalette::ButtonText));
}

TEST_F(ShownWidgets, ColoursAndFontsArePushed) {
    // Colours of a text box reach the widget's palette roles: BackColor goes to Base and ForeColor
    // to Text.
    f.txtA.setBackColor(forms::RGB(255, 255, 192));
    f.txtA.setForeColor(forms::RGB(0, 0, 255));
    EXPECT_EQ(QtDesktop::widget(f.txtA)->palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(QtDesktop::widget(f.txtA)->palette().color(QPalette::Text), QColor(0, 0, 255));
    f.btnOK.setFontBold(true);
    // 11.25 points at 96 dpi is 15 pixels.
    f.btnOK.setFontSize(11.25);
    EXPECT_TRUE(QtDesktop::widget(f.btnOK)->font().bold());
    EXPECT_EQ(QtDesktop::widget(f.btnOK)->font().pixelSize(), 15);
}

TEST_F(ShownWidgets, TextIsMeasuredWithTheRealFont) {
    const forms::Font font{"ＭＳ Ｐゴシック", 9};
    const QFontMetricsF fm(qtui::toQFont(font));
    // TextWidth is in twips: the real font's advance in pixels × 15.
    EXPECT_DOUBLE_EQ(forms::TextWidth(font, "プレイヤー"), fm.horizontalAdvance(QStringLiteral("プレイヤー")) * 15);
    // The width of "ab\r\nあいう" is that of its line "あいう", which is wider than "ab".
    EXPECT_DOUBLE_EQ(forms::TextWidth(font, "ab\r\nあいう"), fm.horizontalAdvance(QStringLiteral("あいう")) * 15);
    // Two lines measure twice the height of an empty string, which counts as one line.
    EXPECT_DOUBLE_EQ(forms::TextHeight(font, "a\r\nb"), 2 * forms::TextHeight(font, ""));
    // AutoSize sets Width from the same TextWidth, so the label's size agrees with the measuring
    // functions.
    f.lblA.setAutoSize(true); // sized with the same metrics
    EXPECT_DOUBLE_EQ(f.lblA.Width(), forms::TextWidth(f.lblA.font(), f.lblA.Caption()));
}

} // namespace

namespace {

// A form with two container kinds: a picture box holding a button, and a user control holding a
// label.
class Boxes : public forms::Form {
public:
    Boxes() : Form("Boxes") {
        setClientSize(6000, 3000);
        // 300, 300, 3000 and 1500 twips put the picture box at 20, 20 in the client area, 200 ×
        // 100 pixels. The button sits at 150 twips, which is 10 pixels, inside it.
        picBody.Move(300, 300, 3000, 1500);
        btnIn.Move(150, 150, 1200, 375);
        uct.Move(3600, 300, 2000, 1500);
        lblIn.Move(0, 0, 1500, 300);
        btnIn.Click = [this] { ++clicks; };
    }
    forms::PictureBox picBody{*this, "picBody"};
    forms::CommandButton btnIn{picBody, "btnIn"};
    forms::UserControl uct{*this, "uct"};
    forms::Label lblIn{uct, "lblIn"};
    int clicks = 0;
};

TEST(Containers, PictureBoxesAndUserControlsHoldTheirControls) {
    QtDesktop desk;
    Boxes f;
    ASSERT_TRUE(desk.show(f));
    QWidget* client = QtDesktop::widget(f.picBody)->parentWidget();
    // Inside the picture box's border (2 pixels), at the control's own place.
    EXPECT_EQ(QtDesktop::widget(f.btnIn)->geometry(), QRect(10, 10, 80, 25));
    // The button's top-left in client coordinates: the box's 20, then its 2-pixel border, then the
    // button's own 10, which makes 32.
    EXPECT_EQ(QtDesktop::widget(f.btnIn)->mapTo(client, QPoint(0, 0)), QPoint(20 + 2 + 10, 20 + 2 + 10));
    EXPECT_EQ(QtDesktop::widget(f.lblIn), QtDesktop::widget(f.uct)); // the user control draws its label
    desk.click(f.btnIn);
    EXPECT_EQ(f.clicks, 1);
    // Hiding the picture box hides the widgets inside it too.
    f.picBody.setVisible(false);
    EXPECT_FALSE(QtDesktop::widget(f.btnIn)->isVisible());
}

TEST_F(ShownWidgets, MouseInputArrivesInTwipsAndTheControlKeepsTheMouse) {
    std::vector<std::string> seen;
    auto record = [&](const char* what) {
        // Each handler records "what Button Shift X,Y", with X and Y cut to whole twips.
        return [&seen, what](int16_t Button, int16_t Shift, double X, double Y) {
            seen.push_back(std::string(what) + " " + std::to_string(Button) + " " + std::to_string(Shift) + " " +
                           std::to_string(static_cast<int>(X)) + "," + std::to_string(static_cast<int>(Y)));
        };
    };
    f.lblA.MouseDown = record("down");
    f.lblA.MouseMove = record("move");
    f.lblA.MouseUp = record("up");
    QWidget* w = QtDesktop::widget(f.lblA);
    const QPoint origin = QtDesktop::area(f.lblA).topLeft();
    // The press at pixel (10, 5) arrives as 150, 75 twips, with the left button as 1 and Shift as
    // 1.
    QTest::mousePress(w, Qt::LeftButton, Qt::ShiftModifier, origin + QPoint(10, 5));
    // The move and release carry no modifier, so Shift is 0. Because the control keeps the mouse
    // while the button is held, the move outside arrives at -20 pixels, which is -300 twips.
    QTest::mouseMove(w, origin + QPoint(-20, 5)); // beyond the left edge, button held
    QTest::mouseRelease(w, Qt::LeftButton, {}, origin + QPoint(-20, 5));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1 1 150,75", "move 1 0 -300,75", "up 1 0 -300,75"}));
    // The recorder writes into seen, not into f.events, so the event list is empty unless Click or
    // another event was raised.
    EXPECT_EQ(f.take(), Events{}) << "a release outside the control is no Click";
}

TEST_F(ShownWidgets, ScrollBarsRaiseOnlyChangeAndNoTracking) {
    auto* bar = widget<QScrollBar>(f.hscA);
    // A click 4 pixels from the right end, at half the height, hits the right arrow and moves the
    // value up by one step to 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, bar->height() / 2)); // the right arrow
    EXPECT_EQ(f.hscA.Value(), 1);
    // The option is filled with the bar's current state, so the style returns the thumb's
    // rectangle as the bar would draw it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(40, 0));
    QTest::mouseMove(bar, thumb.center() + QPoint(80, 0));
    EXPECT_EQ(f.hscA.Value(), 1) << "no Change while the thumb is dragged";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(80, 0));
    EXPECT_GT(f.hscA.Value(), 1);
    // The arrow click moves the focus from txtA and raises Change between MouseDown and MouseUp.
    // The drag raises its single Change only after MouseUp, when the thumb is let go.
    EXPECT_EQ(f.take(), (Events{"txtA:LostFocus", "hscA:GotFocus", "hscA:MouseDown", "hscA:Change", "hscA:MouseUp",
                                "hscA:MouseDown", "hscA:MouseUp", "hscA:Change"}));
    // After the drag, the widget and the model hold the same value.
    EXPECT_EQ(bar->value(), f.hscA.Value());
}

} // namespace

namespace {

TEST_F(ShownWidgets, AClickKeepsWhatGotFocusSelectedAndThenPlacesTheCaret) {
    f.txtB.setText("あいうえお");
    // The GotFocus handler selects all five characters. The first click must leave that selection
    // as it is.
    f.txtB.GotFocus = [this] {
        f.txtB.setSelStart(0);
        f.txtB.setSelLength(5);
    };
    auto* edit = widget<QLineEdit>(f.txtB);
    desk.click(f.txtB); // brings the focus: the selection stays
    EXPECT_EQ(f.txtB.SelLength(), 5);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("あいうえお"));
    // A click near the right end, once the box has the focus, puts the caret after the last
    // character and clears the selection.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2)); // places the caret
    EXPECT_EQ(f.txtB.SelStart(), 5);
    EXPECT_EQ(f.txtB.SelLength(), 0);
    // With nothing selected, the typed character is added at the caret, at the end.
    desk.type("か");
    EXPECT_EQ(f.txtB.Text(), "あいうえおか");
}

} // namespace

namespace {

// Chooses the entry `text` of the next popup menu, once it is up; notes its
// entries in `seen` ("-" a separator, "(off)" after a disabled one).
void chooseInNextMenu(const QString& text, QStringList* seen = nullptr, const char* picture = nullptr) {
    // A heap timer polls every 5 ms until a popup menu is active, then stops and deletes itself.
    // It keeps polling until a menu appears, so it must be started before the menu opens.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, text, seen, picture] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        poll->stop();
        poll->deleteLater();
        // The picture is taken while the menu is still up, before any entry is clicked.
        if (picture) qtui::saveScreenshotIfAsked(*menu, picture);
        // Separators are noted as "-". A disabled entry's text gets "(off)" after it.
        for (QAction* a : menu->actions())
            if (seen) *seen << (a->isSeparator() ? QStringLiteral("-") : a->text() + (a->isEnabled() ? "" : "(off)"));
        // The entry is clicked by mouse at the centre of its rectangle, so the menu runs its own
        // handling of the choice.
        for (QAction* a : menu->actions())
            if (a->text() == text) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    });
    poll->start(5);
}

// Opens the edit menu of `edit` and, once it has closed, gives its window
// the focus back: the offscreen platform does not always hand the
// activation back from a popup that is gone.
void openEditMenu(QWidget* edit) {
    // A context-menu event with the Mouse reason, at the widget's centre, opens the edit menu. The
    // timer from chooseInNextMenu picks the entry while it is up.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &menu);
    edit->activateWindow();
    // qWaitForWindowActive waits until the window is active again, so the key presses that follow
    // reach it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit->window()));
}

// The platform's edit menu; its undo, like Ctrl+Z, is the model's: the text
// before the last edit comes back, in the model and in the widget.
TEST_F(ShownWidgets, TheEditMenuAndCtrlZUndoTheLastEdit) {
    // An empty clipboard leaves Paste disabled, as the expected list shows.
    forms::Clipboard::Clear();
    auto* edit = widget<QLineEdit>(f.txtA);
    desk.click(f.txtA);
    // Typing "12" raises two Change events, for "1" and for "12".
    desk.type("12");
    QStringList seen;
    // Armed before the menu opens, so the poll finds it and chooses Undo.
    chooseInNextMenu(QStringLiteral("元に戻す(&U)"), &seen, "qt-edit-menu");
    openEditMenu(edit);
    // With no selection and an empty clipboard, only Undo and Select All are enabled.
    EXPECT_EQ(seen, (QStringList{"元に戻す(&U)", "-", "切り取り(&T)(off)", "コピー(&C)(off)", "貼り付け(&P)(off)",
                                 "削除(&D)(off)", "-", "すべて選択(&A)"}));
    // The undo goes back to the empty text: both typed characters count as one edit here.
    EXPECT_EQ(f.txtA.Text(), "");
    EXPECT_EQ(edit->text(), QString());
    // Ctrl+Z after an undo undoes the undo, which brings "12" back.
    desk.key(Qt::Key_Z, Qt::ControlModifier); // undoes the undo
    EXPECT_EQ(f.txtA.Text(), "12");
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    const Events events = f.take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "txtA:Change"), 4); // "1", "12", undo, undo again
}

TEST_F(ShownWidgets, TheEditMenuPastesThroughKeyPressWithoutAKey) {
    f.txtA.KeyPress = [this](int16_t& k) {
        // Each KeyPress is logged into f.events, so the check at the end shows the order of the
        // pasted characters.
        f.events.push_back("txtA:KeyPress " + std::to_string(k));
        if (k < '0' || k > '9') k = 0; // digits only: Ctrl+V as a key would be dropped too
    };
    forms::Clipboard::SetText("78");
    chooseInNextMenu(QStringLiteral("貼り付け(&P)"));
    openEditMenu(QtDesktop::widget(f.txtA));
    EXPECT_EQ(f.txtA.Text(), "78");
    // Each pasted character goes through KeyPress with its character code, '7' as 55 and '8' as
    // 56. The whole paste then raises a single Change.
    EXPECT_EQ(f.take(), (Events{"txtA:KeyPress 55", "txtA:KeyPress 56", "txtA:Change"}));
}

} // namespace
