#pragma once
#include "platform/forms/Printing.h"

#include <memory>
#include <string_view>
#include <vector>

class QImage;

namespace qtui {

// Text measured as printed: fonts unhinted at a reference resolution of
// 1440 dots per inch (one dot a twip), sizes in points as given (not rounded
// to screen pixels). Lines break at CR LF only, as the renderer breaks them.
class DocumentMetrics : public forms::FontMetrics {
public:
    DocumentMetrics();
    ~DocumentMetrics() override;
    double textWidth(const forms::Font& font, std::string_view text) override;
    double textHeight(const forms::Font& font, std::string_view text) override;

private:
    struct Cached;
    Cached& metricsOf(const forms::Font& font);
    std::unique_ptr<QImage> reference_;
    std::vector<std::unique_ptr<Cached>> cache_;
};

} // namespace qtui
