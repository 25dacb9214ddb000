/*
 * Steps through UTF-8 text by character and converts it to and from UTF-16 and Latin-1. CharLength
 * alone decides where a character ends; DecodeAt, ToUtf16, CharCount and ByteOffset step by it, so
 * their counts and offsets agree even on malformed text. Encoding goes through Append, one code
 * point at a time.
 */
#include "win/Utf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace utf {

// Gives 0 only at or past the end, so a loop that first checks `pos` against the size moves on.
size_t CharLength(std::string_view s, size_t pos) {
    if (pos >= s.size())
        return 0;
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    size_t len = 1;
    if (c >= 0xF0 && c < 0xF8)
        len = 4;
    else if (c >= 0xE0)
        len = (c < 0xF0) ? 3 : 1;
    else if (c >= 0xC2)
        len = 2;
    // A sequence cut off by the end of the text falls apart into single bytes: a final E2 82
    // counts as two characters.
    if (len == 1 || pos + len > s.size())
        return 1;
    for (size_t i = 1; i < len; ++i)
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80)
            return 1;
    return len;
}

char32_t DecodeAt(std::string_view s, size_t pos) {
    const size_t len = CharLength(s, pos);
    if (len == 0)
        return 0;
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (len == 1)
        return c;
    // The mask drops the length bits of the lead byte, then each continuation byte adds six bits:
    // E2 82 AC goes 0x2, 0x82, 0x20AC.
    char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (size_t i = 1; i < len; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    return cp;
}

void Append(std::string& out, char32_t cp) {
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

std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) {
        const char32_t cp = DecodeAt(s, pos);
        pos += CharLength(s, pos);
        if (cp >= 0x10000) {
            // U+1F600 leaves v = 0xF600: the upper ten bits give D83D, the lower ten DE00.
            const char32_t v = cp - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view w) {
    std::string out;
    out.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        char32_t cp = w[i];
        // A surrogate without its partner becomes U+FFFD, and the unit after it is still read on
        // its own.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        Append(out, cp);
    }
    return out;
}

std::string FromLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s)
        Append(out, c);
    return out;
}

namespace {

// The number of ASCII bytes from `pos` on, at most `limit`: the common case, walked eight bytes
// at a time, so that counting a long text costs little more than reading it.
size_t AsciiRun(std::string_view s, size_t pos, size_t limit) {
    const size_t end = pos + std::min(limit, s.size() - pos);
    size_t p = pos;
    for (uint64_t word = 0; p + 8 <= end; p += 8) {
        std::memcpy(&word, s.data() + p, 8);
        if ((word & 0x8080808080808080ull) != 0)
            break;
    }
    // Finishes the last few bytes, and finds the exact end of the run inside a word that stopped
    // the loop above.
    while (p < end && static_cast<unsigned char>(s[p]) < 0x80)
        ++p;
    return p - pos;
}

} // namespace

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t pos = 0; pos < s.size();) {
        const size_t run = AsciiRun(s, pos, s.size());
        n += run;
        pos += run;
        if (pos < s.size()) {
            pos += CharLength(s, pos);
            ++n;
        }
    }
    return n;
}

// The run is capped at the characters still wanted, so it cannot pass `index`: for index 2 in
// "aéb", a run of 1 and the two bytes of é give offset 3.
size_t ByteOffset(std::string_view s, size_t index) {
    size_t pos = 0;
    for (size_t i = 0; i < index && pos < s.size();) {
        const size_t run = AsciiRun(s, pos, index - i);
        i += run;
        pos += run;
        if (i < index && pos < s.size()) {
            pos += CharLength(s, pos);
            ++i;
        }
    }
    return pos;
}

} // namespace utf
