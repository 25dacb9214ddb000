/*
 * Shows the steps of one axis profile, a row per step, and writes edited texts back into the step.
 * GetCellText and StoreCellText find the step through StepOfRow and pass it to GetItemText and
 * StoreItemText, which convert by column. The table kColumns describes the columns for styles,
 * parsing and the CStepGridWnd base. m_nAxisUnit is shared state: formatting refreshes it from the
 * document, and parsing then uses it. SetParamData has to come before InitializeGrid, which takes
 * the unit and the row count from the document.
 */
#include "rivo/grids/RivoProfileDataGridWnd.h"

#include "HostServices.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "grid/GXControl.h"
#include "grid/GXLongOperation.h"
#include "gridkit/StepGridEditing.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/views/RivoProfileDataView.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CRivoProfileDataGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Texts of the resource library.
constexpr UINT kHeaderBase = 15001;
constexpr UINT kCoordinateChoices = 15018;
constexpr UINT kFlag1Choices = 15019;
constexpr UINT kFlag0Choices = 15020;
constexpr UINT kPatternChoices = 15021;
constexpr UINT kAccDecChoices = 15022;
constexpr UINT kFlag7Choices = 15023;
constexpr UINT kCornerDetailed = 15172;
constexpr UINT kCornerSimple = 15173;
constexpr UINT kAxisNames = 15190;
constexpr UINT kScreenFont = 13122;
constexpr UINT kCellMenu = 6000;
constexpr UINT kHeaderMenu = 6008;

constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;

constexpr DWORD kGridStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
// Entry 0 is the step-number column, so an entry's index equals its column number.
constexpr int kColWidths[CRivoProfileDataGridWnd::kColCount + 1] = {50,  65, 65, 65,  65, 100,
                                                                    100, 65, 65, 100, 65, 80};

CString Decimal(int value) {
    CString s;
    s.Format("%d", value);
    return s;
}

// Item `index` of a "\n"-separated list; empty outside it.
CString ListItem(UINT listId, int index) {
    // A negative index is stopped here, before it reaches the tokenizer.
    if (index < 0)
        return CString();
    CStringTokenizer items(LoadResourceText(listId), "\n", "");
    return items.GetAt(index);
}

using Column = CStepGridWnd::StepColumn;

// Indexed by column number. The second value is the choice list of a kChoice column, and the third
// is set for the two kNumber columns, 7 and 10. GetItemText and StoreItemText switch on the same
// column numbers, so moving a column means changing them, SetShowAll and GetColHeaderText too.
const Column kColumns[CRivoProfileDataGridWnd::kColCount + 1] = {
    /*  0 */ {Column::kOther, 0, 0.0},
    /*  1 */ {Column::kChoice, kCoordinateChoices, 0.0},
    /*  2 */ {Column::kChoice, kFlag0Choices, 0.0},
    /*  3 */ {Column::kChoice, kPatternChoices, 0.0},
    /*  4 */ {Column::kChoice, kFlag1Choices, 0.0},
    /*  5 */ {Column::kPosition, 0, 0.0},
    /*  6 */ {Column::kPosition, 0, 0.0},
    /*  7 */ {Column::kNumber, 0, 65535.0},
    /*  8 */ {Column::kChoice, kAccDecChoices, 0.0},
    /*  9 */ {Column::kSpeed, 0, 0.0},
    /* 10 */ {Column::kNumber, 0, 50000.0},
    /* 11 */ {Column::kChoice, kFlag7Choices, 0.0},
};

// A column past the table counts as kOther, so callers need no bounds test of their own.
Column ColumnAt(ROWCOL nCol) {
    return nCol <= CRivoProfileDataGridWnd::kColCount ? kColumns[nCol] : Column{Column::kOther, 0, 0.0};
}

// The choice list of a drop-down column; 0 for the other columns.
UINT ChoiceListOf(ROWCOL nCol) {
    const Column column = ColumnAt(nCol);
    return column.kind == Column::kChoice ? column.list : 0;
}

