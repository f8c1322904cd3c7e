// Labels, lines, shapes and images are drawn by their container, in z-order
// among themselves and under its windowed controls; the mouse goes to the
// topmost visible, enabled label or image under it, else to the container;
// a push repaints only the item. The backend's own check box and scroll-bar
// drawing look exactly like Qt's.
#include "platform/qt/ControlWidgets.h"
#include "platform/qt/Ink.h"
#include "platform/qt/ScrollBarStyle.h"
#include "support/qt/QtDesktop.h"

#include <QCheckBox>
#include <QPaintEvent>
#include <QPalette>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using qtui::testing::QtDesktop;

// Green is not pure green, so its exact value (0, 160, 0) is what the pixel checks compare
// against. Red and Blue match Qt::red and Qt::blue exactly.
constexpr forms::Color Red = forms::RGB(255, 0, 0), Blue = forms::RGB(0, 0, 255), Green = forms::RGB(0, 160, 0);

// Two overlapping labels on a shape inside a user control, a line across
// them both, and a check box over part of the overlap.
class Layers : public forms::Form {
public:
    // Positions and sizes are in twips, at 15 twips to a pixel as the comments below show; for
    // example, 150 twips is 10 px. Items are placed relative to uct, not to the form.
    Layers() : Form("Layers") {
        setClientSize(4500, 3000);
        uct.Move(300, 300, 3000, 1500);
        shpBack.Move(0, 0, 3000, 1500);
        // The shape fills opaque white, so white is what a pixel shows once a label is moved
        // behind the shape or hidden.
        shpBack.setFillStyle(0);
        shpBack.setFillColor(forms::vbWhite);
        lblUnder.Move(150, 150, 1500, 450); // 10,10 .. 110,40 px
        lblOver.Move(750, 150, 1500, 450);  // 50,10 .. 150,40 px: the overlap is 50..110
        lblUnder.setBackColor(Red);
        lblOver.setBackColor(Blue);
        // The line runs at 300 twips, which is y = 20 px. The mouse test clicks on that row, so
        // the line must not take the click.
        linAcross.setPoints(0, 300, 3000, 300); // above both labels
        chkOver.Move(1350, 150, 300, 225);      // 90,10 .. 110,25 px
        chkOver.setBackColor(Green);
        // Only uct and the two labels get handlers. Each handler appends "name:event" in the order
        // the events arrive. The shape, line and check box have no handlers, so a click they took
        // would leave events empty.
        for (forms::Control* c : std::vector<forms::Control*>{&uct, &lblUnder, &lblOver}) {
            c->MouseDown = [this, c](int16_t, int16_t, double, double) { events.push_back(c->Name() + ":MouseDown"); };
            c->Click = [this, c] { events.push_back(c->Name() + ":Click"); };
        }
    }
    // Members are built in declaration order, so uct exists before the items that name it as their
    // parent. The overlap starts blue, so lblOver, declared after lblUnder, starts above it.
    forms::UserControl uct{*this, "uct"};
    forms::Shape shpBack{uct, "shpBack"};
    forms::Label lblUnder{uct, "lblUnder"};
    forms::Label lblOver{uct, "lblOver"};
    forms::Line linAcross{uct, "linAcross"};
    forms::CheckBox chkOver{uct, "chkOver"};
    std::vector<std::string> events;
};

class Items : public testing::Test {
protected:
    // The ASSERT in SetUp stops the test if the form cannot be shown.
    void SetUp() override { ASSERT_TRUE(desk.show(f)); }
    // Items have no widget of their own. Their container's widget is the canvas they are drawn on,
    // and the first test checks this.
    QWidget* canvas() { return QtDesktop::widget(f.uct); }
    // Grabs a 1x1 rendering of the canvas at `at` and reads its colour, in uct's pixel
    // coordinates.
    QColor pixel(QPoint at) { return canvas()->grab(QRect(at, QSize(1, 1))).toImage().pixelColor(0, 0); }

    QtDesktop desk;
    // f is declared after desk, so it is built after desk and destroyed before it.
    Layers f;
};

