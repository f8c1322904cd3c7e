// Going to the next page in the preview of a 20-page entry list (740
// players): the report window loaded for that page, drawn into three
// pictures, the pictures written as bitmap files and the 100 % one shown and
// painted in the window. The floor is plain Qt doing the same work from the
// same state, in the same iterations: the page's texts, lines and boxes drawn
// with QPainter onto a QImage of the printable area at each of the three
// zoom steps, each written with QImage::save as a bitmap file, and the 100 %
// file read back (counter "vs_floor"; the goal: at most 1.5). "ms_per_page"
// is the page change itself and "cpu_ms_per_page" the CPU time of all the
// process's threads meanwhile. More CPUs must not make it slower: compare a
// run on all CPUs with one under `taskset -c 0`. Run with
// QT_QPA_PLATFORM=offscreen.
#include "../benchMain.h"
#include "../benchSupport.h"

#include "core/globals.h"
#include "platform/qt/Convert.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPrintService.h"
#include "preview/frmPpPreview.h"
#include "preview/modPpPreview.h"
#include "reports/game/modPfPreparePrint.h"
#include "reports/reportFixture.h"
#include "support/forms/RecordingPrinter.h"
#include "support/forms/Simulation.h"

#include "qtApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Pages = 20;

using forms::doubles::Drawing;

// A page of the report as printed: its paper and its drawings.
struct Page {
    forms::PageSetup setup;
    std::vector<Drawing> drawings;
};

// The report's pages, recorded once; none when it could not be printed.
std::vector<Page> recordedPages() {
    forms::doubles::RecordingPrinter rec;
    if (gfPrintEntryList(1, nullptr)) return {};
    std::vector<Page> pages;
    for (const Drawing& d : rec.drawings) {
        if (d.kind == Drawing::Kind::StartPage) pages.push_back({d.setup, {}});
        else if (!pages.empty()) pages.back().drawings.push_back(d);
    }
    return pages;
}

// The page's drawings with QPainter alone onto a picture of the printable
// area (`area`, in twips) at a zoom step and screen resolution (15 twips a
// pixel), written as a bitmap file.
void drawFloorPicture(const Page& page, QSizeF area, double zoom, const QString& file) {
    const double k = zoom / 15;
    QImage image(static_cast<int>(std::lround(area.width() * k)), static_cast<int>(std::lround(area.height() * k)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (const Drawing& d : page.drawings) {
        if (d.kind == Drawing::Kind::Text && !d.text.empty()) {
            QFont f(qtui::substituteFamily(d.font.Name));
            f.setPointSizeF(d.font.Size * zoom);
            f.setBold(d.font.Bold);
            f.setHintingPreference(QFont::PreferNoHinting);
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QPointF(d.x * k, d.y * k + p.fontMetrics().ascent()), qtui::qs(d.text));
        } else if (d.kind == Drawing::Kind::Line) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(d.x * k, d.y * k), QPointF(d.x2 * k, d.y2 * k));
        } else if (d.kind == Drawing::Kind::Box) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRectF(QPointF(d.x * k, d.y * k), QPointF(d.x2 * k, d.y2 * k)).normalized());
        }
    }
    p.end();
    if (!image.save(file, "BMP")) throw std::runtime_error("the floor's picture was not written");
}

// The floor of a page change: the page's three pictures drawn and written,
// the 100 % one read back to be shown.
void floorPage(const Page& page, QSizeF area, const std::filesystem::path& folder) {
    QString shown;
    for (const double zoom : {1.0, 0.75, 0.5}) {
        const auto name = "floor" + std::to_string(std::lround(zoom * 100)) + ".bmp";
        const QString file = QString::fromStdString((folder / name).string());
        drawFloorPicture(page, area, zoom, file);
        if (shown.isEmpty()) shown = file;
    }
    const QImage image(shown);
    if (image.isNull()) throw std::runtime_error("the floor's picture was not read back");
    benchmark::DoNotOptimize(image.constBits());
}

void BM_PreviewNextPage(benchmark::State& state) {
    benchsupport::application();
    reportfixture::makeGame(Pages * 37);
    const auto pages = recordedPages();
    if (pages.size() != Pages) return state.SkipWithError("the entry list was not recorded page by page");
    // A folder of this run's own: runs side by side must not delete each other's pictures.
    const auto folder = std::filesystem::temp_directory_path() / ("lumora-bench-preview-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    gstrTempFolder = folder.string();
    gstrIniFile = (folder / "Lumora.ini").string();
    qtui::QtPrintService service((folder / "print.pdf").string());
    qtui::QtBackend backend;
    forms::setPrintService(&service);
    forms::setBackend(&backend);
    PreviewWindowScope preview([&](forms::Form*) {
        frmPpPreview f;
        f.Show();
        QCoreApplication::processEvents();
        int from = 0;
        const auto times = benchsupport::timeAgainst(
            state, "vs_floor",
            [&] {
                // Every page is new again; the page before the next one is shown.
                for (const auto& e : std::filesystem::directory_iterator(folder))
                    if (e.path().extension() == ".bmp") std::filesystem::remove(e.path());
                from = from % (Pages - 1) + 1;
                gintPrintPageNo = static_cast<int16_t>(from);
            },
            [&] {
                const Page& page = pages.at(static_cast<std::size_t>(from));
                const forms::PageArea area = service.pageArea(page.setup);
                floorPage(page, QSizeF(area.width, area.height), folder);
            },
            [&] {
                forms::sim::click(f.mnuNPage);
                QCoreApplication::processEvents();
            });
        state.counters["ms_per_page"] = 1000 * times.work.wall / static_cast<double>(state.iterations());
        // The page's pictures are made on several threads: their CPU time, all threads together.
        state.counters["cpu_ms_per_page"] = 1000 * times.work.cpu / static_cast<double>(state.iterations());
        f.Unload();
    });
    if (gfPrintEntryList(0, nullptr)) state.SkipWithError("the entry list was not previewed");
    forms::setBackend(nullptr);
    forms::setPrintService(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreviewNextPage)->Unit(benchmark::kMillisecond);

} // namespace

LUMORA_BENCHMARK_MAIN()
