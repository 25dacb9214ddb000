/*
 * Turns row and column numbers into axis record values and back, without a cell store of its own.
 * The row picks an entry of kItems, whose accessors, text form, store kind and range drive
 * GetItemText, StoreItemText and GetCellRange; the column picks the axis, column 2 being axis
 * index 0. An edit runs from StoreCellText to StoreItemText, which sets the field and then tells
 * the document or redraws as the item's after flags ask. ModifyCellStyle compares the shown text
 * with the default for the blue colour and the stored value with the document's range for
 * validity. Data() is fetched at each use because the document may replace its working copy.
 */
#include "motion/grids/MotionBasicParamGridWnd.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "HostServices.h"
#include "ModuleConfig.h"
#include "SlaveManager.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "grid/GXLongOperation.h"
#include "gridkit/AxisGridOwner.h"
#include "gridkit/NumberText.h"
#include "mfc/Dialog.h"
#include "mfc/TChar.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicGridItems.h"
#include "win/WinApi.h"

namespace {

using motiongrid::Item;
using motiongrid::ItemOfRow;
using motiongrid::Range;
using motiongrid::Store;
using motiongrid::Text;

constexpr UINT kGridId = 5900;
constexpr UINT kFontText = 13122;
constexpr UINT kAxisHeaderText = 13029;
constexpr UINT kCellMenu = 6000;
constexpr UINT kLabelMenu = 6008;
constexpr ROWCOL kLastRow = CMotionBasicParamGridWnd::kRowCount;
// Rows 24 to 26 are the ones SetShowAll hides and shows; without them the last shown row is 23,
// which IsGroupEndRow relies on.
constexpr ROWCOL kFirstDetailRow = 24;
constexpr ROWCOL kFirstHiddenCol = 34;
constexpr ROWCOL kLastHiddenCol = 37;
constexpr int kSlaveAxisTypeLocked = 1;
constexpr double kPasteEpsilon = DBL_EPSILON;

// A value in its range: NaN, as a value or a bound, is in none.
bool InRange(double v, double min, double max) {
    return !std::isnan(v) && !std::isnan(min) && !std::isnan(max) && min <= v && v <= max;
}

// A stored word or index as an unsigned number; NaN and negatives as 0, the rest saturated.
DWORD ToDword(double v) {
    // Written as a negated comparison so that NaN, for which v > 0.0 is false, also ends up as 0.
    if (!(v > 0.0))
        return 0;
    // The bound is tested before the cast, since converting a double outside the DWORD range is
    // undefined: 5e9 becomes 4294967295.
    return v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<DWORD>(v);
}

// Every default is a whole number of fewer than 15 digits, so that its text, with or without
// decimals, reads back as the default itself.
constexpr bool DefaultsReadBack() {
    for (const motiongrid::Item& item : motiongrid::kItems) {
        const double def = motiongrid::DefaultOf(item);
        // The magnitude test stands first so that the cast to long long is reached only with a
        // value it can hold; 0.5 would then fail, because the cast gives 0.
        if (!(def > -1e15 && def < 1e15) || static_cast<double>(static_cast<long long>(def)) != def)
            return false;
    }
    return true;
}
static_assert(DefaultsReadBack(), "a default shows as a text that reads back as the default");

const CAxisColumnGridWnd::Behaviour kBehaviour = {
    /* returnStopRow */ kLastRow,
    /* returnMovesInLabelColumns */ true,
    /* spaceActsAsReturn */ false,
    /* lastRowWithoutCellMenu */ 0,        kCellMenu, kLabelMenu,
    "CMotionAxisBasicParamView",
    /* focusNeedsInitDone */ true,
    /* clearIncludedControlsOnly */ false,
};

} // namespace

IMPLEMENT_DYNCREATE(CMotionBasicParamGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CMotionBasicParamGridWnd, CGridWndHandler)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CMotionBasicParamGridWnd::CMotionBasicParamGridWnd() : CAxisColumnGridWnd(kBehaviour) {}

// The document and the bound data are plain pointers that the grid does not own: nothing is
// deleted here, and both must stay valid for as long as the grid uses them.
CMotionBasicParamGridWnd::~CMotionBasicParamGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CMotionBasicParamGridWnd::SetOwner(CWnd* pOwner) {
    TakeOwner(pOwner, m_nAxisCount, kMaxColumns, kMaxColumns);
}

