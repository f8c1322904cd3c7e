#include "platform/qt/QtPrintService.h"

#include "platform/files/FileOps.h"
#include "platform/qt/Convert.h"
#include "platform/qt/PictureDevice.h"
#include "platform/qt/PrintPainting.h"
#include "platform/text/RuntimeError.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace qtui {

namespace {

constexpr double PdfMarginTwips = 240;
constexpr int PdfDotsPerInch = 600;

QPageLayout::Orientation orientationOf(const forms::PageSetup& setup) {
    return setup.Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// ---- print sessions ----

class QtPrintService::Session {
public:
    // A document on a printer.
    Session(std::unique_ptr<QPagedPaintDevice> device, double dots) : device_(std::move(device)), dots_(dots) {}
    // A PDF, made in `pdf` and written into `file` once whole, replacing
    // the old file only then; `unwritable` says why the file cannot be
    // written, if it cannot, which fails the first page.
    Session(std::unique_ptr<QPagedPaintDevice> device, double dots, std::unique_ptr<QBuffer> pdf, std::string file,
            std::string unwritable)
        : pdf_(std::move(pdf)), file_(std::move(file)), why_(std::move(unwritable)), device_(std::move(device)),
          dots_(dots) {}
    ~Session() { (void)finish(); }

    double dots() const { return dots_; }
    // Starts a page on the paper of `setup`. A device that cannot be opened
    // fails its first page; later drawings of the document are dropped.
    void startPage(const forms::PageSetup& setup) {
        if (failed_) return;
        device_->setPageSize(QPageSize(QPageSize::A4));
        device_->setPageOrientation(orientationOf(setup));
        if (pdf_) {
            const double m = PdfMarginTwips / TwipsPerPoint;
            device_->setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Point);
        }
        if (!painter_.isActive()) {
            if (!why_.empty() || !painter_.begin(device_.get())) {
                failed_ = true;
                if (pdf_) throw forms::PrintError({file_, why_.empty() ? utf8(pdf_->errorString()) : why_});
                throw text::RuntimeError(482, "プリンタ エラーです。");
            }
        } else {
            device_->newPage();
        }
        painting_.reset();
    }
    bool drawing() const { return painter_.isActive(); }
    Painting& painting() { return painting_; }
    // Ends the document; why a PDF could not be written whole, if it could
    // not. A document that failed its first page has said so then.
    [[nodiscard]] std::optional<forms::OutputFailure> finish() {
        if (!finished_) {
            finished_ = true;
            if (painter_.isActive()) painter_.end();
            if (pdf_ && !failed_) {
                const QByteArray& bytes = pdf_->data();
                why_ = files::writeFileAtomicOrWhy(file_, std::string_view(bytes.constData(),
                                                                           static_cast<std::size_t>(bytes.size())));
                if (!why_.empty()) return forms::OutputFailure{file_, why_};
            }
        }
        return std::nullopt;
    }

private:
    std::unique_ptr<QBuffer> pdf_; // outlives the writer that writes into it
    std::string file_, why_;
    std::unique_ptr<QPagedPaintDevice> device_;
    double dots_;
    bool failed_ = false;
    bool finished_ = false;
    QPainter painter_;
    Painting painting_{painter_, dots_};
};

// One print document: drawings go to the service's open session.
class DocumentDevice : public forms::Device {
public:
    explicit DocumentDevice(QtPrintService& service, QtPrintService::Session& session)
        : service_(service), session_(session) {}
    double dotsPerTwip() const override { return session_.dots(); }
    void startPage(const forms::PageSetup& setup) override { session_.startPage(setup); }
    void endDoc() override { service_.documentEnded(); }
    void text(double x, double y, std::string_view s, const forms::Font& font, forms::Color color) override {
        if (session_.drawing()) session_.painting().text(x, y, s, font, color);
    }
    void line(double x1, double y1, double x2, double y2, const forms::Pen& pen) override {
        if (session_.drawing()) session_.painting().line(x1, y1, x2, y2, pen);
    }
    void box(double x1, double y1, double x2, double y2, const forms::Pen& pen, const forms::Brush& brush) override {
        if (session_.drawing()) session_.painting().box(x1, y1, x2, y2, pen, brush);
    }
    void ellipse(double cx, double cy, double rx, double ry, const forms::Pen& pen,
                 const forms::Brush& brush) override {
        if (session_.drawing()) session_.painting().ellipse(cx, cy, rx, ry, pen, brush);
    }
    void picture(const std::string& path, double x, double y, double w, double h) override {
        if (session_.drawing()) session_.painting().picture(pictureFile(path), x, y, w, h);
    }

private:
    QtPrintService& service_;
    QtPrintService::Session& session_;
};

// ---- the service ----

// The desktop's default printer is asked for at the first print, not at start.
QtPrintService::QtPrintService() : lookUpDefault_(true) {
    chosenPdf_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Lumora.pdf");
    pdfPath_ = chosenPdf_;
}

QtPrintService::QtPrintService(const std::string& pdfPath) : chosenPdf_(qs(pdfPath)), namedInAdvance_(true) {
    followDefaultPrinter();
}

void QtPrintService::knowDefault() {
    if (!lookUpDefault_) return;
    lookUpDefault_ = false;
    chosenPrinter_ = QPrinterInfo::defaultPrinterName();
    followDefaultPrinter();
}

// The helpers' fonts go with their threads; this thread's go now, while the
// application that fonts need is still there.
QtPrintService::~QtPrintService() {
    helpers_.reset();
    forgetPictureFonts();
}

void QtPrintService::choosePrinter(const std::string& printerName) {
    lookUpDefault_ = false;
    namedInAdvance_ = false;
    chosenPrinter_ = qs(printerName);
    followDefaultPrinter();
}

void QtPrintService::choosePdf(const std::string& path) {
    lookUpDefault_ = false;
    namedInAdvance_ = false;
    chosenPrinter_.clear();
    chosenPdf_ = qs(path);
    followDefaultPrinter();
}

bool QtPrintService::asksForFile() {
    knowDefault();
    return printer_.isEmpty() && !namedInAdvance_;
}

std::vector<std::string> QtPrintService::printerNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(utf8(name));
    return names;
}