bool IsNumericColumnOf(ROWCOL nCol) {
    const Column::Kind kind = ColumnAt(nCol).kind;
    return kind == Column::kPosition || kind == Column::kSpeed || kind == Column::kNumber;
}

// Keeps the low 16 bits and does not clamp: "65535" stays 65535, "70000" becomes 4464 and "-1"
// becomes 65535. A text without a leading number gives 0.
WORD Low16(const CString& text) {
    return static_cast<WORD>(static_cast<unsigned int>(_wtoi(text.GetString())) & 0xFFFF);
}

} // namespace

CRivoProfileDataGridWnd::CRivoProfileDataGridWnd()
    : CStepGridWnd({kColCount, kCellMenu, kHeaderMenu, false}) {}

CRivoProfileDataGridWnd::~CRivoProfileDataGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CRivoProfileDataGridWnd::SetParamData(CRivoAxisProfileData* pProfile, CRivoProfileDataDoc* pDoc) {
    if (pProfile != nullptr)
        m_pProfile = pProfile;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

BOOL CRivoProfileDataGridWnd::InitializeGrid(CWnd* pParent, BOOL bPrint) {
    // The window must exist before rows, widths and controls are set up, so a failed creation ends
    // the set-up here.
    if (!CStepGridEditing::CreateGridWindow(*this, kGridStyle, pParent, bPrint, kGridId))
        return FALSE;

    if (m_pDoc != nullptr)
        m_nAxisUnit = m_pDoc->GetAxisUnit();

    // The row count comes from the document. With just a profile set, the grid starts with no step
    // rows.
    LayOutStepGrid(m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0, kColWidths, kScreenFont);

    RegisterStepControls(bPrint, true);
    return TRUE;
}

// Columns 6 and 11 belong to the full view and are hidden otherwise. The corner cell is redrawn as
// well, because its text depends on the document's profile view.
void CRivoProfileDataGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll ? 1 : 0;
    HideCols(6, 6, bShowAll ? FALSE : TRUE, nullptr, GX_UPDATENOW);
    HideCols(11, 11, bShowAll ? FALSE : TRUE, nullptr, GX_UPDATENOW);
    RedrawRowCol(CGXRange(0, 0), GX_INVALIDATE);
}

// Returns TRUE when the number of rows changed. The comparison with the last applied count makes
// repeated calls cheap and avoids needless redrawing.
BOOL CRivoProfileDataGridWnd::UpdateRowCount() {
    const LONG steps = m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0;
    if (steps == m_nAppliedRowCount)
        return FALSE;
    SetRowCount(static_cast<ROWCOL>(steps), GX_UPDATENOW);
    // With no steps, the range from row 1 to row 0 would be reversed, so the height is not set.
    if (steps > 0)
        SetRowHeight(1, static_cast<ROWCOL>(steps), 19);
    // Recorded after the grid has been resized, so the next call compares with what the grid
    // really has.
    m_nAppliedRowCount = steps;
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
    return TRUE;
}

void CRivoProfileDataGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- the cell contract

// A bound document is asked at each use: its data may have been released or replaced under
// the grid.
CRivoAxisProfileStepData* CRivoProfileDataGridWnd::StepOfRow(ROWCOL nRow) {
    // Once a document is set, m_pProfile is no longer consulted, even if the document has no
    // profile at the moment; the row then simply has no step.
    CRivoAxisProfileData* profile = m_pDoc != nullptr ? m_pDoc->GetAxisProfileData() : m_pProfile;
    if (nRow < 1 || profile == nullptr)
        return nullptr;
    // Grid rows count from 1 and steps from 0, so row 1 shows step 0.
    return profile->GetStep(static_cast<int>(nRow - 1));
}

CString CRivoProfileDataGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // A newly constructed step supplies the defaults. They pass through GetItemText and so appear
    // in the axis's current unit, like the stored values.
    CRivoAxisProfileStepData step;
    return GetItemText(&step, nRow, nCol);
}

