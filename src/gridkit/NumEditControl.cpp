/*
 * Edits numeric cells in place and prepares their displayed text. Init loads the cell's expression
 * into the edit window, cut at the first blank, and ValidateString limits the characters.
 * GetControlText shortens exponent numbers of cells that are not being edited until they fit. Draw
 * lays the edit window over the active cell and leaves other cells, and printing, to the static
 * drawing.
 */
#include "gridkit/NumEditControl.h"

#include <algorithm>
#include <cmath>

#include "grid/GXGridCore.h"
#include "mfc/ClipRegion.h"
#include "mfc/Controls.h"

GRID_IMPLEMENT_CONTROL(CNumEditControl, CGXEditControl)

BEGIN_MESSAGE_MAP(CNumEditControl, CGXEditControl)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF holds its bytes as 0x00BBGGRR: this is blue, and the erase colour below is a dark
// yellow.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kEraseColor = 0x00C0C0;
// These three have the values of DT_VCENTER, DT_BOTTOM and DT_RIGHT.
constexpr DWORD kAlignCentreVert = 4;
constexpr DWORD kAlignBottom = 8;
constexpr DWORD kAlignRight = 2;
} // namespace

CNumEditControl::CNumEditControl(CGXGridCore* pGrid, UINT nID) : CGXEditControl(pGrid, nID) {}

CNumEditControl::~CNumEditControl() = default;

void CNumEditControl::Init(ROWCOL nRow, ROWCOL nCol) {
    CGXControl::Init(nRow, nCol);
    if (m_hWnd == nullptr)
        CreateControl(0, nullptr);
    const CGXStyle* style = LoadStyle(nRow, nCol);
    CString text = Grid() ? Grid()->GetExpressionRowCol(nRow, nCol) : CString();
    // Editing starts from the number alone: a unit after it is dropped.
    const int blank = text.Find(' ');
    // "12.5 mm" becomes "12.5"; a text that starts with a blank becomes empty.
    if (blank >= 0)
        text = text.Left(blank);
    if (style != nullptr)
        PutDecInValue(text, style);
    SetValue(text);
    if (m_hWnd != nullptr) {
        // With the whole text selected, the first key typed replaces it.
        SetSel(0, -1, FALSE);
        if (IsActive())
            LineScroll(255);
    }
    // Comes after the text is set, so that loading a cell does not count as a change by the user.
    SetModify(FALSE);
}

// Without a window the value is dropped, not kept for later; Init therefore creates the window
// first.
void CNumEditControl::SetValue(LPCTSTR pszRawValue) {
    if (m_hWnd != nullptr)
        SetWindowText(pszRawValue);
}

// Byte by byte: every allowed character is ASCII, and every byte of any other character is
// not, so one pass over the storage decides it.
BOOL CNumEditControl::ValidateString(const CString& sEdit) {
    // Checks characters, not their order: "1e-5" passes, but so do "--e" and the empty text. A
    // comma or a blank is refused.
    for (const char c : sEdit.str()) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
            return FALSE;
    }
    return TRUE;
}

