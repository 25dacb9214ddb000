/*
 * Shows one CLumoAxisCommonParam as a grid with a row per parameter and lets the user edit it. A
 * static row table ties each row to a getter, a setter, an optional choice list and a default, and
 * FindRow picks the entry for the current module type. Reading, storing, styling and integer
 * checks go through FindRow, so a new parameter starts in that table. Cell texts are built from
 * the parameter object on request, and edits are written straight back into it. SetGridData has to
 * come before InitGrid, because the document's module type decides the number of rows.
 */
#include "lumo/grids/LumoComParamGridWnd.h"

#include <climits>

#include "AbstractParamInterface.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/views/LumoAxisComParamView.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"

namespace {

constexpr UINT kGridId = 7200;
constexpr UINT kCellMenu = 6000;
// A COLORREF is 0x00BBGGRR, so this is blue.
constexpr COLORREF kDefaultMarking = 0xFF0000;
// These three are positions in the row table, counted from 1. Moving a table entry means changing
// them too. Type 256 replaces only rows 2 and 7, so they hold for both layouts.
constexpr ROWCOL kUpperLimitRow = 4;
constexpr ROWCOL kLowerLimitRow = 5;
constexpr ROWCOL kTrackedRow = 6;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

// One row of the grid: its label resource, the parameter's accessors, its choice list (0 for
// a number) and the value the default marking compares with (an index for a list).
struct CLumoComParamGridWnd::Row {
    UINT label;
    int (CLumoAxisCommonParam::*get)() const;
    void (CLumoAxisCommonParam::*set)(int);
    UINT list;
    int def;
};

namespace {
constexpr ROWCOL kRowCount = 9;
constexpr ROWCOL kRowCount256 = 7;
} // namespace

BEGIN_MESSAGE_MAP(CLumoComParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CLumoComParamGridWnd::CLumoComParamGridWnd() : CItemGridWnd(kCellMenu) {}

CLumoComParamGridWnd::~CLumoComParamGridWnd() = default;

// A NULL argument leaves the earlier pointer in place, so either one can be replaced alone.
void CLumoComParamGridWnd::SetGridData(CLumoAxisCommonParam* pData, CLumoAxisCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

// Without a document the answer is FALSE, which selects the nine-row layout.
BOOL CLumoComParamGridWnd::IsType256() const {
    return m_pDocument != nullptr && m_pDocument->GetModuleType() == 256;
}

// The document's parameter object is only tested for presence; the object returned is still
// m_pData. The result can be NULL, which GetValueText turns into an empty text and
// SetValueFromText into FALSE.
CLumoAxisCommonParam* CLumoComParamGridWnd::Data() const {
    if (m_pDocument != nullptr && m_pDocument->GetAxisCommParameter() == nullptr)
        return nullptr;
    return m_pData;
}

BOOL CLumoComParamGridWnd::FindRow(ROWCOL nRow, Row& row) const {
    using P = CLumoAxisCommonParam;
    static constexpr Row kRows[kRowCount] = {
        {19127, &P::GetCommonChoice1, &P::SetCommonChoice1, 19124, 0},
        {19128, &P::GetCommonChoice2, &P::SetCommonChoice2, 19115, 3},
        {19129, &P::GetCommonChoice3, &P::SetCommonChoice3, 19116, 0},
        {19130, &P::GetCommonUpperLimit, &P::SetCommonUpperLimit, 0, INT_MAX},
        {19131, &P::GetCommonLowerLimit, &P::SetCommonLowerLimit, 0, INT_MIN},
        {19132, &P::GetCommonChoice6, &P::SetCommonChoice6, 19117, 0},
        {19133, &P::GetCommonChoice7, &P::SetCommonChoice7, 19400, 0},
        {19134, &P::GetCommonChoice8, &P::SetCommonChoice8, 13189, 0},
        {19135, &P::GetCommonChoice9, &P::SetCommonChoice9, 19414, 0},
    };
    // Module type 256 shows another list in row 2, whose marking compares with its first
    // entry, and another parameter in row 7.
    static constexpr Row kRow2Of256 = {19128, &P::GetCommonChoice2, &P::SetCommonChoice2, 19413, 0};
    static constexpr Row kRow7Of256 = {19138, &P::GetCommonChoice10, &P::SetCommonChoice10, 19450, 0};

    const bool type256 = IsType256();
    // Row 0 has to be refused here, before nRow - 1 serves as an index. On FALSE the caller's row
    // stays unchanged.
    if (nRow < 1 || nRow > (type256 ? kRowCount256 : kRowCount))
        return FALSE;
    row = kRows[nRow - 1];
    if (type256 && nRow == 2)
        row = kRow2Of256;
    else if (type256 && nRow == 7)
        row = kRow7Of256;
    return TRUE;
}

BOOL CLumoComParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    const DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    BOOL created = FALSE;
    if (bPrint) {
        created = Create(style, CRect(0, 0, 500, 500), CWnd::GetDesktopWindow(), kGridId);
    } else {
        CRect rect;
        if (pParent)
            pParent->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, so only the width and height are taken and the
        // child starts at 0,0 of its parent.
        created = Create(style, CRect(0, 0, rect.Width(), rect.Height()), pParent, kGridId);
    }
    if (!created)
        return FALSE;

    const BOOL wasLocked = LockUpdate(TRUE);
    const ROWCOL rows = IsType256() ? kRowCount256 : kRowCount;
    static constexpr int kWidths[3] = {80, 200, 160};
    SetUpItemGrid(rows, kWidths, true, m_nFontResourceId);
    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);

    GetParam()->EnableUndo(TRUE);
    // Puts back the lock state found on entry, so a caller that had already locked the grid keeps
    // its lock.
    LockUpdate(wasLocked);
    Invalidate();
    return TRUE;
}

CString CLumoComParamGridWnd::GetValueText(CLumoAxisCommonParam* data, ROWCOL nRow, ROWCOL) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    Row row{};
    if (data == nullptr || !FindRow(nRow, row))
        return CString();
    const int value = (data->*row.get)();
    if (row.list != 0) {
        // The stored value is a zero-based index into the lines of the list text. With three
        // lines, 1 gives the second, while 3 or -1 gives an empty text.
        const CStringTokenizer entries(LoadText(row.list), "\n", "");
        return value >= 0 && value < entries.GetCount() ? entries.GetAt(value) : CString();
    }
    CString text;
    text.Format("%d", value);
    return text;
}

