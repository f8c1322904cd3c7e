#include "platform/qt/DocumentMetrics.h"

#include "platform/qt/Convert.h"
#include "platform/qt/PrintPainting.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace qtui {

namespace {

// The lines of a text broken at CR LF.
QStringList linesOf(std::string_view text) { return qs(text).split(QStringLiteral("\r\n")); }

} // namespace

// A font's metric, its line height and the widths measured with it: a
// page's labels are measured again for every picture and print of it.
struct DocumentMetrics::Cached {
    forms::Font key;
    QFontMetricsF metrics;
    double lineHeight;
    std::unordered_map<std::string, double> widths;
};

DocumentMetrics::DocumentMetrics() : reference_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)) {
    // One dot a twip: 1440 dots per inch.
    const int dotsPerMeter = static_cast<int>(std::lround(1440 / 0.0254));
    reference_->setDotsPerMeterX(dotsPerMeter);
    reference_->setDotsPerMeterY(dotsPerMeter);
}

DocumentMetrics::~DocumentMetrics() = default;

DocumentMetrics::Cached& DocumentMetrics::metricsOf(const forms::Font& font) {
    for (const auto& c : cache_)
        if (c->key == font) return *c;
    if (cache_.size() >= 64) cache_.clear();
    const QFontMetricsF metrics(printFont(font), reference_.get());
    cache_.push_back(std::make_unique<Cached>(Cached{font, metrics, metrics.ascent() + metrics.descent(), {}}));
    return *cache_.back();
}

double DocumentMetrics::textWidth(const forms::Font& font, std::string_view text) {
    Cached& c = metricsOf(font);
    const std::string key(text);
    if (auto it = c.widths.find(key); it != c.widths.end()) return it->second;
    qreal widest = 0;
    if (text.find('\r') == std::string_view::npos) widest = c.metrics.horizontalAdvance(qs(text));
    else
        for (const QString& line : linesOf(text)) widest = std::max(widest, c.metrics.horizontalAdvance(line));
    constexpr std::size_t KeptWidths = 50000;
    if (c.widths.size() >= KeptWidths) c.widths.clear();
    c.widths.emplace(key, widest);
    return widest;
}

double DocumentMetrics::textHeight(const forms::Font& font, std::string_view text) {
    double lines = 1;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++lines;
    return metricsOf(font).lineHeight * lines;
}

} // namespace qtui
