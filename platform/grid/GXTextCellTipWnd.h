// The window a cell tip shows its text in.
#pragma once

#include "mfc/Gdi.h"
#include "mfc/Wnd.h"

class CGXTextCellTipWnd : public CWnd {
    DECLARE_DYNCREATE(CGXTextCellTipWnd)
  public:
    CGXTextCellTipWnd() = default;
    void SetText(const CString& text) { m_tipText = text; }
    const CString& GetText() const { return m_tipText; }
    void SetFont(const LOGFONT& font);
    void SetFont(CFont* pFont, BOOL redraw = TRUE);
    const LOGFONT& GetTipFont() const { return m_font.Log(); }
    // The tip window's rectangle in screen coordinates; the client area takes its size.
    void SetTipRect(const CRect& rect);
    const CRect& GetTipRect() const { return m_tipRect; }
    // Where the text goes, in client coordinates.
    void SetTextRect(const CRect& rect) { m_textRect = rect; }
    const CRect& GetTextRect() const { return m_textRect; }
    BOOL IsShown() const { return m_bShown; }
    void Show(BOOL show) { m_bShown = show; }

  private:
    CString m_tipText;
    CFont m_font;
    CRect m_tipRect;
    CRect m_textRect;
    BOOL m_bShown = FALSE;
};
