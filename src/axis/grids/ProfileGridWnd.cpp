/*
 * Shows positioning steps as grid rows and writes edited texts back into them. A read goes from
 * GetCellText through StepOfRow and FieldsOf to the shared PositioningCellText. A write goes from
 * StoreCellText to StoreStepText, which copies the step into plain fields, has the text parsed
 * into them and copies them back with TakeFields. The unit code is a cached member, refreshed from
 * the document when headers, texts and ranges are made. The data and the document must be set
 * before InitGrid, which takes the step count and the unit from the document.
 */
#include "axis/grids/ProfileGridWnd.h"

#include "HostServices.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/docs/AxisProfileDataDoc.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "grid/GXControl.h"
#include "gridkit/ParamUnitText.h"
#include "gridkit/StepGridEditing.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

// Both macros name the library's CGXGridWnd as the base although the C++ base is CStepGridWnd.
// IsKindOf therefore finds no CStepGridWnd in the chain, and a message without an entry here goes
// straight to the library's map.
IMPLEMENT_DYNCREATE(CProfileGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CProfileGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Texts of the resource library.
constexpr UINT kHeaderBase = 13001;
constexpr UINT kScreenFont = 13122;
constexpr UINT kAxisNames = 13194;
constexpr UINT kNoAxisLine = 13195;
constexpr UINT kCornerDetailed = 13196;
constexpr UINT kCornerSimple = 13197;
constexpr UINT kCellMenu = 6000;
constexpr UINT kHeaderMenu = 6008;

constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;
constexpr WORD kCheckList = GX_IDS_CTRL_CHECKLIST_COMBOBOX;

constexpr DWORD kGridStyle = 0x40B00000;
// Stands in for the document's axis count when the grid has no document, so the list of column 9
// then offers 8 axes.
constexpr int kDefaultAxisCount = 8;

// The shown text of column 9: the first axis named, the second and third added after ",", and
// ".." for each further one.
CString AxisSummary(const CStringTokenizer& names, DWORD mask, int axes) {
    CString summary;
    int set = 0;
    // The mask has 32 bits, and shifting a 32-bit value by 32 or more is undefined, so the loop
    // stops there even for a larger axis count.
    for (int i = 0; i < axes && i < 32; ++i) {
        if ((mask & (1U << i)) == 0)
            continue;
        // Counts the set bits, not the positions: mask 0x1A (axes 1, 3 and 4, counted from 0)
        // gives those three names joined by commas, and 0x3A adds one "..".
        ++set;
        if (set == 1)
            summary = names.GetAt(i);
        else if (set <= 3)
            summary += "," + names.GetAt(i);
        else
            summary += "..";
    }
    // Bits at or above the axis count are not looked at, so a mask holding only such bits also
    // ends here with the no-axis text.
    return set == 0 ? LoadResourceText(kNoAxisLine) : summary;
}

// The step numbers its fields by kind, the grid by column: StepPosition2 becomes position10 and
// StepValue3 becomes value12. The mapping must stay the mirror image of TakeFields.
CStepGridWnd::PositioningStep FieldsOf(const CAxisProfileStepData& s) {
    CStepGridWnd::PositioningStep f{};
    f.choice1A = static_cast<LONG>(s.GetStepSelect1());
    f.choice1B = static_cast<LONG>(s.GetStepSelect2());
    f.choice2A = static_cast<LONG>(s.GetStepSelect3());
    f.choice2B = static_cast<LONG>(s.GetStepSelect4());
    f.position = s.GetStepPosition1();
    f.speed = s.GetStepSpeed();
    f.choice5 = static_cast<LONG>(s.GetStepSelect5());
    f.choice6 = static_cast<LONG>(s.GetStepSelect6());
    f.value7 = s.GetStepValue1();
    f.value8 = s.GetStepValue2();
    f.axisMask = s.GetStepAxisMask();
    f.position10 = s.GetStepPosition2();
    f.choice11A = static_cast<LONG>(s.GetStepSelect7());
    f.choice11B = static_cast<LONG>(s.GetStepSelect8());
    f.choice11C = static_cast<LONG>(s.GetStepSelect9());
    f.value12 = s.GetStepValue3();
    f.choice13 = s.GetStepSelect10();
    return f;
}

// Writes the whole set back, not just the edited field. A field set here but left out of FieldsOf
// would be overwritten with its initial value by an edit of any column.
void TakeFields(CAxisProfileStepData& s, const CStepGridWnd::PositioningStep& f) {
    s.SetStepSelect1(static_cast<DWORD>(f.choice1A));
    s.SetStepSelect2(static_cast<DWORD>(f.choice1B));
    s.SetStepSelect3(static_cast<DWORD>(f.choice2A));
    s.SetStepSelect4(static_cast<DWORD>(f.choice2B));
    s.SetStepPosition1(f.position);
    s.SetStepSpeed(f.speed);
    s.SetStepSelect5(static_cast<DWORD>(f.choice5));
    s.SetStepSelect6(static_cast<DWORD>(f.choice6));
    s.SetStepValue1(f.value7);
    s.SetStepValue2(f.value8);
    s.SetStepAxisMask(f.axisMask);
    s.SetStepPosition2(f.position10);
    s.SetStepSelect7(static_cast<DWORD>(f.choice11A));
    s.SetStepSelect8(static_cast<DWORD>(f.choice11B));
    s.SetStepSelect9(static_cast<DWORD>(f.choice11C));
    s.SetStepValue3(f.value12);
    // This choice is held as a WORD, so only its low 16 bits are kept; the other choices are
    // passed as 32 bits.
    s.SetStepSelect10(static_cast<WORD>(f.choice13));
}

} // namespace

