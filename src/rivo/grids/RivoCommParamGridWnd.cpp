/*
 * Shows one Rivo common-parameter record as 15 item rows and turns cell texts back into its
 * values. The table kItems gives a row its kind, and GetItemText, StoreItemText, GetCellStyle,
 * ModifyCellStyle and GetCellRange all branch on that kind, so a change to one usually needs the
 * same change in the others. ValueCellText and StoreValueCellText fetch the record through Data()
 * at the moment of use, and no text is kept here. The axis selections in rows 7 to 9 decide the
 * unit in which rows 10 to 15 are formatted, parsed and range-checked.
 */
#include "rivo/grids/RivoCommParamGridWnd.h"

#include <cerrno>
#include <cstdlib>

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CRivoCommParamGridWnd, CGXGridWnd)

namespace {

constexpr UINT kGridId = 7200;
constexpr UINT kFirstLabel = 15118;
constexpr UINT kMarkerText = 15155;
constexpr UINT kCellMenu = 6000;
constexpr WORD kNumEdit = 5027;
constexpr WORD kDropDown = 52529;
// COLORREF values hold blue in the high byte and red in the low one, so 0xFF0000 is blue and
// 0x0000FF, used for the marker interior, is red.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kMarkerColor = 0xFFFFFF;
constexpr COLORREF kMarkerInterior = 0x0000FF;
constexpr ROWCOL kRowCount = 15;
constexpr ROWCOL kValueRow = 4;
// Row 5 is the kPlain entry of kItems. It keeps its place in the numbering so that a row still
// maps to kItems[row - 1], while InitializeGrid hides it and RowBelow steps over it.
constexpr ROWCOL kHiddenRow = 5;
constexpr ROWCOL kFirstAxisRow = 7;
constexpr ROWCOL kFirstPositionRow = 10;
// Passed alike to FormatSignedValue, ParseCellValue and ScaledRangeToDouble. The three must agree,
// or a position read back from its own text would change.
constexpr int kPositionScale = 2;

// The value column of each item row.
enum class Kind { kChoice, kNumber, kPlain, kAxis, kPosition };

struct Item {
    Kind kind;
    UINT list;    // the choice list of a choice row
    int unmarked; // the list index (or number) drawn without the blue marking
};

// Indexed by row - 1, so the order here is the order on the screen. Row 3, for example, offers
// list 15110 and stays unmarked at index 4, where the other choice rows stay unmarked at index 0.
constexpr Item kItems[kRowCount] = {
    {Kind::kChoice, 15108, 0}, {Kind::kChoice, 15109, 0}, {Kind::kChoice, 15110, 4}, {Kind::kNumber, 0, -1},
    {Kind::kPlain, 0, 0},      {Kind::kChoice, 15111, 0}, {Kind::kAxis, 0, 0},       {Kind::kAxis, 0, 0},
    {Kind::kAxis, 0, 0},       {Kind::kPosition, 0, 0},   {Kind::kPosition, 0, 0},   {Kind::kPosition, 0, 0},
    {Kind::kPosition, 0, 0},   {Kind::kPosition, 0, 0},   {Kind::kPosition, 0, 0},
};

// Rows count from 1, so the header row 0 and rows past 15 give null. Callers use that as their
// test for a row without an item.
const Item* FindItem(ROWCOL row) {
    return row >= 1 && row <= kRowCount ? &kItems[row - 1] : nullptr;
}

// The callers in the grid's methods set up a CResourceHandleGuard first, so that the id is looked
// up while the library's resource handle is in force.
CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// One axis takes list 15117, two take 15116, and any other count takes 15115. The lists differ in
// length, so an index in one of them has to go through ShownAxisIndex or its inverse in
// StoreItemText.
UINT AxisList(int axisCount) {
    return axisCount == 1 ? 15117 : axisCount == 2 ? 15116 : 15115;
}

// Two position rows share a slot: rows 10 and 11 give 0, 12 and 13 give 1, 14 and 15 give 2. The
// row must be at least 10, because the subtraction has no guard.
UINT Slot(ROWCOL row) {
    return static_cast<UINT>((row - kFirstPositionRow) / 2);
}

bool IsPositionA(ROWCOL row) {
    return (row - kFirstPositionRow) % 2 == 0;
}

// Meant for the kChoice rows 1, 2, 3 and 6; row 6 is reached through the default branch. A new
// choice row needs its own case here and in SetChoiceValue, or it would share the value of row 6.
WORD ChoiceValue(const CRivoCommonParam& data, ROWCOL row) {
    switch (row) {
    case 1:
        return data.GetCommSelect1();
    case 2:
        return data.GetCommSelect2();
    case 3:
        return data.GetCommSelect3();
    default:
        return data.GetCommSelect6();
    }
}

void SetChoiceValue(CRivoCommonParam& data, ROWCOL row, WORD value) {
    switch (row) {
    case 1:
        data.SetCommSelect1(value);
        break;
    case 2:
        data.SetCommSelect2(value);
        break;
    case 3:
        data.SetCommSelect3(value);
        break;
    default:
        data.SetCommSelect6(value);
        break;
    }
}

// Decimal unsigned reading of a text as a 32-bit conversion does it: a number past the
// range gives the largest value, a leading minus negates in 32 bits.
DWORD ReadUnsigned(const CString& text) {
    const char* s = text.GetString();
    while (*s == ' ' || *s == '\t')
        ++s;
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    // strtoull sets errno on overflow but does not clear it on success, so an older ERANGE would
    // otherwise be taken for this number's.
    errno = 0;
    char* end = nullptr;
    const unsigned long long magnitude = std::strtoull(s, &end, 10);
    // The sign was already consumed above, while strtoull would accept another one. This test
    // makes a text such as "+-5" give 0, as does a text without digits.
    if (end == s || *s == '-' || *s == '+')
        return 0;
    // The range test comes before the negation: "4294967296" and "-4294967296" both give
    // 4294967295.
    if (errno == ERANGE || magnitude > 0xFFFFFFFFull)
        return 0xFFFFFFFF;
    const DWORD value = static_cast<DWORD>(magnitude);
    // Unsigned subtraction wraps, so "-1" becomes 0xFFFFFFFF, the value that ModifyCellStyle
    // leaves unmarked in row 4.
    return negative ? static_cast<DWORD>(0u - value) : value;
}

} // namespace