void CMotionBasicParamGridWnd::SetParamData(CMultiMotionAxisBasicParam* pData,
                                            CMotionAxisParameterDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CMotionBasicParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kGridId))
        return FALSE;
    InitializeBasicGrid(0x48);
    m_nRowCount = static_cast<int>(kRowCount);
    // One column more than there are axes, because column 1 holds the row labels: 40 axes need
    // columns up to 41. The axis count must therefore be settled by SetOwner before this call.
    LayOutAxisColumns(kRowCount, static_cast<ROWCOL>(m_nAxisCount + 1), bPrint);
    ApplyStandardFont(m_nFontResourceId != 0 ? m_nFontResourceId : kFontText);
    // The end of the hidden block is cut to the columns that exist: a grid of 35 columns hides 34
    // and 35, one of 33 or fewer hides none.
    if (GetColCount() >= kFirstHiddenCol)
        HideCols(kFirstHiddenCol, std::min(kLastHiddenCol, GetColCount()), TRUE);
    RegisterCellControls(bPrint);
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

void CMotionBasicParamGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- row sets and header

void CMotionBasicParamGridWnd::SetShowAll(BOOL bShowAll) {
    // Stored before the rows change, because IsGroupEndRow reads it during the redraw to place the
    // closing line under row 26 or row 23.
    m_bShowAll = bShowAll;
    for (ROWCOL r = kFirstDetailRow; r <= kLastRow; ++r)
        HideRows(r, r, !bShowAll);
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
}

void CMotionBasicParamGridWnd::ShowAxisItems(int axisNumber, ROWCOL firstRow, ROWCOL lastRow) {
    ShowOneAxis(axisNumber, m_nAxisCount, static_cast<ROWCOL>(m_nRowCount), firstRow, lastRow, nullptr);
}

void CMotionBasicParamGridWnd::SelectCell(ROWCOL row, ROWCOL col) {
    SelectCellShowingRange(row, col);
}

BOOL CMotionBasicParamGridWnd::SetHighlightCol(LONG col) {
    return RecordHighlightCol(col);
}

BOOL CMotionBasicParamGridWnd::CanCopySelection() {
    return HasCopyRange();
}

CString CMotionBasicParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    return BasicHeaderText(nCol, m_pDocument != nullptr, m_pDocument && m_pDocument->GetParamView(),
                           kAxisHeaderText);
}

UINT CMotionBasicParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    // The label texts have consecutive ids, so row 1 uses kLabelBase + 1; the header row and rows
    // past 26 give 0.
    return ItemOfRow(nRow) != nullptr ? motionbasic::kLabelBase + static_cast<UINT>(nRow) : 0;
}

bool CMotionBasicParamGridWnd::IsGroupEndRow(ROWCOL nRow) const {
    return nRow == 10 || nRow == (m_bShowAll ? kLastRow : kFirstDetailRow - 1);
}

// The list id is written only for a choice row; for the other two results choiceList keeps what
// the caller put in.
CAxisColumnGridWnd::ValueControl CMotionBasicParamGridWnd::RowValueControl(ROWCOL nRow,
                                                                           UINT& choiceList) const {
    const Item* item = ItemOfRow(nRow);
    if (item == nullptr)
        return kNoValueControl;
    if (item->text != Text::Choice)
        return kNumberControl;
    choiceList = motiongrid::ChoiceListOf(*item);
    return kChoiceControl;
}

// ---------------------------------------------------------------- axes and slaves

int CMotionBasicParamGridWnd::TotalAxes() const {
    // With a document the count is asked for anew each time, so it can differ from m_nAxisCount,
    // which the columns were laid out with.
    return m_pDocument ? m_pDocument->GetTotalAxisNum() : m_nAxisCount;
}

// May return NULL, and the pointer must not be kept across calls that can reach the document. In
// host mode 1 the bound data is used even when a document is set.
CMultiMotionAxisBasicParam* CMotionBasicParamGridWnd::Data() const {
    // A view edits the document's working copy, which the document may release or replace.
    return m_pDocument != nullptr && m_nHostMode == 0 ? m_pDocument->GetAxisParameterData() : m_pData;
}

