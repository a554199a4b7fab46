/*
 * Steps through UTF-8 text one code point at a time and writes code points back as bytes. Length,
 * Offset and Prefix find character starts through Decode, so they agree on the count even in
 * malformed text, and each walks from the start of the string.
 */
#include "engine/ui/Utf8.h"

namespace zn::utf8 {

// The first byte is read unchecked, so i must be below s.size(). Each path moves i forward, which
// is what ends the callers' loops.
char32_t Decode(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    size_t extra = 0;
    char32_t cp = 0;
    // The lead byte's top bits tell how many bytes follow: C3 A9 has one, giving 3 << 6 | 0x29 =
    // 0xE9.
    if ((c >> 5) == 6)
        extra = 1, cp = c & 0x1F;
    else if ((c >> 4) == 14)
        extra = 2, cp = c & 0x0F;
    else if ((c >> 3) == 30)
        extra = 3, cp = c & 0x07;
    else {
        ++i;
        return 0xFFFD;
    }
    for (size_t k = 1; k <= extra; ++k) {
        // A cut-off sequence gives up its first byte only, so a good character right after it is
        // still read.
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += extra + 1;
    return cp;
}

size_t Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Decode(s, i);
    return n;
}

size_t Offset(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t n = 0; n < index && i < s.size(); ++n) Decode(s, i);
    return i;
}

std::string Prefix(std::string_view s, size_t count) { return std::string(s.substr(0, Offset(s, count))); }

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace zn::utf8
