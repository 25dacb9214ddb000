/*
 * Shows and edits the basic parameters of several axes, one item per row and one axis per column
 * from column 2 on. The table kRows drives it: the same entry tells GetValueText how to build a
 * text, SetValueFromText how to parse and store it, ModifyCellStyle when to colour it and
 * GetCellRange what limits apply. Speeds and positions are scaled by a unit code kept per column,
 * axis unit in the low 16 bits and speed unit in the high ones, which must be current before a
 * conversion. An attached document supplies module type, axis count and all-axes flags; otherwise
 * the grid's own values serve.
 */
#include "lumo/grids/LumoBasicParamGridWnd.h"

#include "gridkit/ParamUnitText.h"

#include <algorithm>
#include <climits>

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ScaleClasses.h"
#include "foundation/StoredUnits.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/RoundDigits.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/dialogs/LumoParamDetailDlg.h"
#include "lumo/docs/LumoAxisLimits.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "mfc/Dialog.h"
#include "mfc/Menu.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kGridId = 20000;
constexpr UINT kFontText = 13122;
constexpr UINT kAxisHeaderText = 13029;
constexpr UINT kCellMenu = 6000;
constexpr UINT kLabelMenu = 6008;
constexpr UINT kType256 = 256;
constexpr ROWCOL kRowCount = 68;
// Module type 256 adds rows 69 and 70; for other types the grid ends at row 68, although the table
// holds entries for all 70.
constexpr ROWCOL kRowCount256 = 70;
constexpr ROWCOL kFirstIoRow = 59;
constexpr ROWCOL kLastIoRow = 70;
// Enter moves down from rows up to this one and stays below it.
constexpr ROWCOL kEnterLimit = 66;
// These three caps are in display units, not stored ones. SpeedCeiling picks among them by the
// axis's unit and speed unit.
constexpr double kMmSpeedCap = 20000000.0;
constexpr double kOtherSpeedCap = 2000000.0;
constexpr double kRpmSpeedCap = 100000.0;

bool IsIoRow(ROWCOL row) {
    return row >= kFirstIoRow && row <= kLastIoRow;
}

using Getter = int (*)(const CLumoAxisBasicParam&, int row);
using Setter = void (*)(CLumoAxisBasicParam&, int row, int value);

// Selects the conversion between stored value and text. The two position kinds are parsed alike
// and differ only in how they are shown. Zero shows "0" and stores 0 whatever was typed, and Empty
// has null accessors, so it must be sorted out before get or set is called.
enum class Kind { List, Speed, PositionU, PositionS, Number, Zero, Empty };
// None means the cell has no range. Fixed is used as it stands and Position is scaled to the
// column's unit first; the others are worked out from further values of the same axis, so their
// limits move when those values are edited.
enum class Range { None, Fixed, Position, Upper, Lower, Bias, Limit, High, Low, Manual48 };
enum class Shown { Both, Detailed, Never };

// Bits that SetValueFromText tests one by one after a store, so they can be combined: row 8 has
// kRedraw | kLimit, which is 5.
enum After : unsigned { kNone = 0, kRedraw = 1, kUnit = 2, kLimit = 4, kAllAxes = 8 };

} // namespace

// One row of the grid: the item's accessors, how its text is built and parsed, its range, the
// value the default marking compares with (an index for a list), the row set it belongs to and
// what follows a store.
struct CLumoBasicParamGridWnd::Row {
    // Both accessors take the row number because rows 9 to 12, 13 to 16 and 59 to 70 each share
    // one pair. They are null in row 31 alone.
    Getter get;
    Setter set;
    Kind kind;
    UINT list;          // choice list of a list row
    const char* format; // text of a number row
    bool word;          // a store keeps the low 16 bits
    Range range;
    double lo, hi;  // a fixed range in display units, or a position range in stored units
    // SpeedRange and ApplySpeedRule call this without a null test, so a row with Range::High or
    // Range::Low must have it set.
    Getter partner; // the low speed of a high-speed row, the high speed of a low-speed row
    // For speeds and positions this is in stored units, so a displayed text has to be scaled back
    // before it is compared.
    int def;
    Shown shown;
    // The row stays hidden for module type 256, even when all rows are shown.
    bool not256;
    unsigned after;
};