// NULL means there is no record to show or edit: no data, a label column, or a column beyond the
// axes. Callers have to test for it.
CMotionAxisBasicParam* CMotionBasicParamGridWnd::AxisOfColumn(ROWCOL nCol) const {
    CMultiMotionAxisBasicParam* data = Data();
    if (data == nullptr || nCol < 2 || IsBeyondAxisColumns(nCol))
        return nullptr;
    return data->GetAxis(static_cast<int>(nCol - 2));
}

CECATSlaveData* CMotionBasicParamGridWnd::SlaveOf(ROWCOL nCol) const {
    CModuleConfig* config = m_pDocument ? m_pDocument->GetConfig() : nullptr;
    CSlaveManager* slaves = config ? config->GetSlaveManager() : nullptr;
    // The slave manager is asked with nCol - 1 while the axis record is indexed with nCol - 2:
    // column 2 is number 1 there and index 0 here. The two offsets must not be made equal.
    return slaves ? slaves->GetNthAxisData(static_cast<int>(nCol - 1)) : nullptr;
}

bool CMotionBasicParamGridWnd::HasSlave(ROWCOL nCol) const {
    CModuleConfig* config = m_pDocument ? m_pDocument->GetConfig() : nullptr;
    // Tested apart from SlaveOf, whose NULL can mean either a missing manager or a missing slave;
    // only the second takes the column off the network.
    if (config == nullptr || config->GetSlaveManager() == nullptr)
        return true;
    return SlaveOf(nCol) != nullptr;
}

// ---------------------------------------------------------------- texts and stores

CString CMotionBasicParamGridWnd::GetParamUnitText(int quantity, int axisUnit, int speedUnit) {
    // Only quantities 1 and 2 have a text here. The speed unit counts for quantity 1 alone, so
    // quantity 2 passes 0; GetItemText goes to GetUnitText directly for 3 and 4.
    if (quantity != 1 && quantity != 2)
        return CString();
    return GetUnitText(quantity, axisUnit, quantity == 1 ? speedUnit : 0);
}

CString CMotionBasicParamGridWnd::GetItemText(CMotionAxisBasicParam* pAxis, int nItem, ROWCOL) {
    const Item* item = ItemOfRow(nItem);
    if (pAxis == nullptr || item == nullptr)
        return CString();
    const double v = item->get(*pAxis);
    const int unit = static_cast<int>(pAxis->GetUnit());
    const int speedUnit = static_cast<int>(pAxis->GetSpeedUnit());
    // Only the choices come from the resource library; units and number forms are literals.
    switch (item->text) {
    case Text::Choice: {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // A negative or NaN index reads as 0, the first entry. An index above 0x7FFFFFFF would
        // turn negative as an int, so it gives an empty text instead.
        const DWORD index = ToDword(v);
        return index <= 0x7FFFFFFFu ? ChoiceText(motiongrid::ChoiceListOf(*item), static_cast<int>(index))
                                    : CString();
    }
    case Text::Word:
        // The DWORD travels as an int: 4294967295 arrives as -1, and only an unsigned format
        // prints it as the number that was stored.
        return FormatRowText(motiongrid::WordFormatOf(*item), static_cast<int>(ToDword(v)));
    case Text::Quantity: {
        CString text = FormatDoubleValue(v, item->quantity, unit, speedUnit);
        text += ' ';
        text += item->quantity <= 2 ? GetParamUnitText(item->quantity, unit, speedUnit)
                                    : GetUnitText(item->quantity, unit, speedUnit);
        return text;
    }
    case Text::Plain:
        return numbertext::General(v);
    }
    return CString();
}

