/*
 * Drives a step grid by the kind of each column: marking, ranges, fill formats and range kinds
 * look the column up through ColumnOf and branch on what it holds. Derived grids answer the hooks
 * for units, speed limit and rows, and can use the positioning layout, which turns a step record
 * into cell texts and writes edited texts back into the same fields. One editing flag, kept by the
 * editing callbacks, decides whether certain keys belong to the cell text or to the grid. Keys,
 * menus and auto-fill are passed to CStepGridEditing, which works back on this grid.
 */
#include "gridkit/StepGridWnd.h"

#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/BitmapColHeader.h"
#include "gridkit/NumEditControl.h"
#include "gridkit/StepGridEditing.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {
constexpr COLORREF kRowHeaderBorder = 0x6D6D6D;
constexpr WORD kPushButton = GX_IDS_CTRL_PUSHBTN;
constexpr UINT kClipboardOption = 8;

// The lists of the positioning layout, in the resource library.
constexpr UINT kColumn13Items = 13017;
// The First, Second and Third lists hold the single parts that are joined into a composite cell
// and looked up again when it is stored. The Choices lists stand in the column table instead,
// where MarkStepCell matches the whole cell text against them.
constexpr UINT kColumn1First = 13018;
constexpr UINT kColumn1Second = 13125;
constexpr UINT kColumn1Choices = 13019;
constexpr UINT kColumn2First = 13126;
constexpr UINT kColumn2Second = 13020;
constexpr UINT kColumn2Choices = 13021;
constexpr UINT kChoice56Items = 13022;
constexpr UINT kColumn11First = 13127;
constexpr UINT kColumn11Second = 13023;
constexpr UINT kColumn11Third = 13128;
constexpr UINT kColumn11Choices = 13025;

using Column = CStepGridWnd::StepColumn;

// Indexed directly by column number, so the order of the entries matters. The 65535 tops match the
// WORD fields these columns are stored in. Column 9 is stored as a number too, but as kOther it
// gets no marking and no range, and auto-fill copies it instead of running a series.
const Column kPositioningTable[14] = {
    /*  0 */ {Column::kOther, 0, 0.0},
    /*  1 */ {Column::kChoice, kColumn1Choices, 0.0},
    /*  2 */ {Column::kChoice, kColumn2Choices, 0.0},
    /*  3 */ {Column::kPosition, 0, 0.0},
    /*  4 */ {Column::kSpeed, 0, 0.0},
    /*  5 */ {Column::kChoice, kChoice56Items, 0.0},
    /*  6 */ {Column::kChoice, kChoice56Items, 0.0},
    /*  7 */ {Column::kNumber, 0, 65535.0},
    /*  8 */ {Column::kNumber, 0, 65535.0},
    /*  9 */ {Column::kOther, 0, 0.0},
    /* 10 */ {Column::kPosition, 0, 0.0},
    /* 11 */ {Column::kChoice, kColumn11Choices, 0.0},
    /* 12 */ {Column::kNumber, 0, 65535.0},
    /* 13 */ {Column::kChoice, kColumn13Items, 0.0},
};

// A whole number as the cells show it.
CString Decimal(long value) {
    CString s;
    s.Format("%ld", value);
    return s;
}

// The low 16 bits of a typed number; a text without a number gives 0.
WORD Low16(const CString& text) {
    // Larger and negative numbers wrap instead of being refused: 70000 gives 4464 and -1 gives
    // 65535.
    return static_cast<WORD>(static_cast<unsigned int>(_wtoi(text.GetString())) & 0xFFFF);
}
} // namespace

// Entry 0 is the step-number column. LayOutCells reads one entry more than the column count, so
// these arrays serve grids of up to 13 columns.
const int CStepGridWnd::kPositioningViewWidths[kPositioningCols + 1] = {50, 125, 75, 100, 100, 65, 65,
                                                                        65, 65,  90, 90,  160, 75, 65};
const int CStepGridWnd::kPositioningPrintWidths[kPositioningCols + 1] = {50, 115, 65, 100, 85,  35, 35,
                                                                         55, 55,  95, 80,  150, 65, 65};

CStepGridWnd::CStepGridWnd(const Behaviour& behaviour) : m_behaviour(behaviour) {}

void CStepGridWnd::RegisterStepControls(BOOL bPrint, bool col1HeaderPushButton) {
    m_nCoreOption = kClipboardOption;

    // StepNumberStyle names this same id as its control, so the two have to stay equal.
    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));
    if (col1HeaderPushButton)
        SetStyleRange(CGXRange(0, 1), CGXStyle().SetControl(kPushButton), gxOverride, 0, 0);
    RegisterControl(kHeaderControl, new CBitmapColHeader(this));

    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);
    GetParam()->EnableUndo(TRUE);
}

