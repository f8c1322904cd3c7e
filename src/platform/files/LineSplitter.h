#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace files {

// One line of a text: its text is [begin, textEnd), its line break (CR LF,
// LF or CR; none at the very end) up to end.
struct TextLine {
    std::size_t begin, textEnd, end;
    std::size_t eq; // the text's first "=", or textEnd when it has none
    bool ascii;     // no byte of the text is above 0x7F
};

// The lines of a text, each ended by CR LF, LF or CR; a break at the very end
// opens no further line. Each line is looked at once, byte by byte.
class LineSplitter {
public:
    using Line = TextLine;
    explicit LineSplitter(std::string_view text) : text_(text) {}

    // The next line, or false after the last.
    bool next(Line& line) {
        const std::size_t size = text_.size();
        if (pos_ >= size) return false;
        line.begin = pos_;
        line.eq = std::string_view::npos;
        line.ascii = true;
        std::size_t at = pos_;
        for (; at < size && text_[at] != '\r' && text_[at] != '\n'; ++at) {
            if (text_[at] == '=' && line.eq == std::string_view::npos) line.eq = at;
            if (static_cast<unsigned char>(text_[at]) > 0x7F) line.ascii = false;
        }
        line.textEnd = at;
        line.eq = std::min(line.eq, at);
        if (at < size) at += text_[at] == '\r' && at + 1 < size && text_[at + 1] == '\n' ? 2 : 1;
        line.end = pos_ = at;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace files