// Checks only that the field can hold the value, not that it lies in the row's range: a 0 for row
// 2 is stored although its range starts at 1. The range belongs to the callers, as in
// PasteTextRowCol. FALSE means nothing was changed.
BOOL CMotionBasicParamGridWnd::StoreItemText(CMotionAxisBasicParam* pAxis, int nItem, ROWCOL nCol,
                                             const CString& text) {
    const Item* item = ItemOfRow(nItem);
    // A row without an item counts as handled, so this test comes before the one for the axis:
    // such a row gives TRUE even when the axis is NULL.
    if (item == nullptr)
        return TRUE;
    if (pAxis == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // Nothing is stored that the field cannot hold: a low-bits store would turn 65536 into 0.
    switch (item->store) {
    case Store::Choice: {
        const int index = FindChoiceIndex(ChoiceListText(motiongrid::ChoiceListOf(*item)), text);
        if (index < 0)
            return FALSE;
        item->set(*pAxis, index);
        break;
    }
    case Store::Dword: {
        // Truncating before the test lets 4294967295.7 in as 4294967295 and -0.5 as 0, while
        // 4294967296 and -1 are refused. The negated condition also refuses NaN.
        const double v = std::trunc(_wtof(text.GetString()));
        if (!(v >= 0.0 && v <= 4294967295.0))
            return FALSE;
        item->set(*pAxis, v);
        break;
    }
    case Store::Word: {
        // Read as 64 bits so that 65536 or 4294967297 is seen at its full size and refused rather
        // than wrapped. Reading stops at a point, so "12.9" stores 12.
        const LONGLONG v = _tstoi64(text.GetString());
        if (v < 0 || v > 65535)
            return FALSE;
        item->set(*pAxis, static_cast<double>(v));
        break;
    }
    case Store::Double: {
        // Reading stops at the blank before the unit, so the cell's own text can be stored again.
        // A text such as "1e400" overflows to infinity and is refused below.
        const double v = _wtof(text.GetString());
        if (!std::isfinite(v))
            return FALSE;
        item->set(*pAxis, v);
        break;
    }
    }
    // The follow-up work runs after the field is set, so that the document and the redraw see the
    // new value. The document comes before the redraw, which can then show what it changed.
    if ((item->after & motiongrid::kUnitChanged) && m_pDocument)
        m_pDocument->AxisUnitChanged();
    if (item->after & motiongrid::kRedraw)
        Redraw(GX_UPDATENOW, TRUE);
    if ((item->after & motiongrid::kLimitChanged) && m_pDocument)
        m_pDocument->ParameterChanged(static_cast<UINT>(nCol - 2));
    return TRUE;
}

CString CMotionBasicParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A freshly constructed record goes through the same formatter as a real axis, so the default
    // appears in that record's own units, not in those of the axis in nCol.
    CMotionAxisBasicParam defaults;
    return GetItemText(&defaults, static_cast<int>(nRow), nCol);
}

CString CMotionBasicParamGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    return CAxisColumnGridWnd::GetCellText(nRow, nCol);
}

CString CMotionBasicParamGridWnd::GetAxisCellText(ROWCOL nRow, ROWCOL nCol) {
    // A column without a slave stays empty even if the data holds a record for it.
    if (IsBeyondAxisColumns(nCol) || !HasSlave(nCol))
        return CString();
    return GetItemText(AxisOfColumn(nCol), static_cast<int>(nRow), nCol);
}

BOOL CMotionBasicParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1 || nCol < 2)
        return FALSE;
    // Marked before the text is parsed, also when it is then refused, as stored projects expect.
    if (m_pDocument)
        m_pDocument->SetUpdateFlag(1, 1);
    CMotionAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return FALSE;
    return StoreItemText(axis, static_cast<int>(nRow), nCol, text);
}

void CMotionBasicParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // Differs from StoreCellText in that the document's update flag is not set here and a refused
    // text is not reported. A column without an axis is left to StoreItemText, which returns FALSE
    // for NULL.
    StoreItemText(AxisOfColumn(nCol), static_cast<int>(nRow), nCol, text);
}

// ---------------------------------------------------------------- styles

CGXStyle CMotionBasicParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    // A column without a slave gets a bare centred style and skips the base's styling; label
    // columns still go to the base.
    if (nCol >= 2 && !IsBeyondAxisColumns(nCol) && !HasSlave(nCol)) {
        CGXStyle style;
        style.SetHorizontalAlignment(DT_CENTER);
        return style;
    }
    return CAxisColumnGridWnd::GetCellStyle(nRow, nCol);
}