BOOL CLumoComParamGridWnd::SetValueFromText(CLumoAxisCommonParam* data, ROWCOL nRow, ROWCOL,
                                            const CString& text) {
    if (m_pDocument)
        m_pDocument->SetUpdateFlag(1);
    Row row{};
    if (data == nullptr)
        return FALSE;
    // A row outside the table counts as accepted although nothing is stored, unlike missing data
    // or an unknown choice.
    if (!FindRow(nRow, row))
        return TRUE;
    int value = 0;
    if (row.list != 0) {
        // A negative index means the text is not in the list; the old value then stays.
        value = FindChoiceIndex(LoadText(row.list), text);
        if (value < 0)
            return FALSE;
    } else {
        value = _wtoi(text.GetString());
    }
    (data->*row.set)(value);
    // Sent after the setter, so a handler that reads the parameter finds the new value.
    // SendMessage returns only when the main window has handled it. The value passed is the list
    // index, not the text.
    if (nRow == kTrackedRow && m_pDocument) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(m_pDocument->GetModuleConfig()),
                              static_cast<LPARAM>(value));
    }
    return TRUE;
}

// Defaults come from a newly constructed parameter object, not from Row::def. A changed default
// has to be made in both places, otherwise the default text itself would be marked as differing.
CString CLumoComParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CLumoAxisCommonParam defaults;
    return GetValueText(&defaults, nRow, nCol);
}

UINT CLumoComParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    Row row{};
    return FindRow(nRow, row) ? row.label : 0;
}

