#pragma once
// The Qt application of the shown-window and printing benchmarks: the test
// programs' own (made once, offscreen unless QT_QPA_PLATFORM says otherwise,
// prepared as the program prepares it).
#include "support/qt/QtDesktop.h"

#include <QApplication>

namespace benchsupport {

inline QApplication& application() { return qtui::testing::application(); }

// Lets pending paints and deferred deletions run.
inline void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace benchsupport
