#include "platform/qt/PictureDevice.h"

#include "platform/qt/BmpWriter.h"
#include "platform/qt/Convert.h"
#include "platform/qt/PrintPainting.h"
#include "platform/qt/RecentPictures.h"

#include <QImage>
#include <QPainter>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <functional>
#include <semaphore>
#include <vector>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace qtui {

namespace {

// Every picture has the screen's resolution: the fonts made for one serve
// the next (fonts belong to the thread that made them).
Painting::Fonts& pictureFonts() {
    thread_local Painting::Fonts fonts;
    return fonts;
}

// The helper's pool hands a save over under a lock inside Qt, which
// ThreadSanitizer cannot see (Qt is not built for it): these tell it that
// what the caller did before handing over comes before the save. In other
// builds they are nothing.
#if defined(__SANITIZE_THREAD__)
void handOver(const void* job) { __tsan_release(const_cast<void*>(job)); }
void takeOver(const void* job) { __tsan_acquire(const_cast<void*>(job)); }
#else
void handOver(const void*) {}
void takeOver(const void*) {}
#endif

// A picture in memory at screen resolution (15 twips a pixel). Its drawings
// are kept and drawn when it is saved; a save begun is drawn and written by
// the helper thread when it is free, so the pictures of a page are made
// two at a time. A saved picture is shared with the display as it is, never copied.
class PictureDevice : public forms::PictureDevice {
public:
    PictureDevice(int width, int height, QThreadPool* helpers)
        : image_(std::max(1, width), std::max(1, height), QImage::Format_RGB32), helpers_(helpers) {
        const int dotsPerMeter = static_cast<int>(std::lround(96 / 0.0254));
        image_.setDotsPerMeterX(dotsPerMeter);
        image_.setDotsPerMeterY(dotsPerMeter);
    }
    ~PictureDevice() override { finishJob(); }
    PictureDevice(const PictureDevice&) = delete;
    PictureDevice& operator=(const PictureDevice&) = delete;

    double dotsPerTwip() const override { return 1.0 / forms::TwipsPerPixel; }
    void text(double x, double y, std::string_view s, const forms::Font& font, forms::Color color) override {
        keep([x, y, s = std::string(s), font, color](Painting& p) { p.text(x, y, s, font, color); });
    }
    void line(double x1, double y1, double x2, double y2, const forms::Pen& pen) override {
        keep([=](Painting& p) { p.line(x1, y1, x2, y2, pen); });
    }
    void box(double x1, double y1, double x2, double y2, const forms::Pen& pen, const forms::Brush& brush) override {
        keep([=](Painting& p) { p.box(x1, y1, x2, y2, pen, brush); });
    }
    void ellipse(double cx, double cy, double rx, double ry, const forms::Pen& pen,
                 const forms::Brush& brush) override {
        keep([=](Painting& p) { p.ellipse(cx, cy, rx, ry, pen, brush); });
    }
    // The file is read now: a missing one fails this drawing, not the save.
    void picture(const std::string& path, double x, double y, double w, double h) override {
        keep([image = pictureFile(path), x, y, w, h](Painting& p) { p.picture(image, x, y, w, h); });
    }
    bool saveBmp(const std::string& path) override {
        finishJob();
        const QString file = qs(path);
        if (!drawAndWrite(file)) return false;
        rememberSavedPicture(file, image_);
        return true;
    }
    void beginSave(const std::string& path) override {
        finishJob();
        file_ = qs(path);
        written_ = false;
        if (!helpers_) return;
        job_.reset(QRunnable::create([this] {
            takeOver(this);
            written_ = drawAndWrite(file_);
            done_.release();
        }));
        job_->setAutoDelete(false);
        handOver(this);
        helpers_->start(job_.get());
    }
    bool endSave() override {
        // A save no helper has taken yet is made here.
        if (!job_ || helpers_->tryTake(job_.get())) {
            job_.reset();
            written_ = drawAndWrite(file_);
        }
        finishJob();
        if (written_) rememberSavedPicture(file_, image_);
        return written_;
    }

private:
    // Draws what was kept and writes the file.
    bool drawAndWrite(const QString& file) {
        try {
            if (!white_) {
                image_.fill(Qt::white);
                white_ = true;
            }
            if (drawn_ < pending_.size()) {
                QPainter painter(&image_);
                Painting painting(painter, 1.0 / forms::TwipsPerPixel, &pictureFonts());
                for (; drawn_ < pending_.size(); ++drawn_) pending_[drawn_](painting);
            }
            return writeBmp(image_, file);
        } catch (const std::exception&) { // out of memory: not written
            return false;
        }
    }
    // Waits for the helper's save, when one runs.
    void finishJob() {
        if (!job_) return;
        if (!helpers_->tryTake(job_.get())) done_.acquire();
        job_.reset();
    }
    void keep(std::function<void(Painting&)> drawing) {
        finishJob();
        pending_.push_back(std::move(drawing));
    }

    QImage image_;
    bool white_ = false;
    // The drawings, those up to drawn_ done. They are let go with the
    // device, on the thread that made them: memory freed on another thread
    // would hold up this one's allocations while it draws the next picture.
    std::vector<std::function<void(Painting&)>> pending_;
    std::size_t drawn_ = 0;
    QThreadPool* helpers_;
    std::unique_ptr<QRunnable> job_; // the helper's save, while not ended
    // Released by the helper when its save is done. A standard semaphore, not
    // QSemaphore: its ordering is seen by ThreadSanitizer, so what the helper
    // wrote is seen as written before the caller reads it.
    std::binary_semaphore done_{0};
    QString file_;
    bool written_ = false;
};

} // namespace

std::unique_ptr<forms::PictureDevice> openPictureDevice(int width, int height, QThreadPool* helpers) {
    return std::make_unique<PictureDevice>(width, height, helpers);
}

void forgetPictureFonts() { pictureFonts().clear(); }

} // namespace qtui
