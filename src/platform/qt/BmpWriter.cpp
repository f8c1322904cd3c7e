#include "platform/qt/BmpWriter.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qtui {

// Writes an RGB32 picture as a 24-bit Windows bitmap: rows bottom up, each
// padded to 4 bytes, 96 dots per inch. The rows are turned into the file's
// layout a block at a time, so the block stays in the cache while written.
bool writeBmp(const QImage& image, const QString& path) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "an RGB32 pixel is stored blue, green, red, unused");
    const int w = image.width(), h = image.height();
    const qsizetype row = (static_cast<qsizetype>(w) * 3 + 3) & ~qsizetype(3);
    const quint32 bits = static_cast<quint32>(row) * static_cast<quint32>(h);
    constexpr qsizetype BlockBytes = 256 * 1024;
    const int rowsPerBlock = static_cast<int>(std::max<qsizetype>(1, BlockBytes / row));
    std::vector<uchar> block(static_cast<std::size_t>(54 + rowsPerBlock * row));
    uchar* b = block.data();
    const auto put32 = [b](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uchar>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + bits);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    put32(22, static_cast<quint32>(h));
    b[26] = 1;
    b[28] = 24;
    put32(34, bits);
    put32(38, 3780); // 96 dots per inch in dots per metre
    put32(42, 3780);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
    qsizetype header = 54;
    for (int y = 0; y < h;) {
        const int rows = std::min(rowsPerBlock, h - y);
        for (int r = 0; r < rows; ++r, ++y) {
            const uchar* src = image.constScanLine(h - 1 - y);
            uchar* dst = b + header + static_cast<qsizetype>(r) * row;
            // Each pixel's first three bytes; the fourth is overwritten by the next.
            for (int x = 0; x + 1 < w; ++x, src += 4, dst += 3) std::memcpy(dst, src, 4);
            std::memcpy(dst, src, 3);
            std::memset(dst + 3, 0, static_cast<std::size_t>(row - static_cast<qsizetype>(w) * 3));
        }
        const qsizetype size = header + static_cast<qsizetype>(rows) * row;
        if (file.write(reinterpret_cast<const char*>(b), size) != size) return false;
        header = 0;
    }
    return file.flush();
}

} // namespace qtui
