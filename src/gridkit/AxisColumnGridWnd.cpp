/*
 * Lays out and drives a grid whose rows are parameters, whose columns 0 and 1 hold labels and
 * whose further columns each hold one axis. Text and style requests are answered here for the
 * label columns and passed to the derived family's hooks for the axis columns. Keys, clicks and
 * selections end in SetCurrentCell, which also moves the header highlight, while ShowRangeHint
 * reports the permitted range. The host mode set by TakeOwner decides between status bar and
 * dialog and whether menus open, so it must run before LayOutAxisColumns, which reads that mode.
 * The editing flag, set and cleared by the editing callbacks, changes what several keys do.
 */
#include "gridkit/AxisColumnGridWnd.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/AxisGridOwner.h"
#include "gridkit/BitmapColHeader.h"
#include "gridkit/NumEditControl.h"
#include "gridkit/ParamUnitText.h"
#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {
constexpr WORD kColHeader = 6239;
constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;
constexpr WORD kCheckBox = GX_IDS_CTRL_CHECKBOX3D;
constexpr UINT kClipboardOption = 8;
constexpr UINT kLabelHeaderText = 13028;
constexpr UINT kDetailedHeaderText = 13173;
constexpr UINT kSimpleHeaderText = 13174;
} // namespace

CAxisColumnGridWnd::CAxisColumnGridWnd(const Behaviour& behaviour) : m_behaviour(behaviour) {}

BOOL CAxisColumnGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

// The column is widened to a signed type first, so column 0 gives -1 instead of wrapping round to
// a huge unsigned number. With 3 axes, column 4 gives 3 and is still an axis column; column 5
// gives 4 and lies beyond.
bool CAxisColumnGridWnd::IsBeyondAxisColumns(ROWCOL nCol) const {
    return static_cast<long long>(nCol) - 1 > AxisColumnCount();
}

CString CAxisColumnGridWnd::LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

COLORREF CAxisColumnGridWnd::LockedInterior() {
    return GetSysColor(COLOR_BTNFACE);
}

CString CAxisColumnGridWnd::FormatRowText(const char* format, int value) {
    // The usual form, the number first and then plain text, is written without printf.
    if (format[0] == '%' && (format[1] == 'u' || format[1] == 'd') &&
        std::strchr(format + 2, '%') == nullptr) {
        // Twelve characters hold the longest result, the eleven of "-2147483648". to_chars writes
        // no terminating zero, so the string below is built from the end pointer it returns.
        char number[12];
        const std::to_chars_result r =
            format[1] == 'u' ? std::to_chars(number, number + sizeof number, static_cast<unsigned>(value))
                             : std::to_chars(number, number + sizeof number, value);
        std::string text(number, r.ptr);
        // Skips the two characters of the conversion: "%u ms" with 20 gives "20" and then " ms". A
        // format such as "%d%%" has a second percent sign and therefore goes through Format below,
        // which turns "%%" into one sign.
        text += format + 2;
        return CString(std::move(text));
    }
    CString text;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The argument's type has to match the conversion in the format, so the choice is made by
    // looking for "%u" anywhere in it.
    if (std::strstr(format, "%u") != nullptr)
        text.Format(format, static_cast<unsigned>(value));
    else
        text.Format(format, value);
#pragma GCC diagnostic pop
    return text;
}

// Sets up no resource guard of its own, so the caller must hold one, as BasicHeaderText does.
// Without a document `detailed` has no effect.
CString CAxisColumnGridWnd::LabelHeaderText(bool hasDocument, BOOL detailed) {
    if (!hasDocument)
        return LoadText(kLabelHeaderText);
    return LoadText(detailed ? kDetailedHeaderText : kSimpleHeaderText);
}

// Valid columns are 2 to 41, kept at indexes 0 to 39. The test for less than 2 must come first,
// because the unsigned subtraction would wrap for columns 0 and 1.
DWORD CAxisColumnGridWnd::GetUnitCode(ROWCOL nCol) const {
    if (nCol < 2 || nCol - 2 >= static_cast<ROWCOL>(kMaxUnitColumns))
        return 0;
    return m_dwUnitCodes[nCol - 2];
}

