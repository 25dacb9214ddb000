/*
 * Turns the positioning steps of one axis into grid rows and edited texts back into step fields. A
 * read goes from GetCellText through StepOfRow to FormatStepCell, which copies the step into a
 * plain PositioningStep and has the shared positioning code format it. A write takes the same road
 * back through StoreCellText and StoreStepCell, which parses into such a copy and then returns the
 * copy to the step. Both directions share m_nUnitCode, refreshed from the document whenever a cell
 * is formatted. SetGridData has to come before InitGrid, which takes the unit and the row count
 * from the document.
 */
#include "lumo/grids/LumoProfileGridWnd.h"

#include "gridkit/ParamUnitText.h"

#include "HostServices.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "grid/GXControl.h"
#include "grid/GXLongOperation.h"
#include "gridkit/StepGridEditing.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "mfc/Exception.h"
#include "mfc/Menu.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CLumoProfileGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CLumoProfileGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Texts of the resource library.
constexpr UINT kColumn1Choices = 13019;
constexpr UINT kColumn2Choices = 13021;
constexpr UINT kChoice56Items = 13022;
constexpr UINT kColumn11Choices = 13025;
constexpr UINT kColumn13Items = 13017;
constexpr UINT kScreenFont = 13122;
constexpr UINT kAxisNames = 13194;
constexpr UINT kNoAxisLine = 13195;
constexpr UINT kCornerDetailed = 13196;
constexpr UINT kCornerSimple = 13197;
// The column number is added to this base, so column 3 takes its header from text 19004.
constexpr UINT kHeaderBase = 19001;
constexpr UINT kCellMenu = 6000;
constexpr UINT kHeaderMenu = 6008;

constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;
constexpr WORD kCheckList = GX_IDS_CTRL_CHECKLIST_COMBOBOX;

constexpr DWORD kGridStyle = 0x40B00000;
// The axis count GetCellStyle goes by while no document is set.
constexpr int kDefaultAxisCount = 4;
// The axis lists hold the axes of the family with the most; a Lumo module has four at most
// and takes their entries only.
constexpr int kFamilyAxes = CLumoMultiAxisBasicParam::kMaxAxisCount;

// The first `count` entries of a "\n"-separated resource list.
CString LeadingEntries(UINT listId, int count) {
    // The loop ends at the shorter of `count` and the list, so asking for too many entries is
    // allowed. With count 2 the list "A\nB\nC" gives "A\nB", with no line break at the end.
    const CStringTokenizer entries(LoadResourceText(listId), "\n", "");
    CString text;
    for (int i = 0; i < count && i < entries.GetCount(); ++i)
        text += (i == 0 ? "" : "\n") + entries.GetAt(i);
    return text;
}

// Gives a detached copy: changing it leaves the step alone until TakeFields writes it back. A step
// field added to one of the two functions belongs in the other as well, since a field missing here
// would be written back with its initial value.
CStepGridWnd::PositioningStep FieldsOf(const CLumoAxisProfileStepData& s) {
    CStepGridWnd::PositioningStep f{};
    f.choice1A = s.GetChoice1A();
    f.choice1B = s.GetChoice1B();
    f.choice2A = s.GetChoice2A();
    f.choice2B = s.GetChoice2B();
    f.position = s.GetPosition();
    f.speed = s.GetSpeed();
    f.choice5 = s.GetChoice5();
    f.choice6 = s.GetChoice6();
    f.value7 = s.GetValue7();
    f.value8 = s.GetValue8();
    f.axisMask = s.GetAxisMask();
    f.position10 = s.GetPosition10();
    f.choice11A = s.GetChoice11A();
    f.choice11B = s.GetChoice11B();
    f.choice11C = s.GetChoice11C();
    f.value12 = s.GetValue12();
    f.choice13 = s.GetChoice13();
    return f;
}