// A value that equals its default shows the default's text, which reads back as the default
// wherever the choice list has an entry for it; a value that differs is judged by its text,
// since its shown digits (15 of them, or none after the point for pulses) may still be the
// default's.
bool CMotionBasicParamGridWnd::IsDefaultShown(const motiongrid::Item& item,
                                              const CMotionAxisBasicParam& axis) {
    const double def = motiongrid::DefaultOf(item);
    // The negated comparison makes a stored NaN count as not being the default.
    if (!(item.get(axis) == def))
        return false;
    // Holds for number rows only because DefaultsReadBack is asserted at compile time; a default
    // such as 0.5 in a Dword row would show a text that reads back as another value.
    if (item.store != Store::Choice)
        return true;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // The default index, 0, is the first entry: found first, whatever follows.
    return def == 0.0 && !m_resourceTexts.Entries(motiongrid::ChoiceListOf(item), '\n').empty();
}

bool CMotionBasicParamGridWnd::ShownDiffers(const motiongrid::Item& item, const CString& text) {
    const double def = motiongrid::DefaultOf(item);
    switch (item.store) {
    case Store::Choice: {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // A text that is not in the list gives a negative index, which equals no default and so
        // counts as different.
        return FindChoiceIndex(ChoiceListText(motiongrid::ChoiceListOf(item)), text) != static_cast<int>(def);
    }
    case Store::Dword:
        return std::trunc(_wtof(text.GetString())) != def;
    case Store::Word:
        return static_cast<WORD>(_wtoi(text.GetString())) != static_cast<WORD>(def);
    case Store::Double:
        // Only the leading number of the text is compared, without the unit after it. The negated
        // equality makes a NaN text count as different.
        return !(_wtof(text.GetString()) == def);
    }
    return false;
}

// Works in a fixed order: cells without data, fixed cells, columns that cannot be edited, then
// colour, lock and validity. Each early return keeps the later steps from touching the style.
BOOL CMotionBasicParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow,
                                               ROWCOL nCol) {
    if (nCol >= 2 && Data() == nullptr && !IsBeyondAxisColumns(nCol))
        return FALSE;
    if (ModifyFixedCellStyle(style, nRow, nCol))
        return TRUE;
    CModuleConfig* config = m_pDocument ? m_pDocument->GetConfig() : nullptr;
    if (config != nullptr && config->GetSlaveManager() != nullptr) {
        CECATSlaveData* slave = SlaveOf(nCol);
        // The NULL test must come first, as the axis type is read from the slave. Such a column is
        // locked and left before the blue colour and MarkValidity are reached.
        if (slave == nullptr || slave->GetAxisType() == kSlaveAxisTypeLocked) {
            LockCell(style, true);
            return FALSE;
        }
    }
    style.SetHorizontalAlignment(DT_RIGHT);
    const Item* item = ItemOfRow(nRow);
    if (item == nullptr)
        return TRUE;
    CMotionAxisBasicParam* axis = AxisOfColumn(nCol);
    // Asks the stored value first and the text only when the value is not plainly the default.
    // Without a record the text alone decides.
    const bool differs = (axis == nullptr || !IsDefaultShown(*item, *axis)) && ShownDiffers(*item, text);
    if (differs)
        style.SetTextColor(kBlue);

    if (axis == nullptr)
        return TRUE;
    // These three rows can be edited only while the axis unit is not 0. Editing row 1 redraws the
    // grid, so the locks follow the new unit at once.
    if (nRow == 3 || nRow == 8 || nRow == 9)
        LockCell(style, axis->GetUnit() == 0);
    if (nRow == 5 || nRow == 22 || nRow == 23) {
        // The document's check, both bounds, so that the red and the validity flag agree.
        double min = 0.0, max = 0.0;
        // The bounds are taken from the axis's current values, so a speed can become invalid
        // without being edited itself, for example after the unit changes.
        CMotionAxisParameterDoc::GetItemRange(*axis, static_cast<UINT>(nRow), min, max);
        MarkValidity(style, !InRange(item->get(*axis), min, max), differs, nRow, nCol);
    }
    return TRUE;
}

