/*
 * Edits a cell's text in a child edit window. Init creates the window, loads the cell's value and
 * selects it all; typing, F2 or a double click then starts the session. Characters are checked
 * against the text they would produce before the window gets them. While the window exists it
 * holds the current text and modified flag, and the base members serve only without it.
 */
#include "grid/GXEditControl.h"

#include "grid/GXGridCore.h"
#include <string>

#include "mfc/Clipboard.h"
#include "mfc/StandInInternals.h"

namespace {
// Encodes a code point as one to four UTF-8 bytes, six bits in each trailing byte. For 0xE9 the
// lead is 0xC0 | 3 = 0xC3 and the trail 0x80 | 0x29 = 0xA9.
std::string Utf8Of(UINT ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}
} // namespace

IMPLEMENT_DYNAMIC(CGXEditControl, CEdit)
GRID_IMPLEMENT_CONTROL(CGXEditControl, CGXStatic)

CGXEditControl::CGXEditControl(CGXGridCore* pGrid, UINT nID) : CGXStatic(pGrid), m_nEditID(nID) {}

CGXEditControl::~CGXEditControl() {
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGXEditControl::CreateControl(DWORD dwStyle, LPRECT lpRect) {
    if (m_hWnd)
        return TRUE;
    const CRect rect = lpRect ? CRect(*lpRect) : CRect();
    if (!CEdit::Create(WS_CHILD | ES_AUTOHSCROLL | dwStyle, rect, GridWnd(), m_nEditID))
        return FALSE;
    // A value set before the window existed is kept in m_strValue and is carried over here.
    SetWindowText(m_strValue);
    return TRUE;
}

void CGXEditControl::Init(ROWCOL nRow, ROWCOL nCol) {
    CGXControl::Init(nRow, nCol);
    if (!m_hWnd)
        CreateControl();
    SetValue(m_style.GetValue());
    // With everything selected, the first typed character replaces the old value.
    if (m_hWnd)
        SetSel(0, -1);
    // Loading the value is not an edit, so the flag is cleared after the text is set.
    SetModify(FALSE);
}

void CGXEditControl::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                          const CGXStyle* pStandardStyle) {
    // The live editor is a window of its own; the stand-in draws the cell's text either way,
    // the current text while the cell is being edited.
    if (IsInit(nRow, nCol) && IsActive() && Grid() && !Grid()->IsPrinting()) {
        // The session's text is not in the grid yet, so it is taken from the control. Printing
        // skips this branch and draws from the style passed in.
        DrawBackground(pDC, rect, style);
        CString text;
        GetCurrentText(text);
        DrawText(pDC, GetCellRect(nRow, nCol, &rect, &style), text, style);
        CGXControl::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
        return;
    }
    CGXStatic::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
}

void CGXEditControl::SetValue(LPCTSTR pszRawValue) {
    m_strValue = pszRawValue ? pszRawValue : "";
    if (m_hWnd)
        SetWindowText(m_strValue);
}

BOOL CGXEditControl::GetValue(CString& strResult) {
    GetCurrentText(strResult);
    return TRUE;
}

void CGXEditControl::GetCurrentText(CString& strResult) {
    if (m_hWnd)
        GetWindowText(strResult);
    else
        strResult = m_strValue;
}

BOOL CGXEditControl::GetModify() {
    return m_hWnd ? CEdit::GetModify() : m_bModified;
}

void CGXEditControl::SetModify(BOOL bModified) {
    m_bModified = bModified ? TRUE : FALSE;
    if (m_hWnd)
        CEdit::SetModify(bModified);
}

void CGXEditControl::SetActive(BOOL bActive) {
    CGXControl::SetActive(bActive);
    if (!bActive && m_hWnd)
        ShowWindow(SW_HIDE);
}

BOOL CGXEditControl::OnGridKeyDown(UINT nChar, UINT, UINT) {
    if (!IsActive()) {
        if (nChar == VK_F2 && StartEditing()) {
            // Drops the selection made by Init, so typing adds to the text instead of replacing
            // it.
            if (m_hWnd)
                SetSel(-1, -1);
            return TRUE;
        }
        return FALSE;
    }
    // During an edit these keys belong to the editor and are reported as taken; other keys return
    // FALSE and stay with the caller.
    switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
        if (m_hWnd)
            SendMessage(WM_KEYDOWN, nChar, 1);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CGXEditControl::OnGridChar(UINT nChar, UINT, UINT) {
    // These keys are left to the caller and must be sorted out before StartEditing, or they would
    // open an edit.
    if (nChar == VK_RETURN || nChar == VK_TAB || nChar == VK_ESCAPE)
        return FALSE;
    if (!StartEditing())
        return TRUE; // a read-only cell swallows what is typed
    if (!m_hWnd)
        CreateControl();
    if (!m_hWnd)
        return TRUE;
    if (nChar != VK_BACK) {
        CString text;
        GetWindowText(text);
        int start = 0, end = 0;
        GetSel(start, end);
        const CString typed(Utf8Of(nChar));
        // The check sees the whole result, with the selection replaced: "120" with positions 1 to
        // 3 selected and "5" typed is tested as "15". Backspace skips the check.
        if (!ValidateString(text.Left(start) + typed + text.Mid(end)))
            return TRUE; // refused: the character does not reach the editor
    }
    SendMessage(WM_CHAR, nChar, 1);
    // The grid is told after the window has handled the character, so it can read the new text.
    if (Grid())
        Grid()->OnModifyCell(m_nRow, m_nCol);
    return TRUE;
}

BOOL CGXEditControl::LButtonDblClk(UINT, CPoint) {
    if (!StartEditing())
        return FALSE;
    if (m_hWnd)
        SetSel(-1, -1);
    return TRUE;
}

BOOL CGXEditControl::Copy() {
    if (!m_hWnd || !IsActive())
        return FALSE;
    CString text;
    GetWindowText(text);
    int start = 0, end = 0;
    GetSel(start, end);
    // With no selection the whole text is copied.
    const CString part = start == end ? text : text.Mid(start, end - start);
    if (!::OpenClipboard(GridWnd() ? GridWnd()->GetSafeHwnd() : nullptr))
        return FALSE;
    // The clipboard is closed whether or not this succeeds, since leaving it open would block
    // other programs.
    const BOOL ok = ::EmptyClipboard() && afxstandin::SetClipboardText(part);
    ::CloseClipboard();
    return ok;
}

void CGXEditControl::Hide() {
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}