CProfileGridWnd::CProfileGridWnd() : CStepGridWnd({kColCount, kCellMenu, kHeaderMenu, true}) {}

CProfileGridWnd::~CProfileGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CProfileGridWnd::SetParamData(CAxisProfileData* pData, CAxisProfileDataDoc* pDoc) {
    if (pData != nullptr)
        m_pData = pData;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

// Screen and print grids differ here in their column widths and in the bPrint flag handed to the
// helpers; the font text is the same for both. Without a document the grid is laid out with no
// rows.
BOOL CProfileGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CStepGridEditing::CreateGridWindow(*this, kGridStyle, pParent, bPrint, kGridId))
        return FALSE;

    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();

    LayOutStepGrid(m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0,
                   bPrint ? kPositioningPrintWidths : kPositioningViewWidths, kScreenFont);

    RegisterStepControls(bPrint, false);
    return TRUE;
}

BOOL CProfileGridWnd::RefreshRowCount() {
    const LONG steps = m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0;
    const ROWCOL n = steps > 0 ? static_cast<ROWCOL>(steps) : 0;
    // InitGrid does not set m_nAppliedRows, so the first call after it compares with 0 and applies
    // any positive step count, even one already laid out.
    if (n == m_nAppliedRows)
        return FALSE;
    SetRowCount(n, GX_UPDATENOW);
    // Row 0 is the header and keeps its height. With no steps the span 1 to 0 would be no valid
    // range, hence the test.
    if (n > 0)
        SetRowHeight(1, n, 19);
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
    m_nAppliedRows = n;
    return TRUE;
}

void CProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    for (ROWCOL c = 9; c <= kColCount; ++c)
        HideCols(c, c, bShowAll ? FALSE : TRUE, nullptr, GX_UPDATENOW);
}

// Only the result matters; the list is a scratch object that the library call needs.
BOOL CProfileGridWnd::CanCopySelection() {
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}

void CProfileGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- the cell contract

CAxisProfileStepData* CProfileGridWnd::StepOfRow(ROWCOL nRow) {
    // Row 0 is the header. The row number is unsigned, so subtracting 1 from it further down would
    // wrap round.
    if (nRow < 1 || m_pData == nullptr)
        return nullptr;
    // The document's data may have been released under the grid.
    if (m_pDoc != nullptr && m_pDoc->GetAxisProfileData() != m_pData)
        return nullptr;
    // Rows count from 1 and steps from 0: row 5 shows step 4. The check above compares the kept
    // pointer without following it, so data replaced in the document leave the cells empty until
    // SetParamData brings the new pointer.
    return m_pData->GetStep(static_cast<int>(nRow - 1));
}