// Gives write access to the column's code. For a column outside the table the reference leads to a
// per-thread scratch value, zeroed on each call, so callers can write without a check and nothing
// reaches the table. Two such references share the same scratch value, so none should be kept.
DWORD& CAxisColumnGridWnd::UnitCode(ROWCOL nCol) {
    static thread_local DWORD scratch;
    scratch = 0;
    if (nCol < 2 || nCol - 2 >= static_cast<ROWCOL>(kMaxUnitColumns))
        return scratch;
    return m_dwUnitCodes[nCol - 2];
}

// Replaces the low half only: code 0x00010001 with index 2 becomes 0x00010002. The index must fit
// in 16 bits and not be negative, or it would spill into the speed half.
void CAxisColumnGridWnd::TakeAxisUnit(DWORD& code, int index) {
    code = (code & 0xFFFF0000u) | static_cast<DWORD>(index);
}

// Leaves the axis unit in the low half alone: code 0x00000002 becomes 0x00010002 with index 1 and
// returns to 0x00000002 with index 0.
void CAxisColumnGridWnd::TakeSpeedUnit(DWORD& code, int index) {
    if (index != 0)
        code |= static_cast<DWORD>(index) << 16;
    else
        code &= 0xFFFFu;
}

// The scale class, 1 for speeds and 2 for positions, must be the same for the number and for its
// unit text. The first two kinds reinterpret the stored bits as unsigned, so a stored -1 is
// formatted as 4294967295; only kSignedPosition keeps the sign.
CString CAxisColumnGridWnd::ScaledValueText(int value, ScaledKind kind, DWORD code) {
    switch (kind) {
    case kSpeedValue:
        return FormatUnsignedValue(static_cast<DWORD>(value), 1, code) + " " +
               gridunits::ParamUnitText(1, code);
    case kUnsignedPosition:
        return FormatUnsignedValue(static_cast<DWORD>(value), 2, code) + " " +
               gridunits::ParamUnitText(2, code);
    case kSignedPosition:
        return FormatSignedValue(value, 2, code) + " " + gridunits::ParamUnitText(2, code);
    }
    return CString();
}

// When the parse fails, `stored` is left untouched, so the caller must look at the result first.
// With `word`, a value of -1 is stored as 65535.
BOOL CAxisColumnGridWnd::StoredValueOfText(ROWCOL nRow, ROWCOL nCol, const CString& text, int scaleClass,
                                           bool word, DWORD code, int& stored) {
    if (scaleClass == 1 || scaleClass == 2) {
        DWORD v = 0;
        if (!ParseCellValue(nRow, nCol, text, &v, code, scaleClass))
            return FALSE;
        stored = static_cast<int>(word ? (v & 0xFFFFu) : v);
        return TRUE;
    }
    // This path cannot fail: text that does not start with a number reads as 0.
    const int v = _wtoi(text.GetString());
    stored = word ? (v & 0xFFFF) : v;
    return TRUE;
}

const CString& CAxisColumnGridWnd::ChoiceText(UINT list, int index) {
    return m_resourceTexts.EntryAt(list, '\n', index);
}

// Relies on the caller's resource guard; GetCellStyle sets one up just before the call.
const CString& CAxisColumnGridWnd::ChoiceListText(UINT list) {
    return m_resourceTexts.Text(list);
}

CString CAxisColumnGridWnd::BasicHeaderText(ROWCOL nCol, bool hasDocument, BOOL detailed, UINT axisWordId) {
    // Has to live until the last text is loaded, since LoadText reads from whichever resource
    // handle is current.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (nCol == 0)
        return CString();
    if (nCol == 1)
        return LabelHeaderText(hasDocument, detailed);
    CString text;
    text.Format("%d", static_cast<int>(nCol - 1));
    return text + " " + LoadText(axisWordId);
}

