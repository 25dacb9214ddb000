/*
 * Shows one settings record as a grid of 14 rows and writes accepted edits straight back into it.
 * The table kRows drives the work: a row with a choice list stores the index of the chosen entry,
 * a row without one stores a plain number. Drawing, defaults and resets meet in GetItemText and
 * StoreItemText, which work on the record they are handed, normally the one from Data().
 * SetParamData has to come before InitGrid, because InitGrid reads the document's module
 * configuration to decide which rows to hide.
 */
#include "axis/grids/ComParamGridWnd.h"

#include "AbstractParamInterface.h"
#include "ModuleConfig.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kGridId = 7200;
constexpr UINT kCellMenu = 6000;
// Rows count from 1, so the first id really used is 13137 and row 14 uses 13150.
constexpr UINT kFirstLabel = 13136;
// A COLORREF is laid out as 0x00BBGGRR, so the high byte here is blue, not red.
constexpr COLORREF kBlue = 0xFF0000;
// Must name the same rows for which EncoderOf gives 1; InitGrid hides them when the module has one
// encoder.
constexpr ROWCOL kEncoder2Rows[] = {3, 4, 7, 8, 12};
// A change in this row is sent to the main window, and Return moves no further down than here.
constexpr ROWCOL kTrackedRow = 9;
constexpr ROWCOL kLockingRow = 13;
constexpr ROWCOL kLockedRow = 14;
constexpr ROWCOL kLastReturnRow = 8;

// An item without an upper bound takes every entry of its list.
constexpr LONG kNoTop = 2147483647;

// One row: its choice list (0 for a number), the value drawn without the blue marking, the
// default of a freshly made record, and the values a choice may hold.
struct Row {
    UINT list;
    LONG def;
    LONG first, last;
};

// Indexed by row - 1, so the order is the row order. The last two values mean nothing for number
// rows, since GetChoiceRange stops at list 0. The lowest LONG is written as -2147483647 - 1
// because 2147483648 does not fit an int before the minus is applied.
constexpr Row kRows[CComParamGridWnd::kRowCount] = {
    {13115, 3, 0, 5},           // 1 EncoderSelect1, encoder 1
    {13116, 0, 0, 1},           // 2 EncoderSelect2, encoder 1
    {13115, 3, 0, 5},           // 3 EncoderSelect1, encoder 2
    {13116, 0, 0, 1},           // 4 EncoderSelect2, encoder 2
    {0, 2147483647, 0, 0},      // 5 EncoderUpperLimit, encoder 1
    {0, -2147483647 - 1, 0, 0}, // 6 EncoderLowerLimit, encoder 1
    {0, 2147483647, 0, 0},      // 7 EncoderUpperLimit, encoder 2
    {0, -2147483647 - 1, 0, 0}, // 8 EncoderLowerLimit, encoder 2
    {13117, 0, 0, 1},           // 9 CommonSelect1
    {13189, 0, 0, 1},           // 10 CommonSelect2
    {19414, 0, 0, 3},           // 11 EncoderSelect3, encoder 1
    {19414, 0, 0, 3},           // 12 EncoderSelect3, encoder 2
    {19419, 0, 0, 1},           // 13 CommonSelect3
    {19421, 0, 0, kNoTop},      // 14 CommonSelect4
};

// Gives nullptr for row 0 and for rows past the table; callers use that as their test for a real
// item row.
const Row* FindRow(ROWCOL row) {
    return row >= 1 && row <= CComParamGridWnd::kRowCount ? &kRows[row - 1] : nullptr;
}

// Rows 1-8 alternate by encoder in pairs; rows 11 and 12 are the third selection of each.
int EncoderOf(ROWCOL row) {
    if (row == 12)
        return 1;
    return row == 3 || row == 4 || row == 7 || row == 8 ? 1 : 0;
}

// Expects a row that FindRow accepts, because every unlisted row falls to the default branch and
// reads CommonSelect4. Selections are DWORDs, so 0xFFFFFFFF comes back as -1.
LONG GetRowValue(const CAxisCommonParam& d, ROWCOL row) {
    const int e = EncoderOf(row);
    switch (row) {
    case 1:
    case 3:
        return static_cast<LONG>(d.GetEncoderSelect1(e));
    case 2:
    case 4:
        return static_cast<LONG>(d.GetEncoderSelect2(e));
    case 5:
    case 7:
        return d.GetEncoderUpperLimit(e);
    case 6:
    case 8:
        return d.GetEncoderLowerLimit(e);
    case 9:
        return static_cast<LONG>(d.GetCommonSelect1());
    case 10:
        return static_cast<LONG>(d.GetCommonSelect2());
    case 11:
    case 12:
        return static_cast<LONG>(d.GetEncoderSelect3(e));
    case 13:
        return static_cast<LONG>(d.GetCommonSelect3());
    default:
        return static_cast<LONG>(d.GetCommonSelect4());
    }
}

