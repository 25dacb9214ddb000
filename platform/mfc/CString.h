// MFC-style string over UTF-8 text. Positions and lengths count characters (code points),
// as the Unicode build counts its characters; GetString() gives the UTF-8 bytes.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "win/Export.h"
#include "win/WinTypes.h"

// Wraps one std::string and gives it MFC's calling style. A null text pointer counts as empty text
// when constructing, assigning, joining or comparing. Overloads taking a char handle a single
// byte, so they suit ASCII; other characters go in as UTF-8 text or through SetAt().
class TOVAN_EXPORT CString {
  public:
    CString() = default;
    CString(const char* text) : m_s(text ? text : "") {}
    // The count is in bytes, and that many must be readable at text. Zero bytes within it are
    // kept; a count of 0 or less gives an empty string.
    CString(const char* text, int byteCount)
        : m_s(text ? std::string(text, byteCount > 0 ? byteCount : 0) : "") {}
    // A repeat of 0 or less gives an empty string.
    CString(char ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}
    CString(std::string text) : m_s(std::move(text)) {}
    CString(std::string_view text) : m_s(text) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text) {
        m_s = text ? text : "";
        return *this;
    }
    CString& operator=(char ch) {
        m_s.assign(1, ch);
        return *this;
    }

    // Access
    const char* GetString() const { return m_s.c_str(); }
    // Allows passing the object where a const char* is expected. The pointer is good only until
    // the text changes or the object goes. No conversion takes place for arguments passed through
    // "...", as in Format(), so use GetString() there.
    operator const char*() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    int GetLength() const;
    // Differs from GetLength() once the text leaves ASCII: U+00E9 alone has length 1 and byte
    // length 2.
    int GetByteLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // The character at `index` as a code point; 0 outside the text.
    char32_t GetAt(int index) const;
    // Does nothing when index lies outside the text, so it cannot be used to append.
    void SetAt(int index, char32_t ch);

    // Concatenation and comparison
    CString& operator+=(const CString& other) {
        m_s += other.m_s;
        return *this;
    }
    CString& operator+=(const char* text) {
        if (text)
            m_s += text;
        return *this;
    }
    CString& operator+=(char ch) {
        m_s += ch;
        return *this;
    }
    void Append(const char* text) { *this += text; }
    void AppendChar(char ch) { m_s += ch; }
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    // Compares all stored bytes, zero bytes included, whereas Compare() stops at the first zero.
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_s); }

    // Extraction (character positions; out-of-range counts are clipped as MFC does)
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    // Start with 0 and call again with the same variable until it becomes -1; that last call
    // returns an empty text. Runs of delimiters are skipped, so empty fields are not reported.
    CString Tokenize(const char* delimiters, int& start) const;

    // Searching: results are character positions, -1 when not found
    int Find(const char* sub, int start = 0) const;
    int Find(char ch, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // Changing
    int Replace(const char* oldText, const char* newText);
    int Replace(char oldCh, char newCh);
    int Remove(char ch);
    // Returns the new length in characters, not the position used.
    int Insert(int index, const char* text);
    int Insert(int index, char ch);
    int Delete(int index, int count = 1);
    // Without an argument the trims remove ASCII white space only.
    CString& Trim();
    CString& Trim(const char* chars);
    CString& Trim(char ch);
    CString& TrimLeft();
    CString& TrimLeft(const char* chars);
    CString& TrimLeft(char ch);
    CString& TrimRight();
    CString& TrimRight(const char* chars);
    CString& TrimRight(char ch);
    // Changes the text in place and returns it, so calls can be chained; only ASCII letters are
    // affected.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Formatting and resources
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The attribute has the compiler check the arguments against the format. Its numbers are 2 and
    // 3 because the hidden this counts as the first argument.
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    // Loads the text `id` from MFC's current resource handle; FALSE (and the text emptied) when absent.
    BOOL LoadString(UINT id);

    // Raw buffer access for code that fills a text in place.
    char* GetBuffer(int minBytes = 0);
    // Call this after writing through GetBuffer() and before using the text again, or its length
    // will not match what was written.
    void ReleaseBuffer(int newByteLength = -1);

  private:
    // No character count or offset is kept beside the bytes, so positional calls work them out
    // afresh and nothing needs updating after a change.
    std::string m_s;
};

// Both names are the same type as CString, so functions cannot be overloaded on them, and CStringW
// holds UTF-8 too.
typedef CString CStringW;
typedef CString CStringA;
