#pragma once
#include <QPixmap>
#include <QProxyStyle>
#include <QSize>

#include <unordered_map>

class QScrollBar;
class QStyleOptionSlider;

namespace qtui {

// Scroll bars drawn by the application's style through two pixmaps. The
// groove is the same whatever the value, and drawing it (tall gradients and
// lines) is most of a scroll bar's cost: it is kept, and a value change draws
// only the thumb and the arrows over it. And each bar keeps its whole look
// until something it shows changes: a bar is painted again whenever what
// lies under it is (the preview's page behind its bars), and drawing the
// thumb again would hand the thumb's rows to Qt's thread pool and wait for
// them. What the bar shows is the style's own drawing, unchanged.
class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle(); // over a fresh instance of the application's style
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    // Keeps the look of `bar` from paint to paint while it lives.
    void keepLook(QScrollBar& bar);

private:
    // Everything of a bar's option that its drawing depends on.
    struct LookKey {
        QSize size;
        int orientation = 0;
        qint64 palette = 0;
        int colorGroup = 0, state = 0, subControls = 0, activeSubControls = 0;
        int minimum = 0, maximum = 0, position = 0, value = 0, singleStep = 0, pageStep = 0;
        bool upsideDown = false;
        int direction = 0;
        qreal ratio = 0;
        bool operator==(const LookKey&) const = default;
    };
    struct Look {
        LookKey key;
        QPixmap pixmap;
    };
    static LookKey lookKey(const QStyleOptionSlider& bar, qreal ratio);
    // The groove from its pixmap, the rest drawn over it.
    void drawBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget, qreal ratio) const;
    mutable std::unordered_map<const QObject*, Look> looks_; // by bar
};

// Gives a scroll bar of the backend the style above (one for all of them,
// deleted with the application).
void useScrollBarStyle(QScrollBar& bar);

} // namespace qtui