// Unlocking restores only the editing attributes and leaves the interior as it is, so a style once
// locked keeps its grey until another step, such as MarkValidity, paints it.
void CAxisColumnGridWnd::LockCell(CGXStyle& style, bool locked) {
    if (locked)
        style.SetInterior(LockedInterior()).SetReadOnly(TRUE).SetEnabled(FALSE);
    else
        style.SetReadOnly(FALSE).SetEnabled(TRUE);
}

// ---------------------------------------------------------------- the cell contract

CString CAxisColumnGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    // The column number doubles as the index into the comma-separated label: column 0 takes the
    // group, column 1 the item's own label. Columns beyond the axes are not filtered out here, so
    // GetAxisCellText is asked for them too.
    if (nCol < 2) {
        const UINT label = RowLabelTextId(nRow);
        if (label == 0)
            return CString();
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        return m_resourceTexts.EntryAt(label, ',', static_cast<int>(nCol));
    }
    return GetAxisCellText(nRow, nCol);
}

// Builds the style from the column outwards: group label, item label, locked columns, then axis
// cells. Each of the first three returns early, so the row's value control is asked for only where
// an axis value is shown.
CGXStyle CAxisColumnGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    style.SetHorizontalAlignment(DT_CENTER);
    const CGXPen groupEnd(0, 1, 0);
    if (nCol == 0) {
        style.SetMergeCell(6);
        return style;
    }
    if (nCol == 1) {
        style.SetInterior(LockedInterior());
        if (IsGroupEndRow(nRow))
            style.SetBorders(gxBorderBottom, groupEnd);
        // The label text goes in as the choice list because a check box takes its caption from
        // there.
        if (IsAllAxisRow(nRow))
            style.SetControl(kCheckBox).SetEnabled(TRUE).SetChoiceList(GetCellText(nRow, nCol));
        return style;
    }
    if (IsBeyondAxisColumns(nCol)) {
        style.SetInterior(LockedInterior());
        return style;
    }
    UINT list = 0;
    switch (RowValueControl(nRow, list)) {
    case kChoiceControl: {
        // The guard covers only the loading of the list; the braces of this case end it.
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        style.SetControl(kDropDown).SetChoiceList(ChoiceListText(list));
        break;
    }
    case kNumberControl:
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC);
        break;
    case kNoValueControl:
        break;
    }
    if (IsGroupEndRow(nRow))
        style.SetBorders(gxBorderBottom, groupEnd);
    return style;
}

// FALSE tells the caller that the cell belongs to a shown axis and still needs its own styling.
BOOL CAxisColumnGridWnd::ModifyFixedCellStyle(CGXStyle& style, ROWCOL nRow, ROWCOL nCol) {
    if (nCol == 0) {
        style.SetEnabled(FALSE).SetTextColor(kBlue);
        return TRUE;
    }
    if (nCol == 1) {
        // The stored flag becomes the cell's value, which shows the box ticked or not. Other
        // labels are disabled.
        if (IsAllAxisRow(nRow))
            style.SetEnabled(TRUE).SetValue(AllAxisFlag(nRow));
        else
            style.SetEnabled(FALSE);
        return TRUE;
    }
    if (IsBeyondAxisColumns(nCol)) {
        style.SetInterior(LockedInterior()).SetReadOnly(TRUE).SetEnabled(FALSE);
        return TRUE;
    }
    return FALSE;
}

// Axes count from 0 here, so column 2 is axis 0, and the row number serves as the item number.
// Call it for axis columns only, as a smaller column would give a negative axis. Being invalid
// takes precedence over differing, and a valid value equal to its reference keeps the text colour
// the style already had.
void CAxisColumnGridWnd::MarkValidity(CGXStyle& style, bool invalid, bool differs, ROWCOL nRow, ROWCOL nCol) {
    const int axis = static_cast<int>(nCol - 2);
    if (invalid) {
        SetValidItemFlag(axis, static_cast<UINT>(nRow), 0);
        style.SetTextColor(kWhite).SetInterior(kRed);
        return;
    }
    SetValidItemFlag(axis, static_cast<UINT>(nRow), 1);
    style.SetInterior(kWhite);
    if (differs)
        style.SetTextColor(kBlue);
}

