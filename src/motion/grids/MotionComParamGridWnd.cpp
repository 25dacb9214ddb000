/*
 * Shows one axis-parameter record as rows and writes edits back into it. SpecOf turns a row into a
 * field description, and that description picks the path: a non-zero list id means a choice stored
 * as its index, otherwise the field is a pulse count or a number in its encoder's unit. Texts
 * leave the record through GetItemText and return through StoreItemText, which marks the document,
 * converts the text and then redraws or notifies where other things depend on the value. Each call
 * asks Data() for the record again, because it can go away while the window lives.
 */
#include "motion/grids/MotionComParamGridWnd.h"

#include <cfloat>
#include <cmath>
#include <memory>

#include "AbstractParamInterface.h"
#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "mfc/TChar.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/docs/MotionAxisCommParamDoc.h"
#include "win/WinApi.h"

namespace {

using motioncommon::Field;

constexpr UINT kGridId = 7200;
constexpr UINT kCellMenu = 6000;
constexpr COLORREF kBlue = 0xFF0000;
// These rows still exist and still have fields; RowAfterReturn has to step over them and
// ClearCells has to leave them out.
constexpr ROWCOL kHiddenRows[] = {5, 10};
constexpr ROWCOL kChoiceRow = 15;
// Return moves down from these rows at most: before the kit sees the key, and while editing.
constexpr ROWCOL kLastReturnRow = 12;
constexpr ROWCOL kLastEditingReturnRow = 14;
// The largest unsigned 32-bit number, the same width LowWordOfTruncated reduces a pulse count to.
// It also caps the travel.
constexpr double kMaxPulses = 4294967295.0;
// Keeps a travel strictly above zero.
constexpr double kMinTravel = 1e-09;
// The signed 32-bit range, which bounds the limits of an encoder counted in pulses.
constexpr double kPulseUpper = 2147483647.0;
constexpr double kPulseLower = -2147483648.0;

// The field an item row shows; NULL for a row that is no item.
const motioncommon::FieldSpec* SpecOf(ROWCOL row) {
    // Row 0 is the header and the order table starts at 0, so row 1 reads its entry 0. The lower
    // check also stops the unsigned row - 1 from wrapping round.
    if (row < 1 || row > CMotionComParamGridWnd::kRowCount)
        return nullptr;
    return &motioncommon::kFields[motioncommon::kItemOrder[row - 1]];
}

// The encoder of an encoder field: its fields follow each other, encoder 0 first.
int EncoderOf(Field f) {
    // The low bit is the encoder number only while the encoder 0 field of each pair has an even
    // value in the enumeration; a field inserted singly before a pair would swap the two encoders.
    return static_cast<int>(f) & 1;
}

bool IsPulseCount(Field f) {
    return f == motioncommon::EncPulsePerRev_0 || f == motioncommon::EncPulsePerRev_1;
}
bool IsTravel(Field f) {
    return f == motioncommon::EncTravelPerRev_0 || f == motioncommon::EncTravelPerRev_1;
}
bool IsUpperLimit(Field f) {
    return f == motioncommon::EncUpperLimit_0 || f == motioncommon::EncUpperLimit_1;
}
bool IsUnit(Field f) {
    return f == motioncommon::EncUnit_0 || f == motioncommon::EncUnit_1;
}

// The low 32 bits of a finite number truncated toward zero, without converting a value out of
// the integer range.
DWORD LowWordOfTruncated(double v) {
    // For example 4294967298.7 is truncated to 4294967298 and leaves 2, while -1 leaves a
    // remainder of -1 and becomes 4294967295. The caller must rule out infinity and NaN first,
    // since their remainder is NaN and has no integer value.
    constexpr double kWord = 4294967296.0;
    double low = std::fmod(std::trunc(v), kWord);
    if (low < 0.0)
        low += kWord;
    return static_cast<DWORD>(low);
}

// Loads from whatever resource module is current, so callers set a CResourceHandleGuard before
// calling.
CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CMotionComParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CMotionComParamGridWnd::CMotionComParamGridWnd() : CItemGridWnd(kCellMenu) {}

CMotionComParamGridWnd::~CMotionComParamGridWnd() = default;

void CMotionComParamGridWnd::SetParamData(CMotionAxisCommonParam* pData, CMotionAxisCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

CMotionAxisCommonParam* CMotionComParamGridWnd::Data() const {
    // The stored pointer is no fallback for a document whose data are gone: the result is then
    // NULL, and every caller has to expect that.
    return m_pDocument != nullptr ? m_pDocument->GetAxisCommParameter() : m_pData;
}

BOOL CMotionComParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CreateBasicGridWindow(pParent, bPrint, kGridId))
        return FALSE;
    static constexpr int kWidths[3] = {80, 155, 160};
    SetUpItemGrid(kRowCount, kWidths, true, m_nFontResourceId, 10);
    // Rows are hidden only after SetUpItemGrid has been given the row count.
    for (ROWCOL row : kHiddenRows)
        HideRows(row, row);
    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

CString CMotionComParamGridWnd::GetParamUnitText(int quantity, int axisUnit, int) {
    return quantity == 1 || quantity == 2 ? GetUnitText(quantity, axisUnit, 0) : CString();
}

CString CMotionComParamGridWnd::GetItemText(CMotionAxisCommonParam* data, int item, ROWCOL) {
    const motioncommon::FieldSpec* spec = item >= 1 ? SpecOf(static_cast<ROWCOL>(item)) : nullptr;
    if (data == nullptr || spec == nullptr)
        return CString();
    const double value = data->GetField(spec->field);
    CString text;
    if (spec->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        const CStringTokenizer entries(LoadText(spec->list), "\n", "");
        // The stored number is the zero-based position in a list with one entry per line; an index
        // past the last entry leaves the text empty.
        const DWORD index = static_cast<DWORD>(value);
        if (index < static_cast<DWORD>(entries.GetCount()))
            text = entries.GetAt(static_cast<int>(index));
    } else if (IsPulseCount(spec->field)) {
        // The unit behind the number does no harm when the text is read back, because _wtof and
        // _wtoi stop at the first character that is not part of a number: "131072 pls" reads as
        // 131072.
        text.Format("%u pls", static_cast<unsigned>(value));
    } else {
        // The unit belongs to the encoder and not to the row, so changing it alters the texts of
        // that encoder's other number rows.
        const int unit = static_cast<int>(data->GetEncUnit(EncoderOf(spec->field)));
        text = FormatDoubleValue(value, 2, unit, 0) + " " + GetParamUnitText(2, unit, 0);
    }
    return text;
}

BOOL CMotionComParamGridWnd::StoreItemText(CMotionAxisCommonParam* data, int item, ROWCOL,
                                           const CString& text) {
    // Released data take no edits and mark nothing.
    if (data == nullptr)
        return FALSE;
    if (m_pDocument != nullptr)
        m_pDocument->SetUpdateFlag(1);
    const motioncommon::FieldSpec* spec = item >= 1 ? SpecOf(static_cast<ROWCOL>(item)) : nullptr;
    // A row without a field has nothing to store and still reports success.
    if (spec == nullptr)
        return TRUE;
    double value = 0.0;
    if (spec->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // The text must match a list entry; what is stored is the position of that entry, and an
        // unknown text is refused with the record unchanged.
        const int index = FindChoiceIndex(LoadText(spec->list), text);
        if (index < 0)
            return FALSE;
        value = index;
    } else {
        value = _wtof(text.GetString());
        // An infinite or undefined number would reach the module's block unchecked.
        if (!std::isfinite(value))
            return FALSE;
        if (IsPulseCount(spec->field))
            value = LowWordOfTruncated(value);
    }
    data->SetField(spec->field, value);

    // This comes after SetField because the redraw asks for the texts again. A new unit changes
    // the shown units, the limit ranges and whether the travel row is locked, so one cell's redraw
    // would not be enough.
    if (IsUnit(spec->field)) {
        if (m_pDocument != nullptr)
            m_pDocument->AxisUnitChanged();
        Redraw(GX_UPDATENOW, TRUE);
    } else if (IsPulseCount(spec->field) || IsTravel(spec->field)) {
        Redraw(GX_UPDATENOW, TRUE);
    } else if (static_cast<ROWCOL>(item) == kChoiceRow && m_pDocument != nullptr) {
        // SendMessage returns only when the main window has handled the message, so the record
        // already holds the new choice when the receiver looks at it. The module configuration and
        // the choice index travel as the two parameters.
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMM_PARAM_CHANGED, reinterpret_cast<WPARAM>(m_pDocument->GetModuleConfig()),
                              static_cast<LPARAM>(value));
    }
    return TRUE;
}