TEST_F(Items, TheContainerDrawsThemInZOrderUnderItsWindowedControls) {
    EXPECT_EQ(QtDesktop::widget(f.lblOver), canvas());
    // In pixels: overlap (70,30) is inside both labels but outside the box, whose x range is
    // 90..110. underBox (108,17) is inside both labels and inside the box. onlyUnder (20,30) is
    // inside lblUnder alone.
    const QPoint overlap(70, 30), underBox(108, 17), onlyUnder(20, 30);
    EXPECT_EQ(pixel(overlap), QColor(Qt::blue));
    EXPECT_EQ(pixel(onlyUnder), QColor(Qt::red));
    EXPECT_EQ(pixel(underBox), QColor(0, 160, 0));
    f.lblUnder.ZOrder(0); // to the front of the items, still under the check box
    EXPECT_EQ(pixel(overlap), QColor(Qt::red));
    EXPECT_EQ(pixel(underBox), QColor(0, 160, 0));
    f.lblUnder.ZOrder(1); // behind the shape
    EXPECT_EQ(pixel(onlyUnder), QColor(Qt::white));
    f.lblOver.setVisible(false);
    // With lblOver hidden and lblUnder behind the shape, nothing is left above the white fill at
    // the overlap.
    EXPECT_EQ(pixel(overlap), QColor(Qt::white));
}

TEST_F(Items, TheMouseGoesToTheTopmostVisibleEnabledLabelElseToTheContainer) {
    struct Case {
        const char* name;
        std::function<void(Layers&)> change;
        const char* receiver;
    };
    // Each case expects MouseDown and then Click on one receiver only, and nothing on any other
    // control.
    const Case cases[] = {
        {"topmost, through the line above it", nullptr, "lblOver"},
        {"after a z-order change", [](Layers& l) { l.lblOver.ZOrder(1); }, "lblUnder"},
        {"the top one hidden", [](Layers& l) { l.lblOver.setVisible(false); }, "lblUnder"},
        {"the top one disabled", [](Layers& l) { l.lblOver.setEnabled(false); }, "lblUnder"},
        {"both disabled: the shape passes it on",
         [](Layers& l) {
             l.lblOver.setEnabled(false);
             l.lblUnder.setEnabled(false);
         },
         "uct"},
    };
    for (const Case& c : cases) {
        // A fresh form per case keeps one case's hiding or disabling from carrying into the next.
        Layers layers;
        ASSERT_TRUE(desk.show(layers));
        if (c.change) c.change(layers);
        // (70,20) lies in the labels' overlap, on the line's row and left of the check box.
        QTest::mouseClick(QtDesktop::widget(layers.uct), Qt::LeftButton, {}, QPoint(70, 20));
        EXPECT_EQ(layers.events, (std::vector<std::string>{std::string(c.receiver) + ":MouseDown",
                                                           std::string(c.receiver) + ":Click"}))
            << c.name;
    }
}

TEST_F(Items, ThePointerOverALabelIsItsOwnElseTheContainers) {
    f.uct.setMousePointer(forms::vbArrow);
    f.lblOver.setMousePointer(forms::vbSizeWE);
    // (140,20) is inside lblOver only, because lblUnder ends at x = 110.
    QTest::mouseMove(canvas(), QPoint(140, 20));
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeHorCursor);
    // (160,60) is below both labels but still inside uct, which is 200 x 100 px, so the
    // container's pointer applies.
    QTest::mouseMove(canvas(), QPoint(160, 60));
    EXPECT_EQ(canvas()->cursor().shape(), Qt::ArrowCursor);
}

// A label shows its caption as it stands: the names and titles it shows are
// the user's, and an "&" in them is part of the name, as on paper.
TEST_F(Items, ALabelShowsAnAmpersandAsItStands) {
    // The line and the check box both cross lblOver. Hiding them leaves only caption ink on
    // black-on-white for inkRight, with its threshold of 128.
    f.linAcross.setVisible(false);
    f.chkOver.setVisible(false);
    f.lblOver.setForeColor(forms::vbBlack);
    f.lblOver.setBackColor(forms::vbWhite);
    auto right = [this](const char* caption) {
        f.lblOver.setCaption(caption);
        return inkRight(canvas()->grab(QtDesktop::area(f.lblOver)).toImage(), 128);
    };
    // If "&" were taken as a mnemonic, "A&B" would draw as wide as "AB". The wider ink shows the
    // ampersand itself is drawn.
    EXPECT_GT(right("A&B"), right("AB"));
}

