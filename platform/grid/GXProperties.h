// The grid's display and print properties: page header and footer, print margins,
// black-and-white display.
#pragma once

#include <map>

#include "mfc/CString.h"

// The texts of a page header or footer, by section (0 left, 1 centre, 2 right).
class CGXHeaderFooter {
  public:
    void SetText(int section, const CString& text) { m_texts[section] = text; }
    CString GetText(int section) const;
    void DeleteContents() { m_texts.clear(); }
    BOOL IsEmpty() const { return m_texts.empty(); }

  private:
    std::map<int, CString> m_texts;
};

class CGXProperties {
  public:
    CGXHeaderFooter& GetDataHeader() { return m_header; }
    CGXHeaderFooter& GetDataFooter() { return m_footer; }
    void SetMargins(int top, int left, int bottom, int right);
    void GetMargins(int& top, int& left, int& bottom, int& right) const;
    void SetBlackWhite(BOOL blackWhite) { m_bBlackWhite = blackWhite; }
    BOOL GetBlackWhite() const { return m_bBlackWhite; }
    // Whether the headers of the current cell's row and column are drawn marked.
    void SetMarkRowHeader(BOOL mark) { m_bMarkRowHeader = mark ? TRUE : FALSE; }
    BOOL GetMarkRowHeader() const { return m_bMarkRowHeader; }
    void SetMarkColHeader(BOOL mark) { m_bMarkColHeader = mark ? TRUE : FALSE; }
    BOOL GetMarkColHeader() const { return m_bMarkColHeader; }
    void SetPrintRowHeaders(BOOL print) { m_bPrintRowHeaders = print; }
    BOOL GetPrintRowHeaders() const { return m_bPrintRowHeaders; }
    void SetPrintColHeaders(BOOL print) { m_bPrintColHeaders = print; }
    BOOL GetPrintColHeaders() const { return m_bPrintColHeaders; }

  private:
    CGXHeaderFooter m_header;
    CGXHeaderFooter m_footer;
    int m_top = 72, m_left = 72, m_bottom = 72, m_right = 72;
    BOOL m_bBlackWhite = FALSE;
    BOOL m_bPrintRowHeaders = TRUE;
    BOOL m_bPrintColHeaders = TRUE;
    BOOL m_bMarkRowHeader = TRUE;
    BOOL m_bMarkColHeader = TRUE;
};