BEGIN_MESSAGE_MAP(CRivoCommParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CRivoCommParamGridWnd::CRivoCommParamGridWnd() : CItemGridWnd(kCellMenu) {}

CRivoCommParamGridWnd::~CRivoCommParamGridWnd() = default;

void CRivoCommParamGridWnd::SetOwner(CWnd* pOwner, int moduleType) {
    m_pOwnerWnd = pOwner;
    // Types 0 and 7 mean one axis, 1 and 8 mean two, and other values mean three. AxisCount uses
    // this number while no document is set.
    if (moduleType == 0 || moduleType == 7)
        m_nFallbackAxisNum = 1;
    else if (moduleType == 1 || moduleType == 8)
        m_nFallbackAxisNum = 2;
    else
        m_nFallbackAxisNum = 3;
}

void CRivoCommParamGridWnd::SetParamData(CRivoCommonParam* pData, CRivoCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

CRivoCommonParam* CRivoCommParamGridWnd::Data() const {
    // A document takes precedence even when it returns null; the record in m_pData is not a
    // fallback then, and GetItemText and StoreItemText handle the null.
    return m_pDocument != nullptr ? m_pDocument->GetAxisCommParameter() : m_pData;
}

int CRivoCommParamGridWnd::AxisCount() const {
    return m_pDocument != nullptr ? m_pDocument->GetTotalAxisNum() : m_nFallbackAxisNum;
}

// Turns a stored selection into a list index. Stored values 0 to 2 stand for axes and keep their
// numbers whatever the module, while the shorter lists close the gap. With one axis, 3 becomes 1
// and 4 becomes 2; with two axes, 3 becomes 2 and 4 becomes 3; with three axes nothing moves.
// StoreItemText holds the inverse, so both must change together.
int CRivoCommParamGridWnd::ShownAxisIndex(UINT value) const {
    const int n = AxisCount();
    const int v = static_cast<int>(value);
    if (n == 1)
        return v < 3 ? 0 : v - 2;
    if (n == 2)
        return v < 2 ? v : v == 2 ? 0 : v - 1;
    return v;
}

UINT CRivoCommParamGridWnd::AxisUnit(int axis) const {
    // The document is asked for axes 0 to 2. Without a document, or outside that range, the answer
    // is unit 0, which GetAxisUnitText shows as "pls".
    if (m_pDocument == nullptr || axis < 0 || axis > 2)
        return 0;
    return m_pDocument->GetCommAxisUnit(axis);
}

// A list index past the module's axes names no axis: its positions are pulses, whatever unit
// an absent axis may have kept.
UINT CRivoCommParamGridWnd::SlotUnit(CRivoCommonParam* data, ROWCOL nRow) const {
    const int index = ShownAxisIndex(data->GetAxisSelect(Slot(nRow)));
    // With one axis, a stored 3 is shown at index 1. That is not below the axis count, so the
    // result is unit 0.
    return index < AxisCount() ? AxisUnit(index) : 0;
}

BOOL CRivoCommParamGridWnd::InitializeGrid(CWnd* pParent, BOOL bPrinting) {
    const DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    BOOL created = FALSE;
    if (bPrinting) {
        // The print grid needs a window but no visible place, so it gets a fixed 500 by 500 area
        // on the desktop and is hidden below.
        created = Create(style, CRect(0, 0, 500, 500), CWnd::GetDesktopWindow(), kGridId);
    } else {
        CRect rect;
        if (pParent) {
            pParent->GetWindowRect(&rect);
            pParent->ScreenToClient(&rect);
        }
        created = Create(style, CRect(0, 0, rect.Width(), rect.Height()), pParent, kGridId);
    }
    if (!created)
        return FALSE;

    static constexpr int kWidths[3] = {80, 155, 160};
    // The font id is read here, so a later SetFontResID does not reach this set-up call. The row
    // is hidden afterwards, once the 15 rows have been requested.
    SetUpItemGrid(kRowCount, kWidths, false, m_nFontResID);
    HideRows(kHiddenRow, kHiddenRow);
    ShowWindow(bPrinting ? SW_HIDE : SW_SHOW);
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

CString CRivoCommParamGridWnd::GetAxisUnitText(int quantity, UINT unit) {
    static const char* const kUnits[] = {"pls", "um", "inch", "deg"};
    // The unit is tested before it indexes the four texts; a unit above 3 gives an empty string.
    if (quantity != 2 || unit > 3)
        return CString();
    return kUnits[unit];
}

// Reading can also write: in an axis row, a selection the module lacks is reset in `data` and the
// document is marked as changed. Callers must not treat this as a pure query.
CString CRivoCommParamGridWnd::GetItemText(CRivoCommonParam* data, ROWCOL nRow, ROWCOL) {
    const Item* item = FindItem(nRow);
    if (data == nullptr || item == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString text;
    switch (item->kind) {
    case Kind::kChoice: {
        const CStringTokenizer entries(LoadText(item->list), "\n", "");
        const int value = ChoiceValue(*data, nRow);
        // A stored value beyond the end of the list gives an empty text instead of reading outside
        // the entries.
        return value < entries.GetCount() ? entries.GetAt(value) : CString();
    }
    case Kind::kNumber:
        text.Format("%u", data->GetCommValue4());
        return text;
    case Kind::kPlain:
        return CString();
    case Kind::kAxis: {
        const UINT slot = static_cast<UINT>(nRow - kFirstAxisRow);
        const WORD value = data->GetAxisSelect(slot);
        const int n = AxisCount();
        // A selection of an axis the module lacks cannot be shown: it becomes the first axis,
        // so that what is downloaded is what the grid shows.
        if ((n == 1 && (value == 1 || value == 2)) || (n == 2 && value == 2)) {
            data->SetAxisSelect(slot, 0);
            if (m_pDocument != nullptr)
                m_pDocument->SetUpdateFlag(1);
        }
        // The selection is read again here, because the correction above may just have replaced it
        // with 0.
        const CStringTokenizer entries(LoadText(AxisList(n)), "\n", "");
        const int index = ShownAxisIndex(data->GetAxisSelect(slot));
        return index < entries.GetCount() ? entries.GetAt(index) : CString();
    }
    case Kind::kPosition: {
        const UINT slot = Slot(nRow);
        const LONG value = IsPositionA(nRow) ? data->GetAxisPositionA(slot) : data->GetAxisPositionB(slot);
        const UINT unit = SlotUnit(data, nRow);
        // The unit is appended to the number itself, so the cell text has the form number, space,
        // unit. SlotUnit supplies the same unit when the text is parsed.
        return FormatSignedValue(value, kPositionScale, unit) + " " + GetAxisUnitText(2, unit);
    }
    }
    return CString();
}

// Returns FALSE, with the item unchanged, when a text matches no list entry or does not parse. A
// kPlain row reports success without storing anything.
BOOL CRivoCommParamGridWnd::StoreItemText(CRivoCommonParam* data, ROWCOL nRow, ROWCOL nCol,
                                          const CString& text) {
    const Item* item = FindItem(nRow);
    if (data == nullptr || item == nullptr)
        return FALSE;
    if (m_pDocument != nullptr)
        m_pDocument->SetUpdateFlag(1);
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (item->kind) {
    case Kind::kChoice: {
        const int index = FindChoiceIndex(LoadText(item->list), text);
        if (index < 0)
            return FALSE;
        SetChoiceValue(*data, nRow, static_cast<WORD>(index));
        return TRUE;
    }
    case Kind::kNumber:
        data->SetCommValue4(ReadUnsigned(text));
        return TRUE;
    case Kind::kPlain:
        return TRUE;
    case Kind::kAxis: {
        const int n = AxisCount();
        // The list must be the one chosen for the current axis count, since the same index means
        // different selections in different lists.
        const int k = FindChoiceIndex(LoadText(AxisList(n)), text);
        if (k < 0)
            return FALSE;
        int value = k;
        // Undoes ShownAxisIndex: with one axis, index 1 is stored as 3 and index 2 as 4; with two
        // axes, index 2 is stored as 3 and index 3 as 4. Smaller indexes are stored as they are.
        if (n == 1 && k >= 1)
            value = k + 2;
        else if (n == 2 && k >= 2)
            value = k + 1;
        data->SetAxisSelect(static_cast<UINT>(nRow - kFirstAxisRow), static_cast<WORD>(value));
        // The units of the position rows follow the selection.
        Redraw(GX_INVALIDATE, TRUE);
        return TRUE;
    }
    case Kind::kPosition: {
        DWORD scaled = 0;
        if (!ParseCellValue(nRow, nCol, text, &scaled, SlotUnit(data, nRow), kPositionScale))
            return FALSE;
        const UINT slot = Slot(nRow);
        if (IsPositionA(nRow))
            data->SetAxisPositionA(slot, static_cast<LONG>(scaled));
        else
            data->SetAxisPositionB(slot, static_cast<LONG>(scaled));
        return TRUE;
    }
    }
    return TRUE;
}

CString CRivoCommParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A freshly constructed record serves as the source of defaults, so default texts go through
    // the same formatting as real ones. A position's unit then follows the default axis selection,
    // not the one on the screen.
    CRivoCommonParam defaults;
    return GetItemText(&defaults, nRow, nCol);
}

UINT CRivoCommParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    // Row 1 has text 15119 and row 15 has 15133; 0 stands for a row without an item.
    return FindItem(nRow) != nullptr ? kFirstLabel + static_cast<UINT>(nRow) : 0;
}

CString CRivoCommParamGridWnd::ValueCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetItemText(Data(), nRow, nCol);
}

BOOL CRivoCommParamGridWnd::StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return StoreItemText(Data(), nRow, nCol, text);
}

