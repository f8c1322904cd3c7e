#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/fastRead/lineMasks.h"
#include "platform/files/LineSplitter.h"

namespace fastRead {

// The lines of a text read fast, for the game files a season reads by the
// thousand: exactly the lines files::LineSplitter (the plain splitter) gives
// for the same text. The text is scanned once, in windows of 64 bytes: bit
// masks of a window (built 16 bytes at a time, lineMasks.h) give every
// break, "=" and non-ASCII byte in it, so a line that ends inside the window
// is found with a few bit operations; one that goes on past it, window by
// window. fuzz_ini_loader holds it to the plain splitter.
class LineSplitter {
public:
    using Line = files::TextLine;
    explicit LineSplitter(std::string_view text) : text_(text) {}

    // The next line, or false after the last.
    bool next(Line& line) {
        const std::size_t shift = pos_ - base_;
        if (shift < kWindow) {
            const std::uint64_t from = ~std::uint64_t{0} << shift; // the window's bytes from pos_ on
            const std::uint64_t breaks = breaks_ & from;
            if (breaks) {
                const int k = std::countr_zero(breaks);
                line.begin = pos_;
                line.textEnd = base_ + static_cast<std::size_t>(k);
                line.eq = base_ + static_cast<std::size_t>(std::countr_zero((eqs_ & from) | breaks));
                // breaks - 1 keeps the bits before the first break, and later breaks: never high bytes.
                line.ascii = !(highs_ & from & (breaks - 1));
                line.end = pos_ = line.textEnd + 1 + (crLfs_ >> k & 1);
                return true;
            }
        }
        return nextInNewWindow(line);
    }

private:
    static constexpr std::size_t kWindow = 64;

    bool nextInNewWindow(Line& line);
    void loadWindow(std::size_t base);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t base_ = 0 - kWindow; // the window is [base_, base_ + 64); at first none
    // Bit k stands for the byte at base_ + k: a CR or LF; "="; above 0x7F;
    // a CR followed by LF. Bytes after the text have no bits.
    std::uint64_t breaks_ = 0, eqs_ = 0, highs_ = 0, crLfs_ = 0;
};

inline void LineSplitter::loadWindow(std::size_t base) {
    const std::size_t size = text_.size();
    const char* bytes = text_.data() + base;
    char last[kWindow];
    if (size - base < kWindow) {
        // The last, partial window: the zero bytes after the text match nothing.
        std::memset(last, 0, kWindow);
        std::memcpy(last, bytes, size - base);
        bytes = last;
    }
    std::uint64_t lf = 0, cr = 0, eq = 0, high = 0;
    for (std::size_t at = 0; at < kWindow; at += detail::kLineBlock) {
        const detail::LineMasks block = detail::lineMasks(bytes + at);
        lf |= std::uint64_t{block.lf} << at;
        cr |= std::uint64_t{block.cr} << at;
        eq |= std::uint64_t{block.eq} << at;
        high |= std::uint64_t{block.high} << at;
    }
    base_ = base;
    breaks_ = lf | cr;
    eqs_ = eq;
    highs_ = high;
    crLfs_ = cr & (lf >> 1);
    // A CR at the window's end is followed by the next window's first byte.
    if (size - base > kWindow && text_[base + kWindow] == '\n') crLfs_ |= cr & (std::uint64_t{1} << (kWindow - 1));
}

inline bool LineSplitter::nextInNewWindow(Line& line) {
    const std::size_t size = text_.size();
    std::size_t at = pos_;
    if (at >= size) return false; // so an empty text's data() is never read
    if (at - base_ >= kWindow) {  // the line starts after the window: on to the one holding it
        loadWindow(at & ~(kWindow - 1));
        return next(line);
    }

    // No break follows in the window: the line goes on in the next one,
    // where most lines that cross a window's end also end (the next lines
    // are then found in that window). A line longer than that (a pack's
    // strokes, a long title) is searched on a stretch at a time with the
    // library's byte searches, faster than window by window; a stretch is
    // searched at most twice for a break, so a file whose lines end in CR
    // alone is still read in one pass.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    constexpr std::size_t kStretch = 4096;
    const std::uint64_t from = ~std::uint64_t{0} << (at - base_);
    std::size_t eq = eqs_ & from ? base_ + static_cast<std::size_t>(std::countr_zero(eqs_ & from)) : kNone;
    bool high = (highs_ & from) != 0;
    line.begin = at;
    line.textEnd = line.end = size; // unless a break comes
    at = base_ + kWindow;
    if (at < size) {
        loadWindow(at);
        const std::uint64_t text = (breaks_ - 1) & ~breaks_; // up to the first break, if any
        if (eq == kNone && (eqs_ & text)) eq = base_ + static_cast<std::size_t>(std::countr_zero(eqs_ & text));
        high = high || (highs_ & text);
        if (breaks_) {
            const int k = std::countr_zero(breaks_);
            line.textEnd = base_ + static_cast<std::size_t>(k);
            line.end = line.textEnd + 1 + (crLfs_ >> k & 1);
        }
        at += kWindow;
    }
    const char* bytes = text_.data();
    for (; line.textEnd == size && at < size; at += kStretch) {
        const std::size_t stretch = std::min(kStretch, size - at);
        std::size_t stop = at + stretch;
        if (const void* lf = std::memchr(bytes + at, '\n', stretch)) stop = static_cast<const char*>(lf) - bytes;
        if (const void* cr = std::memchr(bytes + at, '\r', stop - at)) stop = static_cast<const char*>(cr) - bytes;
        if (eq == kNone)
            if (const void* found = std::memchr(bytes + at, '=', stop - at))
                eq = static_cast<const char*>(found) - bytes;
        high = high || detail::anyHigh(bytes + at, stop - at);
        if (stop < at + stretch) {
            line.textEnd = stop;
            line.end = stop + 1 + (bytes[stop] == '\r' && stop + 1 < size && bytes[stop + 1] == '\n');
        }
    }
    line.eq = std::min(eq, line.textEnd);
    line.ascii = !high;
    pos_ = line.end;
    return true;
}

} // namespace fastRead
