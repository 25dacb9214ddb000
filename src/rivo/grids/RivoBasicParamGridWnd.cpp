/*
 * Shows and edits the basic parameters of a module as a grid with one row per item and one column
 * per axis, where column 2 is axis 0. The table kRows drives it: each entry holds the accessors of
 * one item, how its text is built and parsed, the value its marking compares with and what a store
 * sets off. Reading runs from the column to the axis record, then through GetItemText; an accepted
 * text takes the same way back through StoreItemText, which then notifies the document and
 * redraws. GetCellRange works out the limits of number rows, partly from other rows of the same
 * axis, and MarkValidity colours speeds by them. Unit-dependent rows share a unit code per column,
 * refreshed whenever row 1 is read or stored, so row 1 has to be handled before they can show the
 * right unit.
 */
#include "rivo/grids/RivoBasicParamGridWnd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StoredUnits.h"
#include "foundation/StringTokenizer.h"
#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "mfc/TChar.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/dialogs/RivoParamDetailDlg.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kFontText = 13122;
constexpr UINT kAxisHeaderText = 15190;
// Label ids follow the row number directly: row 1 uses 15033 and row 52 uses 15084, so inserting a
// row means shifting the label texts as well.
constexpr UINT kLabelBase = 15032;
constexpr UINT kCellMenu = 6000;
constexpr UINT kLabelMenu = 6008;
constexpr int kFastModuleType = 7;
constexpr LONG kPulseRate = 200000;
constexpr LONG kFastPulseRate = 1000000;
// Both caps are display values, not stored ones; TopSpeed applies them after the conversion to
// display units.
constexpr double kMmSpeedCap = 20000000.0;
constexpr double kOtherSpeedCap = 2000000.0;
constexpr ROWCOL kCommonRowA = 46;
constexpr ROWCOL kCommonRowB = 52;
constexpr ROWCOL kEndKeyRow = 50;
// Rows left out of the simple row set. They include 9 to 11 and 19 to 28, which is why IsPageEnd
// moves two group ends up to rows 8 and 18 in that set.
constexpr ROWCOL kSimpleHidden[] = {9, 10, 11, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 32, 35, 37};

// Input rows whose column-1 check box sets the value for every axis.
bool IsAllAxisInputRow(ROWCOL row) {
    // Row 46 is left out of the block because it is a common row: its value goes to all axes
    // without asking for a check box.
    return (row >= 42 && row <= 45) || (row >= 47 && row <= 51);
}

bool IsCommonRow(ROWCOL row) {
    return row == kCommonRowA || row == kCommonRowB;
}

// These are exactly the Scaled rows of scale class 1 in kRows. A speed row added there has to be
// added here too, or it gets the plain reference colour instead of the validity check.
bool IsValidityRow(ROWCOL row) {
    return row == 6 || row == 7 || row == 33 || row == 34 || row == 38 || row == 39 || row == 41;
}

using Getter = int (*)(const CRivoAxisBasicParam&, int row);
using Setter = void (*)(CRivoAxisBasicParam&, int row, int value);

// Choice stores the index of the entry in the row's list, Integer the number at the start of the
// text, and Scaled a number converted through the column's unit and the row's scale class.
enum class Kind { Choice, Integer, Scaled };
// Bit flags, so a row can ask for several follow-ups at once: row 1 combines kUnit and kRedraw.
// StoreItemText tells the document first and redraws afterwards.
enum After : unsigned {
    kNone = 0,
    kRedraw = 1,
    kUnit = 2,
    kLimit = 4,
    kRow27 = 8,
    kAllAxes = 16,
    kCommon = 32
};

} // namespace

// One row of the grid: the item's accessors, how its text is built and parsed, the value the
// reference marking compares with (an index for a choice) and what follows a store.
struct CRivoBasicParamGridWnd::Row {
    // Both accessors receive the grid row, so one pair can serve a run of neighbouring rows, as
    // for rows 8 to 11 and 42 to 52.
    Getter get;
    Setter set;
    Kind kind;
    UINT list;          // choice list of a choice row
    const char* format; // text of an integer row
    // Used as an index choice as well: 1 takes the speed unit texts and any other value of a
    // Scaled row the position unit texts.
    int scale;          // scale class of a scaled row: 1 speed, 2 position
    bool isSigned;
    // False only for row 27, whose shown entry depends on row 28 and so is not compared with a
    // reference.
    bool hasRef;
    int ref;
    unsigned after;
};