// ---------------------------------------------------------------- set-up

void CAxisColumnGridWnd::LayOutAxisColumns(ROWCOL rowCount, ROWCOL lastCol, BOOL bPrint) {
    // The counts come first, because the heights and widths below are set for rows and columns up
    // to these counts. Row 0, the header, is made taller than the rest.
    SetRowCount(rowCount);
    SetColCount(lastCol);
    SetRowHeight(0, 0, bPrint ? 20 : 26);
    SetRowHeight(1, rowCount, bPrint ? 16 : 19);
    SetBasicGridColWidths(m_nHostMode, lastCol, GroupColumnWidth(0), GroupColumnWidth(1));
    SetMergeCellsMode(10, TRUE);
}

void CAxisColumnGridWnd::TakeOwner(CWnd* pOwner, int& axisCount, int printAxes, int maxAxes) {
    m_pOwnerWnd = pOwner;
    if (pOwner == nullptr) {
        axisCount = printAxes;
        return;
    }
    const bool dialog = pOwner->IsKindOf(RUNTIME_CLASS(CDialog)) != FALSE;
    // The owner is already stored at this point, even for a window that is neither dialog nor
    // view.
    if (!dialog && pOwner->IsKindOf(RUNTIME_CLASS(CView)) == FALSE)
        return;
    // An owner without this interface leaves the axis count as it was but still sets the host
    // mode. The count is forced into range: 12 with a maximum of 8 gives 8, and a negative one
    // gives 0. `maxAxes` must not be negative, since clamp needs ordered bounds.
    if (const auto* owner = dynamic_cast<const CAxisGridOwner*>(pOwner))
        axisCount = std::clamp(owner->GetModuleAxis(), 0, maxAxes);
    m_nHostMode = dialog ? 1 : 0;
}

void CAxisColumnGridWnd::ApplyStandardFont(UINT fontTextId) {
    ChangeStandardStyle(CGXStyle()
                            .SetFont(GridFontFromText(fontTextId))
                            .SetVerticalAlignment(DT_VCENTER)
                            .SetHorizontalAlignment(DT_RIGHT));
}

void CAxisColumnGridWnd::RegisterCellControls(BOOL bPrint) {
    m_nCoreOption = kClipboardOption;
    // The id must be the one GetCellStyle gives to number cells, or they would not find this
    // editor.
    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));
    RegisterControl(kColHeader, new CBitmapColHeader(this));
    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);
}

// Counts axes from 0, so axis 0 is column 2, unlike ShowOneAxis, where axis 1 is column 2.
void CAxisColumnGridWnd::SelectActiveAxis(int activeAxis) {
    const ROWCOL col = static_cast<ROWCOL>(activeAxis + 2);
    if (GetControl(1, col) == nullptr)
        return;
    SetCurrentCell(1, col, kCellFlags);
    // SetCurrentCell has already highlighted the column. Where a family's SetHighlightCol follows
    // RecordHighlightCol, this repeated call with the same column is the one that redraws.
    SetHighlightCol(static_cast<LONG>(col));
    Redraw(GX_UPDATENOW, TRUE);
}

void CAxisColumnGridWnd::ShowOneAxis(int axis, int axisColumns, ROWCOL rowCount, ROWCOL firstRow,
                                     ROWCOL lastRow, const std::function<void()>& hideMore) {
    // Everything is hidden first and the wanted part shown again, so the result does not depend on
    // what was visible before. With 8 axis columns this hides columns 2 to 9, and axis 3 then
    // brings back column 4.
    HideCols(2, static_cast<ROWCOL>(axisColumns + 1), TRUE);
    HideCols(static_cast<ROWCOL>(axis + 1), static_cast<ROWCOL>(axis + 1), FALSE);
    HideRows(1, rowCount, TRUE);
    HideRows(firstRow, lastRow, FALSE);
    if (hideMore)
        hideMore();
    SetCurrentCell(firstRow, static_cast<ROWCOL>(axis + 1), kCellFlags);
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
}

