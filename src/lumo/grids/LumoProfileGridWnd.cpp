#include "lumo/grids/LumoProfileGridWnd.h"

#include "gridkit/ParamUnitText.h"

#include <cstdarg>

#include "HostServices.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "grid/GXControl.h"
#include "grid/GXLongOperation.h"
#include "gridkit/StepGridEditing.h"
#include "gridkit/StringTokenizer.h"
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
constexpr UINT kColumn13Items = 13017;
constexpr UINT kColumn1First = 13018;
constexpr UINT kColumn1Second = 13125;
constexpr UINT kColumn1Choices = 13019;
constexpr UINT kColumn2First = 13126;
constexpr UINT kColumn2Second = 13020;
constexpr UINT kColumn2Choices = 13021;
constexpr UINT kChoice56Items = 13022;
constexpr UINT kColumn11First = 13127;
constexpr UINT kColumn11Second = 13023;
constexpr UINT kColumn11Third = 13128;
constexpr UINT kColumn11Choices = 13025;
constexpr UINT kScreenFont = 13122;
constexpr UINT kAxisNames = 13194;
constexpr UINT kNoAxisLine = 13195;
constexpr UINT kCornerDetailed = 13196;
constexpr UINT kCornerSimple = 13197;
constexpr UINT kHeaderBase = 19001;
constexpr UINT kCellMenu = 6000;
constexpr UINT kHeaderMenu = 6008;

constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;
constexpr WORD kCheckList = GX_IDS_CTRL_CHECKLIST_COMBOBOX;

constexpr DWORD kGridStyle = 0x40B00000;
constexpr int kDefaultAxisCount = 4;
constexpr int kViewWidths[CLumoProfileGridWnd::kColCount + 1] = {50, 125, 75, 100, 100, 65, 65,
                                                                 65, 65,  90, 90,  160, 75, 65};
constexpr int kPrintWidths[CLumoProfileGridWnd::kColCount + 1] = {50, 115, 65, 100, 85,  35, 35,
                                                                  55, 55,  95, 80,  150, 65, 65};

CString Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
CString Printed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}

// Item `index` of a "\n"-separated list; empty past its end.
CString ListItem(UINT listId, int index) {
    CStringTokenizer items(LoadResourceText(listId), "\n", "");
    return items.GetAt(index);
}

using Column = CStepGridWnd::StepColumn;

const Column kColumns[CLumoProfileGridWnd::kColCount + 1] = {
    /*  0 */ {Column::kOther, 0, 0.0},
    /*  1 */ {Column::kChoice, kColumn1Choices, 0.0},
    /*  2 */ {Column::kChoice, kColumn2Choices, 0.0},
    /*  3 */ {Column::kPosition, 0, 0.0},
    /*  4 */ {Column::kSpeed, 0, 0.0},
    /*  5 */ {Column::kChoice, kChoice56Items, 0.0},
    /*  6 */ {Column::kChoice, kChoice56Items, 0.0},
    /*  7 */ {Column::kNumber, 0, 65535.0},
    /*  8 */ {Column::kNumber, 0, 65535.0},
    /*  9 */ {Column::kOther, 0, 0.0},
    /* 10 */ {Column::kPosition, 0, 0.0},
    /* 11 */ {Column::kChoice, kColumn11Choices, 0.0},
    /* 12 */ {Column::kNumber, 0, 65535.0},
    /* 13 */ {Column::kChoice, kColumn13Items, 0.0},
};

// The low 16 bits of a typed number.
WORD Low16(const CString& text) {
    return static_cast<WORD>(static_cast<unsigned int>(_wtoi(text.GetString())) & 0xFFFF);
}

} // namespace

CLumoProfileGridWnd::CLumoProfileGridWnd() : CStepGridWnd({kColCount, kCellMenu, kHeaderMenu, true}) {}

CLumoProfileGridWnd::~CLumoProfileGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CLumoProfileGridWnd::SetGridData(CLumoAxisProfileData* pData, CLumoAxisProfileDataDoc* pDoc) {
    if (pData != nullptr)
        m_pData = pData;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

BOOL CLumoProfileGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    CStepGridEditing::CreateGridWindow(*this, kGridStyle, pParent, bPrint, kGridId);

    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();

    LayOutStepGrid(m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0, bPrint ? kPrintWidths : kViewWidths,
                   kScreenFont);

    RegisterStepControls(bPrint, false);
    return TRUE;
}

void CLumoProfileGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    for (ROWCOL c = 9; c <= kColCount; ++c)
        HideCols(c, c, bShowAll ? FALSE : TRUE, nullptr, GX_UPDATENOW);
}