namespace {

using P = CRivoAxisBasicParam;
using Row = CRivoBasicParamGridWnd::Row;

// Expands to two initialisers, getter then setter, to match the first two members of Row. The
// lambdas capture nothing, which lets them convert to plain function pointers. The setter casts
// the int back to the type the getter returns.
#define RIVO_FIELD(name)                                                                                     \
    [](const P& a, int) -> int { return static_cast<int>(a.Get##name()); },                                  \
        [](P& a, int, int v) { a.Set##name(static_cast<decltype(a.Get##name())>(v)); }
// Turns the row into an index from 0: row 8 reads entry 0 and row 11 entry 3. The range given for
// these rows ends at 65535, the most the WORD in the setter can hold.
#define RIVO_ACC_DEC                                                                                         \
    [](const P& a, int r) -> int { return a.GetAccDecTime(r - 8); },                                         \
        [](P& a, int r, int v) { a.SetAccDecTime(r - 8, static_cast<WORD>(v)); }
// Hands the grid row itself to the record as the item number, so rows 42 to 52 cannot be
// renumbered without changing what the record is asked for.
#define RIVO_INPUT                                                                                           \
    [](const P& a, int r) -> int { return static_cast<int>(a.GetInputSelect(r)); },                          \
        [](P& a, int r, int v) { a.SetInputSelect(r, static_cast<DWORD>(v)); }

constexpr int kIntMax = 2147483647;
// Written as a subtraction because 2147483648 does not fit an int, so its negation would not be an
// int constant.
constexpr int kIntMin = -2147483647 - 1;

// clang-format off
const Row kRows[CRivoBasicParamGridWnd::kRowCount] = {
    /*  1 */ {RIVO_FIELD(Unit), Kind::Choice, 15095, nullptr, 0, false, true, 0, kUnit | kRedraw},
    /*  2 */ {RIVO_FIELD(PulsePerRev), Kind::Integer, 0, "%d pls", 0, false, true, 20000, kRedraw},
    /*  3 */ {RIVO_FIELD(LengthPerRev), Kind::Scaled, 0, nullptr, 2, false, true, 20000, kRedraw},
    /*  4 */ {RIVO_FIELD(UnitMulti), Kind::Choice, 15096, nullptr, 0, false, true, 0, kRedraw},
    /*  5 */ {RIVO_FIELD(BasicSelect5), Kind::Choice, 15097, nullptr, 0, false, true, 0, kRedraw},
    /*  6 */ {RIVO_FIELD(BiasSpeed), Kind::Scaled, 0, nullptr, 1, false, true, 1, kRedraw},
    /*  7 */ {RIVO_FIELD(SpeedLimit), Kind::Scaled, 0, nullptr, 1, false, true, 100000, kLimit | kRedraw},
    /*  8 */ {RIVO_ACC_DEC, Kind::Integer, 0, "%u ms", 0, false, true, 500, kNone},
    /*  9 */ {RIVO_ACC_DEC, Kind::Integer, 0, "%u ms", 0, false, true, 1000, kNone},
    /* 10 */ {RIVO_ACC_DEC, Kind::Integer, 0, "%u ms", 0, false, true, 1500, kNone},
    /* 11 */ {RIVO_ACC_DEC, Kind::Integer, 0, "%u ms", 0, false, true, 2000, kNone},
    /* 12 */ {RIVO_FIELD(UpperLimit), Kind::Scaled, 0, nullptr, 2, true, true, kIntMax, kNone},
    /* 13 */ {RIVO_FIELD(LowerLimit), Kind::Scaled, 0, nullptr, 2, true, true, kIntMin, kNone},
    /* 14 */ {RIVO_FIELD(ExtPosition14), Kind::Scaled, 0, nullptr, 2, false, true, 0, kNone},
    /* 15 */ {RIVO_FIELD(ExtTime15), Kind::Integer, 0, "%d ms", 0, false, true, 1000, kNone},
    /* 16 */ {RIVO_FIELD(ExtSelect16), Kind::Choice, 15098, nullptr, 0, false, true, 0, kNone},
    /* 17 */ {RIVO_FIELD(ExtSelect17), Kind::Choice, 15099, nullptr, 0, false, true, 0, kNone},
    /* 18 */ {RIVO_FIELD(ExtSelect18), Kind::Choice, 15100, nullptr, 0, false, true, 0, kNone},
    /* 19 */ {RIVO_FIELD(ExtSelect19), Kind::Choice, 15101, nullptr, 0, false, true, 0, kNone},
    /* 20 */ {RIVO_FIELD(ExtSelect20), Kind::Choice, 15101, nullptr, 0, false, true, 0, kNone},
    /* 21 */ {RIVO_FIELD(ExtSelect21), Kind::Choice, 15101, nullptr, 0, false, true, 0, kNone},
    /* 22 */ {RIVO_FIELD(ExtSelect22), Kind::Choice, 15101, nullptr, 0, false, true, 0, kNone},
    /* 23 */ {RIVO_FIELD(ExtSelect23), Kind::Choice, 15102, nullptr, 0, false, true, 0, kNone},
    /* 24 */ {RIVO_FIELD(ExtSelect24), Kind::Choice, 15103, nullptr, 0, false, true, 0, kNone},
    /* 25 */ {RIVO_FIELD(ExtSelect25), Kind::Choice, 15104, nullptr, 0, false, true, 0, kNone},
    /* 26 */ {RIVO_FIELD(ExtPercent26), Kind::Integer, 0, "%d %%", 0, false, true, 50, kNone},
    /* 27 */ {RIVO_FIELD(ExtSelect27), Kind::Choice, 15113, nullptr, 0, false, false, 0, kNone},
    /* 28 */ {RIVO_FIELD(ExtSelect28), Kind::Choice, 15105, nullptr, 0, false, true, 0, kRow27},
    /* 29 */ {RIVO_FIELD(OriginSelect29), Kind::Choice, 15106, nullptr, 0, false, true, 0, kNone},
    /* 30 */ {RIVO_FIELD(OriginSelect30), Kind::Choice, 15118, nullptr, 0, false, true, 1, kNone},
    /* 31 */ {RIVO_FIELD(OriginPosition31), Kind::Scaled, 0, nullptr, 2, true, true, 0, kNone},
    /* 32 */ {RIVO_FIELD(OriginPosition32), Kind::Scaled, 0, nullptr, 2, true, true, 0, kNone},
    /* 33 */ {RIVO_FIELD(HighSpeed33), Kind::Scaled, 0, nullptr, 1, false, true, 5000, kRedraw},
    /* 34 */ {RIVO_FIELD(LowSpeed34), Kind::Scaled, 0, nullptr, 1, false, true, 500, kRedraw},
    /* 35 */ {RIVO_FIELD(OriginTime35), Kind::Integer, 0, "%d ms", 0, false, true, 0, kNone},
    /* 36 */ {RIVO_FIELD(OriginTime36), Kind::Integer, 0, "%d ms", 0, false, true, 1000, kNone},
    /* 37 */ {RIVO_FIELD(OriginTime37), Kind::Integer, 0, "%d ms", 0, false, true, 0, kNone},
    /* 38 */ {RIVO_FIELD(HighSpeed38), Kind::Scaled, 0, nullptr, 1, false, true, 5000, kRedraw},
    /* 39 */ {RIVO_FIELD(LowSpeed39), Kind::Scaled, 0, nullptr, 1, false, true, 1000, kRedraw},
    /* 40 */ {RIVO_FIELD(OriginTime40), Kind::Integer, 0, "%d ms", 0, false, true, 1000, kNone},
    /* 41 */ {RIVO_FIELD(Speed41), Kind::Scaled, 0, nullptr, 1, false, true, 100, kRedraw},
    /* 42 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 43 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 44 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 45 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 46 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kCommon},
    /* 47 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 48 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 49 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 50 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 51 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kAllAxes},
    /* 52 */ {RIVO_INPUT, Kind::Choice, 15107, nullptr, 0, false, true, 0, kCommon},
};
// clang-format on

#undef RIVO_FIELD
#undef RIVO_ACC_DEC
#undef RIVO_INPUT

} // namespace

namespace {

// The values are matched by position, so their order must stay that of the Behaviour members; the
// names in the comments are not checked by the compiler.
const CAxisColumnGridWnd::Behaviour kBehaviour = {
    /* returnStopRow */ CRivoBasicParamGridWnd::kRowCount,
    /* returnMovesInLabelColumns */ false,
    /* spaceActsAsReturn */ true,
    /* lastRowWithoutCellMenu */ 1,
    kCellMenu,
    kLabelMenu,
    "CRivoBasicParamView",
    /* focusNeedsInitDone */ true,
    /* clearIncludedControlsOnly */ false,
};

} // namespace

// Names CGXGridWnd as the runtime base class, so IsKindOf steps from this class straight to it and
// does not see the classes in between.
IMPLEMENT_DYNCREATE(CRivoBasicParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CRivoBasicParamGridWnd, CGridWndHandler)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CRivoBasicParamGridWnd::CRivoBasicParamGridWnd()
    : CAxisColumnGridWnd(kBehaviour), m_pAllAxisItems(new DWORD[kAllAxisItemCount]()) {}

// Releases the flags allocated in the constructor, where the empty parentheses set them all to
// zero. The array has 53 entries so that rows 0 to 52 index it without an offset.
CRivoBasicParamGridWnd::~CRivoBasicParamGridWnd() {
    delete[] m_pAllAxisItems;
}

// ---------------------------------------------------------------- set-up

void CRivoBasicParamGridWnd::SetOwner(CWnd* pOwner, int moduleType) {
    m_pOwnerWnd = pOwner;
    // Set before the owner is examined, so a view, a missing owner or a dialog other than the
    // detail dialog ends up with three columns.
    m_nAxisCount = 3;
    if (pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CDialog))) {
        m_nHostMode = 1;
        m_nModuleType = moduleType;
        // The count is held between 1 and 32 because m_dwUnitCache has one entry per axis column
        // and the layout needs at least one axis.
        if (const auto* dialog = dynamic_cast<const CRivoParamDetailDlg*>(pOwner))
            m_nAxisCount = std::clamp(dialog->GetAxisCount(), 1, kMaxColumns);
    } else if (pOwner != nullptr && pOwner->IsKindOf(RUNTIME_CLASS(CView))) {
        m_nHostMode = 0;
    }
}

void CRivoBasicParamGridWnd::SetParamData(CRivoMultiAxisBasicParam* pData, CRivoBasicParamDoc* pDoc) {
    // A null argument leaves the earlier binding in place, so this method cannot be used to detach
    // the grid from its data.
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

int CRivoBasicParamGridWnd::TotalAxes() const {
    // Asked anew at each call, so the count follows the document. It can differ from m_nAxisCount,
    // which fixes how many columns InitializeGrid lays out.
    return m_pDocument ? m_pDocument->GetTotalAxisNum() : m_nAxisCount;
}

int CRivoBasicParamGridWnd::ModuleType() const {
    return m_pDocument ? m_pDocument->GetModuleType() : m_nModuleType;
}

BOOL CRivoBasicParamGridWnd::IsBeyondAxes(ROWCOL nCol) const {
    // With three axes column 4 is the last one in use: 3 < 3 is false there, while column 5 gives
    // 3 < 4. Widening both sides avoids comparing a signed count with an unsigned column. Columns
    // 0 and 1 are never beyond the axes.
    return nCol >= 2 && static_cast<long long>(TotalAxes()) < static_cast<long long>(nCol) - 1;
}

// The document's working copy at each use, so that released data leave every cell empty; only
// a grid without document keeps the axis list it was given.
CRivoAxisBasicParam* CRivoBasicParamGridWnd::AxisOfColumn(ROWCOL nCol) const {
    CRivoMultiAxisBasicParam* data = m_pDocument ? m_pDocument->GetAxisParameterData() : m_pData;
    // Null is the normal answer for a column without an axis; callers take it as an empty cell
    // that cannot be stored into.
    if (data == nullptr || nCol < 2 || IsBeyondAxes(nCol))
        return nullptr;
    return data->GetAxis(static_cast<int>(nCol - 2));
}

// Returns a reference on purpose: row 1 writes the column's unit through it, and the other rows
// then read it. An entry starts at 0, which is pulse.
DWORD& CRivoBasicParamGridWnd::UnitOfColumn(ROWCOL nCol) {
    // Columns without an entry of their own format with pulse and keep nothing.
    static thread_local DWORD scratch;
    // Cleared at each call, so a unit written through the reference for one such column cannot
    // leak into the next lookup.
    scratch = 0;
    // The lower bound is tested first so that nCol - 2 is never formed for columns 0 and 1, where
    // it would not be a valid index.
    if (nCol < 2 || nCol - 2 >= static_cast<ROWCOL>(kMaxColumns))
        return scratch;
    return m_dwUnitCache[nCol - 2];
}

// The position in kRows is the row number minus one, so the table must stay in row order without
// gaps. Null covers the header row and anything above 52, and callers test for it.
const CRivoBasicParamGridWnd::Row* CRivoBasicParamGridWnd::FindRow(ROWCOL nRow) {
    if (nRow < 1 || nRow > kRowCount)
        return nullptr;
    return &kRows[nRow - 1];
}

// Relies on SetOwner and SetParamData having run, since the column count and the covered cells are
// taken from what they set. A window that cannot be created ends the set-up at once.
BOOL CRivoBasicParamGridWnd::InitializeGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kControlId))
        return FALSE;

    InitializeBasicGrid(0x4A);
    CGXGridParam* param = GetParam();

    m_nRowCount = kRowCount;

    // Column 0 is the header and column 1 holds the labels, so three axes end at column 4.
    const ROWCOL lastCol = static_cast<ROWCOL>(m_nAxisCount + 1);
    LayOutAxisColumns(m_nRowCount, lastCol, bPrint);
    if (m_pDocument) {
        // Limits the covered range to columns that exist and have an axis. Five axes in a grid of
        // three columns give min(6, 4) = 4; a single axis gives 2, and then there is nothing to
        // join.
        const ROWCOL last =
            std::min(static_cast<ROWCOL>(std::max(m_pDocument->GetTotalAxisNum(), 1) + 1), lastCol);
        if (last > 2) {
            SetCoveredCellsRowCol(kCommonRowA, 2, kCommonRowA, last);
            SetCoveredCellsRowCol(kCommonRowB, 2, kCommonRowB, last);
        }
    }
    ApplyStandardFont(kFontText);
    RegisterCellControls(bPrint);
    param->EnableUndo(TRUE);

    if (m_pDocument)
        SelectActiveAxis(m_pDocument->GetActiveAxisNum());
    return TRUE;
}