std::string QtPrintService::chosenPrinter() {
    knowDefault();
    return utf8(chosenPrinter_);
}

std::string QtPrintService::chosenPdf() { return utf8(chosenPdf_); }

void QtPrintService::followDefaultPrinter() {
    knowDefault();
    printer_ = chosenPrinter_;
    pdfPath_ = chosenPdf_;
}

std::string QtPrintService::deviceName() {
    knowDefault();
    return utf8(printer_.isEmpty() ? pdfPath_ : printer_);
}

forms::PageArea QtPrintService::pageArea(const forms::PageSetup& setup) {
    knowDefault();
    const bool landscape = setup.Orientation == 2;
    if (printer_.isEmpty()) {
        const double w = landscape ? 16838 : 11906, h = landscape ? 11906 : 16838;
        return {w, h, PdfMarginTwips, PdfMarginTwips, w - 2 * PdfMarginTwips, h - 2 * PdfMarginTwips};
    }
    const auto key = std::make_pair(utf8(printer_), static_cast<int>(setup.Orientation));
    if (auto it = areas_.find(key); it != areas_.end()) return it->second;
    QPrinter p(QPrinter::HighResolution);
    p.setPrinterName(printer_);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(orientationOf(setup));
    const QPageLayout layout = p.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Point), area = layout.paintRect(QPageLayout::Point);
    const forms::PageArea result{paper.width() * TwipsPerPoint, paper.height() * TwipsPerPoint,
                                 area.left() * TwipsPerPoint,   area.top() * TwipsPerPoint,
                                 area.width() * TwipsPerPoint,  area.height() * TwipsPerPoint};
    areas_[key] = result;
    return result;
}

std::unique_ptr<QtPrintService::Session> QtPrintService::newSession() {
    if (printer_.isEmpty()) {
        auto pdf = std::make_unique<QBuffer>();
        pdf->open(QIODevice::WriteOnly);
        auto writer = std::make_unique<QPdfWriter>(pdf.get());
        writer->setResolution(PdfDotsPerInch);
        writer->setCreator(QStringLiteral("Lumora"));
        const std::string file = utf8(pdfPath_);
        return std::make_unique<Session>(std::move(writer), PdfDotsPerInch / 1440.0, std::move(pdf), file,
                                         files::whyNotWritable(file));
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(printer_);
    printer->setDocName(QStringLiteral("Lumora"));
    const double dots = printer->resolution() / 1440.0;
    return std::make_unique<Session>(std::move(printer), dots);
}

std::unique_ptr<forms::Device> QtPrintService::openDocument() {
    knowDefault();
    if (!session_) session_ = newSession();
    return std::make_unique<DocumentDevice>(*this, *session_);
}

// A document ends its session, except on a PDF target inside a print job:
// the copies of one print go into one file, which the job's end closes.
void QtPrintService::documentEnded() {
    if (jobs_ > 0 && printer_.isEmpty()) return;
    session_.reset();
}

void QtPrintService::beginJob() { ++jobs_; }

std::optional<forms::OutputFailure> QtPrintService::endJob() {
    if (jobs_ == 0 || --jobs_ != 0 || !session_) return std::nullopt;
    auto failure = session_->finish();
    session_.reset();
    return failure;
}

std::unique_ptr<forms::PictureDevice> QtPrintService::openPicture(int widthPixels, int heightPixels) {
    return openPictureDevice(widthPixels, heightPixels, helpers());
}

// The helper that draws and writes pictures keeps its thread, and so the
// fonts made on it, for the service's life. One helper beside the caller's
// thread: a third thread drawing text at the same time gains nothing, as
// Qt looks fonts up under one lock. With one CPU there is none: pictures
// are made on the caller's thread.
QThreadPool* QtPrintService::helpers() {
    if (!helpers_) {
        helpers_ = std::make_unique<QThreadPool>();
        helpers_->setExpiryTimeout(-1);
        helpers_->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 0, 1));
    }
    return helpers_->maxThreadCount() > 0 ? helpers_.get() : nullptr;
}

} // namespace qtui