void CMotionBasicParamGridWnd::SetValidItemFlag(int axis, UINT item, int flag) {
    // The axis index is held to 0 .. 39 before it reaches the document, which keeps label columns,
    // whose index would be negative, out of its flags.
    if (m_pDocument && axis >= 0 && axis < kMaxColumns)
        m_pDocument->SetValidItemDataFlag(axis, item, flag);
}

// ---------------------------------------------------------------- ranges

BOOL CMotionBasicParamGridWnd::GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) {
    const Item* item = ItemOfRow(nRow);
    // On FALSE, first and last are left as they were, so a caller must not read them.
    if (nCol < 2 || item == nullptr || item->text != Text::Choice)
        return FALSE;
    first = motionbasic::kFields[item->field].lower;
    last = motionbasic::kFields[item->field].upper;
    return TRUE;
}

// TRUE means both bounds are set. On FALSE they are either zeroed, for a row without a range, or
// untouched, when data or axis is missing, so callers should initialise them.
BOOL CMotionBasicParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax, BOOL*) {
    if (pMin == nullptr || pMax == nullptr || Data() == nullptr)
        return FALSE;
    const Item* item = ItemOfRow(nRow);
    if (item == nullptr || item->range == Range::None) {
        *pMin = *pMax = 0.0;
        return FALSE;
    }
    // Answered before the axis is looked up: a fixed range is the same in every column and needs
    // no record.
    if (item->range == Range::Fixed) {
        *pMin = item->lo;
        *pMax = item->hi;
        return TRUE;
    }
    const CMotionAxisBasicParam* axis = AxisOfColumn(nCol);
    if (axis == nullptr)
        return FALSE;
    double lo = 0.0, hi = 0.0;
    switch (item->range) {
    case Range::SpeedLimit:
        CMotionAxisParameterDoc::GetItemRange(*axis, static_cast<UINT>(nRow), lo, hi);
        break;
    case Range::Upper:
        // The two software limits bound each other: with a lower limit of -100 the upper one may
        // run from -100 to DBL_MAX, and the lower one in turn stops at the upper.
        lo = axis->GetSoftLowerLimit();
        hi = DBL_MAX;
        break;
    case Range::Lower:
        lo = -DBL_MAX;
        hi = axis->GetSoftUpperLimit();
        break;
    case Range::High:
        lo = axis->GetLowSpeed();
        hi = axis->GetSpeedLimit();
        // Keeps the range from turning upside down when the low speed lies above the limit: low
        // 500 with limit 300 gives 300 .. 300.
        if (lo > hi)
            lo = hi;
        break;
    case Range::Low:
        lo = DBL_MIN;
        hi = axis->GetHighSpeed();
        // The high speed is the bound unless the limit is smaller: high 500 with limit 300 gives
        // an upper end of 300.
        if (hi > axis->GetSpeedLimit())
            hi = axis->GetSpeedLimit();
        break;
    // Both kinds have returned above; they are listed so that the switch names every Range value.
    case Range::None:
    case Range::Fixed:
        break;
    }
    *pMin = lo;
    *pMax = hi;
    return TRUE;
}

CString CMotionBasicParamGridWnd::GetRangeText(ROWCOL nRow, ROWCOL nCol) {
    const Item* item = ItemOfRow(nRow);
    const CString prefix = item != nullptr && item->zeroOr ? CString("0 or ") : CString();
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    // A failed call may leave the bounds zeroed or untouched, so both cases are brought to 0 .. 0
    // before formatting.
    if (!GetCellRange(nRow, nCol, &min, &max, &reject))
        min = max = 0.0;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString bounds = FormatDoubleRangeText(&min, &max, 0, 0);
    // With empty bounds a view shows nothing at all, while in other host modes the prefix still
    // appears by itself.
    return bounds.IsEmpty() && m_nHostMode == 0 ? CString() : prefix + bounds;
}

void CMotionBasicParamGridWnd::ShowRangeHint(ROWCOL nRow, ROWCOL nCol) {
    const CString text = GetRangeText(nRow, nCol);
    // A grid in the detail dialog shows the range in the dialog, not in the tool's status bar.
    if (m_nHostMode == 1) {
        // An owner that is not a CAxisGridOwner is passed over silently, and the status bar is
        // still left alone.
        if (auto* owner = dynamic_cast<CAxisGridOwner*>(m_pOwnerWnd))
            owner->ShowRangeText(text);
        return;
    }
    SetStatusBarText(0, text);
}