void CAxisColumnGridWnd::SelectCellShowingRange(ROWCOL row, ROWCOL col) {
    // OnStartSelection turns away label columns and columns beyond the axes. This call lets such a
    // cell become current all the same, only without a range.
    SetCurrentCell(row, col, kCellFlags);
    OnStartSelection(row, col, 0, CPoint(0, 0));
}

// Starting from column 0, a first call with 3 records 0 as previous and redraws nothing; a second
// call with 3 finds 0 and 3 different and redraws both. A following call with 5 again only
// records.
BOOL CAxisColumnGridWnd::RecordHighlightCol(LONG col) {
    if (m_nHighlightCol != col)
        m_nPrevHighlightCol = m_nHighlightCol;
    if (m_nPrevHighlightCol != m_nHighlightCol) {
        const ROWCOL last = GetRowCount();
        // A negative column means none; cast to the unsigned column type it would become a huge
        // number.
        if (m_nPrevHighlightCol >= 0)
            RedrawRowCol(0, static_cast<ROWCOL>(m_nPrevHighlightCol), last,
                         static_cast<ROWCOL>(m_nPrevHighlightCol), GX_INVALIDATE, TRUE);
        if (m_nHighlightCol >= 0)
            RedrawRowCol(0, static_cast<ROWCOL>(m_nHighlightCol), last, static_cast<ROWCOL>(m_nHighlightCol),
                         GX_INVALIDATE, TRUE);
    }
    m_nHighlightCol = col;
    return TRUE;
}

// ---------------------------------------------------------------- current cell and keys

void CAxisColumnGridWnd::ShowRangeHint(ROWCOL nRow, ROWCOL nCol) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    const BOOL has = GetCellRange(nRow, nCol, &min, &max, &reject);
    // A grid in the detail dialog shows the range in the dialog, not in the tool's status bar.
    if (m_nHostMode == 1) {
        // Without a range the dialog receives 0 to 0, whereas the status bar below receives an
        // empty text, which also removes the hint of the cell before.
        if (!has)
            min = max = 0.0;
        ShowRangeInDialog(&min, &max, RangeUnitCode(nCol), RangeTextKind(nRow));
        return;
    }
    CString text;
    if (has)
        text = FormatRangeText(&min, &max, RangeUnitCode(nCol), RangeTextKind(nRow));
    SetStatusBarText(0, text);
}

BOOL CAxisColumnGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    if (nCol < 2 || IsBeyondAxisColumns(nCol))
        return FALSE;
    SetCurrentCell(nRow, nCol, kCellFlags);
    ShowRangeHint(nRow, nCol);
    return TRUE;
}

// A fill may start only from a selection one row high: rows 3 to 3 pass, rows 3 to 4 are refused.
BOOL CAxisColumnGridWnd::OnStartAutoFillSelection(CGXRange& rgStart, UINT&, CPoint&) {
    return rgStart.top == rgStart.bottom;
}

BOOL CAxisColumnGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    if (GetControl(nRow, nCol) == nullptr)
        return FALSE;
    // The highlight moves before the kit is asked, so it stays on the new column even if the kit
    // then refuses the cell.
    if (nCol >= 2)
        SetHighlightCol(static_cast<LONG>(nCol));
    return CGridWndHandler::SetCurrentCell(nRow, nCol, flags);
}

void CAxisColumnGridWnd::ToggleAllAxisFlag(ROWCOL nRow) {
    // Any nonzero value counts as ticked and becomes 0; an empty one reads as 0 and becomes 1. The
    // flag is stored before the redraw so that the box is drawn from the new state.
    const int flag = _wtoi(GetValueRowCol(nRow, 1).GetString()) == 0 ? 1 : 0;
    StoreAllAxisFlag(nRow, flag);
    RedrawRowCol(nRow, 1, GX_UPDATENOW, TRUE);
}

