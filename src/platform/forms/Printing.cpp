/*
 * Keeps the installed print service, falling back to a headless one while none is installed. The
 * printer opens its document from the service at the first drawing and starts a page whenever none
 * is open. Print jobs are counted on the printer: the first begins the service's job, and the last
 * drops any open document and ends that job, returning its failure. Pictures get a device sized in
 * screen pixels from the same service.
 */
#include "platform/forms/Printing.h"

#include "platform/text/RuntimeError.h"

#include <cmath>
#include <utility>

namespace forms {

namespace {

// Draws nothing: the printer of a program without a print service.
class NullDevice : public PictureDevice {
public:
    // One dot per screen pixel, so sizes computed from it match a screen picture.
    double dotsPerTwip() const override { return 1.0 / TwipsPerPixel; }
    void text(double, double, std::string_view, const Font&, Color) override {}
    void line(double, double, double, double, const Pen&) override {}
    void box(double, double, double, double, const Pen&, const Brush&) override {}
    void ellipse(double, double, double, double, const Pen&, const Brush&) override {}
    void picture(const std::string&, double, double, double, double) override {}
    bool saveBmp(const std::string&) override { return false; }
};

// A4 with the PDF target's margins, measured with the fixed-pitch metric.
class HeadlessService : public PrintService {
public:
    FontMetrics& documentMetrics() override { return metrics_; }
    std::string deviceName() override { return ""; }
    PageArea pageArea(const PageSetup& setup) override {
        const bool landscape = setup.Orientation == 2;
        // A4 in twips, with width and height swapped for landscape.
        const double w = landscape ? 16838 : 11906, h = landscape ? 11906 : 16838;
        // 240-twip margins on every side. Example: portrait gives a printable area of 11426 by
        // 16358.
        return {w, h, 240, 240, w - 480, h - 480};
    }
    std::unique_ptr<Device> openDocument() override { return std::make_unique<NullDevice>(); }
    std::unique_ptr<PictureDevice> openPicture(int, int) override { return std::make_unique<NullDevice>(); }

private:
    FixedPitchMetrics metrics_;
};

HeadlessService headless;

[[noreturn]] void invalidValue() { throw text::RuntimeError(380, "プロパティの値が不正です。"); }
// A null pointer means the headless service is used.
PrintService* installed = nullptr;

} // namespace

PrintError::PrintError(OutputFailure f)
    : text::RuntimeError(482, "プリンタ エラーです。\r\n" + f.file + "\r\n" + f.reason), failure(std::move(f)) {}

void setPrintService(PrintService* service) { installed = service; }
PrintService& printService() { return installed ? *installed : headless; }
FontMetrics& documentMetrics() { return printService().documentMetrics(); }

Printer& printer() {
    // One printer object, created at first use and shared by every caller.
    static Printer p;
    return p;
}

Printer::~Printer() = default;

void Printer::setOrientation(int16_t v) {
    // Only 1 (portrait) and 2 (landscape) are accepted; the setup stays unchanged on error.
    if (v != 1 && v != 2) invalidValue();
    setup_.Orientation = v;
}

void Printer::setPaperSize(int16_t v) {
    if (v < 1) invalidValue();
    setup_.PaperSize = v;
}

void Printer::followDefault() { printService().followDefaultPrinter(); }

double Printer::ScaleWidth() { return printService().pageArea(setup_).width; }
double Printer::ScaleHeight() { return printService().pageArea(setup_).height; }

Device& Printer::output() {
    // The document opens lazily. Each page takes the setup in force when it starts, so changing
    // the orientation mid-page affects only later pages.
    if (!document_) document_ = printService().openDocument();
    if (!pageOpen_) {
        document_->startPage(setup_);
        pageOpen_ = true;
    }
    return *document_;
}

void Printer::NewPage() {
    // Calls output() first, so a page with nothing drawn is still started before it is ended.
    output().newPage();
    pageOpen_ = false;
}

void Printer::EndDoc() {
    if (!document_) return;
    // When no page is open, one is started with the current setup before the document ends.
    if (!pageOpen_) output();
    document_->endDoc();
    document_.reset();
    pageOpen_ = false;
}

void Printer::KillDoc() {
    // Drops the document without endDoc, leaving it unfinished.
    document_.reset();
    pageOpen_ = false;
}

PrintJob::PrintJob() {
    // Only the first of nested jobs begins the service's job.
    if (printer().jobs_++ == 0) printService().beginJob();
}

// Why the job's output was not written whole, if it was not; only the
// outermost job ends the printer's document and the service's job.
std::optional<OutputFailure> PrintJob::finish() {
    // Later calls, including the destructor after End, return nothing.
    if (std::exchange(ended_, true)) return std::nullopt;
    Printer& p = printer();
    if (--p.jobs_ != 0) return std::nullopt;
    // Any document still open is dropped, not ended, before the service's job ends.
    p.KillDoc();
    return printService().endJob();
}

void PrintJob::End() {
    if (auto failure = finish()) throw PrintError(std::move(*failure));
}

// A job left by an error: that error has been told, and is the one to tell.
PrintJob::~PrintJob() { finish(); }

Picture::Picture(double widthTwips, double heightTwips)
    : width_(widthTwips), height_(heightTwips),
      device_(printService().openPicture(static_cast<int>(std::lround(widthTwips / TwipsPerPixel)),
                                         static_cast<int>(std::lround(heightTwips / TwipsPerPixel)))) {}

} // namespace forms
