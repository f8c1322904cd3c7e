// UTF-8, UTF-16 and UTF-32 conversions of the text helpers.
#include "platform/text/Strings.h"

namespace text {

namespace {
// Every invalid or cut sequence decodes to this one code point.
constexpr char32_t Replacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
} // namespace

char32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // An ASCII byte is its own code point and takes one byte.
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    // Bounds of the second byte keep out overlong forms, surrogates and
    // values past U+10FFFF, so any prefix that passes is a valid beginning.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, so they fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        // After E0, bytes 80 to 9F would make an overlong form. After ED, bytes A0 to BF would
        // encode the surrogates D800 to DFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        // After F0, bytes 80 to 8F would be overlong. After F4, bytes from 90 up would pass
        // U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // Bytes 80 to C1 and F5 to FF cannot lead a sequence, so each one alone becomes one
        // U+FFFD.
        ++i;
        return Replacement;
    }
    std::size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        // A sequence cut off by the end of the text is consumed whole as a single U+FFFD: the
        // bytes E3 81 at the end leave i at 2.
        if (j >= s.size()) {
            i = j;
            return Replacement;
        }
        const auto b = static_cast<unsigned char>(s[j]);
        const bool ok = k == 0 ? (b >= low && b <= high) : isContinuation(b);
        if (!ok) {
            // The byte that failed is not consumed, so it is read again as the next lead: E3 41
            // gives U+FFFD and then 'A'.
            i = j;
            return Replacement;
        }
        // For E3 81 82: cp starts at 3, then becomes (3 << 6) | 1 = 0xC1, then (0xC1 << 6) | 2 =
        // 0x3042.
        cp = (cp << 6) | (b & 0x3F);
    }
    i = j;
    return cp;
}

void appendCodePoint(std::string& out, char32_t cp) {
    // Surrogates and values past U+10FFFF are replaced before the length is chosen, so each branch
    // only sees encodable values.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = Replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string fromCodePoint(char32_t cp) {
    std::string out;
    appendCodePoint(out, cp);
    return out;
}

std::u32string toUtf32(std::string_view utf8) {
    std::u32string out;
    // The byte count is an upper bound on the number of code points.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += nextCodePoint(utf8, i);
    return out;
}

std::string fromUtf32(std::u32string_view utf32) {
    std::string out;
    out.reserve(utf32.size());
    for (char32_t cp : utf32) appendCodePoint(out, cp);
    return out;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // For U+1F600, cp - 0x10000 is 0xF600. Its top ten bits give D83D and its low ten bits
            // give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string fromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // Only a high surrogate followed directly by a low one combines; any other unit is encoded
        // on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            appendCodePoint(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            appendCodePoint(out, u); // a lone surrogate becomes U+FFFD
        }
    }
    return out;
}

} // namespace text