BOOL CAxisColumnGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE marks the message as handled, so until initialisation is finished the grid swallows
    // every message that comes through here.
    if (!m_bInitDone)
        return TRUE;
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN) {
        ROWCOL r = 0, c = 0;
        GetCurrentCell(r, c);
        switch (pMsg->wParam) {
        case VK_SPACE:
            if (!m_behaviour.spaceActsAsReturn)
                break;
            [[fallthrough]];
        case VK_RETURN: {
            bool taken = true;
            const BOOL result = PreTranslateReturnKey(pMsg, r, c, taken);
            if (taken)
                return result;
            break;
        }
        case VK_HOME:
            // While a cell is edited, Home, End and Delete belong to the text being edited, so
            // they skip the grid's own action and go on to the checks below.
            if (m_bEditing)
                break;
            SetTopRow(HomeKeyRow(), GX_UPDATENOW, TRUE);
            SetCurrentCell(HomeKeyRow(), c, kCellFlags);
            return TRUE;
        case VK_END:
            if (m_bEditing)
                break;
            SetCurrentCell(EndKeyRow(), c, kCellFlags);
            return TRUE;
        case VK_DELETE:
            if (m_bEditing)
                break;
            Clear(FALSE);
            return TRUE;
        default:
            break;
        }
    }
    // FALSE lets the message be dispatched in the normal way without the kit's key translation.
    if (!m_bPreTranslateKeys)
        return FALSE;
    return CGridWndHandler::PreTranslateMessage(pMsg);
}

// With a stop row of 20, row 19 leads to 20 and row 20 stays. Hidden rows are not skipped; a
// family that hides rows can use NextShownRow instead.
ROWCOL CAxisColumnGridWnd::ReturnTargetRow(ROWCOL nRow) const {
    return nRow < m_behaviour.returnStopRow ? nRow + 1 : nRow;
}

BOOL CAxisColumnGridWnd::PreTranslateReturnKey(MSG* pMsg, ROWCOL r, ROWCOL c, bool& taken) {
    taken = true;
    // The toggle comes before the decision about moving, so the box changes even when the key is
    // then left to the kit.
    if (c == 1 && IsAllAxisRow(r))
        ToggleAllAxisFlag(r);
    if (c < 2 && !m_behaviour.returnMovesInLabelColumns) {
        taken = false;
        return FALSE;
    }
    if (r < m_behaviour.returnStopRow) {
        // The message itself is rewritten into a Down key, so the kit's own cursor movement does
        // the step.
        pMsg->wParam = VK_DOWN;
        return CGridWndHandler::PreTranslateMessage(pMsg);
    }
    SetCurrentCell(r, c, kCellFlags);
    return TRUE;
}

// From row 4 with rows 5 and 6 hidden the result is 7. At or past `lastRow` the loop does not run
// and the row stays.
ROWCOL CAxisColumnGridWnd::NextShownRow(ROWCOL nRow, ROWCOL lastRow) const {
    for (ROWCOL r = nRow + 1; r <= lastRow; ++r)
        if (!IsRowHidden(r))
            return r;
    return nRow;
}

BOOL CAxisColumnGridWnd::MoveToNextShownRow(ROWCOL nRow, ROWCOL nCol, ROWCOL lastRow, bool& taken) {
    taken = true;
    SetCurrentCell(NextShownRow(nRow, lastRow), nCol, kCellFlags);
    return TRUE;
}