CString CMotionComParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A freshly constructed record supplies the defaults, so they take the same formatting as real
    // values, with the unit of the fresh record and not that of the shown one.
    CMotionAxisCommonParam defaults;
    return GetItemText(&defaults, static_cast<int>(nRow), nCol);
}

UINT CMotionComParamGridWnd::RowLabelTextId(ROWCOL nRow) const {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    return spec != nullptr ? spec->label : 0;
}

CString CMotionComParamGridWnd::ValueCellText(ROWCOL nRow, ROWCOL nCol) {
    return GetItemText(Data(), static_cast<int>(nRow), nCol);
}

BOOL CMotionComParamGridWnd::StoreValueCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return StoreItemText(Data(), static_cast<int>(nRow), nCol, text);
}

CGXStyle CMotionComParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    return ItemCellStyle(nCol, spec != nullptr ? spec->list : 0);
}

BOOL CMotionComParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    if (StyleLabelCell(style, nCol) || spec == nullptr)
        return TRUE;
    // Blue marks a value that is not the default. The comparison is made on the shown text and not
    // on the record: choices by list position, pulse counts as integers, the rest as doubles.
    bool differs = false;
    if (spec->list != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        differs = FindChoiceIndex(LoadText(spec->list), text) != static_cast<int>(spec->def);
    } else if (IsPulseCount(spec->field)) {
        differs = _wtoi(text.GetString()) != static_cast<int>(spec->def);
    } else {
        // The negated equality makes a NaN count as different, since NaN equals nothing.
        differs = !(_wtof(text.GetString()) == spec->def);
    }
    if (differs)
        style.SetTextColor(kBlue);

    const CMotionAxisCommonParam* data = Data();
    if (IsTravel(spec->field) && data != nullptr) {
        // An encoder counted in pulses has no travel to set.
        const bool locked = IsLockedRow(nRow);
        // Both states are written out, so a travel cell becomes editable again once its encoder's
        // unit is no longer pulses.
        style.SetReadOnly(locked ? TRUE : FALSE).SetEnabled(locked ? FALSE : TRUE);
        if (locked)
            style.SetInterior(GetSysColor(COLOR_BTNFACE));
    }
    return TRUE;
}