// A newly constructed step supplies the defaults, so they pass through the same formatting as
// stored values.
CString CProfileGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CAxisProfileStepData step;
    return GetStepText(&step, nRow, nCol);
}

CString CProfileGridWnd::GetColHeaderText(ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    switch (nCol) {
    case 0:
        if (m_pDoc == nullptr)
            return CString();
        // The profile axis is counted from 0 but shown from 1, so axis 0 appears as 1 in the
        // corner cell.
        return formatcheck::Format(
            LoadResourceText(m_pDoc->GetProfileView() != 0 ? kCornerDetailed : kCornerSimple),
            m_pDoc->GetProfileAxis() + 1);
    case 3:
        return LoadResourceText(kHeaderBase + 3) + " [" + GetParamUnitText(2, m_nUnitCode) + "]";
    case 4:
        return LoadResourceText(kHeaderBase + 4) + " [" + GetParamUnitText(1, m_nUnitCode) + "]";
    default:
        // The text numbers follow the column number: column 5 takes text 13006.
        return LoadResourceText(kHeaderBase + nCol);
    }
}

CString CProfileGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    // Column 0 is made with a blank step, so it does not depend on whether the row has a step.
    if (nCol == 0)
        return PositioningCellText(PositioningStep{}, nRow, 0, m_nUnitCode);
    CAxisProfileStepData* step = StepOfRow(nRow);
    return step != nullptr ? GetStepText(step, nRow, nCol) : CString();
}

BOOL CProfileGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1)
        return FALSE;
    // A row past the steps held has nothing to change, so the document stays as it is.
    CAxisProfileStepData* step = StepOfRow(nRow);
    if (step == nullptr)
        return FALSE;
    // The flag is raised before the text is parsed, whether or not the text is then accepted.
    if (m_pDoc != nullptr)
        m_pDoc->SetUpdateFlag(TRUE);
    return StoreStepText(step, nRow, nCol, text);
}

CGXStyle CProfileGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    switch (nCol) {
    case 0:
        style = StepNumberStyle();
        break;
    case 9: {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        const int axes = m_pDoc != nullptr ? m_pDoc->GetMaxAxisNum() : kDefaultAxisCount;
        const CStringTokenizer names(LoadResourceText(kAxisNames), "\n", "");
        const CAxisProfileStepData* step = StepOfRow(nRow);
        // The first line of the choice list is the summary and the axes follow, one line each:
        // with 8 axes the list has 9 lines, and axis i stands on line i + 1, counted from 0. A row
        // without a step has mask 0 and gets the no-axis text.
        CString list = AxisSummary(names, step != nullptr ? step->GetStepAxisMask() : 0, axes) + "\n";
        for (int i = 0; i < axes; ++i)
            list += names.GetAt(i) + "\n";
        style.SetControl(kCheckList).SetChoiceList(list).SetHorizontalAlignment(DT_CENTER);
        break;
    }
    default: {
        const StepColumn column = ColumnOf(nCol);
        if (column.kind == StepColumn::kChoice)
            style.SetControl(kDropDown).SetChoiceList(LoadResourceText(column.list));
        else
            style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC).SetHorizontalAlignment(DT_RIGHT);
        break;
    }
    }
    return style;
}

BOOL CProfileGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL, ROWCOL nCol) {
    MarkStepCell(style, text, nCol);
    return TRUE;
}

BOOL CProfileGridWnd::GetCellRange(ROWCOL, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    // The range follows a unit changed since the cell was drawn.
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    return StepCellRange(nCol, pMin, pMax, pReject);
}

CStepGridWnd::StepColumn CProfileGridWnd::ColumnOf(ROWCOL nCol) const {
    return PositioningColumn(nCol);
}

// ---------------------------------------------------------------- step fields

