#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/Strings.h"

// The cells of a score pack's Holes text, in order: the text (blanks at both
// ends removed) split at every ",". Once the text is used up every further
// cell is "", so "2,3," gives "2", "3", "", "", ... and "" gives only "".
// The unpacking into score rows and the season gathering both read packs
// through it, so they see the same cells. The view refers to the pack's text.
class ScoreCells {
public:
    explicit ScoreCells(std::string_view holes) : rest_(text::TrimmedView(holes)) {}

    // The next cell.
    std::string_view next() {
        std::size_t end = 0;
        while (end < rest_.size() && rest_[end] != ',') ++end;
        const std::string_view cell = rest_.substr(0, end);
        rest_.remove_prefix(end < rest_.size() ? end + 1 : end);
        return cell;
    }

    // The text from the next cell on, for a reader that takes whole cells
    // at once (fastRead), and taking its first `chars` characters: whole
    // cells, each with its ",".
    std::string_view rest() const { return rest_; }
    void take(std::size_t chars) { rest_.remove_prefix(chars); }

    // Whether a cell after the next n (0 or more) holds anything but blanks.
    // Nothing is taken.
    bool filledPast(int32_t n) const {
        // One pass: a character after the n-th "," is in a cell past the next n.
        int32_t commas = 0;
        for (char c : rest_) {
            if (c == ',') ++commas;
            else if (commas >= n && c != ' ') return true;
        }
        return false;
    }

private:
    std::string_view rest_; // from the next cell's start to the text's end
};