BOOL CMotionComParamGridWnd::GetChoiceRange(ROWCOL nRow, ROWCOL nCol, int& first, int& last) {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    if (nCol < 2 || spec == nullptr || spec->list == 0)
        return FALSE;
    // For a choice field the minimum and maximum are list positions. When the answer is FALSE,
    // first and last are left untouched.
    first = spec->min;
    last = spec->max;
    return TRUE;
}

BOOL CMotionComParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL, double* pMin, double* pMax, BOOL*) {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    // Choice rows have no numeric range here; GetChoiceRange answers for them.
    if (spec == nullptr || spec->list != 0 || pMin == nullptr || pMax == nullptr)
        return FALSE;
    const Field f = spec->field;
    if (IsPulseCount(f) || IsTravel(f)) {
        *pMin = IsPulseCount(f) ? 1.0 : kMinTravel;
        *pMax = kMaxPulses;
        return TRUE;
    }
    // Each limit is bounded by its partner's stored value: a shown text may have lost digits.
    const CMotionAxisCommonParam* data = Data();
    const int e = EncoderOf(f);
    // Unit 0 counts in pulses. With stored limits of -100 and 500 in that unit, the upper limit
    // may run from -100 to 2147483647 and the lower from -2147483648 to 500, so the two cannot
    // cross. Without a record the partner's bound is 0.
    const bool pulses = data == nullptr || data->GetEncUnit(e) == 0;
    if (IsUpperLimit(f)) {
        *pMin = data != nullptr ? data->GetEncLowerLimit(e) : 0.0;
        *pMax = pulses ? kPulseUpper : DBL_MAX;
    } else {
        *pMin = pulses ? kPulseLower : -DBL_MAX;
        *pMax = data != nullptr ? data->GetEncUpperLimit(e) : 0.0;
    }
    return TRUE;
}