BOOL CAxisColumnGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    ROWCOL r = 0, c = 0;
    // Covers Return inside an open editor only; outside editing PreTranslateReturnKey deals with
    // the key.
    if (nChar == VK_RETURN && m_bEditing && GetCurrentCell(r, c) && c >= 2) {
        SetCurrentCell(ReturnTargetRow(r), c, kCellFlags);
        return TRUE;
    }
    // The four arrow key codes are consecutive, from Left through Up and Right to Down, so one
    // range test covers them.
    if (nChar >= VK_LEFT && nChar <= VK_DOWN && GetCurrentCell(r, c)) {
        SetHighlightCol(static_cast<LONG>(c));
        ShowRangeHint(r, c);
    }
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CAxisColumnGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    // PreTranslateMessage and ProcessKeys read this flag, so both ways out of editing, cancelling
    // and ending, have to clear it.
    m_bEditing = TRUE;
    return TRUE;
}

void CAxisColumnGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CAxisColumnGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

// ---------------------------------------------------------------- mouse and focus

BOOL CAxisColumnGridWnd::OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) {
    // The kit still receives the click after the toggle.
    if (nCol == 1 && IsAllAxisRow(nRow))
        ToggleAllAxisFlag(nRow);
    return CGridWndHandler::OnLButtonClickedRowCol(nRow, nCol, nFlags, pt);
}

BOOL CAxisColumnGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT, CPoint pt) {
    if (m_nHostMode != 0)
        return TRUE;
    // Label columns are exempt from this row limit, so their menu opens on the top rows too.
    if (nCol >= 2 && nRow <= m_behaviour.lastRowWithoutCellMenu)
        return TRUE;
    // Popup menus are placed in screen coordinates, while the click arrives in the grid's own.
    ClientToScreen(&pt);
    PopupFirstSubMenu(nCol < 2 ? m_behaviour.labelMenu : m_behaviour.cellMenu, pt);
    return TRUE;
}

void CAxisColumnGridWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    // The header menu is tried only in a view; in a dialog the click goes straight to the grid.
    if (m_nHostMode == 0 && PopupCol1HeaderMenu(point, m_behaviour.labelMenu))
        return;
    CGXGridWnd::OnLButtonDown(nFlags, point);
}

void CAxisColumnGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (IsCol1HeaderPoint(point))
        return;
    CGXGridWnd::OnLButtonDblClk(nFlags, point);
}

BOOL CAxisColumnGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return RedrawAndWheel(nFlags, zDelta, pt);
}

void CAxisColumnGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // The previous window is null when the focus comes from another application. Each of these
    // early returns also skips the kit's own focus handling.
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr ||
        (m_behaviour.focusNeedsInitDone && !m_bInitDone) ||
        !IsWindowOfClass(pOldWnd, m_behaviour.viewClassName))
        return;
    CGridWndHandler::OnSetFocus(pOldWnd);
    ROWCOL r = 0, c = 0;
    // Only a focus coming from the owner itself restores the current cell and its hint.
    if (pOldWnd == m_pOwnerWnd && GetCurrentCell(r, c)) {
        SetCurrentCell(r, c, kCellFlags);
        ShowRangeHint(r, c);
    }
}

void CAxisColumnGridWnd::DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) {
    DrawInvertCellOfSelectedColumn(pDC, nRow, nCol, rectItem, m_nPrevHighlightCol);
}

// ---------------------------------------------------------------- clear, copy, paste

CString CAxisColumnGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return CGXGridCore::GetCopyTextRowCol(nRow, nCol);
}

BOOL CAxisColumnGridWnd::Clear(BOOL bStyleOrValue) {
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

BOOL CAxisColumnGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    return ClearToDefaults(selList, m_behaviour.clearIncludedControlsOnly,
                           [this](ROWCOL row, ROWCOL col, const CString& text) {
                               // Label columns have no axis record, so their default text is not
                               // stored.
                               if (col >= 2)
                                   StoreDefaultText(row, col, text);
                           });
}

BOOL CAxisColumnGridWnd::Copy() {
    return CopyNarrowingColumnSelection();
}

BOOL CAxisColumnGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

BOOL CAxisColumnGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                         const CGXStyle* pOldStyle) {
    return PasteTextWithinRange(nRow, nCol, str, nFlags, pOldStyle);
}