// Records the regions a widget paints.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Paint regions are united, so several paints add up to one region.
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        // Returning false lets the widget still paint normally.
        return false;
    }
};

TEST_F(Items, APushRepaintsOnlyTheItemsArea) {
    // Flushes the paints from showing the form, so the logs see only what the push causes.
    QCoreApplication::processEvents();
    // client is the canvas's parent. Logging it checks that a push never reaches past the
    // container.
    PaintLog row(canvas()), client(canvas()->parentWidget());
    // The check box paints itself in its own widget, so its rectangle is cut out of the expected
    // regions.
    const QRegion box(QtDesktop::widget(f.chkOver)->geometry()); // paints itself
    f.lblOver.setCaption("パークゴルフ");
    QCoreApplication::processEvents();
    EXPECT_EQ(row.painted, QRegion(QtDesktop::area(f.lblOver)) - box);
    row.painted = {};
    // The size is kept. The old area (50,10, 100x30) and the new area (50,50, 100x30) must both
    // repaint.
    f.lblOver.Move(750, 750); // 50,50: where it was and where it is
    QCoreApplication::processEvents();
    EXPECT_EQ(row.painted, QRegion(QRect(50, 10, 100, 30)) + QRegion(QRect(50, 50, 100, 30)) - box);
    EXPECT_TRUE(client.painted.isEmpty());
}

// A window whose labels all change before it paints again.
class ManyLabels : public forms::Form {
public:
    ManyLabels() : Form("ManyLabels") {
        // The grid is 10 x 10 cells of 600 x 255 twips, which is 40 x 17 px. Each label is 30 x 13
        // px, leaving 10 px and 4 px gaps.
        setClientSize(10 * 600, 10 * 255);
        for (int i = 0; i < 100; ++i) {
            // All the labels share the name "lblObj" and are told apart by index i.
            labels.push_back(std::make_unique<forms::Label>(*this, "lblObj", i));
            labels.back()->Move((i % 10) * 600, (i / 10) * 255, 450, 195); // apart: 100 separate areas
        }
    }
    std::vector<std::unique_ptr<forms::Label>> labels;
};

TEST(ManyItems, AllChangedBeforeOnePaintAreAllDrawn) {
    QtDesktop desk;
    ManyLabels f;
    ASSERT_TRUE(desk.show(f));
    QCoreApplication::processEvents();
    auto shot = [](const forms::Control& c) { return QtDesktop::widget(c)->grab(QtDesktop::area(c)).toImage(); };
    const QImage blank = shot(*f.labels[0]);
    // Every caption changes before events are processed, so the repaint requests pile up before a
    // single paint. Every label must still appear drawn.
    for (auto& label : f.labels) label->setCaption("山田");
    QCoreApplication::processEvents();
    const QImage named = shot(*f.labels[0]);
    EXPECT_NE(named, blank);
    // Every label must match label 0 exactly; its Index is printed on failure.
    for (auto& label : f.labels) EXPECT_EQ(shot(*label), named) << label->Index();
}