// The counterpart of GetRowValue: both switches must map a row to the same field, and here too an
// unlisted row would land in CommonSelect4.
void SetRowValue(CAxisCommonParam& d, ROWCOL row, LONG v) {
    const int e = EncoderOf(row);
    const DWORD u = static_cast<DWORD>(v);
    switch (row) {
    case 1:
    case 3:
        d.SetEncoderSelect1(e, u);
        break;
    case 2:
    case 4:
        d.SetEncoderSelect2(e, u);
        break;
    case 5:
    case 7:
        d.SetEncoderUpperLimit(e, v);
        break;
    case 6:
    case 8:
        d.SetEncoderLowerLimit(e, v);
        break;
    case 9:
        d.SetCommonSelect1(u);
        break;
    case 10:
        d.SetCommonSelect2(u);
        break;
    case 11:
    case 12:
        d.SetEncoderSelect3(e, u);
        break;
    case 13:
        d.SetCommonSelect3(u);
        break;
    default:
        d.SetCommonSelect4(u);
        break;
    }
}

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CComParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CComParamGridWnd::CComParamGridWnd() : CItemGridWnd(kCellMenu) {}

CComParamGridWnd::~CComParamGridWnd() = default;

// A NULL argument leaves the earlier pointer in place, so either one can be set alone.
void CComParamGridWnd::SetParamData(CAxisCommonParam* pData, CAxisCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

// Once a document is set, m_pData is no longer consulted. The record is fetched at each use and
// not cached, so the document may exchange it between calls.
CAxisCommonParam* CComParamGridWnd::Data() const {
    return m_pDocument != nullptr ? m_pDocument->GetAxisCommParameter() : m_pData;
}

BOOL CComParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kGridId))
        return FALSE;

    static constexpr int kWidths[3] = {80, 200, 160};
    SetUpItemGrid(kRowCount, kWidths, true, m_nFontResourceId);
    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);

    // Without a document or its configuration no row is hidden here.
    CModuleConfig* config = m_pDocument ? m_pDocument->GetModuleConfig() : nullptr;
    if (config != nullptr) {
        if (config->GetEncoderCount() == 1)
            for (ROWCOL row : kEncoder2Rows)
                HideRows(row, row);
        if (!config->IsBoskStdDizAzuzModule())
            HideRows(kLockingRow, kLockedRow);
    }
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

CString CComParamGridWnd::GetItemText(CAxisCommonParam* data, ROWCOL nRow, ROWCOL) {
    const Row* row = FindRow(nRow);
    if (data == nullptr || row == nullptr)
        return CString();
    const LONG value = GetRowValue(*data, nRow);
    if (row->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        const CStringTokenizer entries(LoadText(row->list), "\n", "");
        // The stored value is the zero-based position in the list: 3 shows the fourth entry. A
        // negative value or one past the end shows as empty text.
        return value >= 0 && value < entries.GetCount() ? entries.GetAt(value) : CString();
    }
    CString text;
    text.Format("%d", value);
    return text;
}

BOOL CComParamGridWnd::StoreItemText(CAxisCommonParam* data, ROWCOL nRow, ROWCOL, const CString& text) {
    // Released data take no edits and mark nothing.
    if (data == nullptr)
        return FALSE;
    if (m_pDocument != nullptr)
        m_pDocument->SetUpdateFlag(1);
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return TRUE;
    LONG value = 0;
    if (row->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        value = FindChoiceIndex(LoadText(row->list), text);
        if (value < 0)
            return FALSE;
    } else {
        value = _wtoi(text.GetString());
    }
    // The record is written before the main window is told, because SendMessage returns only after
    // the handler has run and the handler may read the new value.
    SetRowValue(*data, nRow, value);
    if (nRow == kTrackedRow && m_pDocument != nullptr) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(m_pDocument->GetModuleConfig()),
                              static_cast<LPARAM>(value));
    }
    // Row 14 follows row 13's lock at once.
    if (nRow == kLockingRow)
        Redraw(GX_UPDATENOW, TRUE);
    return TRUE;
}

// Reads the defaults from a newly built record, not from kRows. The def column has to agree with
// that record, or a cell reset to its default would still be drawn blue.
CString CComParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CAxisCommonParam defaults;
    return GetItemText(&defaults, nRow, nCol);
}

