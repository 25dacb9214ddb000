#include "gridkit/StepGridWnd.h"

#include "foundation/ResourceText.h"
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

void CStepGridWnd::MarkStepCell(CGXStyle& style, const CString& text, ROWCOL nCol) {
    const StepColumn column = ColumnOf(nCol);
    switch (column.kind) {
    case StepColumn::kChoice:
        if (FindChoiceIndex(LoadResourceText(column.list), text) != 0)
            style.SetTextColor(kBlue);
        break;
    case StepColumn::kPosition:
        if (_wtof(text.GetString()) != 0.0)
            style.SetTextColor(kBlue);
        break;
    case StepColumn::kNumber:
        if (_wtoi(text.GetString()) != 0)
            style.SetTextColor(kBlue);
        break;
    case StepColumn::kSpeed: {
        const double d = _wtof(text.GetString());
        DWORD v = 0;
        DoubleToScaled(&d, &v, 1, RangeUnitCode());
        if (v > StepSpeedLimit()) {
            style.SetTextColor(kWhite).SetInterior(kRed);
            break;
        }
        style.SetInterior(kWhite);
        if (d != 0.0)
            style.SetTextColor(kBlue);
        break;
    }
    case StepColumn::kOther:
        break;
    }
}

BOOL CStepGridWnd::StepCellRange(ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    if (pReject != nullptr)
        *pReject = 0;
    if (pMin == nullptr || pMax == nullptr)
        return FALSE;
    const StepColumn column = ColumnOf(nCol);
    const DWORD unit = RangeUnitCode();
    switch (column.kind) {
    case StepColumn::kPosition: {
        const DWORD lo = 0x80000000U, hi = 0x7FFFFFFFU;
        *pMin = ScaledRangeToDouble(2, &lo, &hi, unit, TRUE);
        *pMax = ScaledRangeToDouble(2, &lo, &hi, unit, FALSE);
        return TRUE;
    }
    case StepColumn::kSpeed: {
        const DWORD lo = 0, hi = StepSpeedLimit();
        *pMin = ScaledRangeToDouble(1, &lo, &hi, unit, TRUE);
        *pMax = ScaledRangeToDouble(1, &lo, &hi, unit, FALSE);
        return TRUE;
    }
    case StepColumn::kNumber:
        *pMin = 0.0;
        *pMax = column.numberMax;
        return TRUE;
    case StepColumn::kChoice:
    case StepColumn::kOther:
        break;
    }
    *pMin = 0.0;
    *pMax = 0.0;
    return FALSE;
}

CString CStepGridWnd::FillNumberText(const char* format, double value) {
    CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    text.Format(format, value);
#pragma GCC diagnostic pop
    return text;
}

CString CStepGridWnd::StepFillText(const double* pValue, ROWCOL nCol, DWORD unitCode) const {
    if (pValue == nullptr)
        return CString();
    const DWORD axisUnit = LOWORD(unitCode);
    const char* format = nullptr;
    switch (ColumnOf(nCol).kind) {
    case StepColumn::kPosition:
        if (axisUnit == 0)
            format = "%.0f";
        else if (axisUnit == 1)
            format = "%.1f";
        else if (axisUnit == 2 || axisUnit == 3)
            format = "%.5f";
        break;
    case StepColumn::kSpeed:
        if (HIWORD(unitCode) == 1)
            format = "%.1f";
        else if (axisUnit == 0)
            format = "%.0f";
        else if (axisUnit == 1)
            format = "%.2f";
        else if (axisUnit == 2 || axisUnit == 3)
            format = "%.3f";
        break;
    case StepColumn::kNumber:
        format = "%.0f";
        break;
    case StepColumn::kChoice:
    case StepColumn::kOther:
        break;
    }
    if (format == nullptr)
        return CString();
    return FillNumberText(format, *pValue);
}

int CStepGridWnd::StepRangeKind(ROWCOL nCol) const {
    switch (ColumnOf(nCol).kind) {
    case StepColumn::kPosition:
        return 1;
    case StepColumn::kSpeed:
        return 0;
    default:
        return 2;
    }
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
    if (CStepGridEditing::FilterKeyDown(*this, pMsg, m_bEditing, EndKeyCol(), result))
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
        *this, rgFinal, rgStart,
        [this](ROWCOL col) {
            const StepColumn::Kind kind = ColumnOf(col).kind;
            return kind == StepColumn::kPosition || kind == StepColumn::kSpeed || kind == StepColumn::kNumber;
        },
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