TEST(CheckBoxWidget, LooksLikeQtsCheckBoxOnItsBackColour) {
    QtDesktop desk;
    struct Case {
        Qt::CheckState state;
        bool enabled;
        Qt::LayoutDirection direction;
        int pixels;
    };
    QWidget host;
    host.resize(200, 40);
    host.show();
    // The cases cover all three states, a disabled box, right-to-left layout and two font sizes.
    for (const Case& c :
         {Case{Qt::Unchecked, true, Qt::LeftToRight, 12}, Case{Qt::Checked, true, Qt::LeftToRight, 15},
          Case{Qt::PartiallyChecked, true, Qt::RightToLeft, 12}, Case{Qt::Checked, false, Qt::LeftToRight, 15}}) {
        // A fresh pair per case starts from default state, so no setting leaks between cases.
        QCheckBox stock(&host);
        qtui::CheckBoxWidget own(&host);
        for (QWidget* w : {static_cast<QWidget*>(&stock), static_cast<QWidget*>(&own)}) {
            w->setGeometry(0, 0, 150, 24);
            QFont font = w->font();
            font.setPixelSize(c.pixels);
            w->setFont(font);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(240, 255, 240));
            p.setColor(QPalette::Button, QColor(240, 255, 240)); // Qt's check box fills with this role
            w->setPalette(p);
            w->setLayoutDirection(c.direction);
            w->setEnabled(c.enabled);
        }
        // Without autoFillBackground the stock box would not paint its palette background, and its
        // grab would not show the back colour.
        stock.setAutoFillBackground(true);
        // Only the partial case is made tristate.
        stock.setTristate(c.state == Qt::PartiallyChecked);
        stock.setCheckState(c.state);
        stock.setText(QStringLiteral("生年月日(&B)"));
        own.setCheckState(c.state);
        own.setText(QStringLiteral("生年月日(&B)"));
        // The comparison is pixel-exact, so any difference in box, text, mnemonic underline or
        // background fails.
        EXPECT_EQ(own.grab().toImage(), stock.grab().toImage()) << c.state << " " << c.enabled << " " << c.pixels;
    }
}

// There are 12 combinations: 2 orientations, 3 values and enabled or disabled. Only `own` gets the
// backend's style, and both bars get identical settings.
TEST(ScrollBarStyle, DrawsWhatTheApplicationsStyleDraws) {
    QtDesktop desk;
    QWidget host;
    host.resize(400, 400);
    host.show();
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal}) {
        for (int value : {0, 37, 100}) {
            for (bool enabled : {true, false}) {
                QScrollBar stock(o, &host), own(o, &host);
                qtui::useScrollBarStyle(own);
                for (QScrollBar* bar : {&stock, &own}) {
                    // 17 px thick and 300 px long, in whichever direction the orientation gives.
                    bar->resize(o == Qt::Vertical ? QSize(17, 300) : QSize(300, 17));
                    bar->setRange(0, 100);
                    bar->setPageStep(20);
                    bar->setValue(value);
                    bar->setEnabled(enabled);
                }
                EXPECT_EQ(own.grab().toImage(), stock.grab().toImage()) << o << " " << value << " " << enabled;
            }
        }
    }
}

// A bar keeps its look between paints: every change it shows is drawn anew.
TEST(ScrollBarStyle, AKeptLookFollowsEveryChange) {
    QtDesktop desk;
    QWidget host;
    host.resize(400, 400);
    host.show();
    QScrollBar stock(Qt::Vertical, &host), own(Qt::Vertical, &host);
    qtui::useScrollBarStyle(own);
    // The changes build on each other in order, so each check sees the bar's whole history so far,
    // not a fresh bar.
    const std::vector<std::pair<const char*, std::function<void(QScrollBar&)>>> changes = {
        {"first",
         [](QScrollBar& b) {
             b.resize(17, 300);
             b.setRange(0, 100);
             b.setPageStep(20);
         }},
        {"value", [](QScrollBar& b) { b.setValue(37); }},
        {"range", [](QScrollBar& b) { b.setMaximum(400); }},
        {"page step", [](QScrollBar& b) { b.setPageStep(150); }},
        {"at the end", [](QScrollBar& b) { b.setValue(400); }},
        {"disabled", [](QScrollBar& b) { b.setEnabled(false); }},
        {"enabled", [](QScrollBar& b) { b.setEnabled(true); }},
        {"taller", [](QScrollBar& b) { b.resize(17, 350); }},
        {"colours",
         [](QScrollBar& b) {
             QPalette p = b.palette();
             p.setColor(QPalette::Button, Qt::darkCyan);
             b.setPalette(p);
         }},
    };
    for (const auto& [what, change] : changes) {
        change(stock);
        change(own);
        EXPECT_EQ(own.grab().toImage(), stock.grab().toImage()) << what;
        // The second grab repaints the unchanged bar, so whatever look `own` kept from the first
        // paint must still match the stock bar.
        EXPECT_EQ(own.grab().toImage(), stock.grab().toImage()) << what << ", painted again";
    }
}

} // namespace