// ApplyKitSettings comes first and switches undo off, which keeps the row, column and font changes
// out of the undo list. Undo is still off on return.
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
        // Index 0 is the default entry. A text that is not in the list gives a negative index and
        // is therefore marked blue as well.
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
        // The shown speed is scaled back to a stored whole number before the comparison, because
        // the limit is in stored units; a speed equal to the limit is still accepted. The early
        // break keeps the white interior below from covering the red one.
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
        // These are the bit patterns of a signed 32-bit range, -2147483648 to 2147483647, carried
        // in DWORDs. The 2 selects position scaling, as the 1 further down selects speed scaling,
        // and the last argument picks the lower bound (TRUE) or the upper one (FALSE).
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
    // The format is not a literal here, so the compiler cannot check it: it has to hold exactly
    // one conversion, and that for a double.
    text.Format(format, value);
#pragma GCC diagnostic pop
    return text;
}

// ---------------------------------------------------------------- the positioning layout

CStepGridWnd::StepColumn CStepGridWnd::PositioningColumn(ROWCOL nCol) {
    static_assert(sizeof kPositioningTable / sizeof kPositioningTable[0] == kPositioningCols + 1);
    // A column past the table is answered as kOther instead of reading beyond the array; ROWCOL is
    // unsigned, so no lower check is needed.
    return nCol <= kPositioningCols ? kPositioningTable[nCol] : StepColumn{StepColumn::kOther, 0, 0.0};
}

CString CStepGridWnd::ListEntry(UINT listId, LONG index) {
    CStringTokenizer items(LoadResourceText(listId), "\n", "");
    return items.GetAt(index);
}

CString CStepGridWnd::PositioningCellText(const PositioningStep& step, ROWCOL nRow, ROWCOL nCol,
                                          DWORD unitCode) {
    switch (nCol) {
    case 0:
        return Decimal(static_cast<long>(nRow));
    case 1:
        // The ", " between the parts is the separator StorePositioningCellText splits at, so both
        // have to change together.
        return ListEntry(kColumn1First, step.choice1A) + ", " + ListEntry(kColumn1Second, step.choice1B);
    case 2:
        return ListEntry(kColumn2First, step.choice2A) + ", " + ListEntry(kColumn2Second, step.choice2B);
    case 3:
        return FormatSignedValue(static_cast<int>(step.position), 2, unitCode);
    case 4:
        return FormatUnsignedValue(step.speed, 1, unitCode);
    case 5:
        return ListEntry(kChoice56Items, step.choice5);
    case 6:
        return ListEntry(kChoice56Items, step.choice6);
    case 7:
        return Decimal(step.value7);
    case 8:
        return Decimal(step.value8);
    case 9:
        return Decimal(step.axisMask);
    case 10:
        return FormatSignedValue(static_cast<int>(step.position10), 2, unitCode);
    case 11: {
        // The first part decides how many follow: 0 shows it alone, 1 adds the second part, and
        // any other value adds the second and the third.
        const LONG a = step.choice11A;
        CString text = ListEntry(kColumn11First, a);
        if (a != 0)
            text += ", " + ListEntry(kColumn11Second, step.choice11B);
        if (a != 0 && a != 1)
            text += ", " + ListEntry(kColumn11Third, step.choice11C);
        return text;
    }
    case 12:
        return Decimal(step.value12);
    case 13:
        return ListEntry(kColumn13Items, step.choice13);
    default:
        return CString();
    }
}

BOOL CStepGridWnd::StorePositioningCellText(PositioningStep& step, ROWCOL nRow, ROWCOL nCol,
                                            const CString& text, DWORD unitCode) {
    CStringTokenizer parts(text, ", ", "");
    auto find = [&](UINT listId, int part) {
        return FindChoiceIndex(LoadResourceText(listId), parts.GetAt(part));
    };
    // Stores the entry of `part` in `field`; FALSE, with the field unchanged, when it is in no
    // list entry.
    auto take = [&](LONG& field, UINT listId, int part) {
        const int i = find(listId, part);
        if (i < 0)
            return false;
        field = i;
        return true;
    };
    // Matches the unsplit text, for columns whose cell is a single list entry.
    auto takeWhole = [&](LONG& field, UINT listId) {
        const int i = FindChoiceIndex(LoadResourceText(listId), text);
        if (i < 0)
            return false;
        field = i;
        return true;
    };
    DWORD v = 0;
    switch (nCol) {
    case 1:
        return take(step.choice1A, kColumn1First, 0) && take(step.choice1B, kColumn1Second, 1);
    case 2:
        return take(step.choice2A, kColumn2First, 0) && take(step.choice2B, kColumn2Second, 1);
    case 3:
    case 10:
        // The value is parsed into a DWORD and cast back, so a negative position survives:
        // 0xFFFFFFFF becomes -1. The field is written only after a successful parse.
        if (!ParseCellValue(nRow, nCol, text, &v, unitCode, 2))
            return FALSE;
        (nCol == 3 ? step.position : step.position10) = static_cast<LONG>(v);
        return TRUE;
    case 4:
        if (!ParseCellValue(nRow, nCol, text, &v, unitCode, 1))
            return FALSE;
        step.speed = v;
        return TRUE;
    case 5:
        return takeWhole(step.choice5, kChoice56Items);
    case 6:
        return takeWhole(step.choice6, kChoice56Items);
    // The number fields do not refuse a text: Low16 gives 0 for one without a number, and the cell
    // counts as stored.
    case 7:
        step.value7 = Low16(text);
        return TRUE;
    case 8:
        step.value8 = Low16(text);
        return TRUE;
    case 9:
        step.axisMask = Low16(text);
        return TRUE;
    case 11: {
        // The first part is stored before the others because it decides which of them may be
        // missing. With 0 both may be, with 1 only the third, and otherwise neither; an allowed
        // gap is set to 0. A refusal further down leaves the new first part in place.
        if (!take(step.choice11A, kColumn11First, 0))
            return FALSE;
        const LONG a = step.choice11A;
        if (!take(step.choice11B, kColumn11Second, 1)) {
            if (a != 0)
                return FALSE;
            step.choice11B = 0;
        }
        if (!take(step.choice11C, kColumn11Third, 2)) {
            if (a != 0 && a != 1)
                return FALSE;
            step.choice11C = 0;
        }
        return TRUE;
    }
    case 12:
        step.value12 = Low16(text);
        return TRUE;
    case 13:
        return takeWhole(step.choice13, kColumn13Items);
    default:
        return TRUE;
    }
}

