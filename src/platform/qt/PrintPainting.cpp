#include "platform/qt/PrintPainting.h"

#include "platform/qt/Convert.h"
#include "platform/text/RuntimeError.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace qtui {

namespace {

// Colours on paper: system colours of text are black, the window's white.
QColor paperColor(forms::Color c) {
    if (!forms::isSystemColor(c)) return toQColor(c);
    switch (c & 0xFFu) {
    case 0x05: return Qt::white;
    case 0x07:
    case 0x08:
    case 0x09:
    case 0x12:
    case 0x17: return Qt::black;
    default: return toQColor(c);
    }
}

Qt::PenStyle penStyle(int16_t drawStyle) {
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyle(int16_t fillStyle) {
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}

} // namespace

QFont printFont(const forms::Font& font) {
    QFont q(substituteFamily(font.Name));
    q.setPointSizeF(std::max(0.1, font.Size));
    q.setBold(font.Bold);
    q.setItalic(font.Italic);
    q.setUnderline(font.Underline);
    q.setStrikeOut(font.Strikethrough);
    if (font.Stretch != 100) q.setStretch(std::clamp(font.Stretch, 1, 4000));
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

QImage pictureFile(const std::string& path) {
    QImage image(qs(path));
    if (image.isNull()) throw text::RuntimeError(text::err::FileNotFound);
    return image;
}

void Painting::text(double x, double y, std::string_view s, const forms::Font& font, forms::Color color) {
    if (s.empty()) return;
    Fonted& f = fontFor(font);
    if (&f != current_) {
        p_.setFont(f.font);
        current_ = &f;
    }
    use(QPen(paperColor(color)));
    if (f.scale == 1) {
        drawText(f, QPointF(x * k_, y * k_), s);
        return;
    }
    p_.save();
    p_.translate(x * k_, y * k_);
    p_.scale(f.scale, f.scale);
    drawText(f, QPointF(0, 0), s);
    p_.restore();
}

void Painting::line(double x1, double y1, double x2, double y2, const forms::Pen& pen) {
    use(qpen(pen));
    p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
}

void Painting::box(double x1, double y1, double x2, double y2, const forms::Pen& pen, const forms::Brush& brush) {
    use(qpen(pen));
    p_.setBrush(qbrush(brush));
    p_.drawRect(QRectF(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_)).normalized());
    p_.setBrush(Qt::NoBrush);
}

void Painting::ellipse(double cx, double cy, double rx, double ry, const forms::Pen& pen, const forms::Brush& brush) {
    use(qpen(pen));
    p_.setBrush(qbrush(brush));
    p_.drawEllipse(QPointF(cx * k_, cy * k_), rx * k_, ry * k_);
    p_.setBrush(Qt::NoBrush);
}

void Painting::picture(const QImage& image, double x, double y, double w, double h) {
    p_.drawImage(QRectF(x * k_, y * k_, w * k_, h * k_), image);
}

// A text whose line's top is at `at` in the painter's coordinates.
void Painting::drawText(Fonted& f, QPointF at, std::string_view s) {
    // A kept layout would break a text at a lone CR or LF; drawText
    // shows it on one line.
    if (!keepTexts_ || s.find_first_of("\r\n\t") != std::string_view::npos) {
        p_.drawText(at + QPointF(0, f.ascent), qs(s));
        return;
    }
    // The last page or two: a long run of new texts starts afresh.
    constexpr std::size_t KeptTexts = 1000;
    if (f.texts.size() >= KeptTexts) f.texts.clear();
    QString q = qs(s);
    auto it = f.texts.find(q);
    if (it == f.texts.end()) {
        QStaticText laid(q);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform::fromScale(f.scale, f.scale), f.font);
        it = f.texts.emplace(std::move(q), std::move(laid)).first;
    }
    // Placed by the top of its line, the same pixels as drawText.
    p_.drawStaticText(at, it->second);
}

QPen Painting::qpen(const forms::Pen& pen) const {
    QPen q(paperColor(pen.color), std::max(1, pen.width), penStyle(pen.style), Qt::FlatCap, Qt::MiterJoin);
    return q;
}

QBrush Painting::qbrush(const forms::Brush& brush) { return QBrush(paperColor(brush.color), brushStyle(brush.style)); }

// A report uses a handful of fonts: a short list is searched fast.
Painting::Fonted& Painting::fontFor(const forms::Font& font) {
    for (Fonted& f : fonts_)
        if (f.key == font) return f;
    // Condensed captions bring many variants of a font: the kept ones
    // start afresh now and then (no other painting of this thread is
    // drawing meanwhile).
    constexpr std::size_t KeptFonts = 256;
    if (fonts_.size() >= KeptFonts) {
        fonts_.clear();
        current_ = nullptr;
    }
    QFont q = printFont(font);
    // The font engine makes a size in whole dots: a size between them
    // (9.75 pt at half size on the screen is 6.5 dots) would print its
    // texts wider or narrower than they were measured. Such a size is
    // made sixteen times as large and drawn scaled down. A bold one is made
    // at the whole size nearest to it instead: a face without a bold design
    // (the IPA fonts) is drawn bold by thickening its outlines as much as
    // suits the size made, and only below 64 dots, so a bold font made far
    // larger than it is drawn would print regular (the preview at 75 %).
    const qreal dots = font.Size * TwipsPerPoint * k_;
    qreal scale = 1;
    if (dots > 0 && std::abs(dots - std::round(dots)) > 1e-6) {
        const int made = std::max(1, static_cast<int>(std::lround(font.Bold ? dots : dots * 16)));
        q.setPixelSize(made);
        scale = dots / made;
    }
    const QFontMetricsF fm(q, p_.device());
    fonts_.push_back({font, q, fm.ascent(), scale, {}});
    return fonts_.back();
}

} // namespace qtui