void CRivoBasicParamGridWnd::OnInitialUpdate() {
    // Calls the CGXGridWnd version by name, so an override in a class between the two would not
    // run from here.
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- row sets and header

void CRivoBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    // Set before the redraw because IsPageEnd reads it to find the last visible row of a group.
    m_bShowAll = bShowAll;
    for (ROWCOL r : kSimpleHidden)
        HideRows(r, r, !bShowAll);
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
}

void CRivoBasicParamGridWnd::ShowParamSection(int axisNo, ROWCOL firstRow, ROWCOL lastRow) {
    ShowOneAxis(axisNo, m_nAxisCount, kRowCount, firstRow, lastRow, nullptr);
}

void CRivoBasicParamGridWnd::SelectParamCell(ROWCOL row, ROWCOL col) {
    SelectCellShowingRange(row, col);
}

// Must agree with the scale column of kRows: kind 1 lists the position rows and kind 0 the speed
// rows. A new Scaled row without a case here would get its range text without decimals.
int CRivoBasicParamGridWnd::GetRangeFormatKind(ROWCOL row) const {
    switch (row) {
    case 3:
    case 12:
    case 13:
    case 14:
    case 31:
    case 32:
        return 1;
    case 6:
    case 7:
    case 33:
    case 34:
    case 38:
    case 39:
    case 41:
        return 0;
    default:
        return 2;
    }
}