CGXStyle CRivoCommParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    style.SetHorizontalAlignment(DT_CENTER);
    if (nCol == 0) {
        style.SetMergeCell(6);
        return style;
    }
    const Item* item = FindItem(nRow);
    // The label column and rows without an item keep just the centred alignment.
    if (nCol < 2 || item == nullptr)
        return style;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (item->kind) {
    case Kind::kChoice:
        style.SetControl(kDropDown).SetChoiceList(LoadText(item->list));
        break;
    case Kind::kAxis:
        // The drop-down list depends on the axis count, so it is chosen at each request and not
        // fixed at set-up.
        style.SetControl(kDropDown).SetChoiceList(LoadText(AxisList(AxisCount())));
        break;
    case Kind::kNumber:
    case Kind::kPosition:
        style.SetControl(kNumEdit).SetValueType(1);
        break;
    case Kind::kPlain:
        style.SetInterior(GetSysColor(COLOR_BTNFACE));
        break;
    }
    return style;
}

BOOL CRivoCommParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    const Item* item = FindItem(nRow);
    // StyleLabelCell comes first and, when it returns true, has dealt with the column; value rules
    // must not run on label texts.
    if (StyleLabelCell(style, nCol) || item == nullptr)
        return TRUE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // A cell showing the marker text gets white on red, and the return keeps the blue rule below
    // from overriding it.
    if (text == LoadText(kMarkerText)) {
        style.SetTextColor(kMarkerColor).SetInterior(kMarkerInterior);
        return TRUE;
    }
    bool marked = false;
    switch (item->kind) {
    case Kind::kChoice:
        // A text that is not in the list gives a negative index, which differs from the unmarked
        // one, so it is drawn blue as well.
        marked = FindChoiceIndex(LoadText(item->list), text) != item->unmarked;
        break;
    case Kind::kAxis:
        marked = FindChoiceIndex(LoadText(AxisList(AxisCount())), text) != 0;
        break;
    case Kind::kNumber:
        marked = ReadUnsigned(text) != 0xFFFFFFFF;
        break;
    case Kind::kPosition:
        // _wtoi stops at the first character that is not part of the integer, so the unit behind
        // the number does not disturb the test.
        marked = _wtoi(text.GetString()) != 0;
        break;
    case Kind::kPlain:
        break;
    }
    if (marked)
        style.SetTextColor(kBlue);
    return TRUE;
}

