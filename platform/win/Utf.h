// UTF-8 / UTF-16 conversion and character counting over UTF-8 text.
// Invalid bytes are taken as single Latin-1 characters so that no input is lost or overrun.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf {

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
// 8-bit text (Latin-1) to UTF-8.
std::string FromLatin1(std::string_view latin1);
// Number of characters (code points).
size_t CharCount(std::string_view utf8);
// Byte offset of character `index`; the byte length when index is at or past the end.
size_t ByteOffset(std::string_view utf8, size_t index);
// Length in bytes of the character starting at `pos`.
size_t CharLength(std::string_view utf8, size_t pos);
// Code point of the character at byte `pos`.
char32_t DecodeAt(std::string_view utf8, size_t pos);
void Append(std::string& out, char32_t cp);

} // namespace utf