int CRivoBasicParamGridWnd::GetAllAxisItem(ROWCOL row) const {
    // A row above 52 reads as 0, the same as a flag that was never set.
    return row < kAllAxisItemCount ? static_cast<int>(m_pAllAxisItems[row]) : 0;
}

BOOL CRivoBasicParamGridWnd::SetAllAxisItem(ROWCOL row, int flag) {
    // Writes outside the array are dropped, yet the method still returns TRUE, so the result does
    // not tell whether a flag was kept.
    if (row < kAllAxisItemCount)
        m_pAllAxisItems[row] = static_cast<DWORD>(flag);
    return TRUE;
}

int CRivoBasicParamGridWnd::AllAxisFlag(ROWCOL nRow) const {
    // Chooses between document and own array by the same test as StoreAllAxisFlag, so a flag is
    // read from where it was written.
    return m_pDocument ? m_pDocument->GetAllAxisSet(static_cast<UINT>(nRow)) : GetAllAxisItem(nRow);
}

UINT CRivoBasicParamGridWnd::LabelTextId(ROWCOL nRow) const {
    if (nRow < 1 || nRow > kRowCount)
        return 0;
    return static_cast<UINT>(kLabelBase + nRow);
}

BOOL CRivoBasicParamGridWnd::IsPageEnd(ROWCOL nRow) const {
    // Last rows of the four groups in the detailed set. Rows 41 and 52 are visible in both sets,
    // while 11 and 28 are hidden in the simple one, where 8 and 18 take their part.
    if (nRow == 11 || nRow == 28 || nRow == 41 || nRow == 52)
        return TRUE;
    return !m_bShowAll && (nRow == 8 || nRow == 18);
}