CString CProfileGridWnd::GetStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol) {
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    if (pStep == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    return PositioningCellText(FieldsOf(*pStep), nRow, nCol, m_nUnitCode);
}

BOOL CProfileGridWnd::StoreStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol,
                                    const CString& text) {
    if (nRow == 0 || pStep == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    PositioningStep fields = FieldsOf(*pStep);
    // Parsing uses the unit code last taken from the document; it is not read again here.
    const BOOL stored = StorePositioningCellText(fields, nRow, nCol, text, m_nUnitCode);
    // The fields go back before the result is tested. If the second part of a composite text is
    // refused, the first part has already been accepted and must still reach the step.
    TakeFields(*pStep, fields);
    if (!stored)
        return FALSE;
    // Comes after TakeFields, so the document checks a step that already holds the new values.
    if (m_pDoc != nullptr)
        m_pDoc->CheckSpeedLimitIfViewDisable();
    return TRUE;
}

CString CProfileGridWnd::GetParamUnitText(int quantity, DWORD unitCode) {
    return gridunits::ParamUnitText(quantity, unitCode);
}

DWORD CProfileGridWnd::GetAxisSpeedLimit() {
    CAxisParameterDoc* basic = m_pDoc != nullptr ? m_pDoc->GetBasicParamDocPtr() : nullptr;
    const CMultiAxisBasicParam* data = basic != nullptr ? basic->GetAxisParameterData() : nullptr;
    // m_pDoc needs no test of its own here: data can only be non-NULL when the document was there
    // in the first place.
    const CAxisBasicParam* axis = data != nullptr ? data->GetAxis(m_pDoc->GetProfileAxis()) : nullptr;
    return axis != nullptr ? static_cast<DWORD>(axis->GetSpeedLimit()) : 0;
}

int CProfileGridWnd::GetRangeKind(ROWCOL nCol) {
    return StepRangeKind(nCol);
}

CString CProfileGridWnd::FormatFillValue(const double* pValue, ROWCOL nCol) {
    // The unit goes into a local, so making a fill text leaves the cached code alone; the cached
    // code serves only when there is no document.
    const DWORD unit = m_pDoc != nullptr ? m_pDoc->GetAxisUnit() : m_nUnitCode;
    return StepFillText(pValue, nCol, unit);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CProfileGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // The simple view's hidden columns keep their values.
    CRowColArray tops, bottoms, lefts, rights;
    // The selection is split into row spans and column spans, which the loops below cross with
    // each other, leaving out hidden columns. In the simple view, rows 2 to 4 with columns 7 to 10
    // give two ranges: rows 2 to 4 of column 7 and of column 8.
    selList.GetRowArray(GetRowCount(), tops, bottoms, FALSE);
    selList.GetColArray(GetColCount(), lefts, rights, FALSE);
    CGXRangeList shown;
    for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
        for (ROWCOL c = lefts[j]; c <= rights[j]; ++c)
            if (!IsColHidden(c))
                for (INT_PTR i = 0; i < tops.GetSize(); ++i)
                    shown.AddTail(CGXRange(tops[i], c, bottoms[i], c));
    // StepOfRow gives NULL for a row without a step, and StoreStepText turns that down, so such
    // rows need no filter here.
    return ClearToDefaults(shown, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        StoreStepText(StepOfRow(row), row, col, text);
    });
}

CString CProfileGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    // The checklist's summary shortens everything past the third axis to dots, so column 9 is
    // copied as the text made from the step itself.
    if (nCol == 9) {
        CAxisProfileStepData* step = StepOfRow(nRow);
        return step != nullptr ? GetStepText(step, nRow, nCol) : CString();
    }
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}

// ---------------------------------------------------------------- focus

void CProfileGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // Once set-up is done the library's focus handler is skipped, and only the range text of the
    // current cell is shown, if there is one. Before that the library handles the message.
    if (GetSafeHwnd() != nullptr && m_bInitDone) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            ShowRangeText(r, c);
        return;
    }
    CGXGridWnd::OnSetFocus(pOldWnd);
}