namespace {

using P = CLumoAxisBasicParam;
using Row = CLumoBasicParamGridWnd::Row;

// Expands to two lambdas with a comma between them, filling get and set at once: LUMO_FIELD(Unit)
// calls GetUnit and SetUnit. The cast returns the int to the getter's own type, which may be
// narrower or an enum.
#define LUMO_FIELD(name)                                                                                     \
    [](const P& a, int) -> int { return a.Get##name(); },                                                    \
        [](P& a, int, int v) { a.Set##name(static_cast<decltype(a.Get##name())>(v)); }
// Rows 9 to 12 become indices 0 to 3.
#define LUMO_ACC_TIME                                                                                        \
    [](const P& a, int r) { return a.GetAccTime(r - 9); }, [](P& a, int r, int v) { a.SetAccTime(r - 9, v); }
// Rows 13 to 16 become indices 0 to 3.
#define LUMO_DEC_TIME                                                                                        \
    [](const P& a, int r) { return a.GetDecTime(r - 13); },                                                  \
        [](P& a, int r, int v) { a.SetDecTime(r - 13, v); }
// These items are addressed by the grid row number itself, 59 to 70, so renumbering the rows would
// reach other items.
#define LUMO_IO                                                                                              \
    [](const P& a, int r) { return a.GetIoItem(r); }, [](P& a, int r, int v) { a.SetIoItem(r, v); }

// The four partner functions ignore the row number, which lets SpeedRange pass 0.
int ManualLow(const P& a, int) {
    return a.GetManualLowSpeed();
}
int ManualHigh(const P& a, int) {
    return a.GetManualHighSpeed();
}
int OriginLow(const P& a, int) {
    return a.GetOriginLowSpeed();
}
int OriginHigh(const P& a, int) {
    return a.GetOriginHighSpeed();
}

// A double holds both int limits exactly, so GetCellRange can cast them back without loss.
constexpr double kIntMax = 2147483647.0;
constexpr double kIntMin = -2147483648.0;

// clang-format off
const Row kRows[kRowCount256] = {
    /*  1 */ {LUMO_FIELD(Unit), Kind::List, 19106, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kUnit | kRedraw},
    /*  2 */ {LUMO_FIELD(PulsePerRev), Kind::Number, 0, "%d pls", false, Range::Fixed, 1.0, 200000000.0, nullptr, 20000, Shown::Both, false, kRedraw},
    /*  3 */ {LUMO_FIELD(TravelPerRev), Kind::PositionU, 0, nullptr, false, Range::Position, 1, 200000000, nullptr, 20000, Shown::Both, false, kRedraw},
    /*  4 */ {LUMO_FIELD(UnitMultiplier), Kind::List, 19107, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kRedraw},
    /*  5 */ {LUMO_FIELD(SpeedUnit), Kind::List, 19122, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kUnit | kRedraw},
    /*  6 */ {LUMO_FIELD(BasicChoice6), Kind::List, 19104, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /*  7 */ {LUMO_FIELD(BiasSpeed), Kind::Speed, 0, nullptr, false, Range::Bias, 0, 0, nullptr, 1, Shown::Both, false, kRedraw},
    /*  8 */ {LUMO_FIELD(SpeedLimit), Kind::Speed, 0, nullptr, false, Range::Limit, 0, 0, nullptr, 100000, Shown::Both, false, kRedraw | kLimit},
    /*  9 */ {LUMO_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 500, Shown::Both, false, kNone},
    /* 10 */ {LUMO_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Detailed, false, kNone},
    /* 11 */ {LUMO_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1500, Shown::Detailed, false, kNone},
    /* 12 */ {LUMO_ACC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 2000, Shown::Detailed, false, kNone},
    /* 13 */ {LUMO_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 500, Shown::Both, false, kNone},
    /* 14 */ {LUMO_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Detailed, false, kNone},
    /* 15 */ {LUMO_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1500, Shown::Detailed, false, kNone},
    /* 16 */ {LUMO_DEC_TIME, Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 2000, Shown::Detailed, false, kNone},
    /* 17 */ {LUMO_FIELD(BasicTime17), Kind::Number, 0, "%u ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 0, Shown::Both, false, kNone},
    /* 18 */ {LUMO_FIELD(BasicValue18), Kind::Number, 0, "%d", false, Range::Fixed, 0.0, 7.0, nullptr, 0, Shown::Both, true, kNone},
    /* 19 */ {LUMO_FIELD(BasicValue19), Kind::Number, 0, "%d", false, Range::Fixed, 0.0, 7.0, nullptr, 0, Shown::Both, true, kNone},
    /* 20 */ {LUMO_FIELD(UpperLimit), Kind::PositionS, 0, nullptr, false, Range::Upper, 0, 0, nullptr, INT_MAX, Shown::Both, false, kNone},
    /* 21 */ {LUMO_FIELD(LowerLimit), Kind::PositionS, 0, nullptr, false, Range::Lower, 0, 0, nullptr, INT_MIN, Shown::Both, false, kNone},
    /* 22 */ {LUMO_FIELD(ExtPosition22), Kind::PositionS, 0, nullptr, false, Range::Position, 1, kIntMax, nullptr, 36000000, Shown::Both, false, kNone},
    /* 23 */ {LUMO_FIELD(ExtChoice23), Kind::List, 19116, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 24 */ {LUMO_FIELD(ExtPosition24), Kind::PositionU, 0, nullptr, true, Range::Position, 0, 65535, nullptr, 0, Shown::Detailed, false, kNone},
    /* 25 */ {LUMO_FIELD(ExtTime25), Kind::Number, 0, "%d ms", true, Range::Fixed, 0.0, 65535.0, nullptr, 1000, Shown::Both, false, kNone},
    /* 26 */ {LUMO_FIELD(ExtPercent26), Kind::Number, 0, "%d %%", true, Range::Fixed, 1.0, 100.0, nullptr, 50, Shown::Detailed, false, kNone},
    /* 27 */ {LUMO_FIELD(ExtValue27), Kind::Zero, 0, nullptr, false, Range::Position, 0, 65535, nullptr, 0, Shown::Never, false, kNone},
    /* 28 */ {LUMO_FIELD(ExtChoice28), Kind::List, 19102, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 29 */ {LUMO_FIELD(ExtChoice29), Kind::List, 19108, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 30 */ {LUMO_FIELD(ExtChoice30), Kind::List, 19109, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 31 */ {nullptr, nullptr, Kind::Empty, 0, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Never, false, kNone},
    /* 32 */ {LUMO_FIELD(ExtChoice32), Kind::List, 19111, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 33 */ {LUMO_FIELD(ExtChoice33), Kind::List, 19116, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, true, kNone},
    /* 34 */ {LUMO_FIELD(ExtChoice34), Kind::List, 19121, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 35 */ {LUMO_FIELD(ExtChoice35), Kind::List, 19112, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, true, kNone},
    /* 36 */ {LUMO_FIELD(ExtChoice36), Kind::List, 19118, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 37 */ {LUMO_FIELD(ExtChoice37), Kind::List, 19146, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 38 */ {LUMO_FIELD(ExtPosition38), Kind::PositionU, 0, nullptr, false, Range::Position, 0, kIntMax, nullptr, 0, Shown::Detailed, false, kNone},
    /* 39 */ {LUMO_FIELD(ExtChoice39), Kind::List, 19119, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 40 */ {LUMO_FIELD(ExtChoice40), Kind::List, 19123, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 41 */ {LUMO_FIELD(ExtChoice41), Kind::List, 13189, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 42 */ {LUMO_FIELD(ExtChoice42), Kind::List, 13190, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 43 */ {LUMO_FIELD(ExtChoice43), Kind::List, 13116, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, true, kNone},
    /* 44 */ {LUMO_FIELD(ManualHighSpeed), Kind::Speed, 0, nullptr, false, Range::High, 0, 0, ManualLow, 5000, Shown::Both, false, kRedraw},
    /* 45 */ {LUMO_FIELD(ManualLowSpeed), Kind::Speed, 0, nullptr, false, Range::Low, 0, 0, ManualHigh, 1000, Shown::Both, false, kRedraw},
    /* 46 */ {LUMO_FIELD(ManualTime46), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Both, false, kNone},
    /* 47 */ {LUMO_FIELD(ManualTime47), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Both, false, kNone},
    /* 48 */ {LUMO_FIELD(ManualSpeed48), Kind::Speed, 0, nullptr, true, Range::Manual48, 0, 0, nullptr, 100, Shown::Both, false, kRedraw},
    /* 49 */ {LUMO_FIELD(OriginPosition49), Kind::PositionS, 0, nullptr, false, Range::Position, kIntMin, kIntMax, nullptr, 0, Shown::Both, false, kNone},
    /* 50 */ {LUMO_FIELD(OriginHighSpeed), Kind::Speed, 0, nullptr, false, Range::High, 0, 0, OriginLow, 5000, Shown::Both, false, kRedraw},
    /* 51 */ {LUMO_FIELD(OriginLowSpeed), Kind::Speed, 0, nullptr, false, Range::Low, 0, 0, OriginHigh, 500, Shown::Both, false, kRedraw},
    /* 52 */ {LUMO_FIELD(OriginTime52), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Both, false, kNone},
    /* 53 */ {LUMO_FIELD(OriginTime53), Kind::Number, 0, "%d ms", false, Range::Fixed, 0.0, kIntMax, nullptr, 1000, Shown::Both, false, kNone},
    /* 54 */ {LUMO_FIELD(OriginTime54), Kind::Number, 0, "%d ms", true, Range::Fixed, 0.0, 65535.0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 55 */ {LUMO_FIELD(OriginPosition55), Kind::PositionS, 0, nullptr, false, Range::Position, kIntMin, kIntMax, nullptr, 0, Shown::Detailed, false, kNone},
    /* 56 */ {LUMO_FIELD(OriginTime56), Kind::Number, 0, "%d ms", true, Range::Fixed, 0.0, 65535.0, nullptr, 0, Shown::Detailed, false, kNone},
    /* 57 */ {LUMO_FIELD(OriginChoice57), Kind::List, 19113, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kNone},
    /* 58 */ {LUMO_FIELD(OriginChoice58), Kind::List, 19114, nullptr, false, Range::None, 0, 0, nullptr, 1, Shown::Both, false, kNone},
    /* 59 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 60 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 61 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 62 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 63 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 64 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, true, kAllAxes},
    /* 65 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 66 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, true, kAllAxes},
    /* 67 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, true, kAllAxes},
    /* 68 */ {LUMO_IO, Kind::List, 19125, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, true, kAllAxes},
    /* 69 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
    /* 70 */ {LUMO_IO, Kind::List, 19120, nullptr, false, Range::None, 0, 0, nullptr, 0, Shown::Both, false, kAllAxes},
};
// Module type 256 makes item 42 a time.
const Row kRow42Of256 = {LUMO_FIELD(ExtTime42), Kind::Number, 0, "%d ms", false, Range::Fixed, 1.0, 5000.0, nullptr, 500, Shown::Detailed, false, kNone};
// clang-format on

#undef LUMO_FIELD
#undef LUMO_ACC_TIME
#undef LUMO_DEC_TIME
#undef LUMO_IO

// Zero counts as a position, which gives row 27 the position scale.
bool IsPosition(Kind kind) {
    return kind == Kind::PositionU || kind == Kind::PositionS || kind == Kind::Zero;
}

} // namespace

namespace {

// The values are positional and must keep the order of the Behaviour members. The first is 67, one
// past the last row from which Enter still moves down.
const CAxisColumnGridWnd::Behaviour kBehaviour = {
    /* returnStopRow */ kEnterLimit + 1,
    /* returnMovesInLabelColumns */ true,
    /* spaceActsAsReturn */ true,
    /* lastRowWithoutCellMenu */ 0,
    kCellMenu,
    kLabelMenu,
    "CLumoAxisBasicParamView",
    /* focusNeedsInitDone */ false,
    /* clearIncludedControlsOnly */ true,
};

} // namespace

IMPLEMENT_DYNCREATE(CLumoBasicParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CLumoBasicParamGridWnd, CGridWndHandler)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CLumoBasicParamGridWnd::CLumoBasicParamGridWnd()
    : CAxisColumnGridWnd(kBehaviour), m_pAllAxisSet(new int[kAllAxisSetCount]()) {}

CLumoBasicParamGridWnd::~CLumoBasicParamGridWnd() {
    // The array is allocated zeroed in the constructor and owned by the grid, so every all-axes
    // flag starts cleared.
    delete[] m_pAllAxisSet;
}

// ---------------------------------------------------------------- set-up

void CLumoBasicParamGridWnd::SetOwnerWnd(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    TakeHostModeFrom(pOwner, m_nHostMode);
    // Four columns unless the owner is a detail dialog, whose axis count is then held to 1 ..
    // kMaxColumns. A null owner fails the cast and keeps 4.
    m_nAxisColCount = 4;
    if (const auto* dialog = dynamic_cast<const CLumoParamDetailDlg*>(pOwner)) {
        const int count = dialog->GetAxisCount();
        m_nAxisColCount = count < 1 ? 1 : count > kMaxColumns ? kMaxColumns : count;
    }
}

// A null argument leaves the earlier pointer in place, so a call can replace one of the two
// without touching the other. Call it before InitGrid, which asks the document for the module type
// to choose the rows.
void CLumoBasicParamGridWnd::SetGridData(CLumoMultiAxisBasicParam* pData, CLumoAxisParameterDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CLumoBasicParamGridWnd::IsType256() const {
    return m_pDocument != nullptr && m_pDocument->GetModuleType() == kType256;
}

// The speed limits follow this type, which falls back to the grid's own. IsType256, which decides
// the row layout, answers FALSE without a document.
UINT CLumoBasicParamGridWnd::EffectiveModuleType() const {
    return m_pDocument ? m_pDocument->GetModuleType() : m_nModuleType;
}

int CLumoBasicParamGridWnd::AxisCount() const {
    return m_pDocument ? m_pDocument->GetTotalAxisNum() : m_nAxisColCount;
}

// When an attached document has no data, none are given out here either, so m_pData is not used
// after the document has let go of its table.
CLumoMultiAxisBasicParam* CLumoBasicParamGridWnd::Data() const {
    if (m_pDocument != nullptr && m_pDocument->GetAxisParameterData() == nullptr)
        return nullptr;
    return m_pData;
}

// Column 2 is axis 0 and column 5 is axis 3. Label columns, columns beyond the axis count and
// missing data give null, which callers must expect.
CLumoAxisBasicParam* CLumoBasicParamGridWnd::AxisOfColumn(ROWCOL nCol) const {
    CLumoMultiAxisBasicParam* data = Data();
    if (data == nullptr || nCol < 2 || IsBeyondAxisColumns(nCol))
        return nullptr;
    return data->GetAxis(static_cast<int>(nCol - 2));
}

const CLumoBasicParamGridWnd::Row* CLumoBasicParamGridWnd::FindRow(ROWCOL nRow) const {
    if (nRow < 1 || nRow > kRowCount256)
        return nullptr;
    // Item 42 is a choice list for other module types and a time for type 256. Code that reads
    // kRows directly misses this swap.
    if (nRow == 42 && IsType256())
        return &kRow42Of256;
    return &kRows[nRow - 1];
}

// Hides rows 18, 19, 33, 35, 43, 64 and 66 to 68. Reading kRows directly is fine here, as row 42
// is shown in both of its forms.
void CLumoBasicParamGridWnd::HideRowsNotOf256() {
    for (ROWCOL r = 1; r <= kRowCount256; ++r)
        if (kRows[r - 1].not256)
            HideRows(r, r, TRUE);
}

BOOL CLumoBasicParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kGridId))
        return FALSE;

    InitializeBasicGrid(0x48);
    CGXGridParam* param = GetParam();

    // The layout below is sized by this count, so the module type has to be known by now.
    m_nRowCount = IsType256() ? kRowCount256 : kRowCount;

    // Columns 0 and 1 carry labels, so the last column is the axis count plus one: 5 for four
    // axes.
    LayOutAxisColumns(m_nRowCount, static_cast<ROWCOL>(m_nAxisColCount + 1), bPrint);
    ApplyStandardFont(kFontText);
    // Row 31 has no item behind it and row 27 can hold only zero, so neither is offered for
    // editing.
    HideRows(31, 31, TRUE);
    HideRows(27, 27, TRUE);
    RegisterCellControls(bPrint);

    if (IsType256()) {
        HideRowsNotOf256();
        // Joins the label cells of the last group in column 0 so that they also take in the
        // additional rows 69 and 70.
        SetCoveredCellsRowCol(kFirstIoRow, 0, kRowCount256, 0);
    }
    param->EnableUndo(TRUE);

    if (m_pDocument)
        SelectActiveAxis(m_pDocument->GetActiveAxisNum());
    return TRUE;
}

void CLumoBasicParamGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- row sets and header

void CLumoBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    const bool type256 = IsType256();
    for (ROWCOL r = 1; r <= m_nRowCount && r <= kRowCount256; ++r) {
        // The loop stays within 1 .. 70, where FindRow gives no null, so the result can be
        // dereferenced.
        const Row& row = *FindRow(r);
        // This test has to come first: rows 33 and 35 are also Detailed, and the next branch would
        // bring them back for type 256 when all rows are shown.
        if (type256 && row.not256)
            HideRows(r, r, TRUE);
        else if (row.shown == Shown::Detailed)
            HideRows(r, r, !bShowAll);
        else if (row.shown == Shown::Never)
            HideRows(r, r, TRUE);
    }
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
}

void CLumoBasicParamGridWnd::ShowParamGroup(int axis, ROWCOL firstRow, ROWCOL lastRow) {
    // The callback repeats the fixed hides of InitGrid. A group such as rows 20 to 43 contains
    // rows 27 and 31, which must stay out of sight whichever group is chosen.
    ShowOneAxis(axis, m_nAxisColCount, m_nRowCount, firstRow, lastRow, [this] {
        HideRows(31, 31, TRUE);
        HideRows(27, 27, TRUE);
        if (IsType256())
            HideRowsNotOf256();
    });
}

void CLumoBasicParamGridWnd::SelectCell(ROWCOL row, ROWCOL col) {
    SelectCellShowingRange(row, col);
}

// Gives 0 for a speed, 1 for a position and 2 for anything else. These numbers are not the scale
// classes of SetValueFromText, where a speed is 1, a position 2 and a plain number 0.
int CLumoBasicParamGridWnd::GetRangeScaleKind(ROWCOL row) const {
    const Row* r = row >= 1 && row <= kRowCount256 ? &kRows[row - 1] : nullptr;
    if (r && r->kind == Kind::Speed)
        return 0;
    if (r && IsPosition(r->kind))
        return 1;
    return 2;
}

CString CLumoBasicParamGridWnd::GetParamUnitText(int quantity, DWORD unitCode) const {
    return gridunits::ParamUnitText(quantity, unitCode);
}

// The grid's own flags, indexed by row number and used when there is no document. An index past
// the array reads as 0.
int CLumoBasicParamGridWnd::GetAllAxisSet(UINT row) const {
    return row < kAllAxisSetCount ? m_pAllAxisSet[row] : 0;
}

// An index past the array is ignored, yet the result is still TRUE.
BOOL CLumoBasicParamGridWnd::SetAllAxisSet(UINT row, int flag) {
    if (row < kAllAxisSetCount)
        m_pAllAxisSet[row] = flag;
    return TRUE;
}

// Maps a row to the string id of its label, 0 if it has none. Without the special rows the ids run
// on: row 17 gives 19046, row 20 gives 19047, row 41 gives 19068 and row 44 gives 19069. A row
// inserted in the table shifts these sums.
UINT CLumoBasicParamGridWnd::LabelTextId(ROWCOL nRow) const {
    UINT id = 0;
    // For type 256 the sum 19025 + row also covers rows 43 and 68, where it meets the ids that
    // rows 41 and 42 use elsewhere. Both rows are hidden for this type, so those labels do not
    // show.
    if (IsType256() && nRow >= 42) {
        if (nRow == 42)
            id = 19094;
        else if (nRow <= 68)
            id = static_cast<UINT>(19025 + nRow);
        else if (nRow == 69)
            id = 19095;
        else if (nRow == 70)
            id = 19096;
    } else if (nRow >= 1 && nRow <= 17) {
        id = static_cast<UINT>(19029 + nRow);
    } else if (nRow == 18) {
        id = 19100;
    } else if (nRow == 19) {
        id = 19101;
    } else if (nRow >= 20 && nRow <= 41) {
        id = static_cast<UINT>(19027 + nRow);
    } else if (nRow == 42) {
        id = 19093;
    } else if (nRow == 43) {
        id = 19097;
    } else if (nRow >= 44 && nRow <= 67) {
        id = static_cast<UINT>(19025 + nRow);
    } else if (nRow == 68) {
        id = 19098;
    }
    return id;
}

// Rows 48 and 58 end a group in either layout; the other ends depend on the module type and so
// need a document.
BOOL CLumoBasicParamGridWnd::IsGroupEnd(ROWCOL nRow) const {
    if (nRow == 48 || nRow == 58)
        return TRUE;
    if (m_pDocument == nullptr)
        return FALSE;
    if (IsType256())
        return nRow == 17 || nRow == 42 || nRow == 70 || (nRow == 39 && !m_bShowAll);
    // Rows 18, 19 and 43 are visible for these types, so the first two groups end at 19 and 43.
    return nRow == 19 || nRow == 43 || nRow == 68;
}

CString CLumoBasicParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    return BasicHeaderText(nCol, m_pDocument != nullptr, m_pDocument && m_pDocument->GetParamView(),
                           kAxisHeaderText);
}

// ---------------------------------------------------------------- texts and stores

CString CLumoBasicParamGridWnd::GetValueText(CLumoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol) {
    // The choice texts are string resources, so the library's handle must be current while they
    // are loaded.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const Row* row = FindRow(nRow);
    // The Empty test must precede the call of row->get, which is null for that kind.
    if (pAxis == nullptr || row == nullptr || row->kind == Kind::Empty)
        return CString();
    // Taken by reference: what rows 1 and 5 and the speed rows put into the code stays with the
    // column and scales the cells converted after them.
    DWORD& code = UnitCode(nCol);
    const int v = row->get(*pAxis, static_cast<int>(nRow));
    switch (row->kind) {
    case Kind::List: {
        int index = v;
        // Row 1 replaces the whole code, which also clears the speed unit in its high half; row 5
        // then adds that half again. Unit 1 with speed unit 1 ends as 0x10001.
        if (nRow == 1) {
            code = static_cast<DWORD>(v);
            index = v & 0xFFFF;
        } else if (nRow == 5) {
            code |= static_cast<DWORD>(v) << 16;
        }
        return ChoiceText(row->list, index);
    }
    case Kind::Speed:
        // The speed unit is added here as well, since row 1 may just have cleared it and row 5 is
        // shown only with the details.
        code |= static_cast<DWORD>(pAxis->GetSpeedUnit()) << 16;
        return ScaledValueText(v, kSpeedValue, code);
    case Kind::PositionU:
        return ScaledValueText(v, kUnsignedPosition, code);
    case Kind::PositionS:
        return ScaledValueText(v, kSignedPosition, code);
    case Kind::Number:
        return FormatRowText(row->format, v);
    case Kind::Zero:
        return "0";
    case Kind::Empty:
        break;
    }
    return CString();
}

// Parses a cell text and stores it in the axis record, then runs the row's follow-ups. FALSE means
// nothing was stored: no record, a text not in the choice list or one that cannot be converted. A
// row without an item returns TRUE, as there is nothing to store.
BOOL CLumoBasicParamGridWnd::SetValueFromText(CLumoAxisBasicParam* pAxis, ROWCOL nRow, ROWCOL nCol,
                                              const CString& text) {
    const Row* row = FindRow(nRow);
    if (row == nullptr || row->kind == Kind::Empty)
        return TRUE;
    if (pAxis == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    DWORD& code = UnitCode(nCol);
    const int rowNumber = static_cast<int>(nRow);
    int stored = 0;
    switch (row->kind) {
    case Kind::List: {
        stored = FindChoiceIndex(LoadText(row->list), text);
        if (stored < 0)
            return FALSE;
        // The two unit rows are stored through StoreUnitChoice, which also receives the column's
        // code, because later conversions depend on it.
        if (nRow == 1 || nRow == 5)
            StoreUnitChoice(*pAxis, code, nRow == 5, stored);
        else
            row->set(*pAxis, rowNumber, stored);
        break;
    }
    case Kind::Speed:
    case Kind::PositionU:
    case Kind::PositionS:
    case Kind::Number: {
        // Class 1 scales by the speed unit, class 2 by the axis unit, and class 0 leaves the
        // number unscaled.
        const int scaleClass = row->kind == Kind::Speed ? 1 : row->kind == Kind::Number ? 0 : 2;
        if (!StoredValueOfText(nRow, nCol, text, scaleClass, row->word, code, stored))
            return FALSE;
        row->set(*pAxis, rowNumber, stored);
        break;
    }
    case Kind::Zero:
        row->set(*pAxis, rowNumber, 0);
        break;
    case Kind::Empty:
        break;
    }

    // The follow-ups run after the store, so that the document and the redraw see the new value.
    // The document hears of a unit change before the cells are drawn again.
    if ((row->after & kUnit) && m_pDocument)
        m_pDocument->AxisUnitChanged();
    if (row->after & kRedraw)
        Redraw(GX_UPDATENOW, TRUE);
    if ((row->after & kLimit) && m_pDocument)
        m_pDocument->ParameterChanged(static_cast<UINT>(nCol - 2));
    if (row->after & kAllAxes)
        StoreAllAxes(nRow, stored);
    return TRUE;
}

// Copies an I/O choice to the same item of all axes, provided the row's all-axes flag is 1. Axes
// without a record are skipped, and without a document four axes are assumed.
void CLumoBasicParamGridWnd::StoreAllAxes(ROWCOL nRow, int index) {
    CLumoMultiAxisBasicParam* data = Data();
    if (data == nullptr)
        return;
    const UINT item = static_cast<UINT>(nRow);
    const int flag = m_pDocument ? m_pDocument->GetAllAxisSet(item) : GetAllAxisSet(item);
    if (flag != 1)
        return;
    const int total = m_pDocument ? m_pDocument->GetTotalAxisNum() : 4;
    for (int axis = 0; axis < total; ++axis)
        if (CLumoAxisBasicParam* record = data->GetAxis(axis))
            record->SetIoItem(static_cast<int>(nRow), index);
    // Axis 0 sits in column 2, so four axes occupy columns 2 to 5.
    RedrawRowCol(CGXRange(nRow, 2, nRow, static_cast<ROWCOL>(total + 1)), GX_UPDATENOW, TRUE);
}

CString CLumoBasicParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A newly constructed record holds the defaults. Passing it through GetValueText formats them
    // like a real value, in the units of the given column.
    CLumoAxisBasicParam defaults;
    return GetValueText(&defaults, nRow, nCol);
}

CString CLumoBasicParamGridWnd::GetAxisCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetValueText(AxisOfColumn(nCol), nRow, nCol);
}

BOOL CLumoBasicParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1 || nCol < 2)
        return FALSE;
    // A column beyond the axis count is locked and has no record to change.
    if (IsBeyondAxisColumns(nCol))
        return FALSE;
    if (m_pDocument)
        m_pDocument->SetUpdateFlag(1, 1);
    return SetValueFromText(AxisOfColumn(nCol), nRow, nCol, text);
}

// ---------------------------------------------------------------- styles

BOOL CLumoBasicParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    // Label and header cells are finished by the base class. Value cells are aligned right and
    // turn blue where they differ from the row's default.
    if (ModifyFixedCellStyle(style, nRow, nCol))
        return TRUE;
    style.SetHorizontalAlignment(DT_RIGHT);
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return TRUE;
    switch (row->kind) {
    case Kind::List: {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // A text that is not in the list gives a negative index, which matches no default and so
        // is coloured too.
        if (FindChoiceIndex(LoadText(row->list), text) != row->def)
            style.SetTextColor(kBlue);
        break;
    }
    case Kind::Number:
        // _wtoi stops at the first character after the digits, so "20000 pls" compares as 20000.
        if (_wtoi(text.GetString()) != row->def)
            style.SetTextColor(kBlue);
        break;
    case Kind::PositionU:
    case Kind::PositionS:
    case Kind::Zero: {
        // The text is scaled back to stored units before the comparison. Comparing as DWORD keeps
        // the bit pattern, so the INT_MIN default of row 21 is matched as 0x80000000.
        const double d = _wtof(text.GetString());
        DWORD v = 0;
        DoubleToScaled(&d, &v, 2, UnitCode(nCol));
        if (v != static_cast<DWORD>(row->def))
            style.SetTextColor(kBlue);
        break;
    }
    case Kind::Speed:
        ApplySpeedRule(style, text, *row, nRow, nCol);
        break;
    case Kind::Empty:
        break;
    }
    // Travel per revolution has no use while the axis counts in pulses, unit 0. The condition is
    // passed on in both cases, so the lock follows the unit.
    if (nRow == 3) {
        const CLumoAxisBasicParam* axis = AxisOfColumn(nCol);
        LockCell(style, axis != nullptr && axis->GetUnit() == 0);
    }
    return TRUE;
}

// Marks a speed cell whose value lies outside the range set by the axis's other speeds. The check
// is made on stored integers, so text and limits are both scaled back first.
void CLumoBasicParamGridWnd::ApplySpeedRule(CGXStyle& style, const CString& text, const Row& row, ROWCOL nRow,
                                            ROWCOL nCol) {
    const CLumoAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return;
    DWORD& code = UnitCode(nCol);
    code |= static_cast<DWORD>(axis->GetSpeedUnit()) << 16;
    const double d = _wtof(text.GetString());
    DWORD uv = 0;
    DoubleToScaled(&d, &uv, 1, code);
    const int v = static_cast<int>(uv);

    bool invalid = false;
    // A low speed is held directly against the stored high speed, bias speed and speed limit. With
    // a high speed of 5000, a bias of 1 and a limit of 100000, 1000 is valid and 6000 is not.
    if (row.range == Range::Low) {
        const DWORD high = static_cast<DWORD>(row.partner(*axis, static_cast<int>(nRow)));
        invalid = uv > high || uv < static_cast<DWORD>(axis->GetBiasSpeed()) ||
                  uv > static_cast<DWORD>(axis->GetSpeedLimit());
    } else {
        double min = 0.0, max = 0.0;
        BOOL reject = FALSE;
        // The range comes back in display units and is turned into stored units below, through the
        // same conversion as the cell's text.
        GetCellRange(nRow, nCol, &min, &max, &reject);
        DWORD umin = 0, umax = 0;
        DoubleToScaled(&min, &umin, 1, code);
        DoubleToScaled(&max, &umax, 1, code);
        const int vmin = static_cast<int>(umin), vmax = static_cast<int>(umax);
        if (v != row.def)
            style.SetTextColor(kBlue);
        // The lower bound of the bias speed counts for type 256 alone; with other types a bias of
        // 0 is not marked. The speed limit row is tested only against its maximum.
        if (row.range == Range::Bias)
            invalid = v > vmax || (EffectiveModuleType() == kType256 && v < vmin);
        else if (row.range == Range::Limit)
            invalid = v > vmax;
        else
            invalid = v > vmax || v < vmin;
    }

    MarkValidity(style, invalid, d != static_cast<double>(row.def), nRow, nCol);
}

// ---------------------------------------------------------------- ranges

double CLumoBasicParamGridWnd::SpeedCeiling(const CLumoAxisBasicParam& axis, DWORD unitCode) const {
    // Highest speed the module's pulse rate allows for this axis, in display units. SpeedRange
    // uses it for axes that do not count in pulses.
    const LONG pulseRate = CLumoAxisLimits::PulseRateLimit(EffectiveModuleType());
    if (axis.GetSpeedUnit() == 1) {
        const DWORD ppr = static_cast<DWORD>(axis.GetPulsePerRev());
        // Without pulses per revolution the division below has no meaning, so the fixed cap stands
        // alone.
        if (ppr == 0)
            return kRpmSpeedCap;
        // Pulses per second times 60, divided by pulses per revolution, gives revolutions per
        // minute: a rate of 1000000 with 20000 pulses gives 3000. With 500 pulses it would be
        // 120000, which the cap cuts to 100000. Rounding goes down so that the result does not
        // exceed the pulse rate.
        const float c = static_cast<float>(pulseRate) * 60.0f / static_cast<float>(ppr);
        return std::min(static_cast<double>(RoundDownDigits(c, 1)), kRpmSpeedCap);
    }
    const DWORD s = static_cast<DWORD>(CLumoAxisLimits::SpeedCeilingStored(axis, pulseRate));
    double lo = 0.0, hi = 0.0;
    // The same stored value goes in as both ends of a range, and only the upper display end is
    // used.
    scaleclass::ClassARange(static_cast<double>(s), static_cast<double>(s), unitCode, lo, hi);
    return std::min(hi, axis.GetUnit() == 1 ? kMmSpeedCap : kOtherSpeedCap);
}

// Works out a speed row's range in display units from the axis's current values. FALSE, with lo
// and hi untouched, for a range that is not one of a speed row.
BOOL CLumoBasicParamGridWnd::SpeedRange(const CLumoAxisBasicParam& axis, const Row& row, ROWCOL nCol,
                                        double& lo, double& hi) {
    const DWORD code = GetUnitCode(nCol);
    // Converts a single stored speed by treating it as a range of one point. TRUE asks for the
    // lower end, and the companion below asks for the upper one with FALSE.
    auto low = [&](int stored) {
        const DWORD v = static_cast<DWORD>(stored);
        return ScaledRangeToDouble(1, &v, &v, code, TRUE);
    };
    auto high = [&](int stored) {
        const DWORD v = static_cast<DWORD>(stored);
        return ScaledRangeToDouble(1, &v, &v, code, FALSE);
    };
    // An axis counting in pulses is bounded by the pulse rate itself; the others go through
    // SpeedCeiling.
    const bool pulse = axis.GetUnit() == 0;
    const LONG pulseRate = CLumoAxisLimits::PulseRateLimit(EffectiveModuleType());
    const double speedLimit = high(axis.GetSpeedLimit());
    switch (row.range) {
    case Range::Limit:
        lo = low(1);
        hi = pulse ? high(pulseRate) : SpeedCeiling(axis, code);
        // Should the ceiling fall below one stored unit, the lower end gives way, so the range is
        // not reversed.
        lo = std::min(lo, hi);
        return TRUE;
    case Range::Bias:
        if (pulse) {
            lo = low(1);
            hi = high(pulseRate);
        } else {
            hi = SpeedCeiling(axis, code);
            lo = low(1);
            const DWORD ppr = static_cast<DWORD>(axis.GetPulsePerRev());
            // Module type 256 needs one stored unit of travel per pulse period; without pulses
            // per revolution the minimum of one stored unit stays, as the document has it.
            if (axis.GetSpeedUnit() != 1 && EffectiveModuleType() == kType256 && ppr != 0) {
                const float N = static_cast<float>(ppr);
                const float T = static_cast<float>(static_cast<DWORD>(axis.GetTravelPerRev()));
                const float M = storedunits::PowerOfTen(axis.GetUnitMultiplier());
                // With N and T both 20000 and a multiplier code of 3, M is 1000 and y is 60000,
                // which makes the minimum 600 stored units. For unit 1 the extra 1000 brings y
                // down to 60 and the quotient to 0.6, which is rounded up so that the minimum is
                // not truncated to 0.
                const float y = axis.GetUnit() == 1 ? 60.0f * T * M / (N * 1000.0f) : 60.0f * T * M / N;
                lo = low(static_cast<int>(storedunits::TruncToU32(RoundUpDigits(y / 100.0f, 0))));
            }
        }
        // The bias speed may not exceed the axis's own speed limit, whatever the module could do.
        hi = std::min(hi, speedLimit);
        return TRUE;
    case Range::High:
        // A high speed starts at the larger of its low speed and the bias speed: with 1000 and 1,
        // at 1000.
        lo = std::max(low(row.partner(axis, 0)), low(axis.GetBiasSpeed()));
        hi = pulse ? speedLimit : std::min(SpeedCeiling(axis, code), speedLimit);
        lo = std::min(lo, hi);
        return TRUE;
    case Range::Low:
        lo = low(axis.GetBiasSpeed());
        // The high speed bounds the low one, but not below the bias speed. The speed limit is
        // applied last and so wins over both.
        hi = std::max(high(row.partner(axis, 0)), lo);
        hi = std::min(hi, speedLimit);
        return TRUE;
    case Range::Manual48:
        // Row 48 keeps only 16 bits, so the maximum is cut to 65535 in stored units before
        // scaling. The minimum is one stored unit even when the bias speed is 0.
        lo = low(std::max(axis.GetBiasSpeed(), 1));
        hi = high(std::min(axis.GetSpeedLimit(), 65535));
        lo = std::min(lo, hi);
        return TRUE;
    default:
        return FALSE;
    }
}

// Gives a cell's limits in display units. FALSE with 0 .. 0 means the cell has no range. For a
// column beyond the axis count or without a record it returns TRUE and leaves both values alone,
// so callers should set them beforehand, as ApplySpeedRule does.
BOOL CLumoBasicParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax,
                                          BOOL* pReject) {
    if (pReject)
        *pReject = 0;
    if (pMin == nullptr || pMax == nullptr)
        return FALSE;
    if (nCol < 2) {
        *pMin = *pMax = 0.0;
        return FALSE;
    }
    if (IsBeyondAxisColumns(nCol))
        return TRUE;
    const CLumoAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return TRUE;
    const Row* row = FindRow(nRow);
    if (row == nullptr || row->range == Range::None) {
        *pMin = *pMax = 0.0;
        return FALSE;
    }
    const DWORD code = GetUnitCode(nCol);
    auto position = [&](double stored, BOOL lower) {
        // The step through int is needed for negative limits: converting a negative double
        // straight to DWORD is undefined, while INT_MIN becomes 0x80000000.
        const DWORD v = static_cast<DWORD>(static_cast<int>(stored));
        return ScaledRangeToDouble(2, &v, &v, code, lower);
    };
    switch (row->range) {
    case Range::Fixed:
        *pMin = row->lo;
        *pMax = row->hi;
        return TRUE;
    case Range::Position:
        *pMin = position(row->lo, TRUE);
        *pMax = position(row->hi, FALSE);
        return TRUE;
    // The two travel limits bound each other. Row 20 may not go below the value shown in row 21,
    // nor row 21 above the one in row 20; the cell texts are already in display units and need no
    // scaling.
    case Range::Upper:
        *pMin = _wtof(GetValueRowCol(21, nCol).GetString());
        *pMax = position(kIntMax, FALSE);
        return TRUE;
    case Range::Lower:
        *pMin = position(kIntMin, TRUE);
        *pMax = _wtof(GetValueRowCol(20, nCol).GetString());
        return TRUE;
    default: {
        double lo = 0.0, hi = 0.0;
        SpeedRange(*axis, *row, nCol, lo, hi);
        *pMin = lo;
        *pMax = hi;
        return TRUE;
    }
    }
}

// ---------------------------------------------------------------- the shared mechanism's hooks

bool CLumoBasicParamGridWnd::IsAllAxisRow(ROWCOL nRow) const {
    return IsIoRow(nRow);
}

// The flag goes to the document if there is one, otherwise to the grid's own array. StoreAllAxes
// and AllAxisFlag choose the same way when reading, so the three must stay alike.
void CLumoBasicParamGridWnd::StoreAllAxisFlag(ROWCOL nRow, int flag) {
    if (m_pDocument)
        m_pDocument->SetAllAxisSet(static_cast<UINT>(nRow), flag);
    else
        SetAllAxisSet(static_cast<UINT>(nRow), flag);
}

ROWCOL CLumoBasicParamGridWnd::EndKeyRow() const {
    return IsType256() ? kRowCount256 : kRowCount;
}

// Stores without setting the document's update flag, which StoreCellText does. A column without a
// record gives a null axis, and nothing is stored.
void CLumoBasicParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    SetValueFromText(AxisOfColumn(nCol), nRow, nCol, text);
}

bool CLumoBasicParamGridWnd::IsGroupEndRow(ROWCOL nRow) const {
    return IsGroupEnd(nRow) != FALSE;
}

// The choice list id is written for list rows only; in the other cases the caller's value stays as
// it was.
CAxisColumnGridWnd::ValueControl CLumoBasicParamGridWnd::RowValueControl(ROWCOL nRow,
                                                                         UINT& choiceList) const {
    const Row* row = FindRow(nRow);
    if (row == nullptr)
        return kNoValueControl;
    if (row->kind != Kind::List)
        return kNumberControl;
    choiceList = row->list;
    return kChoiceControl;
}

int CLumoBasicParamGridWnd::AllAxisFlag(ROWCOL nRow) const {
    const UINT item = static_cast<UINT>(nRow);
    return m_pDocument ? m_pDocument->GetAllAxisSet(item) : GetAllAxisSet(item);
}

// The validity flags live in the document, so without one the call has no effect.
void CLumoBasicParamGridWnd::SetValidItemFlag(int axis, UINT item, int flag) {
    if (m_pDocument)
        m_pDocument->SetValidItemDataFlag(axis, item, flag);
}

// Only a detail dialog has a place for the range text; with another owner, or none, the cast fails
// and nothing happens.
void CLumoBasicParamGridWnd::ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) {
    if (auto* dialog = dynamic_cast<CLumoParamDetailDlg*>(m_pOwnerWnd))
        dialog->ShowRangeText(pMin, pMax, unitCode, kind);
}

// True for plain numbers only, as speeds and positions can have decimals once scaled. Row 42
// therefore qualifies for module type 256 and not for the others.
BOOL CLumoBasicParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Row* row = FindRow(nRow);
    return row != nullptr && row->kind == Kind::Number;
}