CString CRivoBasicParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (nCol == 0)
        return CString();
    if (nCol == 1)
        return LabelHeaderText(m_pDocument != nullptr, m_pDocument && m_pDocument->GetParamView());
    // One text resource holds the axis names separated by line breaks; column 2 takes entry 0.
    const CStringTokenizer names(LoadText(kAxisHeaderText), "\n", "");
    return names.GetAt(static_cast<int>(nCol - 2));
}

// ---------------------------------------------------------------- texts and stores

CString CRivoBasicParamGridWnd::GetItemText(CRivoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol) {
    const Row* row = FindRow(nRow);
    if (pAxis == nullptr || row == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // Held by reference, so that the assignment for row 1 below updates the column's unit rather
    // than a local copy.
    DWORD& unit = UnitOfColumn(nCol);
    int v = row->get(*pAxis, static_cast<int>(nRow));
    switch (row->kind) {
    case Kind::Choice: {
        if (nRow == 1)
            unit = static_cast<DWORD>(v);
        // While item 28 is 0, row 27 shows its first entry whatever is stored. The record is not
        // touched, so the stored choice shows again once item 28 changes.
        if (nRow == 27 && pAxis->GetExtSelect28() == 0)
            v = 0;
        const CStringTokenizer entries(LoadText(row->list), "\n", "");
        // An index outside the list, for instance from a record holding an unexpected value, gives
        // an empty cell instead of reading past the entries.
        return v >= 0 && v < entries.GetCount() ? entries.GetAt(v) : CString();
    }
    case Kind::Integer:
        return FormatRowText(row->format, v);
    case Kind::Scaled: {
        static const char* const kSpeedUnits[] = {"pls/s", "mm/m", "inch/m", "deg/m"};
        static const char* const kPositionUnits[] = {"pls", "um", "inch", "deg"};
        // The signed path serves rows 12, 13, 31 and 32, which can hold negative positions; the
        // others are treated as unsigned over the full 32 bits.
        const CString number = row->isSigned ? FormatSignedValue(v, row->scale, unit)
                                             : FormatUnsignedValue(static_cast<DWORD>(v), row->scale, unit);
        // The unit code is checked before it indexes the four texts. Code 1 gives "mm/m" for a
        // speed and "um" for a position; a code of 4 or more shows the number without a unit name.
        const char* unitText = unit < 4 ? (row->scale == 1 ? kSpeedUnits : kPositionUnits)[unit] : "";
        return number + " " + unitText;
    }
    }
    return CString();
}

BOOL CRivoBasicParamGridWnd::StoreItemText(CRivoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol,
                                           const CString& text) {
    const Row* row = FindRow(nRow);
    if (pAxis == nullptr || row == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    DWORD& unit = UnitOfColumn(nCol);
    const int rowNumber = static_cast<int>(nRow);
    int stored = 0;
    switch (row->kind) {
    case Kind::Choice:
        // An entry that is not in the list gives a negative index, and the method leaves before
        // the record is changed or a follow-up runs.
        stored = FindChoiceIndex(LoadText(row->list), text);
        if (stored < 0)
            return FALSE;
        row->set(*pAxis, rowNumber, stored);
        // Has to happen before the redraw further down, because the other rows of the column are
        // formatted with this unit.
        if (nRow == 1)
            unit = static_cast<DWORD>(stored);
        break;
    case Kind::Integer:
        // Conversion stops at the first character that is not a digit, so a text with its unit,
        // such as "500 ms", yields 500.
        stored = _wtoi(text.GetString());
        row->set(*pAxis, rowNumber, stored);
        break;
    case Kind::Scaled: {
        DWORD v = 0;
        // Reverses the formatting in GetItemText, so it must use the same unit and scale class;
        // otherwise a text stored unchanged would alter the value.
        ParseCellValue(nRow, nCol, text, &v, unit, row->scale);
        row->set(*pAxis, rowNumber, static_cast<int>(v));
        break;
    }
    }

    if ((row->after & kUnit) && m_pDocument)
        m_pDocument->AxisUnitChanged();
    if ((row->after & kLimit) && m_pDocument)
        m_pDocument->ParameterChanged(static_cast<UINT>(nCol - 2));
    // The whole grid is redrawn because these items feed other cells: the unit changes how numbers
    // are shown, and speeds shift the ranges and colours of other speed rows.
    if (row->after & kRedraw)
        Redraw(GX_UPDATENOW, TRUE);
    // Only the cell of row 27 in this column depends on row 28, so a single cell is enough.
    if (row->after & kRow27)
        RedrawRowCol(27, nCol, GX_UPDATENOW, TRUE);
    if (row->after & (kAllAxes | kCommon)) {
        // Common rows are always spread over the axes; rows 42 to 45 and 47 to 51 only while their
        // check box flag is 1. These are all choice rows, so stored holds the list index.
        if ((row->after & kCommon) || AllAxisFlag(nRow) == 1) {
            CRivoMultiAxisBasicParam* data = m_pDocument ? m_pDocument->GetAxisParameterData() : m_pData;
            // Rows 46 and 52 belong to the whole module, which has three axes without document.
            const int total = (row->after & kCommon) && m_pDocument == nullptr ? 3 : TotalAxes();
            // Missing data ends the loop before the first pass, and an axis without a record is
            // skipped. The edited axis is simply written a second time with the same value.
            for (int axis = 0; data != nullptr && axis < total; ++axis)
                if (CRivoAxisBasicParam* record = data->GetAxis(axis))
                    record->SetInputSelect(rowNumber, static_cast<DWORD>(stored));
            if (row->after & kAllAxes)
                RedrawRowCol(CGXRange(nRow, 2, nRow, static_cast<ROWCOL>(total + 1)), GX_UPDATENOW, TRUE);
        }
    }
    return TRUE;
}

CString CRivoBasicParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A fresh record supplies the default values. Rows other than 1 are still formatted in the
    // unit the column uses now, not in the unit of this record.
    CRivoAxisBasicParam defaults;
    return GetItemText(&defaults, nRow, nCol);
}

CString CRivoBasicParamGridWnd::GetAxisCellText(ROWCOL nRow, ROWCOL nCol) {
    // A column without an axis passes null on, which GetItemText turns into an empty text.
    return GetItemText(AxisOfColumn(nCol), nRow, nCol);
}

BOOL CRivoBasicParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1 || nCol < 2)
        return FALSE;
    CRivoAxisBasicParam* axis = AxisOfColumn(nCol);
    // Without a record nothing changes, so the document is not marked either.
    if (axis == nullptr)
        return FALSE;
    if (m_pDocument)
        m_pDocument->SetUpdateFlag(1, 1);
    return StoreItemText(axis, nRow, nCol, text);
}