CString CRivoProfileDataGridWnd::GetColHeaderText(ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // The unit can change while the grid is open, so it is fetched again before it goes into a
    // header.
    if (m_pDoc != nullptr)
        m_nAxisUnit = m_pDoc->GetAxisUnit();
    switch (nCol) {
    case 0: {
        if (m_pDoc == nullptr)
            return CString();
        const UINT corner = m_pDoc->GetProfileView() != 0 ? kCornerDetailed : kCornerSimple;
        // The resource text serves as the format string and the axis name as its argument. Which
        // of the two corner texts is used depends on the profile view.
        return formatcheck::Format(LoadResourceText(corner), ListItem(kAxisNames, m_pDoc->GetProfileAxis()));
    }
    case 5:
    case 6:
        // The header text id is the base plus the column, 15006 for column 5, and the unit follows
        // in brackets: with unit 1 that is "[um]" here and "[mm/m]" for column 9.
        return LoadResourceText(kHeaderBase + nCol) + " [" + GetAxisUnitText(2, m_nAxisUnit) + "]";
    case 9:
        return LoadResourceText(kHeaderBase + nCol) + " [" + GetAxisUnitText(1, m_nAxisUnit) + "]";
    default:
        return nCol <= kColCount ? LoadResourceText(kHeaderBase + nCol) : CString();
    }
}

CString CRivoProfileDataGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // The row number needs no step, so it appears even where StepOfRow finds none.
    if (nCol == 0)
        return Decimal(static_cast<int>(nRow));
    CRivoAxisProfileStepData* step = StepOfRow(nRow);
    return step != nullptr ? GetItemText(step, nRow, nCol) : CString();
}

BOOL CRivoProfileDataGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1)
        return FALSE;
    // A row without a step has nothing to change, so the document stays as it is.
    CRivoAxisProfileStepData* step = StepOfRow(nRow);
    if (step == nullptr)
        return FALSE;
    if (m_pDoc != nullptr)
        m_pDoc->SetUpdateFlag(1);
    return StoreItemText(step, nRow, nCol, text);
}

// The style depends on the column alone. The list test comes before the numeric one, and the last
// branch is left for columns outside the table.
CGXStyle CRivoProfileDataGridWnd::GetCellStyle(ROWCOL, ROWCOL nCol) {
    CGXStyle style;
    if (nCol == 0) {
        style = StepNumberStyle();
    } else if (const UINT list = ChoiceListOf(nCol)) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        // The guard above has to be alive while the list text is loaded, so both stay in the same
        // branch.
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(list));
    } else if (IsNumericColumnOf(nCol)) {
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC).SetHorizontalAlignment(DT_RIGHT);
    } else {
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC);
    }
    return style;
}

BOOL CRivoProfileDataGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL, ROWCOL nCol) {
    MarkStepCell(style, text, nCol);
    return TRUE;
}

BOOL CRivoProfileDataGridWnd::GetCellRange(ROWCOL, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    return StepCellRange(nCol, pMin, pMax, pReject);
}

// Hands the base class the same table entry that the local helpers use, so a column is described
// in one place.
CStepGridWnd::StepColumn CRivoProfileDataGridWnd::ColumnOf(ROWCOL nCol) const {
    return ColumnAt(nCol);
}

// ---------------------------------------------------------------- step fields

CString CRivoProfileDataGridWnd::GetAxisUnitText(int quantity, UINT unit) {
    static const char* const kPosition[] = {"pls", "um", "inch", "deg"};
    static const char* const kSpeed[] = {"pls/s", "mm/m", "inch/m", "deg/m"};
    if (unit > 3)
        return CString();
    if (quantity == 1)
        return kSpeed[unit];
    if (quantity == 2)
        return kPosition[unit];
    return CString();
}

