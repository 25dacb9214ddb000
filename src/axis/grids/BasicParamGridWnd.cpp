/*
 * Shows and edits the basic parameters of an Axis module, one item per row and one axis per column
 * from column 2 on. A static table describes each row by accessors, kind, range, default and
 * follow-up actions, and the generic code for text, storing, styles and ranges works from it, with
 * special cases for a few rows. Text goes from the record through the column's unit code to the
 * cell; an edit returns the same way and then notifies the document. The document's module variant
 * decides which rows, lists and defaults apply. InitGrid has to create the window before rows can
 * be hidden or shown.
 */
#include "axis/grids/BasicParamGridWnd.h"

#include <algorithm>
#include <climits>

#include "HostServices.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisParameterDoc.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StoredUnits.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/AxisGridOwner.h"
#include "gridkit/ParamUnitText.h"
#include "gridkit/RoundDigits.h"
#include "mfc/Dialog.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kGridId = 5900;
constexpr UINT kFontText = 13122;
constexpr UINT kAxisHeaderText = 13029;
constexpr UINT kCellMenu = 6000;
constexpr UINT kLabelMenu = 6008;
constexpr UINT kNoneStdExtSelect5List = 13105;
constexpr UINT kExtSelect5List = 19105;
// Enter and End stop at the last item row a module shows.
constexpr ROWCOL kLastRow = 47;
// Rows 48 to 54 are shown for the Bosk variant alone, so Enter and End run on to 54 there.
constexpr ROWCOL kLastBoskRow = 54;
constexpr int kPrintAxes = 8;
constexpr double kIntMax = 2147483647.0;
// These caps are in displayed units, not stored ones, and are applied after scaling. Unit 1 gets
// 20000000, the other length or angle units 2000000 and a speed shown in rpm 100000.
constexpr double kMmSpeedCap = 20000000.0;
constexpr double kOtherSpeedCap = 2000000.0;
constexpr double kRpmSpeedCap = 100000.0;
// SetShowAll hides these rows in the short view and shows them in the full one.
constexpr ROWCOL kDetailedRows[] = {6, 9, 10, 11, 13, 14, 15, 27, 28, 29, 32, 33, 34, 35, 38, 40, 41};

using P = CAxisBasicParam;
using Getter = int (*)(const P&, int row);
using Setter = void (*)(P&, int row, int value);

// Decides how a stored integer becomes text: a list value is an index into a choice text, speeds
// and positions are scaled by the column's unit code, and numbers are formatted as they are. The
// two position kinds differ in whether the stored bits are shown as unsigned or signed.
enum class Kind { List, Speed, PositionU, PositionS, Number, Empty };
// Choices: the values lo to hi of a choice item, which its drop-down offers; the kit checks no
// range of a choice.
enum class Range { None, Fixed, Position, Upper, Lower, SpeedLimit, Manual1, Manual2, Manual3, Choices };
// Bits that are combined per row: kUnit | kRedraw is 3. StoreItemText acts on them after the value
// is in the record.
enum After : unsigned { kNone = 0, kRedraw = 1, kUnit = 2, kLimit = 4 };

} // namespace

// One row of the grid: the item's accessors, how its text is built and parsed, its range, the
// factory default the marking compares with (an index for a list) and what follows a store.
struct CBasicParamGridWnd::Row {
    // The accessors receive the grid row because several rows share one pair and work out their
    // index from it.
    Getter get;
    Setter set;
    Kind kind;
    UINT list;          // choice list of a list row
    const char* format; // text of a number row
    bool word;          // a store keeps the low 16 bits
    Range range;
    double lo, hi; // a fixed range in display units, a position range in stored units, or choices
    int def;
    unsigned after;
};