// ---------------------------------------------------------------- styles

BOOL CRivoBasicParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    // Header and label cells are settled by the shared code and need nothing from the axis
    // records.
    if (ModifyFixedCellStyle(style, nRow, nCol))
        return TRUE;
    const CRivoAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return FALSE;
    style.SetHorizontalAlignment(DT_RIGHT);
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return TRUE;
    // The speed rows mark their reference with the validity colours.
    if (row->hasRef && !IsValidityRow(nRow)) {
        // Parses the shown text back to its stored form, since the references in kRows are stored
        // values: a list index, a plain integer or a scaled integer. Comparing display numbers
        // would give different results for different units.
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        int v = 0;
        if (row->kind == Kind::Choice) {
            v = FindChoiceIndex(LoadText(row->list), text);
        } else if (row->kind == Kind::Integer) {
            v = _wtoi(text.GetString());
        } else {
            const double d = _wtof(text.GetString());
            DWORD scaled = 0;
            DoubleToScaled(&d, &scaled, row->scale, UnitOfColumn(nCol));
            v = static_cast<int>(scaled);
        }
        // Blue marks a value that differs from the reference. A text not found in the choice list
        // has a negative index and therefore counts as different.
        if (v != row->ref)
            style.SetTextColor(kBlue);
    }
    // With unit 0 the speed ranges do not use this length, so the cell is locked. The other branch
    // sets both properties back explicitly, to undo a lock the style may carry.
    if (nRow == 3) {
        if (axis->GetUnit() == 0)
            style.SetInterior(LockedInterior()).SetReadOnly(TRUE).SetEnabled(FALSE);
        else
            style.SetReadOnly(FALSE).SetEnabled(TRUE);
    } else if (nRow == 27) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // Looks at what row 28 shows rather than at the record, so row 27 is greyed according to
        // the visible choice.
        const CString row28 = GetValueRowCol(28, nCol);
        // Index 27 is row 28, since the table starts at row 1. Its first entry disables row 27,
        // matching the substitution in GetItemText.
        if (FindChoiceIndex(LoadText(kRows[27].list), row28) == 0)
            style.SetEnabled(FALSE).SetInterior(LockedInterior());
        else
            style.SetEnabled(TRUE).SetInterior(kWhite);
    } else if (IsCommonRow(nRow)) {
        // With several axes the value stands for all of them, so it is centred; a single axis
        // keeps the right alignment of the other cells.
        style.SetHorizontalAlignment(TotalAxes() > 1 ? DT_CENTER : DT_RIGHT);
    } else if (IsValidityRow(nRow)) {
        MarkValidity(style, text, *row, nRow, nCol);
    }
    return TRUE;
}

