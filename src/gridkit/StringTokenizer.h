// Splits a text at any of a set of delimiter characters into trimmed tokens; empty fields vanish.
#pragma once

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

  private:
    CStringArray m_tokens;
};
