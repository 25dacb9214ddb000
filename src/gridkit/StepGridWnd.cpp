#include "gridkit/StepGridWnd.h"

#include "gridkit/BitmapColHeader.h"
#include "gridkit/NumEditControl.h"
#include "gridkit/StepGridEditing.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {
constexpr COLORREF kRowHeaderBorder = 0x6D6D6D;
constexpr WORD kPushButton = GX_IDS_CTRL_PUSHBTN;
constexpr UINT kClipboardOption = 8;
} // namespace

CStepGridWnd::CStepGridWnd(const Behaviour& behaviour) : m_behaviour(behaviour) {}

void CStepGridWnd::RegisterStepControls(BOOL bPrint, bool col1HeaderPushButton) {
    m_nCoreOption = kClipboardOption;

    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));
    if (col1HeaderPushButton)
        SetStyleRange(CGXRange(0, 1), CGXStyle().SetControl(kPushButton), gxOverride, 0, 0);
    RegisterControl(kHeaderControl, new CBitmapColHeader(this));

    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);
    GetParam()->EnableUndo(TRUE);
}

void CStepGridWnd::LayOutStepGrid(LONG steps, const int* widths, UINT fontTextId) {
    CStepGridEditing::ApplyKitSettings(*this);
    CStepGridEditing::LayOutCells(*this, steps, m_behaviour.colCount, widths);
    CStepGridEditing::ApplyStandardFont(*this, fontTextId);
}

// ---------------------------------------------------------------- cells

CGXStyle CStepGridWnd::StepNumberStyle() {
    const CGXPen pen(0, 1, kRowHeaderBorder);
    CGXStyle style;
    style.SetControl(kNumEdit)
        .SetBorders(gxBorderBottom, pen)
        .SetBorders(gxBorderRight, pen)
        .SetEnabled(FALSE)
        .SetReadOnly(TRUE);
    return style;
}

void CStepGridWnd::StoredRange(int scaleKind, DWORD lo, DWORD hi, DWORD unitCode, double* pMin,
                               double* pMax) {
    *pMin = ScaledRangeToDouble(scaleKind, &lo, &hi, unitCode, TRUE);
    *pMax = ScaledRangeToDouble(scaleKind, &lo, &hi, unitCode, FALSE);
}

void CStepGridWnd::MarkSpeedCell(CGXStyle& style, const CString& text, DWORD unitCode, DWORD speedLimit) {
    const double d = _wtof(text.GetString());
    DWORD v = 0;
    DoubleToScaled(&d, &v, 1, unitCode);
    if (v > speedLimit) {
        style.SetTextColor(kWhite).SetInterior(kRed);
        return;
    }
    style.SetInterior(kWhite);
    if (d != 0.0)
        style.SetTextColor(kBlue);
}

CString CStepGridWnd::FillNumberText(const char* format, double value) {
    CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    text.Format(format, value);
#pragma GCC diagnostic pop
    return text;
}

// ---------------------------------------------------------------- editing and the status bar

void CStepGridWnd::ShowRangeText(ROWCOL nRow, ROWCOL nCol) {
    CStepGridEditing::ShowRangeHint(*this, nRow, nCol, RangeUnitCode(), RangeTextKind(nCol));
}

BOOL CStepGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    m_bEditing = TRUE;
    return TRUE;
}

BOOL CStepGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

void CStepGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CStepGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    ShowRangeText(nRow, nCol);
    return TRUE;
}

BOOL CStepGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    if (nChar == VK_RETURN && m_bEditing && CStepGridEditing::MoveOnReturn(*this))
        return TRUE;
    if (nChar >= VK_LEFT && nChar <= VK_DOWN) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            ShowRangeText(r, c);
    }
    return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CStepGridWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_behaviour.keysNeedInitDone && !m_bInitDone)
        return TRUE;
    BOOL result = FALSE;
    if (CStepGridEditing::FilterKeyDown(*this, pMsg, m_bEditing, m_behaviour.colCount, result))
        return result;
    if (pMsg == nullptr || !m_bPreTranslateKeys)
        return FALSE;
    return CGXGridWnd::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CStepGridWnd::Clear(BOOL bStyleOrValue) {
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

BOOL CStepGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

BOOL CStepGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                   const CGXStyle* pOldStyle) {
    return PasteTextWithinRange(nRow, nCol, str, nFlags, pOldStyle);
}

// ---------------------------------------------------------------- auto-fill

BOOL CStepGridWnd::OnStartAutoFillSelection(CGXRange& rgStart, UINT&, CPoint&) {
    return rgStart.left == rgStart.right;
}

void CStepGridWnd::DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) {
    CStepGridEditing::AutoFill(
        *this, rgFinal, rgStart, [this](ROWCOL col) { return IsNumericFillColumn(col); },
        [this](const double* value, ROWCOL col) { return FillText(value, col); },
        [this](ROWCOL row) { return HasStepAt(row); });
}

// ---------------------------------------------------------------- mouse

BOOL CStepGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL, UINT, CPoint pt) {
    ClientToScreen(&pt);
    CStepGridEditing::TrackContextMenu(nRow == 0 ? m_behaviour.headerMenu : m_behaviour.cellMenu, pt);
    return TRUE;
}

BOOL CStepGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    Redraw(GX_UPDATENOW, TRUE);
    return CGXGridWnd::OnMouseWheel(nFlags, zDelta, pt);
}

void CStepGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    if (CStepGridEditing::OpenCornerMenu(*this, point, m_behaviour.headerMenu))
        return;
    CGXGridWnd::OnLButtonDown(nFlags, point);
}
