/*
 * Gives cell controls their default behaviour: binding to a cell, frame drawing, display text, and
 * the edit cycle. Init must run before Store or StartEditing, as both refuse an unbound control.
 * StartEditing asks the grid for permission, the value then changes inside the control, and Store
 * writes it back through the grid. Derived controls override the value methods, and the base steps
 * pick that up through virtual calls.
 */
#include "grid/GXControl.h"

#include <cstdio>

#include "grid/GXGridCore.h"
#include "mfc/TChar.h"

// Walks from this class up through the base getters until it meets the wanted record. Records are
// compared by address, which works because each class has one static record; the root has no
// getter and ends the walk.
BOOL CGXControlClass::IsDerivedFrom(const CGXControlClass* base) const {
    for (const CGXControlClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
        if (c == base)
            return TRUE;
    return FALSE;
}

CGXControlClass* CGXControl::GetControlClass() {
    static CGXControlClass cc = {"CGXControl", nullptr};
    return &cc;
}

CGXControl::CGXControl(CGXGridCore* pGrid) : m_pGrid(pGrid) {}
CGXControl::~CGXControl() = default;

CWnd* CGXControl::GridWnd() const {
    return m_pGrid ? m_pGrid->GridWnd() : nullptr;
}

void CGXControl::Init(ROWCOL nRow, ROWCOL nCol) {
    m_nRow = nRow;
    m_nCol = nCol;
    m_bInit = TRUE;
    // Without a grid no style is loaded, and the value comes from whatever m_style already holds.
    LoadStyle(nRow, nCol);
    m_strValue = m_style.GetValue();
    m_bModified = FALSE;
}

const CGXStyle* CGXControl::LoadStyle(ROWCOL nRow, ROWCOL nCol) {
    if (m_pGrid == nullptr)
        return nullptr;
    // The style object is reused from cell to cell, so it is emptied first to keep the previous
    // cell's attributes out of the new one.
    m_style.Free();
    m_pGrid->ComposeStyleRowCol(nRow, nCol, &m_style);
    m_bStyleLoaded = TRUE;
    return &m_style;
}

BOOL CGXControl::IsReadOnly() {
    if (m_pGrid && m_pGrid->GetParam()->IsReadOnly())
        return TRUE;
    // Before a style is loaded only the grid's own flag can make the control read-only.
    if (!m_bStyleLoaded)
        return FALSE;
    return m_style.GetReadOnly() || !m_style.GetEnabled();
}

void CGXControl::Draw(CDC* pDC, CRect rect, ROWCOL, ROWCOL, const CGXStyle& style, const CGXStyle*) {
    if (pDC == nullptr)
        return;
    // Only the borders the style names are drawn; the grid lines are the grid's.
    const struct {
        GXBorderType side;
        int x0, y0, x1, y1;
    } sides[] = {
        {gxBorderLeft, rect.left, rect.top, rect.left, rect.bottom},
        {gxBorderRight, rect.right - 1, rect.top, rect.right - 1, rect.bottom},
        {gxBorderTop, rect.left, rect.top, rect.right, rect.top},
        {gxBorderBottom, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1},
    };
    // Right and bottom lines sit at right - 1 and bottom - 1, because a rectangle's right and
    // bottom edges lie just outside it.
    for (const auto& s : sides) {
        if (!style.GetIncludeBorders(s.side))
            continue;
        const CGXPen& pen = style.GetBorders(s.side);
        if (pen.GetStyle() == 5 || pen.GetWidth() <= 0)
            continue;
        CPen cpen(pen.GetStyle(), pen.GetWidth(), pen.GetColor());
        CPen* old = pDC->SelectObject(&cpen);
        pDC->MoveTo(s.x0, s.y0);
        pDC->LineTo(s.x1, s.y1);
        // The old pen goes back before cpen is destroyed at the end of the pass; a pen must not be
        // deleted while it is selected.
        pDC->SelectObject(old);
    }
}

void CGXControl::DrawBackground(CDC* pDC, const CRect& rect, const CGXStyle& style, BOOL) {
    if (pDC == nullptr)
        return;
    const COLORREF color = style.GetIncludeInterior() ? style.GetInterior().GetColor() : 0xFFFFFF;
    pDC->FillSolidRect(&rect, color);
}

CRect CGXControl::GetCellRect(ROWCOL nRow, ROWCOL nCol, LPRECT rectItem, const CGXStyle*) {
    CRect r = rectItem ? CRect(*rectItem) : (m_pGrid ? m_pGrid->CalcRectFromRowCol(nRow, nCol) : CRect());
    r.left += 2;
    r.right -= 2;
    r.top += 1;
    r.bottom -= 1;
    // Narrow or flat cells would turn inside out: a cell from 10 to 13 becomes 12 to 11, and is
    // clamped to an empty width at 12.
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

void CGXControl::SetValue(LPCTSTR pszRawValue) {
    m_strValue = pszRawValue ? pszRawValue : "";
}

BOOL CGXControl::GetValue(CString& strResult) {
    strResult = m_strValue;
    return TRUE;
}

void CGXControl::GetCurrentText(CString& strResult) {
    strResult = m_strValue;
}

BOOL CGXControl::GetControlText(CString& strResult, ROWCOL, ROWCOL, LPCTSTR pszRawValue,
                                const CGXStyle& style) {
    const CString value = pszRawValue ? CString(pszRawValue) : style.GetValue();
    strResult = value;
    // Only a non-empty numeric value with a format in its style is reformatted; anything else is
    // shown as stored. With 2 places, "3.14159" shows as 3.14e+00 in FLOAT, 3.14 in FIXED and 3.1
    // in GEN, where places counts significant digits.
    if (value.IsEmpty() || !style.GetIncludeFormat() || style.GetValueType() != GX_VT_NUMERIC)
        return TRUE;
    const double d = _tstof(value.GetString());
    const int places = style.GetPlaces();
    switch (style.GetFormat()) {
    case GX_FMT_FLOAT:
        strResult.Format("%.*e", places, d);
        break;
    case GX_FMT_FIXED:
        strResult.Format("%.*f", places, d);
        break;
    case GX_FMT_GEN:
        strResult.Format("%.*g", places, d);
        break;
    default:
        break;
    }
    return TRUE;
}

BOOL CGXControl::ValidateString(const CString&) {
    return TRUE;
}

BOOL CGXControl::OnValidate() {
    return m_pGrid ? m_pGrid->OnValidateCell(m_nRow, m_nCol) : TRUE;
}

BOOL CGXControl::Store() {
    if (m_pGrid == nullptr || !m_bInit)
        return FALSE;
    // The virtual GetValue is used rather than m_strValue, so a control with a window stores its
    // live text.
    CString value;
    GetValue(value);
    return m_pGrid->SetValueRange(CGXRange(m_nRow, m_nCol), value, gxOverride, 0, GX_INVALIDATE);
}

void CGXControl::Reset() {
    Refresh();
    SetActive(FALSE);
}

void CGXControl::Refresh() {
    if (!m_bInit)
        return;
    // The virtual Init reloads the style and value from the grid, which is what discards the edit.
    Init(m_nRow, m_nCol);
    SetModify(FALSE);
}

BOOL CGXControl::OnGridKeyDown(UINT, UINT, UINT) {
    return FALSE;
}
BOOL CGXControl::OnGridChar(UINT, UINT, UINT) {
    return FALSE;
}
BOOL CGXControl::LButtonUp(ROWCOL, ROWCOL, UINT, CPoint, UINT) {
    return FALSE;
}
BOOL CGXControl::LButtonDblClk(UINT, CPoint) {
    return StartEditing();
}
HBRUSH CGXControl::OnGridCtlColor(CDC*, CWnd*, UINT) {
    return nullptr;
}
BOOL CGXControl::Copy() {
    return FALSE;
}
BOOL CGXControl::Paste() {
    return FALSE;
}

void CGXControl::PutDecInValue(CString&, const CGXStyle*) {}

BOOL CGXControl::StartEditing() {
    if (IsActive())
        return TRUE;
    // The grid is asked last, and only for a writable, bound cell. The control becomes active only
    // after the grid agrees; later calls in the same session return at once without asking again.
    if (m_pGrid == nullptr || !m_bInit || IsReadOnly())
        return FALSE;
    if (!m_pGrid->OnStartEditing(m_nRow, m_nCol))
        return FALSE;
    SetActive(TRUE);
    return TRUE;
}