void CRivoBasicParamGridWnd::MarkValidity(CGXStyle& style, const CString& text, const Row& row, ROWCOL nRow,
                                          ROWCOL nCol) {
    const CRivoAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return;
    const DWORD unit = UnitOfColumn(nCol);
    const double d = _wtof(text.GetString());
    DWORD uv = 0;
    // Brings the text to stored units with speed scaling, so the checks below compare whole
    // numbers and not rounded display values.
    DoubleToScaled(&d, &uv, 1, unit);

    bool invalid = false;
    // Low speeds are checked against the record itself: at least the bias speed and at most both
    // the high speed above them and the speed limit. With bias 1, high 5000 and limit 100000, a
    // value of 6000 is invalid although it is under the limit.
    if (nRow == 34 || nRow == 39) {
        const DWORD high = nRow == 34 ? axis->GetHighSpeed33() : axis->GetHighSpeed38();
        invalid = !(axis->GetBiasSpeed() <= uv && uv <= high && uv <= axis->GetSpeedLimit());
    } else {
        double min = 0.0, max = 0.0;
        BOOL reject = FALSE;
        // The limits come back in display units and are converted with the same scaling as the
        // text, so a value exactly on a limit is not rejected for a rounding difference in one of
        // them.
        GetCellRange(nRow, nCol, &min, &max, &reject);
        DWORD umin = 0, umax = 0;
        DoubleToScaled(&min, &umin, 1, unit);
        DoubleToScaled(&max, &umax, 1, unit);
        const int v = static_cast<int>(uv), vmin = static_cast<int>(umin), vmax = static_cast<int>(umax);
        // Rows 6 and 7 are tested against the maximum only; rows 33, 38 and 41 against both ends.
        invalid = v > vmax || (nRow != 6 && nRow != 7 && v < vmin);
    }

    CAxisColumnGridWnd::MarkValidity(style, invalid, static_cast<int>(uv) != row.ref, nRow, nCol);
}

// ---------------------------------------------------------------- ranges

double CRivoBasicParamGridWnd::SpeedLimitL() const {
    // Pulses per second: 1000000 from module type 7 upwards, otherwise 200000. It is both the top
    // speed in pulse units and the rate TopSpeed starts from.
    return ModuleType() >= kFastModuleType ? kFastPulseRate : kPulseRate;
}

double CRivoBasicParamGridWnd::Class1Display(LONG stored, ROWCOL nCol, BOOL bMin) {
    const DWORD v = static_cast<DWORD>(stored);
    // Passes the same value as both ends of a range, and bMin selects which end is converted, so a
    // single stored speed can serve as a lower or an upper limit.
    return ScaledRangeToDouble(1, &v, &v, UnitOfColumn(nCol), bMin);
}

// The highest speed the axis's mechanics allow at the module's top pulse rate, in display
// units; without pulses per revolution, or for a product beyond the stored range, the unit's
// display cap.
double CRivoBasicParamGridWnd::TopSpeed(const CRivoAxisBasicParam& axis, ROWCOL nCol) {
    const DWORD unit = UnitOfColumn(nCol);
    const double cap = unit == 1 ? kMmSpeedCap : kOtherSpeedCap;
    // Leaves early because the formula below divides by this number.
    if (axis.GetPulsePerRev() == 0)
        return cap;
    const float p = storedunits::PowerOfTen(axis.GetUnitMulti());
    // Length 20000, a factor of 1, 200000 pulses per second and 20000 pulses per revolution give
    // 12000000, and the division by 100 makes a stored speed of 120000. The 60 turns seconds into
    // minutes, in line with the per-minute speed units.
    const float t = 60.0f * static_cast<float>(axis.GetLengthPerRev()) * p *
                    static_cast<float>(SpeedLimitL()) / static_cast<float>(axis.GetPulsePerRev());
    const LONG stored = storedunits::TruncToI32(static_cast<double>(t) / 100.0);
    // INT32_MAX is taken as the sign of a product too large to store, so the cap replaces it
    // instead of a misleading limit.
    if (!std::isfinite(t) || stored == INT32_MAX)
        return cap;
    return std::min(Class1Display(stored, nCol, FALSE), cap);
}

double CRivoBasicParamGridWnd::RowTextNumber(ROWCOL nRow, ROWCOL nCol) {
    // Reads the neighbouring cell as shown, so the number is already in display units; conversion
    // stops at the unit text, and an empty cell counts as 0.
    return _wtof(GetValueRowCol(nRow, nCol).GetString());
}