CString CStepGridWnd::StepFillText(const double* pValue, ROWCOL nCol, DWORD unitCode) const {
    if (pValue == nullptr)
        return CString();
    // The low word is the axis unit, and a high word of 1 overrides it for speeds only. With unit
    // code 0x00010002, 1.5 becomes "1.50000" in a position column and "1.5" in a speed column. An
    // axis unit above 3 has no format and gives an empty text, unless that override applies.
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

// These numbers are not the scaling kinds used for the same columns elsewhere, where a position is
// 2 and a speed is 1.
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
    // Set here and cleared both on a normal end and on a cancel. If either way out left it set,
    // Home, End and Delete would go on being left to a cell editor that is no longer open.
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
    // The four arrow keys have consecutive codes, so one range test covers them.
    if (nChar >= VK_LEFT && nChar <= VK_DOWN) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            ShowRangeText(r, c);
    }
    return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CStepGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE reports the message as handled, so until initialisation is done it goes no further,
    // whatever kind of message it is.
    if (m_behaviour.keysNeedInitDone && !m_bInitDone)
        return TRUE;
    BOOL result = FALSE;
    // The filter runs before m_bPreTranslateKeys is looked at, so Return, Home, End and Delete
    // work even with that flag off. For the rest, FALSE hands the message back for normal
    // dispatch.
    if (CStepGridEditing::FilterKeyDown(*this, pMsg, m_bEditing, EndKeyCol(), result))
        return result;
    if (pMsg == nullptr || !m_bPreTranslateKeys)
        return FALSE;
    return CGXGridWnd::PreTranslateMessage(pMsg);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CStepGridWnd::Clear(BOOL bStyleOrValue) {
    // The Delete key arrives here from FilterKeyDown with FALSE.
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
    // A source over columns 3 to 3 is accepted, one over 3 to 4 is refused; AutoFill relies on
    // this, as it reads only the left column of the source.
    return rgStart.left == rgStart.right;
}

void CStepGridWnd::DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) {
    CStepGridEditing::AutoFill(
        *this, rgFinal, rgStart,
        [this](ROWCOL col) {
            // These kinds continue as a series when the source has several rows; choice and other
            // columns copy the top cell.
            const StepColumn::Kind kind = ColumnOf(col).kind;
            return kind == StepColumn::kPosition || kind == StepColumn::kSpeed || kind == StepColumn::kNumber;
        },
        [this](const double* value, ROWCOL col) { return FillText(value, col); },
        [this](ROWCOL row) { return HasStepAt(row); });
}

// ---------------------------------------------------------------- mouse

BOOL CStepGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL, UINT, CPoint pt) {
    // The click comes in client coordinates, while TrackContextMenu expects a screen point.
    ClientToScreen(&pt);
    CStepGridEditing::TrackContextMenu(nRow == 0 ? m_behaviour.headerMenu : m_behaviour.cellMenu, pt);
    return TRUE;
}

BOOL CStepGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return RedrawAndWheel(nFlags, zDelta, pt);
}

void CStepGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    // A click that opened the corner menu is not passed on, so the grid kit does not also start a
    // selection from the corner cell.
    if (CStepGridEditing::OpenCornerMenu(*this, point, m_behaviour.headerMenu))
        return;
    CGXGridWnd::OnLButtonDown(nFlags, point);
}

BOOL CStepGridWnd::HoldsIntegers(ROWCOL, ROWCOL nCol) {
    // Positions and speeds are left out because their texts can carry decimals, depending on the
    // unit.
    return ColumnOf(nCol).kind == StepColumn::kNumber;
}