UINT CComParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    return FindRow(nRow) != nullptr ? kFirstLabel + static_cast<UINT>(nRow) : 0;
}

CString CComParamGridWnd::ValueCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetItemText(Data(), nRow, nCol);
}

BOOL CComParamGridWnd::StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return StoreItemText(Data(), nRow, nCol, text);
}

CGXStyle CComParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    const Row* row = FindRow(nRow);
    CGXStyle style = ItemCellStyle(nCol, row != nullptr ? row->list : 0);
    if (nCol == 1)
        style.SetInterior(GetSysColor(COLOR_BTNFACE));
    return style;
}

BOOL CComParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    const Row* row = FindRow(nRow);
    if (StyleLabelCell(style, nCol) || row == nullptr)
        return TRUE;
    LONG shown = 0;
    if (row->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        shown = FindChoiceIndex(LoadText(row->list), text);
    } else {
        shown = _wtoi(text.GetString());
    }
    // Compares the text being drawn, not the record. A choice text missing from its list gives a
    // negative index, which matches no default and so is marked too.
    if (shown != row->def)
        style.SetTextColor(kBlue);
    if (nRow == kLockedRow) {
        const bool locked = IsLastRowLocked();
        style.SetReadOnly(locked ? TRUE : FALSE).SetEnabled(locked ? FALSE : TRUE);
        if (locked)
            style.SetInterior(GetSysColor(COLOR_BTNFACE));
    }
    return TRUE;
}

// Only the limit rows 5 to 8 have a range. If row 6 shows -500, row 5 takes -500 to 2147483647; if
// row 5 shows 900, row 6 takes -2147483648 to 900.
BOOL CComParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL*) {
    if (nRow < 5 || nRow > 8 || pMin == nullptr || pMax == nullptr)
        return FALSE;
    // Each limit is bounded by its partner as the grid shows it.
    if (nRow == 5 || nRow == 7) {
        *pMax = 2147483647.0;
        *pMin = _wtof(GetValueRowCol(nRow + 1, nCol).GetString());
    } else {
        *pMin = -2147483648.0;
        *pMax = _wtof(GetValueRowCol(nRow - 1, nCol).GetString());
    }
    return TRUE;
}

BOOL CComParamGridWnd::GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) {
    const Row* row = FindRow(nRow);
    if (nCol < 2 || row == nullptr || row->list == 0)
        return FALSE;
    first = static_cast<int>(row->first);
    last = static_cast<int>(row->last);
    return TRUE;
}

// With rows 3, 4, 7 and 8 hidden for a single encoder, Return goes from 2 to 5 and from 6 to 9.
ROWCOL CComParamGridWnd::RowAfterReturn(ROWCOL nRow) {
    // Return goes down to the next shown row up to row 9 and stays from row 9 on.
    if (nRow > kLastReturnRow)
        return nRow;
    for (ROWCOL r = nRow + 1; r <= kTrackedRow; ++r)
        if (!IsRowHidden(r))
            return r;
    return nRow;
}

BOOL CComParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE tells MFC the message is already handled, so messages are swallowed until set-up is
    // done.
    if (!m_bInitDone)
        return TRUE;
    return PreTranslateItemKeys(pMsg, EndKeyRow());
}

// A value of 0 in row 13 locks row 14, and so does a missing record.
bool CComParamGridWnd::IsLastRowLocked() const {
    const CAxisCommonParam* data = Data();
    return data == nullptr || data->GetCommonSelect3() == 0;
}

ROWCOL CComParamGridWnd::EndKeyRow() const {
    // A locked row 14 cannot take the current cell; End then stops on the row above.
    const ROWCOL row = LastShownRow(IsLastRowLocked() ? kLockedRow - 1 : kRowCount);
    return row != 0 ? row : 1;
}

// Takes the same path as a typed entry, so a reset also flags the document, notifies the main
// window for row 9 and redraws for row 13.
void CComParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    StoreItemText(Data(), nRow, nCol, text);
}

BOOL CComParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    // Hidden rows keep their values: the module does not use them, and a later variant or
    // encoder count would bring them back reset.
    return CItemGridWnd::ClearCells(ShownPartOf(selList), bStyleOrValue);
}

bool CComParamGridWnd::IsRangeCheckedRow(ROWCOL nRow) const {
    return nRow >= 5 && nRow <= 8;
}

void CComParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    FocusShowingRange(pOldWnd, [this](ROWCOL r, ROWCOL c) { ShowRangeHint(r, c); });
}

BOOL CComParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Row* row = FindRow(nRow);
    return row != nullptr && row->list == 0;
}