// Overwrites every field handled by FieldsOf, not just the edited one. The struct must therefore
// start as a FieldsOf copy of the same step, or the other columns of the row lose their values.
void TakeFields(CLumoAxisProfileStepData& s, const CStepGridWnd::PositioningStep& f) {
    s.SetChoice1A(f.choice1A);
    s.SetChoice1B(f.choice1B);
    s.SetChoice2A(f.choice2A);
    s.SetChoice2B(f.choice2B);
    s.SetPosition(f.position);
    s.SetSpeed(f.speed);
    s.SetChoice5(f.choice5);
    s.SetChoice6(f.choice6);
    s.SetValue7(f.value7);
    s.SetValue8(f.value8);
    s.SetAxisMask(f.axisMask);
    s.SetPosition10(f.position10);
    s.SetChoice11A(f.choice11A);
    s.SetChoice11B(f.choice11B);
    s.SetChoice11C(f.choice11C);
    s.SetValue12(f.value12);
    s.SetChoice13(static_cast<WORD>(f.choice13));
}

} // namespace

CLumoProfileGridWnd::CLumoProfileGridWnd() : CStepGridWnd({kColCount, kCellMenu, kHeaderMenu, true}) {}

CLumoProfileGridWnd::~CLumoProfileGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CLumoProfileGridWnd::SetGridData(CLumoAxisProfileData* pData, CLumoAxisProfileDataDoc* pDoc) {
    // NULL never clears a pointer, so m_pData can outlast the record it was set to; StepOfRow
    // compares it with the document's current data before using it.
    if (pData != nullptr)
        m_pData = pData;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

// Creates the window first, as the layout and the controls need one. When creation fails, nothing
// further is set up and the caller gets FALSE.
BOOL CLumoProfileGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    if (!CStepGridEditing::CreateGridWindow(*this, kGridStyle, pParent, bPrint, kGridId))
        return FALSE;

    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();

    // Without a document the grid starts with no rows; SyncRowCount can set the count later, once
    // a document with steps is there.
    LayOutStepGrid(m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0,
                   bPrint ? kPositioningPrintWidths : kPositioningViewWidths, kScreenFont);

    RegisterStepControls(bPrint, false);
    return TRUE;
}

// HideCols takes a "hide" flag, the reverse of bShowAll. Columns 1 to 8 are not touched, so they
// stay visible in both views.
void CLumoProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    for (ROWCOL c = 9; c <= kColCount; ++c)
        HideCols(c, c, bShowAll ? FALSE : TRUE, nullptr, GX_UPDATENOW);
}

BOOL CLumoProfileGridWnd::SyncRowCount() {
    const LONG steps = m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0;
    // Zero and negative counts stop here, before the cast to the unsigned ROWCOL could turn a
    // negative one into a huge row count.
    if (steps <= 0)
        return FALSE;
    SetRowCount(static_cast<ROWCOL>(steps), GX_UPDATENOW);
    // The heights follow the row count so that newly added rows get the same height as the old
    // ones.
    SetRowHeight(1, static_cast<ROWCOL>(steps), 19);
    Invalidate();
    Redraw(GX_UPDATENOW, TRUE);
    return TRUE;
}

void CLumoProfileGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

void CLumoProfileGridWnd::Redraw(UINT, BOOL) {
    CGXGridWnd::Redraw(GX_UPDATENOW, TRUE);
}

// ---------------------------------------------------------------- the cell contract

CLumoAxisProfileStepData* CLumoProfileGridWnd::StepOfRow(ROWCOL nRow) {
    // Row 0 is the header and has no step. Callers take NULL as "no step": they show an empty
    // text, refuse to store, or use an axis mask of 0.
    if (nRow < 1 || m_pData == nullptr)
        return nullptr;
    // The document's data may have been released under the grid.
    if (m_pDoc != nullptr && m_pDoc->GetAxisProfileData() != m_pData)
        return nullptr;
    // Rows count from 1 and steps from 0, so row 1 shows step 0.
    return m_pData->GetStep(static_cast<int>(nRow - 1));
}