BOOL CLumoProfileGridWnd::SyncRowCount() {
    const LONG steps = m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0;
    if (steps <= 0)
        return FALSE;
    SetRowCount(static_cast<ROWCOL>(steps), GX_UPDATENOW);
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
    if (nRow < 1 || m_pData == nullptr)
        return nullptr;
    // The document's data may have been released under the grid.
    if (m_pDoc != nullptr && m_pDoc->GetAxisProfileData() != m_pData)
        return nullptr;
    return m_pData->GetStep(static_cast<int>(nRow - 1));
}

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
        const bool detailed = m_pDoc == nullptr || m_pDoc->GetProfileView() != 0;
        const int axis = m_pDoc != nullptr ? m_pDoc->GetProfileAxis() + 1 : 1;
        text = formatcheck::Format(LoadResourceText(detailed ? kCornerDetailed : kCornerSimple), axis);
        break;
    }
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
    if (nCol == 0)
        return Printed("%d", static_cast<int>(nRow));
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
    case 9: {
        const CString names = LoadResourceText(kAxisNames);
        CStringTokenizer axisNames(names, "\n", "");
        const CLumoAxisProfileStepData* step = StepOfRow(nRow);
        const unsigned mask = step != nullptr ? step->GetAxisMask() : 0;
        CString shown, lines;
        for (int i = 0; i < axes; ++i) {
            const CString name = axisNames.GetAt(i);
            lines += name + "\n";
            if (i < 16 && (mask & (1U << i)) != 0) {
                if (!shown.IsEmpty())
                    shown += ",";
                shown += name;
            }
        }
        if (shown.IsEmpty())
            shown = LoadResourceText(kNoAxisLine);
        style.SetControl(kCheckList).SetChoiceList(shown + "\n" + lines).SetHorizontalAlignment(DT_CENTER);
        break;
    }
    case 11:
        style.SetControl(kDropDown).SetChoiceList(LoadResourceText(kColumn11Choices));
        break;
    case 13: {
        CString list;
        for (int i = 0; i <= axes; ++i)
            list += ListItem(kColumn13Items, i) + "\n";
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
    return nCol <= kColCount ? kColumns[nCol] : StepColumn{StepColumn::kOther, 0, 0.0};
}

// ---------------------------------------------------------------- step fields