namespace {

using Row = CBasicParamGridWnd::Row;

// Expands to two initialisers, getter then setter, in the order of Row's first members. The
// lambdas capture nothing, which lets them convert to plain function pointers. The setter casts to
// the type its getter returns, so a narrower field keeps the low bits.
#define AXIS_FIELD(name)                                                                                     \
    [](const P& a, int) -> int { return static_cast<int>(a.Get##name()); },                                  \
        [](P& a, int, int v) { a.Set##name(static_cast<decltype(a.Get##name())>(v)); }
// Rows 8 to 11 become indices 0 to 3; moving these rows in the table means changing the offset
// too.
#define AXIS_ACC_TIME                                                                                        \
    [](const P& a, int r) { return static_cast<int>(a.GetAccTime(r - 8)); },                                 \
        [](P& a, int r, int v) { a.SetAccTime(r - 8, static_cast<DWORD>(v)); }
// Rows 12 to 15 become indices 0 to 3, in the same way as the times above.
#define AXIS_DEC_TIME                                                                                        \
    [](const P& a, int r) { return static_cast<int>(a.GetDecTime(r - 12)); },                                \
        [](P& a, int r, int v) { a.SetDecTime(r - 12, static_cast<DWORD>(v)); }
// Here the grid row itself is the item number handed to the record, so rows 48 to 53 cannot be
// renumbered freely.
#define AXIS_ITEM                                                                                            \
    [](const P& a, int r) { return static_cast<int>(a.GetItemValue(r)); },                                   \
        [](P& a, int r, int v) { a.SetItemValue(r, static_cast<DWORD>(v)); }

// Rows 3 and 7 take their defaults from the module variant (DefaultOf).
// clang-format off
const Row kRows[CBasicParamGridWnd::kRowCount] = {
    /*  1 */ {AXIS_FIELD(BasicSelect1), Kind::List, 19451, nullptr, false, Range::Choices, 0, kIntMax, 0, kNone},
    /*  2 */ {AXIS_FIELD(Unit), Kind::List, 13106, nullptr, false, Range::Choices, 0, 3, 0, kUnit | kRedraw},
    /*  3 */ {AXIS_FIELD(PulsePerRev), Kind::Number, 0, "%d pls", false, Range::Fixed, 1.0, 200000000.0, 0, kRedraw},
    /*  4 */ {AXIS_FIELD(TravelPerRev), Kind::PositionU, 0, nullptr, false, Range::Position, 1, 200000000, 20000, kRedraw},
    /*  5 */ {AXIS_FIELD(BasicSelect2), Kind::List, 13107, nullptr, false, Range::Choices, 0, 3, 0, kRedraw},
    /*  6 */ {AXIS_FIELD(SpeedUnit), Kind::List, 13187, nullptr, false, Range::Choices, 0, 1, 0, kUnit | kRedraw},
    /*  7 */ {AXIS_FIELD(SpeedLimit), Kind::Speed, 0, nullptr, false, Range::SpeedLimit, 0, 0, 0, kRedraw | kLimit},
    /*  8 */ {AXIS_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 500, kNone},
    /*  9 */ {AXIS_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 1000, kNone},
    /* 10 */ {AXIS_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 1500, kNone},
    /* 11 */ {AXIS_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 2000, kNone},
    /* 12 */ {AXIS_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 500, kNone},
    /* 13 */ {AXIS_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 1000, kNone},
    /* 14 */ {AXIS_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 1500, kNone},
    /* 15 */ {AXIS_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 2000, kNone},
    /* 16 */ {AXIS_FIELD(BasicTime1), Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, 0, kNone},
    /* 17 */ {AXIS_FIELD(BasicSelect3), Kind::List, 13121, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 18 */ {AXIS_FIELD(BasicPosition1), Kind::PositionU, 0, nullptr, false, Range::Position, 0, 255, 0, kNone},
    /* 19 */ {AXIS_FIELD(BasicCount1), Kind::Number, 0, "%d", false, Range::Fixed, 0.0, 7.0, 0, kNone},
    /* 20 */ {AXIS_FIELD(BasicCount2), Kind::Number, 0, "%d", false, Range::Fixed, 0.0, 7.0, 0, kNone},
    /* 21 */ {AXIS_FIELD(SoftUpperLimit), Kind::PositionS, 0, nullptr, false, Range::Upper, 0, 0, INT_MAX, kNone},
    /* 22 */ {AXIS_FIELD(SoftLowerLimit), Kind::PositionS, 0, nullptr, false, Range::Lower, 0, 0, INT_MIN, kNone},
    /* 23 */ {AXIS_FIELD(CycleLength), Kind::PositionS, 0, nullptr, false, Range::Position, 1, kIntMax, 36000000, kNone},
    /* 24 */ {AXIS_FIELD(ExtSelect1), Kind::List, 13116, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 25 */ {AXIS_FIELD(ExtPosition1), Kind::PositionU, 0, nullptr, true, Range::Position, 0, 65535, 0, kNone},
    /* 26 */ {AXIS_FIELD(ExtTime1), Kind::Number, 0, "%d ms", true, Range::Fixed, 0.0, 65535.0, 1000, kNone},
    /* 27 */ {AXIS_FIELD(ExtPercent1), Kind::Number, 0, "%d %%", true, Range::Fixed, 1.0, 100.0, 50, kNone},
    /* 28 */ {AXIS_FIELD(ExtPosition2), Kind::PositionU, 0, nullptr, false, Range::Position, 0, kIntMax, 0, kNone},
    /* 29 */ {AXIS_FIELD(ExtSelect2), Kind::List, 13108, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 30 */ {AXIS_FIELD(ExtSelect3), Kind::List, 13109, nullptr, false, Range::Choices, 0, 2, 0, kNone},
    /* 31 */ {nullptr, nullptr, Kind::Empty, 0, nullptr, false, Range::None, 0, 0, 0, kNone},
    /* 32 */ {AXIS_FIELD(ExtSelect4), Kind::List, 13111, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 33 */ {AXIS_FIELD(ExtSelect5), Kind::List, kExtSelect5List, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 34 */ {AXIS_FIELD(ExtSelect6), Kind::List, 13116, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 35 */ {AXIS_FIELD(ExtSelect7), Kind::List, 13112, nullptr, false, Range::Choices, 0, 3, 0, kNone},
    /* 36 */ {AXIS_FIELD(ExtSelect8), Kind::List, 13118, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 37 */ {AXIS_FIELD(ExtSelect9), Kind::List, 19146, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 38 */ {AXIS_FIELD(ExtPosition3), Kind::PositionU, 0, nullptr, false, Range::Position, 0, kIntMax, 0, kNone},
    /* 39 */ {AXIS_FIELD(ExtSelect10), Kind::List, 13119, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 40 */ {AXIS_FIELD(ExtSelect11), Kind::List, 13188, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 41 */ {AXIS_FIELD(ExtSelect12), Kind::List, 13189, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 42 */ {AXIS_FIELD(ExtSelect13), Kind::List, 13116, nullptr, false, Range::Choices, 0, 1, 0, kNone},
    /* 43 */ {AXIS_FIELD(ManualSpeed1), Kind::Speed, 0, nullptr, false, Range::Manual1, 0, 0, 5000, kRedraw},
    /* 44 */ {AXIS_FIELD(ManualSpeed2), Kind::Speed, 0, nullptr, false, Range::Manual2, 0, 0, 1000, kRedraw},
    /* 45 */ {AXIS_FIELD(ManualTime1), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, 1000, kNone},
    /* 46 */ {AXIS_FIELD(ManualTime2), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, 1000, kNone},
    /* 47 */ {AXIS_FIELD(ManualSpeed3), Kind::Speed, 0, nullptr, true, Range::Manual3, 0, 0, 100, kRedraw},
    /* 48 */ {AXIS_ITEM, Kind::List, 19420, nullptr, false, Range::Choices, 0, 3, 0, kNone},
    /* 49 */ {AXIS_ITEM, Kind::List, 19420, nullptr, false, Range::Choices, 0, 3, 0, kNone},
    /* 50 */ {AXIS_ITEM, Kind::List, 19420, nullptr, false, Range::Choices, 0, 3, 0, kNone},
    /* 51 */ {AXIS_ITEM, Kind::List, 13120, nullptr, false, Range::Choices, 1, kIntMax, 0, kNone},
    /* 52 */ {AXIS_ITEM, Kind::List, 13120, nullptr, false, Range::None, 0, 0, 0, kNone},
    /* 53 */ {AXIS_ITEM, Kind::List, 13120, nullptr, false, Range::None, 0, 0, 0, kNone},
    /* 54 */ {AXIS_FIELD(ItemPercent), Kind::Number, 0, "%d %%", true, Range::Fixed, -32768.0, 32767.0, 0, kNone},
};
// clang-format on

#undef AXIS_FIELD
#undef AXIS_ACC_TIME
#undef AXIS_DEC_TIME
#undef AXIS_ITEM

bool IsPosition(Kind kind) {
    return kind == Kind::PositionU || kind == Kind::PositionS;
}

const CAxisColumnGridWnd::Behaviour kBehaviour = {
    /* returnStopRow */ kLastRow,
    /* returnMovesInLabelColumns */ true,
    /* spaceActsAsReturn */ false,
    /* lastRowWithoutCellMenu */ 0,        kCellMenu, kLabelMenu, "CAxisBasicParamView",
    /* focusNeedsInitDone */ true,
    /* clearIncludedControlsOnly */ false,
};

} // namespace

IMPLEMENT_DYNCREATE(CBasicParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CBasicParamGridWnd, CGridWndHandler)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CBasicParamGridWnd::CBasicParamGridWnd() : CAxisColumnGridWnd(kBehaviour) {}

CBasicParamGridWnd::~CBasicParamGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CBasicParamGridWnd::SetOwner(CWnd* pOwner) {
    TakeOwner(pOwner, m_nAxisCount, kPrintAxes, kMaxColumns);
}

void CBasicParamGridWnd::SetParamData(CMultiAxisBasicParam* pData, CAxisParameterDoc* pDoc) {
    // A null argument keeps the pointer given earlier, so data and document can be set in separate
    // calls but not cleared here.
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

// The three variant tests are false without a document. Such a grid hides the Bosk rows and uses
// the defaults of the modules that are not standard.
bool CBasicParamGridWnd::IsBosk() const {
    return m_pDocument != nullptr && m_pDocument->IsBoskStdDizAzuzModule();
}

bool CBasicParamGridWnd::IsNoneStd() const {
    return m_pDocument != nullptr && m_pDocument->IsNoneStdDizAzuzModule();
}

bool CBasicParamGridWnd::IsStd() const {
    return m_pDocument != nullptr && m_pDocument->IsStdDizAzuzModule();
}

ROWCOL CBasicParamGridWnd::LastItemRow() const {
    return IsBosk() ? kLastBoskRow : kLastRow;
}

// The document's count wins over the grid's own, and it is 0 once the document's data are
// released.
int CBasicParamGridWnd::AxisCount() const {
    return m_pDocument ? m_pDocument->GetTotalAxisNum() : m_nAxisCount;
}

CMultiAxisBasicParam* CBasicParamGridWnd::Data() const {
    // A view edits the document's working copy, which the document may release or replace.
    if (m_pDocument != nullptr && m_nHostMode == 0)
        return m_pDocument->GetAxisParameterData();
    // In another host mode, or without a document, the grid works on the data handed to
    // SetParamData.
    return m_pData;
}

// Returns the column's kept code by reference, refreshed from the record: axis unit in the low
// word, speed unit in the high word. Unit 1 with speed unit 1 gives 0x00010001. A column without a
// record keeps its last code.
DWORD& CBasicParamGridWnd::ColumnUnitCode(ROWCOL nCol) {
    DWORD& code = UnitCode(nCol);
    if (const CAxisBasicParam* axis = AxisOfColumn(nCol))
        code =
            (static_cast<DWORD>(axis->GetUnit()) & 0xFFFF) | (static_cast<DWORD>(axis->GetSpeedUnit()) << 16);
    return code;
}

CAxisBasicParam* CBasicParamGridWnd::AxisOfColumn(ROWCOL nCol) const {
    CMultiAxisBasicParam* data = Data();
    // Columns 0 and 1 hold labels, so column 2 is axis 0 and column 9 is axis 7. The test for
    // columns below 2 comes before the subtraction, which would wrap around in an unsigned type.
    if (data == nullptr || nCol < 2 || IsBeyondAxisColumns(nCol))
        return nullptr;
    return data->GetAxis(static_cast<int>(nCol - 2));
}

const CBasicParamGridWnd::Row* CBasicParamGridWnd::FindRow(ROWCOL nRow) const {
    // Grid rows count from 1 and the table from 0. Row 0 and rows past the table give null, which
    // callers treat as a row without an item.
    if (nRow < 1 || nRow > kRowCount)
        return nullptr;
    return &kRows[nRow - 1];
}

// Row 33 has two lists, so callers must ask here and not read the table's list field directly.
UINT CBasicParamGridWnd::ChoiceListOf(ROWCOL nRow) const {
    if (nRow == 33)
        return IsNoneStd() ? kNoneStdExtSelect5List : kExtSelect5List;
    const Row* row = FindRow(nRow);
    return row ? row->list : 0;
}

// The values are in stored units. Rows 3 and 7 hold 0 in the table because their defaults differ
// between standard modules and the rest; reading the table's def directly would mark factory
// values as changed.
int CBasicParamGridWnd::DefaultOf(ROWCOL nRow) const {
    if (nRow == 3)
        return IsStd() ? 524288 : 131072;
    if (nRow == 7)
        return IsStd() ? 20000000 : 6000000;
    const Row* row = FindRow(nRow);
    return row ? row->def : 0;
}

// This hides rows and does not bring any back, so it has to run after each step that may show them
// again. Without Bosk the first row left is 2.
void CBasicParamGridWnd::HideVariantRows() {
    if (IsNoneStd()) {
        HideRows(17, 17, TRUE);
        HideRows(19, 20, TRUE);
    }
    if (!IsBosk()) {
        HideRows(48, 54, TRUE);
        HideRows(1, 1, TRUE);
    }
}

BOOL CBasicParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kGridId))
        return FALSE;
    // The basic setup needs the window created above, and the layout below needs the row count, so
    // these steps cannot be swapped.
    InitializeBasicGrid(0x48);
    m_nRowCount = kRowCount;
    // The last column index is the axis count plus 1: eight axes end at column 9.
    LayOutAxisColumns(m_nRowCount, static_cast<ROWCOL>(m_nAxisCount + 1), bPrint);
    ApplyStandardFont(m_nFontResourceId != 0 ? m_nFontResourceId : kFontText);
    // Row 31 has no item behind it; it exists to keep the numbering of the rows after it.
    HideRows(31, 31, TRUE);
    HideVariantRows();
    RegisterCellControls(bPrint);
    // Row 25 has an item in the table but stays hidden, and SetShowAll and ShowAxisItems hide it
    // again for that reason.
    HideRows(25, 25, TRUE);
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

void CBasicParamGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- row sets and header

void CBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    // The flag is kept before the rows change. Row 25 and the variant's rows are hidden afterwards
    // so that neither view brings them up.
    m_bShowAll = bShowAll;
    for (ROWCOL r : kDetailedRows)
        HideRows(r, r, !bShowAll);
    HideRows(25, 25, TRUE);
    HideVariantRows();
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
}

void CBasicParamGridWnd::ShowAxisItems(int axisNumber, ROWCOL firstRow, ROWCOL lastRow) {
    // The callback hides rows 31 and 25 again, since the requested row range may include them.
    ShowOneAxis(axisNumber, m_nAxisCount, m_nRowCount, firstRow, lastRow, [this] {
        HideRows(31, 31, TRUE);
        HideRows(25, 25, TRUE);
    });
}

void CBasicParamGridWnd::SelectCell(ROWCOL row, ROWCOL col) {
    SelectCellShowingRange(row, col);
}

BOOL CBasicParamGridWnd::SetHighlightCol(LONG col) {
    return RecordHighlightCol(col);
}

BOOL CBasicParamGridWnd::CanCopySelection() {
    // The collected ranges are thrown away; just the question whether there is something to copy
    // matters.
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}

// Gives 0 for speeds, 1 for positions and 2 for everything else, including rows outside the table.
int CBasicParamGridWnd::GetRangeKind(ROWCOL row) const {
    const Row* r = FindRow(row);
    if (r && r->kind == Kind::Speed)
        return 0;
    if (r && IsPosition(r->kind))
        return 1;
    return 2;
}

CString CBasicParamGridWnd::GetParamUnitText(int quantity, DWORD unitCode) const {
    return gridunits::ParamUnitText(quantity, unitCode);
}

// The text ids run in blocks that do not follow the rows throughout. Row 18 gives 13047 and row 21
// goes on with 13048, while rows 19 and 20 take 13098 and 13099; row 42 has 13090 and row 43
// returns to 13069. A row without a label gives 0.
UINT CBasicParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    UINT id = 0;
    if (nRow >= 1 && nRow <= 18)
        id = static_cast<UINT>(13029 + nRow);
    else if (nRow == 19 || nRow == 20)
        id = static_cast<UINT>(13079 + nRow);
    else if (nRow >= 21 && nRow <= 41)
        id = static_cast<UINT>(13027 + nRow);
    else if (nRow == 42)
        id = 13090;
    else if (nRow >= 43 && nRow <= 47)
        id = static_cast<UINT>(13026 + nRow);
    else if (nRow >= 48 && nRow <= 54)
        id = static_cast<UINT>(13043 + nRow);
    return id;
}

// The second-to-last condition depends on the variant: rows 19 and 20 are hidden for the NoneStd
// variant, so its group ends at row 18, the last one still visible.
bool CBasicParamGridWnd::IsGroupEndRow(ROWCOL nRow) const {
    if (nRow == 42 || nRow == 47 || nRow == 54)
        return true;
    return nRow == (IsNoneStd() ? 18u : 20u);
}

// The choice list is written for list rows alone; for other rows the caller's value stays
// untouched.
CAxisColumnGridWnd::ValueControl CBasicParamGridWnd::RowValueControl(ROWCOL nRow, UINT& choiceList) const {
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return kNoValueControl;
    if (row->kind != Kind::List)
        return kNumberControl;
    choiceList = ChoiceListOf(nRow);
    return kChoiceControl;
}

CString CBasicParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    return BasicHeaderText(nCol, m_pDocument != nullptr, m_pDocument && m_pDocument->GetParamView(),
                           kAxisHeaderText);
}

// ---------------------------------------------------------------- texts and stores

CString CBasicParamGridWnd::GetItemText(CAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const Row* row = FindRow(nRow);
    if (pAxis == nullptr || row == nullptr || row->kind == Kind::Empty)
        return CString();
    // This is a reference on purpose: the two unit rows write through it, so the column's kept
    // code follows the record whose text is being built.
    DWORD& code = ColumnUnitCode(nCol);
    // Shared accessors need the row number to find their index, hence the second argument.
    const int v = row->get(*pAxis, static_cast<int>(nRow));
    switch (row->kind) {
    case Kind::List: {
        int index = v;
        if (nRow == 2) {
            // Stored projects keep the speed flag in Unit too; the axis unit is its low word.
            index = v & 0xFFFF;
            code = static_cast<DWORD>(index) | (static_cast<DWORD>(pAxis->GetSpeedUnit()) << 16);
        } else if (nRow == 6) {
            code |= static_cast<DWORD>(v) << 16;
        }
        // An index without an entry in the list comes back as empty text. For row 33 that leads to
        // a write into the record, so building a text is not free of side effects there.
        const CString text = ChoiceText(ChoiceListOf(nRow), index);
        if (nRow == 33 && text.IsEmpty()) {
            // The shown record is corrected to the first entry of the module's list.
            pAxis->SetExtSelect5(0);
            return ChoiceText(ChoiceListOf(nRow), 0);
        }
        return text;
    }
    case Kind::Speed:
        return ScaledValueText(v, kSpeedValue, code);
    case Kind::PositionU:
        return ScaledValueText(v, kUnsignedPosition, code);
    case Kind::PositionS:
        return ScaledValueText(v, kSignedPosition, code);
    case Kind::Number:
        return FormatRowText(row->format, v);
    case Kind::Empty:
        break;
    }
    return CString();
}

// Parses a cell's text into the record. A row without an item answers TRUE and changes nothing; a
// missing axis or a text that cannot be parsed answers FALSE before the item is set and before
// anything is notified.
BOOL CBasicParamGridWnd::StoreItemText(CAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol,
                                       const CString& text) {
    const Row* row = FindRow(nRow);
    if (row == nullptr || row->kind == Kind::Empty)
        return TRUE;
    if (pAxis == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    DWORD& code = ColumnUnitCode(nCol);
    const int rowNumber = static_cast<int>(nRow);
    switch (row->kind) {
    case Kind::List: {
        // The text is matched against the row's own list, and its position there is the stored
        // value; a text from another list is refused.
        const int index = FindChoiceIndex(LoadText(ChoiceListOf(nRow)), text);
        if (index < 0)
            return FALSE;
        // A unit change touches both the record and the column's code, so these rows go through a
        // helper that receives both. The flag tells the speed unit of row 6 from the axis unit of
        // row 2.
        if (nRow == 2 || nRow == 6)
            StoreUnitChoice(*pAxis, code, nRow == 6, index);
        else
            row->set(*pAxis, rowNumber, index);
        break;
    }
    case Kind::Speed:
    case Kind::PositionU:
    case Kind::PositionS:
    case Kind::Number: {
        // The scale classes are 1 for speeds, 2 for positions and 0 for plain numbers, matching
        // the classes used when styles and ranges are computed.
        const int scaleClass = row->kind == Kind::Speed ? 1 : row->kind == Kind::Number ? 0 : 2;
        int v = 0;
        if (!StoredValueOfText(nRow, nCol, text, scaleClass, row->word, code, v))
            return FALSE;
        row->set(*pAxis, rowNumber, v);
        break;
    }
    case Kind::Empty:
        break;
    }

    // Follow-ups run once the record holds the new value, because the document and the redraw read
    // it from there. The axis of a changed speed limit is the column minus 2, so column 4 reports
    // axis 2.
    if ((row->after & kUnit) && m_pDocument)
        m_pDocument->AxisUnitChanged();
    if (row->after & kRedraw)
        Redraw(GX_UPDATENOW, TRUE);
    if ((row->after & kLimit) && m_pDocument)
        m_pDocument->ParameterChanged(static_cast<UINT>(nCol - 2));
    return TRUE;
}

// Fills a temporary record with the module type's defaults and sends it through the same text code
// as a real axis, so default and shown texts have the same form. Without a document the record's
// own constructor values are used.
CString CBasicParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CAxisBasicParam defaults;
    if (m_pDocument)
        defaults.SetModuleType(m_pDocument->GetModuleType(), TRUE);
    return GetItemText(&defaults, nRow, nCol);
}

CString CBasicParamGridWnd::GetAxisCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetItemText(AxisOfColumn(nCol), nRow, nCol);
}

BOOL CBasicParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // Header row and label columns are turned away before the document is marked as modified.
    if (nRow < 1 || nCol < 2)
        return FALSE;
    // Marked before the text is parsed, also when it is then refused, as stored projects expect.
    if (m_pDocument)
        m_pDocument->SetUpdateFlag(1, 1);
    CAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return FALSE;
    return StoreItemText(axis, nRow, nCol, text);
}

// Unlike StoreCellText this does not mark the document as modified itself, and a refused text is
// dropped without a result.
void CBasicParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    StoreItemText(AxisOfColumn(nCol), nRow, nCol, text);
}

// ---------------------------------------------------------------- styles

BOOL CBasicParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    // With the data released, axis columns get no style from here, while label columns are still
    // handled.
    if (nCol >= 2 && Data() == nullptr && !IsBeyondAxisColumns(nCol))
        return FALSE;
    if (ModifyFixedCellStyle(style, nRow, nCol))
        return TRUE;
    style.SetHorizontalAlignment(DT_RIGHT);
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return TRUE;
    // Text is turned blue when the value differs from this default. It comes from DefaultOf
    // because rows 3 and 7 depend on the variant.
    const int def = DefaultOf(nRow);
    switch (row->kind) {
    case Kind::List: {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // A text that is not in the list gives a negative index, so it differs from the default
        // and is marked as well.
        if (FindChoiceIndex(LoadText(ChoiceListOf(nRow)), text) != def)
            style.SetTextColor(kBlue);
        break;
    }
    case Kind::Number: {
        // The conversion stops at the first character that is not part of the number, so "500 ms"
        // reads as 500.
        int v = _wtoi(text.GetString());
        // Row 54 is a signed 16-bit value: 65535 stands for -1 and has to be narrowed before the
        // comparison.
        if (nRow == 54)
            v = static_cast<short>(v);
        if (v != def)
            style.SetTextColor(kBlue);
        break;
    }
    case Kind::PositionU:
    case Kind::PositionS: {
        const double d = _wtof(text.GetString());
        DWORD v = 0;
        // The shown number is scaled back to stored units, so the comparison is between integers
        // and not between rounded display values. Both sides are unsigned, which lets the default
        // INT_MIN of row 22 match as the bit pattern 0x80000000.
        DoubleToScaled(&d, &v, 2, ColumnUnitCode(nCol));
        if (v != static_cast<DWORD>(def))
            style.SetTextColor(kBlue);
        break;
    }
    case Kind::Speed:
        ApplySpeedRule(style, text, nRow, nCol);
        break;
    case Kind::Empty:
        break;
    }
    if (nRow == 4) {
        // The travel per revolution is locked while the axis unit is 0, a unit for which
        // SpeedLimitMax does not use it either. Just the low word is tested, since stored units
        // may carry the speed flag above it.
        const CAxisBasicParam* axis = AxisOfColumn(nCol);
        LockCell(style, axis != nullptr && (axis->GetUnit() & 0xFFFF) == 0);
    }
    return TRUE;
}

// Marks a speed cell as out of range or as changed from its default. A column without a record is
// left unmarked.
void CBasicParamGridWnd::ApplySpeedRule(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    const CAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return;
    const DWORD code = ColumnUnitCode(nCol);
    const double d = _wtof(text.GetString());
    DWORD v = 0;
    DoubleToScaled(&d, &v, 1, code);
    bool invalid = false;
    // Row 44 is checked straight against the record: it may exceed neither ManualSpeed1 nor the
    // speed limit. With 5000 and 6000000 stored there, 5000 passes and 5001 is marked.
    if (nRow == 44) {
        invalid =
            v > static_cast<DWORD>(axis->GetManualSpeed1()) || v > static_cast<DWORD>(axis->GetSpeedLimit());
    } else {
        double min = 0.0, max = 0.0;
        BOOL reject = FALSE;
        GetCellRange(nRow, nCol, &min, &max, &reject);
        DWORD umin = 0, umax = 0;
        // The range arrives in displayed units and is scaled back the same way as the cell's
        // value, so all three are compared as stored integers.
        DoubleToScaled(&min, &umin, 1, code);
        DoubleToScaled(&max, &umax, 1, code);
        // The speed limit is tested against its maximum alone and unsigned; the other speed rows
        // are tested at both ends as signed values.
        if (nRow == 7)
            invalid = v > umax;
        else
            invalid =
                static_cast<int>(v) < static_cast<int>(umin) || static_cast<int>(v) > static_cast<int>(umax);
    }
    MarkValidity(style, invalid, v != static_cast<DWORD>(DefaultOf(nRow)), nRow, nCol);
}

void CBasicParamGridWnd::SetValidItemFlag(int axis, UINT item, int flag) {
    if (m_pDocument)
        m_pDocument->SetValidItemDataFlag(axis, item, flag);
}

// ---------------------------------------------------------------- ranges

double CBasicParamGridWnd::SpeedLimitMax(const CAxisBasicParam& axis, DWORD code) {
    // The highest stored speed, before the unit is considered, is 2147483647 for a standard module
    // and 20000000 for others. In axis unit 0 it is merely scaled, as no mechanics enter.
    const DWORD maxI = IsStd() ? 0x7FFFFFFFu : 20000000u;
    const int unit = axis.GetUnit() & 0xFFFF;
    if (unit == 0)
        return ScaledRangeToDouble(1, &maxI, &maxI, code, FALSE);
    const bool rpm = axis.GetSpeedUnit() == 1;
    // The stored bits are taken as unsigned before the conversion to float. The value is a divisor
    // below, so zero has to be handled first.
    const float P = static_cast<float>(static_cast<DWORD>(axis.GetPulsePerRev()));
    // Without pulses per revolution nothing bounds the speed but the unit's display cap.
    if (P == 0.0f)
        return rpm ? kRpmSpeedCap : unit == 1 ? kMmSpeedCap : kOtherSpeedCap;
    const float L = static_cast<float>(maxI);
    if (rpm) {
        // With L at 20000000 and 131072 pulses, x is about 91552.7, and scaled becomes 915527 once
        // the fraction is cut.
        const float x = L * 600.0f / P;
        const ULONGLONG scaled = storedunits::TruncToU64(x * 10.0f);
        double max = ScaledRangeToDouble64(1, &scaled, &scaled, code, FALSE);
        const float F = IsStd() ? 2147483648.0f : 20000000.0f;
        // R is the same speed computed directly as revolutions: 60 * 20000000 / 131072 is about
        // 9155.27. If the scaled maximum reaches it, R rounded down is used, so the bound does not
        // end above what the mechanics give.
        const float R = 60.0f * F / P;
        if (max >= R)
            max = RoundDownDigits(R, 1);
        else if (max > kRpmSpeedCap)
            max = kRpmSpeedCap;
        // The first branch above has no cap of its own. With 1000 pulses R is 1200000, and this
        // line brings it down to 100000.
        return std::min(max, kRpmSpeedCap);
    }
    // BasicSelect2 is an exponent that multiplies the travel per revolution by a power of ten, so
    // changing it moves the maximum as well.
    const float m = storedunits::PowerOfTen(axis.GetBasicSelect2());
    const float T = static_cast<float>(static_cast<DWORD>(axis.GetTravelPerRev()));
    // With a travel of 20000, a factor of 1, L at 20000000 and 131072 pulses, x is about
    // 183105469; divided by 100 and cut it becomes 1831054, which is then scaled for display and
    // capped.
    const float x = 60.0f * T * m * L / P;
    const DWORD scaled = storedunits::TruncToU32(x / 100.0f);
    const double max = ScaledRangeToDouble(1, &scaled, &scaled, code, FALSE);
    return std::min(max, unit == 1 ? kMmSpeedCap : kOtherSpeedCap);
}

// Gives the allowed range in displayed units. Missing arguments, data or axis return FALSE and
// leave both ends alone; a row without a numeric range returns FALSE with both set to 0.
BOOL CBasicParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    if (pReject)
        *pReject = 0;
    if (pMin == nullptr || pMax == nullptr || Data() == nullptr || nCol < 2)
        return FALSE;
    const CAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return FALSE;
    const Row* row = FindRow(nRow);
    if (row == nullptr || row->range == Range::None || row->range == Range::Choices) {
        *pMin = *pMax = 0.0;
        return FALSE;
    }
    const DWORD code = ColumnUnitCode(nCol);
    // The detour through LONG keeps the bits of a negative value: -2147483648 becomes 0x80000000.
    // The same number is passed as both ends, and the flag picks the end to convert.
    auto position = [&](double stored, BOOL lower) {
        const DWORD v = static_cast<DWORD>(static_cast<LONG>(stored));
        return ScaledRangeToDouble(2, &v, &v, code, lower);
    };
    auto speed = [&](int stored, BOOL lower) {
        const DWORD v = static_cast<DWORD>(stored);
        return ScaledRangeToDouble(1, &v, &v, code, lower);
    };
    double lo = 0.0, hi = 0.0;
    switch (row->range) {
    case Range::Fixed:
        lo = row->lo;
        hi = row->hi;
        break;
    case Range::Position:
        lo = position(row->lo, TRUE);
        hi = position(row->hi, FALSE);
        break;
    case Range::Upper:
        // The lower end is the text now shown in row 22, which is already in displayed units. Row
        // 22 uses row 21 in turn, so the two soft limits cannot be entered crossed.
        lo = _wtof(GetValueRowCol(22, nCol).GetString());
        hi = position(kIntMax, FALSE);
        break;
    case Range::Lower:
        lo = position(-2147483648.0, TRUE);
        hi = _wtof(GetValueRowCol(21, nCol).GetString());
        break;
    case Range::SpeedLimit:
        lo = speed(1, TRUE);
        hi = SpeedLimitMax(*axis, code);
        // If the mechanics allow less than the smallest stored speed, the range shrinks to its
        // upper end and does not turn inside out.
        lo = std::min(lo, hi);
        break;
    case Range::Manual1:
        // ManualSpeed1 runs from ManualSpeed2, but at least 1, up to the speed limit. Outside axis
        // unit 0 the mechanical maximum counts too, because the stored limit may lie above it
        // after the mechanics change.
        lo = std::max(speed(axis->GetManualSpeed2(), TRUE), speed(1, TRUE));
        hi = (axis->GetUnit() & 0xFFFF) == 0
                 ? speed(axis->GetSpeedLimit(), FALSE)
                 : std::min(SpeedLimitMax(*axis, code), speed(axis->GetSpeedLimit(), FALSE));
        lo = std::min(lo, hi);
        break;
    case Range::Manual2:
        lo = speed(1, TRUE);
        // The upper end follows ManualSpeed1 and is then cut by the speed limit: 5000 stays 5000
        // under a limit of 6000000 and drops to 3000 under one of 3000.
        hi = std::max(speed(axis->GetManualSpeed1(), FALSE), lo);
        hi = std::min(hi, speed(axis->GetSpeedLimit(), FALSE));
        break;
    case Range::Manual3:
        lo = speed(1, TRUE);
        // Row 47 stores 16 bits, so the limit is held to 65535 before scaling: 6000000 gives 65535
        // and 40000 stays.
        hi = speed(std::min(axis->GetSpeedLimit(), 65535), FALSE);
        lo = std::min(lo, hi);
        break;
    // Both cases have already returned above; they are listed so that the switch covers the whole
    // enumeration.
    case Range::None:
    case Range::Choices:
        return FALSE;
    }
    *pMin = lo;
    *pMax = hi;
    return TRUE;
}

// Offers the first and last index for the drop-down, for example 0 to 3 for row 2. Rows 52 and 53
// are lists without such a range and answer FALSE.
BOOL CBasicParamGridWnd::GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) {
    const Row* row = FindRow(nRow);
    if (nCol < 2 || row == nullptr || row->range != Range::Choices)
        return FALSE;
    first = static_cast<int>(row->lo);
    last = static_cast<int>(row->hi);
    return TRUE;
}

void CBasicParamGridWnd::ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) {
    // The owner is any window, or none when printing, so the interface is looked up at run time;
    // without it the hint is dropped.
    if (auto* owner = dynamic_cast<CAxisGridOwner*>(m_pOwnerWnd))
        owner->ShowRangeText(pMin, pMax, unitCode, kind);
}

// ---------------------------------------------------------------- keys and focus

BOOL CBasicParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    ROWCOL r = 0, c = 0;
    // A key press with no current cell has no row or column to act on, so it is passed on
    // untranslated. Before the set-up is complete the base class decides.
    if (m_bInitDone && pMsg != nullptr && pMsg->message == WM_KEYDOWN && !GetCurrentCell(r, c))
        return FALSE;
    return CAxisColumnGridWnd::PreTranslateMessage(pMsg);
}

ROWCOL CBasicParamGridWnd::ReturnTargetRow(ROWCOL nRow) const {
    // Return stops at the last item row the module shows.
    return NextShownRow(nRow, LastItemRow());
}

BOOL CBasicParamGridWnd::PreTranslateReturnKey(MSG*, ROWCOL nRow, ROWCOL nCol, bool& taken) {
    return MoveToNextShownRow(nRow, nCol, LastItemRow(), taken);
}

ROWCOL CBasicParamGridWnd::HomeKeyRow() const {
    const ROWCOL row = FirstShownRow(LastItemRow());
    // Row 0 means that no item row is shown. The fallback is then the variant's first row: 1 for
    // Bosk, and 2 otherwise because row 1 is hidden.
    return row != 0 ? row : (IsBosk() ? 1 : 2);
}

ROWCOL CBasicParamGridWnd::EndKeyRow() const {
    const ROWCOL row = LastShownRow(LastItemRow());
    // The same rule at the other end: with no shown row the variant's last item row, 54 or 47, is
    // used.
    return row != 0 ? row : LastItemRow();
}

BOOL CBasicParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    // Hidden rows and axes keep their values: the detail dialog would bring them back reset.
    return CAxisColumnGridWnd::ClearCells(ShownPartOf(selList), bStyleOrValue);
}

void CBasicParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    FocusShowingRange(pOldWnd, [this](ROWCOL r, ROWCOL c) { ShowRangeHint(r, c); });
}

BOOL CBasicParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Row* row = FindRow(nRow);
    // Speeds and positions are stored as integers too, but their displayed values are scaled and
    // may carry decimals, so they answer FALSE.
    return row != nullptr && row->kind == Kind::Number;
}