// The defaults are those of a newly constructed step, formatted like any real one. A changed
// default in the step class thus shows up here, and in ClearCells, without a change to this grid.
CString CLumoProfileGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CLumoAxisProfileStepData* step = new CLumoAxisProfileStepData;
    const CString text = FormatStepCell(step, nRow, nCol);
    delete step;
    return text;
}

DWORD CLumoProfileGridWnd::HeaderUnitCode() {
    if (m_pDoc == nullptr)
        return m_nUnitCode;
    DWORD unit = m_pDoc->GetAxisUnit();
    // A speed unit of 1 replaces the upper 16 bits of the code with 1 and keeps the lower 16:
    // 0x00020003 becomes 0x00010003. With any other speed unit the document's code is used
    // unchanged.
    if (m_pDoc->GetAxisSpeedUnit() == 1)
        unit = (unit & 0xFFFF) | 0x10000;
    return unit;
}

CString CLumoProfileGridWnd::GetColHeaderText(ROWCOL nCol) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const DWORD unit = HeaderUnitCode();
    CString text;
    switch (nCol) {
    case 0: {
        // Without a document the corner shows the detailed text for axis 1. The document counts
        // axes from 0 and the text from 1, so profile axis 2 appears as 3.
        const bool detailed = m_pDoc == nullptr || m_pDoc->GetProfileView() != 0;
        const int axis = m_pDoc != nullptr ? m_pDoc->GetProfileAxis() + 1 : 1;
        text = formatcheck::Format(LoadResourceText(detailed ? kCornerDetailed : kCornerSimple), axis);
        break;
    }
    // Columns 3 and 4 are the ones whose header carries a unit, position for 3 and speed for 4. It
    // is worked out on each call, so a changed document unit shows at the next redraw.
    case 3:
        text = LoadResourceText(kHeaderBase + 3) + " [" + GetProfileUnitText(2, unit) + "]";
        break;
    case 4:
        text = LoadResourceText(kHeaderBase + 4) + " [" + GetProfileUnitText(1, unit) + "]";
        break;
    default:
        text = LoadResourceText(kHeaderBase + nCol);
        break;
    }
    return text;
}

CString CLumoProfileGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    // Column 0 is formatted from the row alone with an empty struct, so a row gets its text there
    // even when no step is behind it.
    if (nCol == 0)
        return PositioningCellText(PositioningStep{}, nRow, 0, m_nUnitCode);
    CLumoAxisProfileStepData* step = StepOfRow(nRow);
    return step != nullptr ? FormatStepCell(step, nRow, nCol) : CString();
}

BOOL CLumoProfileGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow < 1)
        return FALSE;
    // A row past the steps held has nothing to change, so the document stays as it is.
    CLumoAxisProfileStepData* step = StepOfRow(nRow);
    if (step == nullptr)
        return FALSE;
    // The mark is set before parsing, as even a text that is refused in the end may already have
    // changed the step through its leading parts.
    if (m_pDoc != nullptr)
        m_pDoc->SetUpdateFlag(TRUE);
    return StoreStepCell(step, nRow, nCol, text);
}

