/*
 * Qt widgets that show form controls, most of them drawing themselves. The check box keeps its
 * look in a pixmap and draws it again only when its style state, size or pixel ratio changes, or
 * after a setter or a look change clears the kept state. The picture box and the frame are
 * canvases: their paintBackground fills the colour, then the picture, painted boxes and text, or
 * the border and caption, under the canvas items. The bordered box places a picture widget inside
 * its border and keeps it there on each resize. The list, combo, tab strip and caption button
 * adjust what the stock Qt widgets draw or how they lay out.
 */
#include "platform/qt/ControlWidgets.h"

#include "platform/qt/Convert.h"
#include "platform/qt/RecentPictures.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <qdrawutil.h>

namespace qtui {

namespace {
// The bar covers rows 0 to 23, and the tab frame starts at row 23, so the bar's last row overlaps
// the frame's top line.
constexpr int TabRow = 24;  // the tab strip's row of tabs, pixels (360 twips)
// With a border the inner picture is inset this much on each side: a 100 by 50 box holds a 96 by
// 46 picture at (2, 2).
constexpr int Border3D = 2; // a sunken border, pixels
} // namespace

// ---- CheckBoxWidget ----

CheckBoxWidget::CheckBoxWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void CheckBoxWidget::changed() {
    // No cast state equals -1, so the next paint draws the pixmap again instead of copying the
    // kept one.
    drawnState_ = -1;
    update();
}

void CheckBoxWidget::setText(const QString& text) {
    text_ = text;
    // The access key of the caption, as Qt's buttons take it.
    if (shortcut_) releaseShortcut(shortcut_);
    shortcut_ = grabShortcut(QKeySequence::mnemonic(text));
    changed();
}

void CheckBoxWidget::setCheckState(Qt::CheckState state) {
    if (state == state_) return;
    state_ = state;
    changed();
}

void CheckBoxWidget::setDown(bool down) {
    if (down == down_) return;
    down_ = down;
    changed();
}

void CheckBoxWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    // A look change that does not alter option.state would otherwise go unnoticed, so the kept
    // state is cleared here.
    case QEvent::LayoutDirectionChange: drawnState_ = -1; break;
    default: break;
    }
    QWidget::changeEvent(event);
}

void CheckBoxWidget::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    option.initFrom(this); // enabled, focus, active: part of the state
    if (down_) option.state |= QStyle::State_Sunken;
    option.state |= state_ == Qt::Checked            ? QStyle::State_On
                    : state_ == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                     : QStyle::State_Off;
    const qreal ratio = devicePixelRatioF();
    // The state flags, the size and the pixel ratio are the key of the kept pixmap; text changes
    // reach it only through changed().
    if (drawnState_ != static_cast<int>(option.state) || drawn_.size() != size() * ratio ||
        drawn_.devicePixelRatio() != ratio) {
        option.text = text_;
        const int icon = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, this);
        option.iconSize = QSize(icon, icon);
        drawn_ = QPixmap(size() * ratio);
        drawn_.setDevicePixelRatio(ratio);
        // With an opaque paint event Qt clears nothing under the widget, so the pixmap must cover
        // every pixel before the style draws on it.
        drawn_.fill(palette().color(backgroundRole()));
        QStylePainter p(&drawn_, this);
        // As a painter on the widget itself starts.
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        p.setLayoutDirection(layoutDirection());
        p.drawControl(QStyle::CE_CheckBox, option);
        drawnState_ = static_cast<int>(option.state);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn_);
}

// ---- ListWidget ----

void ListWidget::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    // A focused list with rows but no current row gets a focus frame around its first row; every
    // other case keeps the base paint as it is.
    if (!hasFocus() || currentIndex().isValid() || count() == 0) return;
    QStyleOptionFocusRect option;
    option.initFrom(this); // the style draws it only once the keyboard is in use
    option.rect = visualItemRect(item(0));
    option.backgroundColor = palette().color(QPalette::Base);
    QPainter p(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

// ---- ComboWidget ----

namespace {

// The rows of an open combo list: a list's rows with some room around the
// text (the style's menu-like rows would cut a long name in its middle).
class ComboRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Each row is 4 pixels taller than the stock hint, e.g. 18 becomes 22.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }
};

} // namespace