// These codes are separate from the quantity codes of GetAxisUnitText: here a position is 1, the
// speed is 0 and anything else is 2.
int CRivoProfileDataGridWnd::GetRangeFormatKind(ROWCOL nCol) {
    if (nCol == 5 || nCol == 6)
        return 1;
    if (nCol == 9)
        return 0;
    return 2;
}

// Follows document, basic-parameter document, parameter data and axis, and gives 0 as soon as one
// of them is absent. A caller cannot tell that 0 from a stored limit of 0.
DWORD CRivoProfileDataGridWnd::GetAxisSpeedLimit() {
    CRivoBasicParamDoc* basic = m_pDoc != nullptr ? m_pDoc->GetBasicParamDocPtr() : nullptr;
    const CRivoMultiAxisBasicParam* data = basic != nullptr ? basic->GetAxisParameterData() : nullptr;
    // m_pDoc can be used without a further test, because data is non-null only if the document
    // was.
    const CRivoAxisBasicParam* axis = data != nullptr ? data->GetAxis(m_pDoc->GetProfileAxis()) : nullptr;
    return axis != nullptr ? axis->GetSpeedLimit() : 0;
}

// The unit is refreshed before the null test, so even a call without a step brings m_nAxisUnit up
// to date for later parsing.
CString CRivoProfileDataGridWnd::GetItemText(CRivoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol) {
    if (m_pDoc != nullptr)
        m_nAxisUnit = m_pDoc->GetAxisUnit();
    if (pStep == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (nCol) {
    case 0:
        return Decimal(static_cast<int>(nRow));
    case 1:
        return ListItem(kCoordinateChoices, pStep->GetCoordinate());
    case 2:
        return ListItem(kFlag0Choices, pStep->GetFlag0());
    case 3:
        return ListItem(kPatternChoices, pStep->GetPattern());
    case 4:
        return ListItem(kFlag1Choices, pStep->GetFlag1());
    case 5:
        // Positions are formatted as signed and the speed in column 9 as unsigned. StoreItemText
        // mirrors this with its casts, so a change of sign handling has to be made on both sides.
        return FormatSignedValue(static_cast<int>(pStep->GetPosition()), 2, m_nAxisUnit);
    case 6:
        return FormatSignedValue(static_cast<int>(pStep->GetSecondPosition()), 2, m_nAxisUnit);
    case 7:
        return Decimal(static_cast<int>(pStep->GetWord14()));
    case 8:
        return ListItem(kAccDecChoices, pStep->GetAccDecNo());
    case 9:
        return FormatUnsignedValue(pStep->GetSpeed(), 1, m_nAxisUnit);
    case 10:
        return Decimal(static_cast<int>(pStep->GetWord12()));
    case 11:
        return ListItem(kFlag7Choices, pStep->GetFlag7());
    default:
        return CString();
    }
}

// Refused texts return FALSE before a setter is called, so the step keeps its old value. The unit
// is not refreshed here; the cached m_nAxisUnit is used, normally the one the cell was last
// formatted with.
BOOL CRivoProfileDataGridWnd::StoreItemText(CRivoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol,
                                            const CString& text) {
    if (pStep == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    DWORD v = 0;
    if (const UINT list = ChoiceListOf(nCol)) {
        CString key = text;
        // In columns 2 and 3 just the first token is looked up: a text "X, Y" is searched as "X".
        // In the other choice columns the whole text has to match.
        if (nCol == 2 || nCol == 3) {
            CStringTokenizer tokens(text, ", ", "");
            key = tokens.GetAt(0);
        }
        // The position in the list is itself the stored value, so reordering a list resource would
        // change the meaning of existing steps.
        const int index = FindChoiceIndex(LoadResourceText(list), key);
        if (index < 0)
            return FALSE;
        switch (nCol) {
        case 1:
            pStep->SetCoordinate(index);
            break;
        case 2:
            pStep->SetFlag0(index);
            break;
        case 3:
            pStep->SetPattern(index);
            break;
        case 4:
            pStep->SetFlag1(index);
            break;
        case 8:
            pStep->SetAccDecNo(index);
            break;
        // Column 11 is the one choice column without a case of its own. A new kChoice column needs
        // its own case, or its index would end up in Flag7.
        default:
            pStep->SetFlag7(index);
            break;
        }
    } else {
        switch (nCol) {
        case 5:
        case 6:
            // The last argument is the quantity, 2 for a position and 1 for a speed in column 9,
            // matching the values used for formatting.
            if (!ParseCellValue(nRow, nCol, text, &v, m_nAxisUnit, 2))
                return FALSE;
            if (nCol == 5)
                pStep->SetPosition(static_cast<LONG>(v));
            else
                pStep->SetSecondPosition(static_cast<LONG>(v));
            break;
        case 7:
            // No parse can fail here: the text is reduced to 16 bits by Low16, and the same holds
            // for column 10.
            pStep->SetWord14(Low16(text));
            break;
        case 9:
            if (!ParseCellValue(nRow, nCol, text, &v, m_nAxisUnit, 1))
                return FALSE;
            pStep->SetSpeed(v);
            break;
        case 10:
            pStep->SetWord12(Low16(text));
            break;
        default:
            return FALSE;
        }
    }
    // Runs after the setter, so that the document checks the new step. It follows a successful
    // store in whichever column was edited.
    if (m_pDoc != nullptr)
        m_pDoc->CheckSpeedLimitIfViewDisable();
    return TRUE;
}

// Formats a computed fill value with decimals that suit the column and unit: with unit 1 a
// position gets one decimal and a speed two, with unit 2 five and three. Choice columns and units
// above 3 have no format and give an empty text.
CString CRivoProfileDataGridWnd::FormatAutoFillValue(const double* pValue, ROWCOL nCol) {
    if (pValue == nullptr)
        return CString();
    // Reads the unit straight from the document and leaves m_nAxisUnit alone; the cached value
    // serves when there is no document.
    const UINT unit = m_pDoc != nullptr ? m_pDoc->GetAxisUnit() : m_nAxisUnit;
    static const char* const kPositionFormats[] = {"%.0f", "%.1f", "%.5f", "%.5f"};
    static const char* const kSpeedFormats[] = {"%.0f", "%.2f", "%.3f", "%.3f"};
    const char* format = nullptr;
    switch (nCol) {
    case 5:
    case 6:
        format = unit <= 3 ? kPositionFormats[unit] : nullptr;
        break;
    case 9:
        format = unit <= 3 ? kSpeedFormats[unit] : nullptr;
        break;
    case 7:
    case 10:
        format = "%.0f";
        break;
    default:
        break;
    }
    if (format == nullptr)
        return CString();
    return FillNumberText(format, *pValue);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CRivoProfileDataGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // The base class supplies the default text of a cell, and the lambda writes it into the step
    // as if it had been typed. A row without a step is harmless, since StoreItemText returns FALSE
    // for null, and the result is not used.
    return ClearToDefaults(selList, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        StoreItemText(StepOfRow(row), row, col, text);
    });
}

// ---------------------------------------------------------------- focus

void CRivoProfileDataGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // Focus coming from anything but a profile view, or arriving before the grid is set up, is
    // ignored, and the base handler is not run either.
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr ||
        !pOldWnd->IsKindOf(RUNTIME_CLASS(CRivoProfileDataView)) || !m_bInitDone)
        return;
    CGXGridWnd::OnSetFocus(pOldWnd);
    // Another window of the same view class gets no further than the base handling. For the owner,
    // the current cell is made current again, scrolled into view, and its range is shown.
    if (pOldWnd == m_pOwnerWnd) {
        ROWCOL r = 0, c = 0;
        // Without a current cell there is nothing to restore, and the range text stays as it was.
        if (GetCurrentCell(r, c)) {
            SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
            ShowRangeText(r, c);
        }
    }
}