CGXStyle CLumoProfileGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    const int axes = m_pDoc != nullptr ? m_pDoc->GetMaxAxisNum() : kDefaultAxisCount;
    switch (nCol) {
    case 0:
        style = StepNumberStyle();
        break;
    case 1:
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(kColumn1Choices));
        break;
    case 2:
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(kColumn2Choices));
        break;
    case 5:
    case 6:
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(kChoice56Items));
        break;
    // The choice list starts with the text for the current selection, followed by one line per
    // axis. With four axes and a mask of 5 (bits 0 and 2) the first line joins the first and third
    // names with a comma, and four name lines follow.
    case 9: {
        const CString names = LeadingEntries(kAxisNames, kFamilyAxes);
        CStringTokenizer axisNames(names, "\n", "");
        const CLumoAxisProfileStepData* step = StepOfRow(nRow);
        const unsigned mask = step != nullptr ? step->GetAxisMask() : 0;
        CString shown, lines;
        for (int i = 0; i < axes; ++i) {
            const CString name = axisNames.GetAt(i);
            lines += name + "\n";
            // Only bits 0 to 15 are tested; an axis beyond those is listed but never shown as
            // selected.
            if (i < 16 && (mask & (1U << i)) != 0) {
                if (!shown.IsEmpty())
                    shown += ",";
                shown += name;
            }
        }
        // With no axis selected, the first line takes a text of its own instead of staying blank.
        if (shown.IsEmpty())
            shown = LoadResourceText(kNoAxisLine);
        style.SetControl(kCheckList).SetChoiceList(shown + "\n" + lines).SetHorizontalAlignment(DT_CENTER);
        break;
    }
    case 11:
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(kColumn11Choices));
        break;
    // The list runs from entry 0 up to and including entry `axes`, one more than there are axes:
    // four axes give five choices.
    case 13: {
        const CStringTokenizer items(LeadingEntries(kColumn13Items, kFamilyAxes + 1), "\n", "");
        CString list;
        for (int i = 0; i <= axes; ++i)
            list += items.GetAt(i) + "\n";
        style.SetControl(kDropDown).SetChoiceList(list);
        break;
    }
    case 3:
    case 4:
    case 7:
    case 8:
    case 10:
    case 12:
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC).SetHorizontalAlignment(DT_RIGHT);
        break;
    // Columns 0 to 13 all have a case above, so this is reached only for a column number beyond
    // them.
    default:
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC);
        break;
    }
    return style;
}

BOOL CLumoProfileGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL, ROWCOL nCol) {
    MarkStepCell(style, text, nCol);
    return TRUE;
}

BOOL CLumoProfileGridWnd::GetCellRange(ROWCOL, ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject) {
    return StepCellRange(nCol, pMin, pMax, pReject);
}

CStepGridWnd::StepColumn CLumoProfileGridWnd::ColumnOf(ROWCOL nCol) const {
    return PositioningColumn(nCol);
}

// ---------------------------------------------------------------- step fields

CString CLumoProfileGridWnd::FormatStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol) {
    // Fetched on every call, so cells follow a unit change in the document. StoreStepCell does not
    // fetch it but parses with the code left here, the one the texts were last formatted with.
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    // The choice list of column 13 has entries 0 to kFamilyAxes. A larger stored value has no text
    // to show, so the cell stays empty.
    if (pStep == nullptr || (nCol == 13 && pStep->GetChoice13() > kFamilyAxes))
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    return PositioningCellText(FieldsOf(*pStep), nRow, nCol, m_nUnitCode);
}

