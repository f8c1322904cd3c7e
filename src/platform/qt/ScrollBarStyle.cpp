/*
 * Draws scroll bars with the application's style, but through two cached pixmaps. The first is a
 * groove pixmap in QPixmapCache, shared by every bar with the same size, colours and state. The
 * second is a whole-bar pixmap for each bar registered through useScrollBarStyle and keepLook,
 * keyed on every option field that affects the drawing. drawComplexControl uses the whole-bar
 * pixmap when the bar is registered; otherwise drawBar paints the cached groove and draws the
 * other sub-controls live. A bar's entry in looks_ is erased when the bar is destroyed.
 */
#include "platform/qt/ScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace qtui {

namespace {

// What the groove depends on: its size and direction, the colours and the
// state's colour group.
QString grooveKey(const QStyleOptionSlider& option, qreal ratio) {
    // No value or slider field is part of this key, so one groove serves every slider position.
    // The ratio is part of it because the pixmap is sized in device pixels.
    return QStringLiteral("lumora-groove-%1x%2-%3-%4-%5-%6-%7")
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(option.orientation)
        .arg(option.palette.cacheKey())
        .arg(option.palette.currentColorGroup())
        .arg(static_cast<int>(option.state & (QStyle::State_Enabled | QStyle::State_Active)))
        .arg(ratio);
}

} // namespace

ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarGroove) || bar->rect.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    // Bars never passed to keepLook have no entry here, so they skip the whole-bar cache and draw
    // the groove from its pixmap each time.
    const auto kept = looks_.find(widget);
    if (kept == looks_.end()) {
        drawBar(*bar, painter, widget, ratio);
        return;
    }
    Look& look = kept->second;
    const LookKey key = lookKey(*bar, ratio);
    // Any changed field makes a new pixmap, such as a slider move changing sliderPosition. A
    // repaint caused only by what lies beneath the bar, with the option unchanged, reuses the old
    // pixmap.
    if (look.pixmap.isNull() || look.key != key) {
        look.pixmap = QPixmap(bar->rect.size() * ratio);
        look.pixmap.setDevicePixelRatio(ratio);
        QPainter p(&look.pixmap);
        // As the bar's own painter starts.
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.setRenderHints(painter->renderHints());
        // The pixmap's origin stands for the bar's top-left corner, so drawBar can paint at
        // bar->rect coordinates unchanged.
        p.translate(-bar->rect.topLeft());
        drawBar(*bar, &p, widget, ratio);
        look.key = key;
    }
    painter->drawPixmap(bar->rect.topLeft(), look.pixmap);
}

ScrollBarStyle::LookKey ScrollBarStyle::lookKey(const QStyleOptionSlider& bar, qreal ratio) {
    return {bar.rect.size(),
            bar.orientation,
            bar.palette.cacheKey(),
            bar.palette.currentColorGroup(),
            static_cast<int>(bar.state),
            static_cast<int>(bar.subControls),
            static_cast<int>(bar.activeSubControls),
            bar.minimum,
            bar.maximum,
            bar.sliderPosition,
            bar.sliderValue,
            bar.singleStep,
            bar.pageStep,
            bar.upsideDown,
            bar.direction,
            ratio};
}

void ScrollBarStyle::drawBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget,
                             qreal ratio) const {
    const QString key = grooveKey(bar, ratio);
    QPixmap groove;
    if (!QPixmapCache::find(key, &groove)) {
        groove = QPixmap(bar.rect.size() * ratio);
        groove.setDevicePixelRatio(ratio);
        QStyleOptionSlider only = bar;
        only.subControls = SC_ScrollBarGroove;
        // The groove is drawn at the origin of its own pixmap and is placed at the bar's corner
        // only when copied.
        only.rect.moveTopLeft(QPoint(0, 0));
        QPainter p(&groove);
        QProxyStyle::drawComplexControl(CC_ScrollBar, &only, &p, widget);
        p.end();
        QPixmapCache::insert(key, groove);
    }
    painter->drawPixmap(bar.rect.topLeft(), groove);
    QStyleOptionSlider rest = bar;
    rest.subControls &= ~SC_ScrollBarGroove;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &rest, painter, widget);
}

void ScrollBarStyle::keepLook(QScrollBar& bar) {
    looks_.try_emplace(&bar);
    // Keyed by QObject* because destroyed passes one. Erasing the entry keeps a later object at
    // the same address from inheriting a stale look.
    connect(&bar, &QObject::destroyed, this, [this](QObject* gone) { looks_.erase(gone); });
}

void useScrollBarStyle(QScrollBar& bar) {
    // The QPointer clears itself when qApp deletes the style, so a call after that builds a fresh
    // one.
    static QPointer<ScrollBarStyle> style;
    if (!style) {
        style = new ScrollBarStyle;
        style->setParent(qApp);
    }
    bar.setStyle(style);
    style->keepLook(bar);
}

} // namespace qtui