BOOL CNumEditControl::GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                                     const CGXStyle& style) {
    if (!CGXEditControl::GetControlText(strResult, nRow, nCol, pszRawValue, style))
        return FALSE;
    const bool numeric = style.GetIncludeValue() && style.GetValueType() == GX_VT_NUMERIC;
    const bool exponentFormat =
        style.GetIncludeFormat() && (style.GetFormat() == GX_FMT_FLOAT || style.GetFormat() == GX_FMT_GEN);
    // The active cell keeps its full text, so no digits are lost to shortening while it is edited.
    if (strResult.IsEmpty() || IsActive() || !numeric || !exponentFormat)
        return TRUE;

    strResult.Trim();
    // A blank stands where a minus would, so "1.5e+005" becomes " 1.5e+005". It goes in before the
    // search for the exponent because it shifts every position after it, and it stays even when
    // there is no exponent.
    if (strResult.Left(1) != "-")
        strResult.Insert(0, ' ');
    int exponent = strResult.Find('e');
    if (exponent < 0)
        exponent = strResult.Find('E');
    if (exponent < 0)
        return TRUE;
    // e+005 is shown e+5; the exponent keeps its last digit (e+000 becomes e+0).
    const char32_t sign = strResult.GetAt(exponent + 1);
    const int firstDigit = sign == U'+' || sign == U'-' ? exponent + 2 : exponent + 1;
    while (firstDigit + 1 < strResult.GetLength() && strResult.GetAt(firstDigit) == U'0')
        strResult.Delete(firstDigit);

    const CRect textRect = GetCellRect(nRow, nCol, nullptr, &style);
    CClientDC dc(GridWnd());
    CFont* font = Grid() ? Grid()->LookupOrCreateFont(style.GetFont()) : nullptr;
    CFont* oldFont = font ? dc.SelectObject(font) : nullptr;
    const int textWidth = dc.GetTextExtent(strResult).cx;
    const int zeroWidth = dc.GetTextExtent(CString("0")).cx;
    if (font)
        dc.SelectObject(oldFont);
    const int rectWidth = textRect.Width();
    // A font without width gives nothing to measure by: the text stays whole.
    if (textWidth <= rectWidth || zeroWidth <= 0)
        return TRUE;

    // Digits between the point and the exponent: 9 - 2 - 1 = 6 for " 1.234567e+5".
    const int point = strResult.Find('.');
    const int decimals = point >= 0 && point < exponent ? exponent - point - 1 : 0;
    // The overhang in digits, rounded up. If that text is 80 pixels wide, the cell 60 and a zero
    // 7, 20 / 7 gives 3.
    const int excess = static_cast<int>(std::ceil(static_cast<double>(textWidth - rectWidth) / zeroWidth));
    // Decimals are cut, not rounded, and at least two must remain: 6 - 3 = 3 do here, giving "
    // 1.234e+5". The exponent stays whole, so the magnitude still reads correctly.
    if (decimals - excess >= 2) {
        strResult.Delete(exponent - excess, excess);
    } else {
        // Three digit widths are set aside for the dots. In a cell 45 pixels wide the excess is 5,
        // which would leave one decimal, so 45 / 7 - 3 = 3 characters stay before the dots. A very
        // narrow cell shows the dots alone.
        const int keep = std::max(0, rectWidth / zeroWidth - 3);
        strResult = strResult.Left(keep) + "...";
    }
    return TRUE;
}

HBRUSH CNumEditControl::OnGridCtlColor(CDC* pDC, CWnd*, UINT nCtlColor) {
    const bool editing = IsActive() && nCtlColor == CTLCOLOR_EDIT;
    if (!editing && nCtlColor != CTLCOLOR_MSGBOX)
        return nullptr;
    const CGXStyle* style = GetLoadedStyle();
    COLORREF text = style ? style->GetTextColor() : 0;
    const COLORREF interior = style ? style->GetInterior().GetColor() : kWhite;
    // Text in the cell's own colour would vanish on a cell of that colour.
    if (text == interior)
        text = kBlue;
    if (nCtlColor == CTLCOLOR_EDIT && pDC != nullptr) {
        pDC->SetBkColor(kWhite);
        pDC->SetTextColor(text);
    }
    CBrush* brush = Grid() ? Grid()->LookupOrCreateBrush(CGXBrush(kWhite)) : nullptr;
    return reinterpret_cast<HBRUSH>(brush);
}

BOOL CNumEditControl::OnEraseBkgnd(CDC* pDC) {
    if (pDC == nullptr)
        return TRUE;
    CRect client;
    GetClientRect(&client);
    pDC->FillRect(&client, Grid() ? Grid()->LookupOrCreateBrush(CGXBrush(kEraseColor)) : nullptr);
    // TRUE tells Windows the background is done, so it does no erasing of its own.
    return TRUE;
}