CString CLumoProfileGridWnd::FormatStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol) {
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    if (pStep == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (nCol) {
    case 0:
        return Printed("%d", static_cast<int>(nRow));
    case 1:
        return ListItem(kColumn1First, pStep->GetChoice1A()) + ", " +
               ListItem(kColumn1Second, pStep->GetChoice1B());
    case 2:
        return ListItem(kColumn2First, pStep->GetChoice2A()) + ", " +
               ListItem(kColumn2Second, pStep->GetChoice2B());
    case 3:
        return FormatSignedValue(static_cast<int>(pStep->GetPosition()), 2, m_nUnitCode);
    case 4:
        return FormatUnsignedValue(pStep->GetSpeed(), 1, m_nUnitCode);
    case 5:
        return ListItem(kChoice56Items, pStep->GetChoice5());
    case 6:
        return ListItem(kChoice56Items, pStep->GetChoice6());
    case 7:
        return Printed("%d", pStep->GetValue7());
    case 8:
        return Printed("%d", pStep->GetValue8());
    case 9:
        return Printed("%ld", static_cast<long>(pStep->GetAxisMask()));
    case 10:
        return FormatSignedValue(static_cast<int>(pStep->GetPosition10()), 2, m_nUnitCode);
    case 11: {
        const int a = pStep->GetChoice11A();
        CString text = ListItem(kColumn11First, a);
        if (a != 0)
            text += ", " + ListItem(kColumn11Second, pStep->GetChoice11B());
        if (a != 0 && a != 1)
            text += ", " + ListItem(kColumn11Third, pStep->GetChoice11C());
        return text;
    }
    case 12:
        return Printed("%d", pStep->GetValue12());
    case 13:
        return ListItem(kColumn13Items, pStep->GetChoice13());
    default:
        return CString();
    }
}

BOOL CLumoProfileGridWnd::StoreStepCell(CLumoAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol,
                                        const CString& text) {
    if (nRow == 0 || pStep == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CStringTokenizer parts(text, ", ", "");
    auto find = [&](UINT listId, int part) {
        return FindChoiceIndex(LoadResourceText(listId), parts.GetAt(part));
    };
    auto findWhole = [&](UINT listId) { return FindChoiceIndex(LoadResourceText(listId), text); };
    DWORD v = 0;
    switch (nCol) {
    case 1: {
        const int a = find(kColumn1First, 0);
        if (a < 0)
            return FALSE;
        pStep->SetChoice1A(a);
        const int b = find(kColumn1Second, 1);
        if (b < 0)
            return FALSE;
        pStep->SetChoice1B(b);
        break;
    }
    case 2: {
        const int a = find(kColumn2First, 0);
        if (a < 0)
            return FALSE;
        pStep->SetChoice2A(a);
        const int b = find(kColumn2Second, 1);
        if (b < 0)
            return FALSE;
        pStep->SetChoice2B(b);
        break;
    }
    case 3:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 2))
            return FALSE;
        pStep->SetPosition(static_cast<LONG>(v));
        break;
    case 4:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 1))
            return FALSE;
        pStep->SetSpeed(v);
        break;
    case 5: {
        const int i = findWhole(kChoice56Items);
        if (i < 0)
            return FALSE;
        pStep->SetChoice5(i);
        break;
    }
    case 6: {
        const int i = findWhole(kChoice56Items);
        if (i < 0)
            return FALSE;
        pStep->SetChoice6(i);
        break;
    }
    case 7:
        pStep->SetValue7(Low16(text));
        break;
    case 8:
        pStep->SetValue8(Low16(text));
        break;
    case 9:
        pStep->SetAxisMask(Low16(text));
        break;
    case 10:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 2))
            return FALSE;
        pStep->SetPosition10(static_cast<LONG>(v));
        break;
    case 11: {
        const int a = find(kColumn11First, 0);
        if (a < 0)
            return FALSE;
        pStep->SetChoice11A(a);
        int b = find(kColumn11Second, 1);
        if (b < 0) {
            if (a != 0)
                return FALSE;
            b = 0;
        }
        pStep->SetChoice11B(b);
        int c = find(kColumn11Third, 2);
        if (c < 0) {
            if (a != 0 && a != 1)
                return FALSE;
            c = 0;
        }
        pStep->SetChoice11C(c);
        break;
    }
    case 12:
        pStep->SetValue12(Low16(text));
        break;
    case 13: {
        const int i = findWhole(kColumn13Items);
        if (i < 0)
            return FALSE;
        pStep->SetChoice13(static_cast<WORD>(i));
        break;
    }
    default:
        break;
    }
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
    BeginTrans("ClearCells");
    CRowColArray tops, bottoms, lefts, rights;
    selList.GetRowArray(GetRowCount(), tops, bottoms);
    selList.GetColArray(GetColCount(), lefts, rights);
    for (INT_PTR i = 0; i < tops.GetSize(); ++i)
        for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
            for (ROWCOL row = tops[i]; row <= bottoms[i]; ++row)
                for (ROWCOL col = lefts[j]; col <= rights[j]; ++col) {
                    CGXStyle* style = CreateStyle();
                    ComposeStyleRowCol(row, col, style);
                    const CString def = GetDefaultCellText(row, col);
                    CString shown;
                    CGXControl* control = GetControl(row, col);
                    if (control != nullptr && control->GetControlText(shown, row, col, nullptr, *style) &&
                        !shown.IsEmpty()) {
                        SetStyleRange(CGXRange(row, col), CGXStyle().SetValue(def), gxOverride, 0,
                                      GX_UPDATENOW);
                        StoreStepCell(StepOfRow(row), row, col, def);
                    }
                    RecycleStyle(style);
                }
    CommitTrans();
    return TRUE;
}

CString CLumoProfileGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    if (nCol == 9) {
        const CLumoAxisProfileStepData* step = StepOfRow(nRow);
        return step != nullptr ? Printed("%ld", static_cast<long>(step->GetAxisMask())) : CString();
    }
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}

// ---------------------------------------------------------------- focus

void CLumoProfileGridWnd::OnSetFocus(CWnd* pOldWnd) {
    if (pOldWnd == nullptr || pOldWnd->GetSafeHwnd() == nullptr ||
        !pOldWnd->IsKindOf(RUNTIME_CLASS(CLumoAxisProfileView)))
        return;
    OutputDebugStringW(u"OnSetFocus = 1\n");
    OutputDebugStringW(u"OnSetFocus = 1-1\n");
    OutputDebugStringW(u"OnSetFocus = 1-2\n");
    CGXGridWnd::OnSetFocus(pOldWnd);
    if (pOldWnd == m_pOwnerWnd) {
        OutputDebugStringW(u"OnSetFocus = 2\n");
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c)) {
            SetCurrentCell(r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
            ShowRangeText(r, c);
        }
    }
}
