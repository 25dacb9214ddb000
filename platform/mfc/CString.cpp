/*
 * Carries out string operations on UTF-8 bytes for callers who count in characters. Character
 * positions are turned into byte offsets, the work is done on m_s in bytes, and positions found
 * are counted back into characters. Calls that take a set of characters decode one character at a
 * time and ask InSet(). Formatting builds its result outside m_s and stores it only at the end.
 * GetBuffer() and ReleaseBuffer() are the exception and count bytes.
 */
#include "mfc/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "mfc/ModuleState.h"
#include "mfc/ResourceTable.h"
#include "win/Utf.h"

namespace {

// Only these six ASCII characters count as space. Bytes of multi-byte characters are 0x80 or
// above, so the trims that test byte by byte cannot cut into one.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool InSet(char32_t c, std::string_view set) {
    // Steps by whole characters, so a multi-byte member of the set matches as a unit and not by
    // one of its bytes. An empty set matches nothing.
    for (size_t p = 0; p < set.size(); p += utf::CharLength(set, p))
        if (utf::DecodeAt(set, p) == c)
            return true;
    return false;
}

size_t Clip(int v) {
    // A negative value cast directly would become a huge offset.
    return v < 0 ? 0 : static_cast<size_t>(v);
}

} // namespace

int CString::GetLength() const {
    return static_cast<int>(utf::CharCount(m_s));
}

char32_t CString::GetAt(int index) const {
    if (index < 0)
        return 0;
    const size_t pos = utf::ByteOffset(m_s, Clip(index));
    return pos < m_s.size() ? utf::DecodeAt(m_s, pos) : 0;
}

void CString::SetAt(int index, char32_t ch) {
    if (index < 0)
        return;
    const size_t pos = utf::ByteOffset(m_s, Clip(index));
    if (pos >= m_s.size())
        return;
    std::string enc;
    utf::Append(enc, ch);
    // The new character may need another number of bytes: putting U+00E9 in place of an ASCII
    // letter makes the text one byte longer, so pointers taken from GetString() earlier must not
    // be kept.
    m_s.replace(pos, utf::CharLength(m_s, pos), enc);
}

int CString::Compare(const char* text) const {
    // UTF-8 bytes sort in the same order as code points, so no decoding is needed. Only the sign
    // of the result has a meaning.
    return std::strcmp(m_s.c_str(), text ? text : "");
}

