// Splits a text at any of a set of delimiter characters into trimmed tokens; empty fields vanish.
#pragma once

#include <string_view>

#include "mfc/CString.h"
#include "mfc/Collections.h"

class CStringTokenizer {
  public:
    CStringTokenizer(CString text, const CString& delimiters, const CString& quotes);
    ~CStringTokenizer();

    void Split(const CString& text, const CString& delimiters, const CString& quotes);
    int GetCount() const;
    // The token at `index`; an empty text outside the list.
    CString GetAt(int index) const;
    void GetAt(int index, CString& text) const;
    // The token at `index` read as a signed decimal integer; 0 outside the list.
    void GetIntAt(int index, DWORD* pValue) const;

    // The tokens the tokenizer makes of `text` at the one ASCII character `delimiter`, handed in
    // order to `take`, which returns false to stop, without a copy of any: an ASCII delimiter
    // never falls inside a character, so the text can be cut byte by byte.
    template <class Take> static void ForEachToken(const CString& text, char delimiter, Take take);
    // The blanks a token is trimmed of, those CString::Trim takes off.
    static constexpr bool IsBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

  private:
    CStringArray m_tokens;
};

template <class Take> void CStringTokenizer::ForEachToken(const CString& text, char delimiter, Take take) {
    // The text as the C string it stands for.
    std::string_view rest = text.str();
    rest = rest.substr(0, rest.find('\0'));
    while (!rest.empty()) {
        const size_t end = rest.find(delimiter);
        std::string_view field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A field of blanks is a token, empty once trimmed; an empty field is none.
        if (field.empty())
            continue;
        while (!field.empty() && IsBlank(field.front()))
            field.remove_prefix(1);
        while (!field.empty() && IsBlank(field.back()))
            field.remove_suffix(1);
        if (!take(field))
            return;
    }
}
