#pragma once
#include "platform/forms/Printing.h"

#include <memory>

class QThreadPool;

namespace qtui {

// A picture in memory at screen resolution, `width` by `height` pixels,
// saved as a Windows bitmap; `helpers` draws and writes its saves beside the
// caller's thread (none: they are made on the caller's thread).
std::unique_ptr<forms::PictureDevice> openPictureDevice(int width, int height, QThreadPool* helpers);

// Lets go of the fonts the pictures made on this thread; they need the
// application, so they go before it does.
void forgetPictureFonts();

} // namespace qtui
