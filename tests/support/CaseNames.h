// Names for the cases of a parameterised suite. GoogleTest takes letters, digits and '_' only,
// and CTest lists the name as the test's own, so a case is named after what it is about rather
// than by its parameter printed, which may hold bytes, blanks or quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// `text` kept to its letters and digits, each run of anything else one '_' (a byte beyond
// ASCII written as "x" and its two hexadecimal digits), at most 48 characters.
inline std::string Identifier(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string name;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (!kept && byte < 0x80) {
            gap = !name.empty();
            continue;
        }
        if (gap)
            name += '_';
        gap = false;
        if (kept) {
            name += c;
        } else {
            name += 'x';
            name += kHex[byte >> 4];
            name += kHex[byte & 15];
        }
    }
    return name.substr(0, 48);
}

// The case's place in its table, then what it is about: unique in the suite however alike two
// texts are.
inline std::string CaseName(size_t index, std::string_view about) {
    const std::string words = Identifier(about);
    return "Case" + std::to_string(index) + (words.empty() ? "" : "_" + words);
}

} // namespace testsupport