void CNumEditControl::Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                           const CGXStyle* pStandardStyle) {
    CGXGridCore* grid = Grid();
    // An edit window exists on the screen alone, so a printed cell has to be drawn as static text
    // even while it is active.
    if (!IsInit(nRow, nCol) || !IsActive() || grid == nullptr || grid->IsPrinting() || m_hWnd == nullptr) {
        CGXStatic::Draw(pDC, rect, nRow, nCol, style, pStandardStyle);
        return;
    }
    const CGXStyle* loaded = LoadStyle(nRow, nCol);
    const CGXStyle& cell = loaded ? *loaded : style;

    // A pending reposition just moves the visible window and leaves its font, limit and styles as
    // they are. Clearing the flag sends the next Draw down the full path below.
    if (m_bRepositionPending && IsWindowVisible()) {
        const CRect textRect = GetCellRect(nRow, nCol, &rect, &cell);
        MoveWindow(&textRect, TRUE);
        DrawBackground(pDC, rect, cell);
        // Keeps the drawing that follows from painting over the edit window.
        ExcludeClipRect(pDC, textRect.left, textRect.top, textRect.right, textRect.bottom);
        CGXControl::Draw(pDC, rect, nRow, nCol, cell, pStandardStyle);
        m_bRepositionPending = FALSE;
        return;
    }

    // Hidden while font, place and style change, so the intermediate states do not show; it is
    // shown again once all are set.
    ShowWindow(SW_HIDE);
    CGXFont font = cell.GetFont();
    // The zoom is a percentage: size 10 at 150 gives 15.
    font.SetSize(font.GetSize() * grid->GetZoom() / 100);
    // An edit window is given upright text even if the cell's font is turned.
    font.SetOrientation(0);
    CFont* editFont = grid->LookupOrCreateFont(font);
    SetFont(editFont, FALSE);
    const COLORREF cellColor = grid->GetParam()->GetProperties()->GetBlackWhite()
                                   ? kWhite
                                   : (cell.GetIncludeInterior() ? cell.GetInterior().GetColor() : kWhite);

    CFont* oldFont = pDC ? pDC->SelectObject(editFont) : nullptr;
    const int lineHeight = pDC ? pDC->GetLineHeight() : 16;
    if (pDC)
        pDC->SelectObject(oldFont);
    CRect textRect = GetCellRect(nRow, nCol, &rect, &cell);
    // A single line gets a window one line high, placed by the vertical alignment: centred in 24
    // pixels, a 16 pixel line starts 4 down. A line taller than the cell starts at the top and is
    // cut at the bottom. Wrapped text keeps the full rectangle.
    if (!cell.GetWrapText()) {
        const int free = textRect.Height() - lineHeight;
        if (cell.GetVerticalAlignment() == kAlignCentreVert)
            textRect.top += std::max(0, free / 2);
        else if (cell.GetVerticalAlignment() == kAlignBottom)
            textRect.top = std::max(textRect.top, textRect.bottom - lineHeight);
        textRect.bottom = std::min(static_cast<int>(textRect.bottom), textRect.top + lineHeight);
    }
    const DWORD horizontal = cell.GetHorizontalAlignment();
    if (horizontal & kAlignRight)
        textRect.right += 1;

    // Covers the whole cell, since the edit window may fill just a part of it.
    if (pDC)
        pDC->FillSolidRect(&rect, cellColor);
    MoveWindow(&textRect, FALSE);
    // The edit window knows the horizontal alignment (its ES_ codes are those of DT_).
    ModifyStyle(ES_CENTER | ES_RIGHT, horizontal & (ES_CENTER | ES_RIGHT));

    SetActive(TRUE);
    // A limit of 0 sets the edit window's own maximum, not an empty field.
    SetLimitText(cell.GetIncludeMaxLength() ? cell.GetMaxLength() : 0);
    ShowWindow(SW_SHOW);
    SetReadOnly(IsReadOnly());
    UpdateWindow();
    CGXControl::Draw(pDC, rect, nRow, nCol, cell, pStandardStyle);
    // Later painting through the same device context then leaves the window's area alone.
    ExcludeClipRect(pDC, textRect.left, textRect.top, textRect.right, textRect.bottom);
}