// Returns TRUE for row 4 and rows 10 to 15; elsewhere there is no range and both limits stay
// untouched. *pReject is cleared even then.
BOOL CRivoCommParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL, double* pMin, double* pMax, BOOL* pReject) {
    if (pReject)
        *pReject = FALSE;
    const Item* item = FindItem(nRow);
    if (item == nullptr || pMin == nullptr || pMax == nullptr)
        return FALSE;
    if (item->kind == Kind::kNumber) {
        *pMin = 0.0;
        *pMax = 4294967295.0;
        return TRUE;
    }
    if (item->kind != Kind::kPosition)
        return FALSE;
    CRivoCommonParam* data = Data();
    const DWORD unit = data != nullptr ? SlotUnit(data, nRow) : 0;
    // These are the bit patterns of the signed limits -2147483648 and 2147483647.
    // ScaledRangeToDouble turns them into limits in the row's unit, the last argument selecting
    // the lower or the upper one.
    const DWORD low = 0x80000000u;
    const DWORD high = 0x7FFFFFFFu;
    *pMin = ScaledRangeToDouble(kPositionScale, &low, &high, unit, TRUE);
    *pMax = ScaledRangeToDouble(kPositionScale, &low, &high, unit, FALSE);
    return TRUE;
}

void CRivoCommParamGridWnd::ShowRangeHint(ROWCOL nRow, ROWCOL nCol) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    CString text;
    // Success guarantees that the row has an item, which is why FindItem can be dereferenced
    // below. Without a range the text stays empty and clears the previous hint.
    if (GetCellRange(nRow, nCol, &min, &max, &reject)) {
        CRivoCommonParam* data = Data();
        const DWORD unit =
            FindItem(nRow)->kind == Kind::kPosition && data != nullptr ? SlotUnit(data, nRow) : 0;
        text = FormatRangeText(&min, &max, unit, 1);
    }
    SetStatusBarText(0, text);
}