BOOL CRivoBasicParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax,
                                          BOOL* pReject) {
    // Cleared at the start and not set again in this method, so a caller never sees a request to
    // reject from this grid.
    if (pReject)
        *pReject = 0;
    if (pMin == nullptr || pMax == nullptr)
        return FALSE;
    *pMin = *pMax = 0.0;
    const CRivoAxisBasicParam* record = nCol >= 2 ? AxisOfColumn(nCol) : nullptr;
    if (record == nullptr)
        return FALSE;
    const CRivoAxisBasicParam& a = *record;
    const DWORD unit = UnitOfColumn(nCol);
    auto position = [&](int stored, BOOL lower) {
        const DWORD v = static_cast<DWORD>(stored);
        return ScaledRangeToDouble(2, &v, &v, unit, lower);
    };
    // low and high differ only in which end of a range the conversion is told to produce, so lower
    // bounds must use low and upper bounds high.
    auto low = [&](DWORD stored) { return Class1Display(static_cast<LONG>(stored), nCol, TRUE); };
    auto high = [&](DWORD stored) { return Class1Display(static_cast<LONG>(stored), nCol, FALSE); };
    const bool pulse = a.GetUnit() == 0;
    const double L = SpeedLimitL();
    double lo = 0.0, hi = 0.0;
    switch (nRow) {
    case 2:
        lo = 1;
        hi = 65535;
        break;
    case 3:
        lo = position(1, TRUE);
        hi = position(65535, FALSE);
        break;
    case 6:
        lo = low(1);
        hi = pulse ? L : TopSpeed(a, nCol);
        // The bias speed may not exceed the axis's own speed limit, even where the module could
        // run faster.
        hi = std::min(hi, high(a.GetSpeedLimit()));
        break;
    case 7:
        lo = low(1);
        hi = pulse ? L : TopSpeed(a, nCol);
        // Keeps the range from turning round when the highest possible speed is below the smallest
        // storable one.
        lo = std::min(lo, hi);
        break;
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
    case 35:
    case 36:
    case 40:
        lo = 0;
        hi = 65535;
        break;
    case 12:
        // Rows 12 and 13 bound each other through their shown texts: the upper limit cannot go
        // below row 13, nor the lower limit above row 12.
        lo = RowTextNumber(13, nCol);
        hi = position(kIntMax, FALSE);
        break;
    case 13:
        lo = position(kIntMin, TRUE);
        hi = RowTextNumber(12, nCol);
        break;
    case 14:
        lo = position(0, TRUE);
        hi = position(65535, FALSE);
        break;
    case 26:
        lo = 1;
        hi = 100;
        break;
    case 31:
    case 32:
        lo = position(kIntMin, TRUE);
        hi = position(kIntMax, FALSE);
        break;
    case 33:
    case 38:
        // nRow + 1 is the matching low speed, row 34 for 33 and row 39 for 38. The high speed must
        // reach both that and the bias speed.
        lo = std::max(RowTextNumber(nRow + 1, nCol), low(a.GetBiasSpeed()));
        hi = pulse ? high(a.GetSpeedLimit()) : TopSpeed(a, nCol);
        hi = std::min(hi, high(a.GetSpeedLimit()));
        // If the low speed already lies above the ceiling, the ceiling wins and the range shrinks
        // to a single value.
        lo = std::min(lo, hi);
        break;
    case 34:
    case 39:
        lo = low(a.GetBiasSpeed());
        hi = high(nRow == 34 ? a.GetHighSpeed33() : a.GetHighSpeed38());
        // The maximum is first raised to the bias speed, in case the high speed is below it, and
        // then cut to the speed limit, so the limit has the last word.
        hi = std::max(hi, lo);
        hi = std::min(hi, high(a.GetSpeedLimit()));
        break;
    case 37:
        lo = 0;
        hi = 50000;
        break;
    case 41: {
        const int bias = static_cast<int>(a.GetBiasSpeed());
        const int limit = static_cast<int>(a.GetSpeedLimit());
        // A bias of 0 and a limit of 100000 give the stored range 1 to 65535: zero is not allowed
        // as a speed here, and the upper end stays within 16 bits.
        lo = low(static_cast<DWORD>(std::max(bias, 1)));
        hi = high(static_cast<DWORD>(std::min(limit, 65535)));
        lo = std::min(lo, hi);
        break;
    }
    default:
        // Reached by the choice rows, which have no numeric range; both limits then stay at the
        // zeros set above.
        return FALSE;
    }
    *pMin = lo;
    *pMax = hi;
    return TRUE;
}

// ---------------------------------------------------------------- the shared mechanism's hooks

bool CRivoBasicParamGridWnd::IsAllAxisRow(ROWCOL nRow) const {
    return IsAllAxisInputRow(nRow);
}

void CRivoBasicParamGridWnd::StoreAllAxisFlag(ROWCOL nRow, int flag) {
    if (m_pDocument)
        m_pDocument->SetAllAxisSet(static_cast<UINT>(nRow), flag);
    else
        SetAllAxisItem(nRow, flag);
}

ROWCOL CRivoBasicParamGridWnd::EndKeyRow() const {
    return kEndKeyRow;
}

void CRivoBasicParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // Goes straight to StoreItemText and so does not set the document's update flag as
    // StoreCellText does. A column without an axis changes nothing.
    StoreItemText(AxisOfColumn(nCol), nRow, nCol, text);
}

bool CRivoBasicParamGridWnd::IsGroupEndRow(ROWCOL nRow) const {
    return IsPageEnd(nRow) != FALSE;
}

CAxisColumnGridWnd::ValueControl CRivoBasicParamGridWnd::RowValueControl(ROWCOL nRow,
                                                                         UINT& choiceList) const {
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return kNoValueControl;
    if (row->kind != Kind::Choice)
        return kNumberControl;
    // Written for choice rows only; with the other two results the caller's variable keeps its old
    // value.
    choiceList = row->list;
    return kChoiceControl;
}

void CRivoBasicParamGridWnd::SetValidItemFlag(int axis, UINT item, int flag) {
    // Without a document there is nowhere to keep the flag, and the call does nothing.
    if (m_pDocument)
        m_pDocument->SetValidItemDataFlag(axis, item, flag);
}

void CRivoBasicParamGridWnd::ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) {
    // The cast gives null for a missing owner and for any window other than the detail dialog, so
    // the range text is dropped quietly in those hosts.
    if (auto* dialog = dynamic_cast<CRivoParamDetailDlg*>(m_pOwnerWnd))
        dialog->ShowRangeText(pMin, pMax, unitCode, kind);
}

BOOL CRivoBasicParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Row* row = FindRow(nRow);
    // Choice rows answer FALSE although they store an index, because their cells show list texts
    // and not numbers.
    return row != nullptr && row->kind == Kind::Integer;
}