BOOL CLumoProfileGridWnd::StoreStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol,
                                        const CString& text) {
    if (nRow == 0 || pStep == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // A text that is not in the full family list is turned away before any field is touched.
    if (nCol == 13 && FindChoiceIndex(LeadingEntries(kColumn13Items, kFamilyAxes + 1), text) < 0)
        return FALSE;
    PositioningStep fields = FieldsOf(*pStep);
    const BOOL stored = StorePositioningCellText(fields, nRow, nCol, text, m_nUnitCode);
    // The copy goes back even when the text was refused, which is what keeps the parts accepted
    // before the refused one. Returning before this line would drop them.
    TakeFields(*pStep, fields);
    if (!stored)
        return FALSE;
    // Reached only when the whole text was accepted, and after the step holds its new values.
    if (m_pDoc != nullptr)
        m_pDoc->CheckSpeedLimitIfViewDisable();
    return TRUE;
}

CString CLumoProfileGridWnd::GetProfileUnitText(int quantity, DWORD unitCode) {
    return gridunits::ParamUnitText(quantity, unitCode);
}

DWORD CLumoProfileGridWnd::GetAxisSpeedLimit() {
    CLumoAxisParameterDoc* basic = m_pDoc != nullptr ? m_pDoc->GetBasicParamDocPtr() : nullptr;
    const CLumoMultiAxisBasicParam* data = basic != nullptr ? basic->GetAxisParameterData() : nullptr;
    // m_pDoc needs no check of its own here: `data` can be non-NULL only if it was reached through
    // m_pDoc.
    const CLumoAxisBasicParam* axis = data != nullptr ? data->GetAxis(m_pDoc->GetProfileAxis()) : nullptr;
    return axis != nullptr ? static_cast<DWORD>(axis->GetSpeedLimit()) : 0;
}

int CLumoProfileGridWnd::GetRangeScaleKind(ROWCOL nCol) {
    return StepRangeKind(nCol);
}

CString CLumoProfileGridWnd::FormatFillValue(const double* pValue, ROWCOL nCol) {
    return StepFillText(pValue, nCol, m_nUnitCode);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CLumoProfileGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // The transaction groups the changes of all cells into one undo step; the loops have no early
    // exit, so CommitTrans is always reached.
    BeginTrans("ClearCells");
    CRowColArray tops, bottoms, lefts, rights;
    selList.GetRowArray(GetRowCount(), tops, bottoms);
    selList.GetColArray(GetColCount(), lefts, rights);
    // Each row range is combined with each column range, and both ends of a range are included.
    for (INT_PTR i = 0; i < tops.GetSize(); ++i)
        for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
            for (ROWCOL row = tops[i]; row <= bottoms[i]; ++row)
                for (ROWCOL col = lefts[j]; col <= rights[j]; ++col) {
                    CGXStyle* style = CreateStyle();
                    ComposeStyleRowCol(row, col, style);
                    const CString def = GetDefaultCellText(row, col);
                    CString shown;
                    CGXControl* control = GetControl(row, col);
                    // The control's displayed text decides whether there is something to clear. A
                    // cell that shows nothing is skipped and keeps its step value.
                    if (control != nullptr && control->GetControlText(shown, row, col, nullptr, *style) &&
                        !shown.IsEmpty()) {
                        SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(def), gxOverride, 0,
                                      GX_UPDATENOW);
                        // For a row without a step StepOfRow gives NULL, which StoreStepCell
                        // refuses, so no step changes.
                        StoreStepCell(StepOfRow(row), row, col, def);
                    }
                    // Each style obtained from CreateStyle is handed back within the same pass,
                    // for skipped cells too.
                    RecycleStyle(style);
                }
    CommitTrans();
    return TRUE;
}

CString CLumoProfileGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    // Column 9 is copied as the text formatted from the step's axis mask; the other columns use
    // the grid's own copy text.
    if (nCol == 9) {
        CLumoAxisProfileStepData* step = StepOfRow(nRow);
        return step != nullptr ? FormatStepCell(step, nRow, nCol) : CString();
    }
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}

// ---------------------------------------------------------------- focus

void CLumoProfileGridWnd::OnSetFocus(CWnd* pOldWnd) {
    // Focus coming from no window, or from one that is not a profile view, ends here without
    // reaching the base handler.
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr ||
        !pOldWnd->IsKindOf(RUNTIME_CLASS(CLumoAxisProfileView)))
        return;
    OutputDebugStringW(u"OnSetFocus = 1\n");
    OutputDebugStringW(u"OnSetFocus = 1-1\n");
    OutputDebugStringW(u"OnSetFocus = 1-2\n");
    CGXGridWnd::OnSetFocus(pOldWnd);
    // Only the grid's own view gets this far. A print grid has a NULL owner, which the non-NULL
    // pOldWnd cannot equal.
    if (pOldWnd == m_pOwnerWnd) {
        OutputDebugStringW(u"OnSetFocus = 2\n");
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c)) {
            // Setting the same cell again scrolls it into view; its range text is then shown anew.
            SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
            ShowRangeText(r, c);
        }
    }
}