CString CMotionComParamGridWnd::RangeHintText(const double* pMin, const double* pMax) {
    return FormatDoubleRangeText(pMin, pMax, 0, 0);
}

bool CMotionComParamGridWnd::PastedTextFits(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return PastedNumberFits(nRow, nCol, text);
}

bool CMotionComParamGridWnd::IsRangeCheckedRow(ROWCOL nRow) const {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    return spec != nullptr && spec->list == 0;
}

bool CMotionComParamGridWnd::IsLockedRow(ROWCOL nRow) const {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    // Without a record no row counts as locked.
    const CMotionAxisCommonParam* data = Data();
    return spec != nullptr && IsTravel(spec->field) && data != nullptr &&
           data->GetEncUnit(EncoderOf(spec->field)) == 0;
}

ROWCOL CMotionComParamGridWnd::RowAfterReturn(ROWCOL nRow) {
    if (nRow > kLastEditingReturnRow)
        return nRow;
    // The kit does not make a locked cell current: Return would stay where it is for good.
    for (ROWCOL r = nRow + 1; r <= kRowCount; ++r)
        if (!IsRowHidden(r) && !IsLockedRow(r))
            return r;
    return nRow;
}

BOOL CMotionComParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE reports the message as handled, so nothing gets through before the set-up is complete.
    if (!m_bInitDone)
        return TRUE;
    return PreTranslateItemKeys(pMsg, kRowCount, [this](ROWCOL r, ROWCOL c) {
        // Below row 12 the same cell is set again, so the current cell does not move down from
        // there.
        SetCurrentCell(r > kLastReturnRow ? r : RowAfterReturn(r), c, kCellFlags);
        return TRUE;
    });
}

void CMotionComParamGridWnd::StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // A default takes the path of a typed text, with the same marking, conversion and redraw; a
    // refusal is not reported further.
    StoreItemText(Data(), static_cast<int>(nRow), nCol, text);
}

BOOL CMotionComParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) {
    // The kit's rollback stores each cell's shown text again, which may have lost digits: the
    // record taken before the clear puts every value back exactly.
    const CMotionAxisCommonParam* data = Data();
    const std::unique_ptr<CMotionAxisCommonParam> before(data != nullptr ? data->Clone() : nullptr);
    // Hidden rows keep their values: the option items are not the user's to reset.
    const BOOL cleared = CItemGridWnd::ClearCells(ShownPartOf(selList), bStyleOrValue);
    // The record is fetched again because it may have been released during the clear. Values go
    // back only if the clear stopped and the rollback was confirmed; a stop without rollback keeps
    // the cells already reset.
    if (!cleared && before != nullptr && CGXLongOperation::GetRollbackConfirmedState() && Data() != nullptr) {
        Data()->Copy(*before);
        Redraw(GX_UPDATENOW, TRUE);
    }
    return cleared;
}

void CMotionComParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    FocusShowingRange(pOldWnd, [this](ROWCOL r, ROWCOL c) { ShowRangeHint(r, c); });
}

// A pulse count is stored truncated to a whole number, so it takes whole numbers only.
BOOL CMotionComParamGridWnd::HoldsIntegers(ROWCOL nRow, ROWCOL) {
    const motioncommon::FieldSpec* spec = SpecOf(nRow);
    return spec != nullptr && spec->list == 0 && IsPulseCount(spec->field);
}