int CString::CompareNoCase(const char* text) const {
    std::string a = m_s, b = text ? text : "";
    // Folds byte by byte with the C library; in the default "C" locale only A to Z change. The
    // cast matters, because tolower() is undefined for a negative char.
    for (auto& c : a)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (auto& c : b)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

CString CString::Left(int count) const {
    return CString(m_s.substr(0, utf::ByteOffset(m_s, Clip(count))));
}

CString CString::Right(int count) const {
    const int len = GetLength();
    // Clipped to 0 through len, then measured from the front: the last 2 of 5 characters start at
    // position 3.
    const int n = std::min(std::max(count, 0), len);
    return CString(m_s.substr(utf::ByteOffset(m_s, Clip(len - n))));
}

CString CString::Mid(int first) const {
    return CString(m_s.substr(utf::ByteOffset(m_s, Clip(first))));
}

CString CString::Mid(int first, int count) const {
    const size_t b = utf::ByteOffset(m_s, Clip(first));
    const std::string_view rest = std::string_view(m_s).substr(b);
    // The count is measured within the rest, so first and count are never added and cannot
    // overflow.
    return CString(std::string(rest.substr(0, utf::ByteOffset(rest, Clip(count)))));
}

CString CString::SpanIncluding(const char* charSet) const {
    const std::string_view set = charSet ? charSet : "";
    size_t p = 0;
    while (p < m_s.size() && InSet(utf::DecodeAt(m_s, p), set))
        p += utf::CharLength(m_s, p);
    return CString(m_s.substr(0, p));
}

CString CString::SpanExcluding(const char* charSet) const {
    const std::string_view set = charSet ? charSet : "";
    size_t p = 0;
    // With a null or empty set nothing stops the walk, and the whole text is returned.
    while (p < m_s.size() && !InSet(utf::DecodeAt(m_s, p), set))
        p += utf::CharLength(m_s, p);
    return CString(m_s.substr(0, p));
}

CString CString::Tokenize(const char* delimiters, int& start) const {
    const std::string_view set = delimiters ? delimiters : "";
    if (start < 0) {
        start = -1;
        return CString();
    }
    size_t p = utf::ByteOffset(m_s, Clip(start));
    // idx is the character position of byte p. Both must advance together, because start is handed
    // back in characters.
    int idx = start;
    while (p < m_s.size() && InSet(utf::DecodeAt(m_s, p), set)) {
        p += utf::CharLength(m_s, p);
        ++idx;
    }
    if (p >= m_s.size()) {
        start = -1;
        return CString();
    }
    const size_t b = p;
    while (p < m_s.size() && !InSet(utf::DecodeAt(m_s, p), set)) {
        p += utf::CharLength(m_s, p);
        ++idx;
    }
    // Steps over the delimiter that ended the token. For "a,,b" split at "," the first call
    // returns "a" and sets start to 2; the second skips the other comma, returns "b" and sets
    // start to 5; the third finds nothing and sets -1.
    start = idx + 1;
    return CString(m_s.substr(b, p - b));
}

int CString::Find(const char* sub, int start) const {
    if (sub == nullptr || start < 0 || start > GetLength())
        return -1;
    const size_t b = utf::ByteOffset(m_s, Clip(start));
    // A byte search is enough: in valid UTF-8 a whole character never matches in the middle of
    // another. The hit is then counted back into characters, so a comma after one two-byte
    // character is found at byte 2 and reported as 1.
    const size_t hit = m_s.find(sub, b);
    return hit == std::string::npos ? -1
                                    : static_cast<int>(utf::CharCount(std::string_view(m_s).substr(0, hit)));
}

int CString::Find(char ch, int start) const {
    const char s[2] = {ch, 0};
    return Find(s, start);
}

int CString::ReverseFind(char ch) const {
    const size_t hit = m_s.rfind(ch);
    return hit == std::string::npos ? -1
                                    : static_cast<int>(utf::CharCount(std::string_view(m_s).substr(0, hit)));
}

int CString::FindOneOf(const char* charSet) const {
    const std::string_view set = charSet ? charSet : "";
    int idx = 0;
    for (size_t p = 0; p < m_s.size(); p += utf::CharLength(m_s, p), ++idx)
        if (InSet(utf::DecodeAt(m_s, p), set))
            return idx;
    return -1;
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty search text would match everywhere and the loop below would not end.
    if (oldText == nullptr || *oldText == 0)
        return 0;
    // Copied because either pointer may point into m_s, which changes during the loop.
    const std::string from = oldText, to = newText ? newText : "";
    int n = 0;
    // The search goes on after the inserted text, so replacing "a" by "aa" ends: "aba" becomes
    // "aabaa" with a count of 2.
    for (size_t p = m_s.find(from); p != std::string::npos; p = m_s.find(from, p + to.size())) {
        m_s.replace(p, from.size(), to);
        ++n;
    }
    return n;
}

// Swaps single bytes, so both characters should be ASCII; the byte length stays the same.
int CString::Replace(char oldCh, char newCh) {
    int n = 0;
    for (auto& c : m_s)
        if (c == oldCh) {
            c = newCh;
            ++n;
        }
    return n;
}

int CString::Remove(char ch) {
    const size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    // Counts bytes removed, which equals characters for an ASCII ch.
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, const char* text) {
    const int len = GetLength();
    // A position outside the text is moved to the nearer end, so a large index appends.
    const int at = std::min(std::max(index, 0), len);
    m_s.insert(utf::ByteOffset(m_s, Clip(at)), text ? text : "");
    return GetLength();
}

int CString::Insert(int index, char ch) {
    const char s[2] = {ch, 0};
    return Insert(index, s);
}

int CString::Delete(int index, int count) {
    const int len = GetLength();
    // A negative index moves to 0 without shortening count: Delete(-2, 3) removes the first three
    // characters.
    if (index < 0)
        index = 0;
    if (count > 0 && index < len) {
        const size_t b = utf::ByteOffset(m_s, Clip(index));
        const size_t e = utf::ByteOffset(m_s, Clip(std::min(len, index + count)));
        m_s.erase(b, e - b);
    }
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t p = 0;
    while (p < m_s.size() && IsSpace(static_cast<unsigned char>(m_s[p])))
        ++p;
    m_s.erase(0, p);
    return *this;
}

CString& CString::TrimRight() {
    size_t e = m_s.size();
    while (e > 0 && IsSpace(static_cast<unsigned char>(m_s[e - 1])))
        --e;
    m_s.erase(e);
    return *this;
}

CString& CString::TrimLeft(const char* chars) {
    const std::string_view set = chars ? chars : "";
    size_t p = 0;
    while (p < m_s.size() && InSet(utf::DecodeAt(m_s, p), set))
        p += utf::CharLength(m_s, p);
    m_s.erase(0, p);
    return *this;
}

CString& CString::TrimRight(const char* chars) {
    const std::string_view set = chars ? chars : "";
    // Walks forward, since characters are decoded from their first byte, and remembers the end of
    // the last one to be kept. For "a-b-" and the set "-" keep ends at 3, leaving "a-b".
    size_t keep = 0;
    for (size_t p = 0; p < m_s.size(); p += utf::CharLength(m_s, p))
        if (!InSet(utf::DecodeAt(m_s, p), set))
            keep = p + utf::CharLength(m_s, p);
    m_s.erase(keep);
    return *this;
}

CString& CString::TrimLeft(char ch) {
    const char s[2] = {ch, 0};
    return TrimLeft(s);
}
CString& CString::TrimRight(char ch) {
    const char s[2] = {ch, 0};
    return TrimRight(s);
}
CString& CString::Trim() {
    // Trimming the right end first leaves fewer bytes to move when the front is erased.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(const char* chars) {
    return TrimRight(chars).TrimLeft(chars);
}
CString& CString::Trim(char ch) {
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::MakeUpper() {
    for (auto& c : m_s)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_s)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse() {
    std::string out;
    out.reserve(m_s.size());
    // Reversing bytes would break multi-byte characters, so whole characters are collected. The
    // views point into m_s, which must stay untouched until out is complete.
    std::vector<std::string_view> chars;
    for (size_t p = 0; p < m_s.size(); p += utf::CharLength(m_s, p))
        chars.push_back(std::string_view(m_s).substr(p, utf::CharLength(m_s, p)));
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        out += *it;
    m_s = std::move(out);
    return *this;
}

namespace {

// Most texts fit here, so printf runs once; only a longer result is formatted a second time.
constexpr size_t kFormatStackBytes = 512;

// The formatted text: in `stack` when it fits (`heap` untouched), else in `heap`. The arguments
// may point into the text being replaced or appended to, so nothing is written there before
// formatting ends. Returns the byte count, or -1 for a format printf refuses.
int FormatInto(char (&stack)[kFormatStackBytes], std::string& heap, const char* format, va_list args) {
    va_list copy;
    // vsnprintf() uses up the list it is given, and a long result needs args again for the second
    // pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(stack, sizeof stack, format, copy);
    va_end(copy);
    // n leaves out the closing zero, so 511 bytes still fit the stack buffer while 512 go to the
    // heap.
    if (n < 0 || static_cast<size_t>(n) < sizeof stack)
        return n;
    // One byte more for the zero that vsnprintf() writes; the resize afterwards drops it.
    heap.assign(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(heap.data(), heap.size(), format, args);
    heap.resize(static_cast<size_t>(n));
    return n;
}

} // namespace

void CString::FormatV(const char* format, va_list args) {
    if (format == nullptr) {
        m_s.clear();
        return;
    }
    char stack[kFormatStackBytes];
    std::string heap;
    // The size test below must match the one in FormatInto(), as it tells which of the two buffers
    // holds the text.
    const int n = FormatInto(stack, heap, format, args);
    if (n < 0)
        m_s.clear();
    else if (static_cast<size_t>(n) < sizeof stack)
        m_s.assign(stack, static_cast<size_t>(n));
    else
        m_s = std::move(heap);
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// Unlike FormatV(), which empties the text, a null or refused format leaves it as it was.
void CString::AppendFormat(const char* format, ...) {
    if (format == nullptr)
        return;
    char stack[kFormatStackBytes];
    std::string heap;
    va_list args;
    va_start(args, format);
    const int n = FormatInto(stack, heap, format, args);
    va_end(args);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof stack)
        m_s.append(stack, static_cast<size_t>(n));
    else
        m_s += heap;
}

BOOL CString::LoadString(UINT id) {
    const std::string* text = resources::FindString(AfxGetResourceHandle(), id);
    if (text == nullptr) {
        m_s.clear();
        return FALSE;
    }
    m_s = *text;
    return TRUE;
}

char* CString::GetBuffer(int minBytes) {
    // Grows the text with zero bytes but never shrinks it. Until ReleaseBuffer() sets the real
    // length, the padding counts as part of the text.
    if (minBytes > 0 && m_s.size() < static_cast<size_t>(minBytes))
        m_s.resize(static_cast<size_t>(minBytes));
    return m_s.data();
}

void CString::ReleaseBuffer(int newByteLength) {
    // A negative length means up to the first zero byte: after GetBuffer(100) and a copy of "abc",
    // 3 bytes remain. A given length can only shorten the text.
    if (newByteLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else
        m_s.resize(std::min(m_s.size(), static_cast<size_t>(newByteLength)));
}
