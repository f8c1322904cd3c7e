#pragma once

class QImage;
class QString;

namespace qtui {

// Writes an RGB32 picture as a 24-bit Windows bitmap file; false when the
// file could not be written whole.
bool writeBmp(const QImage& image, const QString& path);

} // namespace qtui
