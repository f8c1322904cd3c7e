/*
 * Screenshots are saved only when LUMORA_SCREENSHOTS holds a non-empty folder path, which is read
 * anew on each call. The form overload passes on its window and does nothing when the form has
 * none.
 */
#include "support/qt/Screenshot.h"

#include "platform/qt/Convert.h"
#include "platform/qt/QtBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace qtui {

namespace {

const char* screenshotFolder() {
    const char* folder = std::getenv("LUMORA_SCREENSHOTS");
    return folder && *folder ? folder : nullptr;
}

} // namespace

bool screenshotsAsked() { return screenshotFolder() != nullptr; }

void saveScreenshotIfAsked(forms::Form& form, const std::string& name) {
    if (QWidget* window = windowOf(form)) saveScreenshotIfAsked(*window, name);
}

void saveScreenshotIfAsked(QWidget& widget, const std::string& name) {
    const char* folder = screenshotFolder();
    if (!folder) return;
    // Pending non-input events are handled first, so that queued updates reach the widget before
    // grab().
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QDir dir(QString::fromLocal8Bit(folder));
    // The folder is created if missing. The picture is written as <name>.png inside it.
    dir.mkpath(QStringLiteral("."));
    widget.grab().save(dir.filePath(qs(name) + QStringLiteral(".png")), "PNG");
}

} // namespace qtui