CString CLumoComParamGridWnd::ValueCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetValueText(Data(), nRow, nCol);
}

BOOL CLumoComParamGridWnd::StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return SetValueFromText(Data(), nRow, nCol, text);
}

CGXStyle CLumoComParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    Row row{};
    return ItemCellStyle(nCol, FindRow(nRow, row) ? row.list : 0);
}

BOOL CLumoComParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    Row row{};
    if (StyleLabelCell(style, nCol) || !FindRow(nRow, row))
        return TRUE;
    // Compares the text given, not the stored value. In row 2 the fourth entry (index 3) stays
    // unmarked, but under type 256 it is the first. A text missing from the list gives a negative
    // index and is marked.
    bool differs = false;
    if (row.list != 0)
        differs = FindChoiceIndex(LoadText(row.list), text) != row.def;
    else
        differs = _wtoi(text.GetString()) != row.def;
    if (differs)
        style.SetTextColor(kDefaultMarking);
    return TRUE;
}

// TRUE means that a range was filled in. If the lower limit shows -500, the upper limit's range is
// -500 to 2147483647.
BOOL CLumoComParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    if (pReject)
        *pReject = FALSE;
    if (pMin == nullptr || pMax == nullptr)
        return FALSE;
    // Each limit is bounded by the other as the grid shows it.
    if (nRow == kUpperLimitRow) {
        *pMax = 2147483647.0;
        *pMin = _wtof(GetValueRowCol(kLowerLimitRow, nCol).GetString());
        return TRUE;
    }
    if (nRow == kLowerLimitRow) {
        *pMin = -2147483648.0;
        *pMax = _wtof(GetValueRowCol(kUpperLimitRow, nCol).GetString());
        return TRUE;
    }
    return FALSE;
}

BOOL CLumoComParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE stops the message from being dispatched, so input is swallowed until the set-up is
    // done.
    if (!m_bInitDone)
        return TRUE;
    return PreTranslateItemKeys(pMsg, IsType256() ? kRowCount256 : kRowCount, [&](ROWCOL r, ROWCOL c) {
        // Up to the limit row the key is turned into a down arrow and left to the base handling;
        // below it the same cell is made current again.
        if (r <= EnterLimit()) {
            pMsg->wParam = VK_DOWN;
            return CGridWndHandler::PreTranslateMessage(pMsg);
        }
        SetCurrentCell(r, c, kCellFlags);
        return TRUE;
    });
}

// The bound on the row count keeps the last row in place: from row 9 of 9 there is no step to 10.
ROWCOL CLumoComParamGridWnd::RowAfterReturn(ROWCOL nRow) {
    return (nRow <= EnterLimit() && nRow + 1 <= GetRowCount()) ? nRow + 1 : nRow;
}

// Uses the same path as an edit, so the update flag and the message for row 6 apply here too.
void CLumoComParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    SetValueFromText(Data(), nRow, nCol, text);
}

// Has to name the same rows for which GetCellRange returns TRUE.
bool CLumoComParamGridWnd::IsRangeCheckedRow(ROWCOL nRow) const {
    return nRow == kUpperLimitRow || nRow == kLowerLimitRow;
}

void CLumoComParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // Focus coming from anything but the parameter view ends here, before the base class handling.
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr ||
        !pOldWnd->IsKindOf(RUNTIME_CLASS(CLumoAxisComParamView)))
        return;
    CGridWndHandler::OnSetFocus(pOldWnd);
    ROWCOL r = 0, c = 0;
    // Only when the focus comes from the owner is the current cell activated again and its range
    // hint shown.
    if (pOldWnd == m_pOwnerWnd && GetCurrentCell(r, c) && GetControl(r, c)) {
        SetCurrentCell(r, c, kCellFlags);
        ShowRangeHint(r, c);
    }
}

// True for the two limit rows; a choice row holds an index but shows text.
BOOL CLumoComParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    Row row{};
    return FindRow(nRow, row) && row.list == 0;
}