ComboWidget::ComboWidget(QWidget* parent) : QComboBox(parent) {
    // The delegate is parented to the combo, so it is deleted along with it.
    setItemDelegate(new ComboRows(this));
    view()->setTextElideMode(Qt::ElideRight);
    // With no horizontal scroll bar, a name too long for the row is cut at its right end by the
    // elide mode.
    view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ComboWidget::showPopup() {
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    const QRect limit = window()->geometry(); // the window's inner area, on the screen
    // Only a popup wider than the window is changed. Example: a window spanning x 100 to 499 and a
    // 500 wide popup at x 300 become 400 wide, then the popup is moved right to end at 499, which
    // puts its left edge at 100.
    if (!popup->isVisible() || popup->width() <= limit.width()) return;
    // As wide as the window, and kept inside it.
    QRect shown = popup->geometry();
    shown.setWidth(limit.width());
    if (shown.right() > limit.right()) shown.moveRight(limit.right());
    if (shown.left() < limit.left()) shown.moveLeft(limit.left());
    popup->setGeometry(shown);
}

// ---- PictureWidget ----

QRect paintedTextArea(const forms::UserControl::Painting& text) {
    // The smaller corner is the top left, so the area is the same whichever corner comes first: x1
    // 300 and x2 60 give x 60 and width 240 before conversion.
    const double x = std::min(text.x1, text.x2), y = std::min(text.y1, text.y2);
    return {px(x), px(y), px(std::abs(text.x2 - text.x1)), px(std::abs(text.y2 - text.y1))};
}

// Opaque: nothing under it needs painting.
PictureWidget::PictureWidget(QWidget* parent) : Canvas(parent), back_(palette().color(QPalette::Window)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setPicture(const QString& path) {
    // An empty path clears the picture without reading any file.
    pixmap_ = path.isEmpty() ? QPixmap() : pictureFromFile(path);
    invalidate();
}

void PictureWidget::setBackground(const QColor& color) {
    back_ = color;
    invalidate();
}

void PictureWidget::showPainting(const forms::UserControl* painter) {
    painter_ = painter;
    invalidate();
}

void PictureWidget::paintBackground(QPainter& p) {
    // Fill, then the picture at its own size from the top left, then the painted items in their
    // order, so a later item covers an earlier one.
    p.fillRect(rect(), back_);
    if (!pixmap_.isNull()) p.drawPixmap(0, 0, pixmap_);
    if (!painter_) return;
    // A box ends where its second corner begins, as a shape of its size
    // would: a row's last cell paints nothing past its right border.
    for (const auto& item : painter_->Painted()) {
        // A negative text marks a filled box; both corners are converted before subtracting, so
        // the box's right and bottom edges match a neighbour's left and top.
        if (item.text < 0) {
            const int left = px(std::min(item.x1, item.x2)), right = px(std::max(item.x1, item.x2));
            const int top = px(std::min(item.y1, item.y2)), bottom = px(std::max(item.y1, item.y2));
            p.fillRect(QRect(left, top, right - left, bottom - top), toQColor(item.color));
            continue;
        }
        // As a label of that place and size draws its caption without
        // wrapping: from the top, cut at its edges, an "&" as it stands.
        const QRect area = paintedTextArea(item);
        const auto& words = painter_->PaintedWords(item);
        const int16_t a = words.alignment;
        // Any alignment other than right or centre falls back to left.
        const int flags = Qt::AlignTop | (a == forms::vbRightJustify ? Qt::AlignRight
                                          : a == forms::vbCenter     ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft);
        // Save and restore keep this item's clip, pen and font from reaching the next item;
        // IntersectClip stays within the clip the canvas already set.
        p.save();
        p.setClipRect(area, Qt::IntersectClip);
        p.setPen(isEnabled() ? toQColor(item.color) : palette().color(QPalette::Disabled, QPalette::WindowText));
        p.setFont(toQFont(words.font));
        p.drawText(area, flags, qs(words.text));
        p.restore();
    }
}

// ---- BoxWidget ----

BoxWidget::BoxWidget(QWidget* parent) : QWidget(parent), inner_(new PictureWidget(this)) {}

void BoxWidget::setBorder(bool border) {
    border_ = border;
    // The resize handler only reads the current size and the border flag, so calling it with no
    // event places the inner picture again.
    resizeEvent(nullptr);
    update();
}

void BoxWidget::setBackground(const QColor& color) { inner_->setBackground(color); }

void BoxWidget::resizeEvent(QResizeEvent*) {
    const int b = border_ ? Border3D : 0;
    inner_->setGeometry(rect().adjusted(b, b, -b, -b));
}

void BoxWidget::paintEvent(QPaintEvent*) {
    if (!border_) return;
    QPainter p(this);
    // A sunken panel two pixels deep, the same depth as Border3D.
    qDrawWinPanel(&p, rect(), palette(), true);
}

// ---- FrameWidget ----

FrameWidget::FrameWidget(QWidget* parent) : Canvas(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FrameWidget::setCaption(const QString& caption) {
    caption_ = caption;
    invalidate();
}

void FrameWidget::setBorder(bool border) {
    border_ = border;
    invalidate();
}

void FrameWidget::setColors(const QColor& fore, const QColor& back) {
    fore_ = fore;
    back_ = back;
    invalidate();
}

void FrameWidget::paintBackground(QPainter& p) {
    p.fillRect(rect(), back_);
    if (!border_) return;
    const QFontMetrics fm(font());
    // The border starts half a text line down, so the caption sits centred on its top edge: a 16
    // pixel font puts the line at row 8.
    const int top = fm.height() / 2;
    const QRect box = rect().adjusted(0, top, 0, 0);
    qDrawShadeRect(&p, box, palette(), true, 1, 0);
    if (caption_.isEmpty()) return;
    // The caption's back colour extends 2 pixels past the text on each side, covering the border
    // line behind it.
    const QRect textRect(7, 0, fm.horizontalAdvance(caption_) + 4, fm.height());
    p.fillRect(textRect, back_);
    p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.setFont(font());
    p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, caption_);
}

// ---- TabStripWidget ----

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    // No base line under the tabs, tabs only as wide as their text, and no keyboard focus on the
    // bar.
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::NoFocus);
}

void TabStripWidget::resizeEvent(QResizeEvent*) { bar_->setGeometry(0, 0, width(), TabRow); }

void TabStripWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, TabRow - 1, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is drawn below with its own line breaks, so the style must not draw it too.
    option.text.clear(); // the bevel and the focus mark only
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed button moves its caption by the style's own shift, as the bevel shows it pressed
    // in.
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // Break at blanks only, as the platform does: Qt's own word wrap would
    // also break between two Japanese characters.
    const QFontMetrics metrics(font());
    // The "&" marks are dropped before measuring, since the mnemonic flag hides them when drawn.
    const auto width = [&metrics](const QString& s) { return metrics.horizontalAdvance(QString(s).remove('&')); };
    QStringList lines;
    for (const QString& word : caption.split(' ')) {
        // Words fill a line until the next would overflow: "Save all files" in an area that fits
        // only "Save all" gives two lines; a word wider than the area stays alone on its line.
        if (!lines.isEmpty() && width(lines.back() + ' ' + word) <= area.width()) lines.back() += ' ' + word;
        else lines.append(word);
    }
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, lines.join('\n'));
}

} // namespace qtui
