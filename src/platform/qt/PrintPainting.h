#pragma once
#include "platform/forms/Device.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <QString>

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

// Drawing the print service's pages and pictures with a QPainter: the paper's
// colours, pens and brushes, and the fonts printed in their exact sizes.
namespace qtui {

constexpr double TwipsPerPoint = 20;

// A printed font: the desktop's substitute family at the size in points,
// unhinted, so its widths scale with its size (and with its stretch).
QFont printFont(const forms::Font& font);

// A picture file drawn on a page; a file that cannot be read fails the drawing.
QImage pictureFile(const std::string& path);

// Drawing on a painter whose device has `dots` dots per twip.
class Painting {
public:
    struct Fonted {
        forms::Font key;
        QFont font;
        qreal ascent; // of the font as it is made
        // The font is drawn this much smaller than it is made (see fontFor).
        qreal scale;
        // Texts laid out in this font, to be drawn again as they are.
        std::unordered_map<QString, QStaticText> texts;
    };
    using Fonts = std::deque<Fonted>; // stable addresses: current_ points into it

    // `shared` keeps the fonts made for the device's resolution across
    // paintings, with the texts laid out in them: reports repeat many texts
    // from row to row and page to page. Without it the painting has fonts of
    // its own and lays out every text anew.
    Painting(QPainter& painter, double dots, Fonts* shared = nullptr)
        : p_(painter), k_(dots), fonts_(shared ? *shared : ownFonts_), keepTexts_(shared != nullptr) {}

    void text(double x, double y, std::string_view s, const forms::Font& font, forms::Color color);
    void line(double x1, double y1, double x2, double y2, const forms::Pen& pen);
    void box(double x1, double y1, double x2, double y2, const forms::Pen& pen, const forms::Brush& brush);
    void ellipse(double cx, double cy, double rx, double ry, const forms::Pen& pen, const forms::Brush& brush);
    void picture(const QImage& image, double x, double y, double w, double h);

    // Forgets what the painter was given: after it begins again.
    void reset() {
        current_ = nullptr;
        pen_ = QPen(Qt::NoPen);
    }

private:
    void drawText(Fonted& f, QPointF at, std::string_view s);
    // The painter's pen changes only when it differs: a page draws hundreds
    // of texts and rules in a few pens.
    void use(const QPen& pen) {
        if (pen == pen_) return;
        pen_ = pen;
        p_.setPen(pen);
    }
    QPen qpen(const forms::Pen& pen) const;
    static QBrush qbrush(const forms::Brush& brush);
    Fonted& fontFor(const forms::Font& font);
    QPainter& p_;
    double k_;
    Fonts ownFonts_;
    Fonts& fonts_;
    bool keepTexts_;
    const Fonted* current_ = nullptr;
    QPen pen_{Qt::NoPen};
};

} // namespace qtui