BOOL CRivoCommParamGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    // Columns 0 and 1 hold the group and the label, so no selection starts there.
    if (nCol < 2)
        return FALSE;
    SetCurrentCell(nRow, nCol, kCellFlags);
    ShowRangeHint(nRow, nCol);
    return TRUE;
}

// Return moves down the shown rows; the hidden row is stepped over.
static ROWCOL RowBelow(ROWCOL row) {
    if (row >= kRowCount)
        return kRowCount;
    // Row 4 leads to 6, and row 15 stays at 15, so Return never leaves the item rows downward.
    return row == kValueRow ? kHiddenRow + 1 : row + 1;
}

BOOL CRivoCommParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    return PreTranslateItemKeys(pMsg, kRowCount);
}

ROWCOL CRivoCommParamGridWnd::RowAfterReturn(ROWCOL nRow) {
    return RowBelow(nRow);
}

void CRivoCommParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    StoreItemText(Data(), nRow, nCol, text);
}

// Covers the position rows alone. Row 4 has a range in GetCellRange but is not reported here.
bool CRivoCommParamGridWnd::IsRangeCheckedRow(ROWCOL nRow) const {
    return nRow >= kFirstPositionRow && nRow <= kRowCount;
}

// Only the view hands the focus back to its grid; the grid then takes up its current cell.
void CRivoCommParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // Looking the class up by name avoids including the view's header. An unregistered name gives
    // null, which the test below treats like a foreign window.
    const CRuntimeClass* viewClass = CRuntimeClass::FromName("CRivoCommParamView");
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr || !m_bInitDone || viewClass == nullptr ||
        !pOldWnd->IsKindOf(viewClass))
        return;
    CGridWndHandler::OnSetFocus(pOldWnd);
    ROWCOL r = 0, c = 0;
    // Being of the view class is enough for the base handling, but the current cell is restored
    // just for the view that owns this grid.
    if (pOldWnd == m_pOwnerWnd && GetCurrentCell(r, c)) {
        SetCurrentCell(r, c, kCellFlags);
        ShowRangeHint(r, c);
    }
}

void CRivoCommParamGridWnd::OnInitialUpdate() {
    CGridWndHandler::OnInitialUpdate();
}

BOOL CRivoCommParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Item* item = FindItem(nRow);
    return item != nullptr && item->kind == Kind::kNumber;
}