// ---------------------------------------------------------------- mouse, keys and focus

BOOL CMotionBasicParamGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    // Refuses label columns, columns without a slave and columns beyond the axes before the
    // current cell moves, so a click there leaves the present cell and its hint in place.
    if (nCol < 2 || !HasSlave(nCol) || IsBeyondAxisColumns(nCol))
        return FALSE;
    SetCurrentCell(nRow, nCol, kCellFlags);
    ShowRangeHint(nRow, nCol);
    return TRUE;
}

BOOL CMotionBasicParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    ROWCOL r = 0, c = 0;
    // With no current cell a key press skips the base's key handling and is left to normal
    // dispatch. Before set-up is done the base gets every message.
    if (m_bInitDone && pMsg != nullptr && pMsg->message == WM_KEYDOWN && !GetCurrentCell(r, c))
        return FALSE;
    return CAxisColumnGridWnd::PreTranslateMessage(pMsg);
}

ROWCOL CMotionBasicParamGridWnd::ReturnTargetRow(ROWCOL nRow) const {
    return NextShownRow(nRow, kLastRow);
}

BOOL CMotionBasicParamGridWnd::PreTranslateReturnKey(MSG*, ROWCOL nRow, ROWCOL nCol, bool& taken) {
    return MoveToNextShownRow(nRow, nCol, kLastRow, taken);
}

ROWCOL CMotionBasicParamGridWnd::HomeKeyRow() const {
    const ROWCOL row = FirstShownRow(kLastRow);
    // FirstShownRow gives 0 when it finds no row; row 1 then stands in so that the Home key has a
    // valid target, as row 26 does for End.
    return row != 0 ? row : 1;
}

ROWCOL CMotionBasicParamGridWnd::EndKeyRow() const {
    const ROWCOL row = LastShownRow(kLastRow);
    return row != 0 ? row : kLastRow;
}

void CMotionBasicParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    FocusShowingRange(pOldWnd, [this](ROWCOL r, ROWCOL c) { ShowRangeHint(r, c); });
}

// ---------------------------------------------------------------- paste and clear

BOOL CMotionBasicParamGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                               const CGXStyle* pOldStyle) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    // Cells without a range, such as the choices, skip the number check and go straight to the
    // kit, which stores or refuses the text itself.
    if (GetCellRange(nRow, nCol, &min, &max, &reject)) {
        double v = 0.0;
        if (!ReadCellNumber(nRow, nCol, str, &v))
            return FALSE;
        // A pasted 0 of the acceleration row passes its range from DBL_MIN on.
        if (nRow == 6)
            v += kPasteEpsilon;
        if (!InRange(v, min, max))
            return FALSE;
    }
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

BOOL CMotionBasicParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    // The kit rolls back by storing the texts the cells showed, which lose a pulse axis's
    // fraction and the digits past the fifteenth: the values overwritten are kept and put back.
    CMultiMotionAxisBasicParam* data = Data();
    // The copy has to be taken before the base clears anything, as clearing writes straight into
    // this data. It is freed on return whether or not it was needed.
    std::unique_ptr<CMultiMotionAxisBasicParam> kept(data ? data->Clone() : nullptr);
    // Hidden rows and axes keep their values: the detail dialog would bring them back reset.
    const BOOL cleared = CAxisColumnGridWnd::ClearCells(ShownPartOf(selList), bStyleOrValue);
    // Restores only after a failed clear with a confirmed rollback, and only if Data() still gives
    // the same object: a working copy replaced meanwhile makes the old pointer unusable.
    if (!cleared && kept && data == Data() && CGXLongOperation::GetRollbackConfirmedState()) {
        data->Copy(*kept);
        Redraw(GX_UPDATENOW, TRUE);
    }
    return cleared;
}

// The whole-number fields keep what the check saw: a point or an exponent is refused there.
BOOL CMotionBasicParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const Item* item = ItemOfRow(nRow);
    // Choice rows answer FALSE although they store an index, because their text is looked up in a
    // list and not parsed as a number.
    return item != nullptr && (item->store == Store::Dword || item->store == Store::Word);
}
