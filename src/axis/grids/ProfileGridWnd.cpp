#include "axis/grids/ProfileGridWnd.h"

#include <cstdarg>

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
#include "grid/GXControl.h"
#include "gridkit/ParamUnitText.h"
#include "gridkit/StepGridEditing.h"
#include "gridkit/StringTokenizer.h"
#include "mfc/TChar.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CProfileGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CProfileGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Texts of the resource library.
constexpr UINT kHeaderBase = 13001;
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
constexpr UINT kCellMenu = 6000;
constexpr UINT kHeaderMenu = 6008;

constexpr WORD kDropDown = GX_IDS_CTRL_CBS_DROPDOWNLIST;
constexpr WORD kCheckList = GX_IDS_CTRL_CHECKLIST_COMBOBOX;

constexpr DWORD kGridStyle = 0x40B00000;
constexpr int kDefaultAxisCount = 8;
constexpr int kViewWidths[CProfileGridWnd::kColCount + 1] = {50, 125, 75, 100, 100, 65, 65,
                                                             65, 65,  90, 90,  160, 75, 65};
constexpr int kPrintWidths[CProfileGridWnd::kColCount + 1] = {50, 115, 65, 100, 85,  35, 35,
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
CString ListItem(UINT listId, DWORD index) {
    CStringTokenizer items(LoadResourceText(listId), "\n", "");
    return index < 0x7FFFFFFFu ? items.GetAt(static_cast<int>(index)) : CString();
}

using Column = CStepGridWnd::StepColumn;

const Column kColumns[CProfileGridWnd::kColCount + 1] = {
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

// The low 16 bits of a typed number; a text without a number gives 0.
WORD Low16(const CString& text) {
    return static_cast<WORD>(static_cast<unsigned int>(_wtoi(text.GetString())) & 0xFFFF);
}

// The shown text of column 9: the first axis named, the second and third added after ",", and
// ".." for each further one.
CString AxisSummary(const CStringTokenizer& names, DWORD mask, int axes) {
    CString summary;
    int set = 0;
    for (int i = 0; i < axes && i < 32; ++i) {
        if ((mask & (1U << i)) == 0)
            continue;
        ++set;
        if (set == 1)
            summary = names.GetAt(i);
        else if (set <= 3)
            summary += "," + names.GetAt(i);
        else
            summary += "..";
    }
    return set == 0 ? LoadResourceText(kNoAxisLine) : summary;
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

BOOL CProfileGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    CStepGridEditing::CreateGridWindow(*this, kGridStyle, pParent, bPrint, kGridId);

    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();

    LayOutStepGrid(m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0, bPrint ? kPrintWidths : kViewWidths,
                   kScreenFont);

    RegisterStepControls(bPrint, false);
    return TRUE;
}

BOOL CProfileGridWnd::RefreshRowCount() {
    const LONG steps = m_pDoc != nullptr ? m_pDoc->GetAxisStepNum() : 0;
    const ROWCOL n = steps > 0 ? static_cast<ROWCOL>(steps) : 0;
    if (n == m_nAppliedRows)
        return FALSE;
    SetRowCount(n, GX_UPDATENOW);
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

BOOL CProfileGridWnd::CanCopySelection() {
    CGXRangeList list;
    return CopyRangeList(list, TRUE);
}

void CProfileGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- the cell contract

CAxisProfileStepData* CProfileGridWnd::StepOfRow(ROWCOL nRow) {
    if (nRow < 1 || m_pData == nullptr)
        return nullptr;
    // The document's data may have been released under the grid.
    if (m_pDoc != nullptr && m_pDoc->GetAxisProfileData() != m_pData)
        return nullptr;
    return m_pData->GetStep(static_cast<int>(nRow - 1));
}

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
        return formatcheck::Format(
            LoadResourceText(m_pDoc->GetProfileView() != 0 ? kCornerDetailed : kCornerSimple),
            m_pDoc->GetProfileAxis() + 1);
    case 3:
        return LoadResourceText(kHeaderBase + 3) + " [" + GetParamUnitText(2, m_nUnitCode) + "]";
    case 4:
        return LoadResourceText(kHeaderBase + 4) + " [" + GetParamUnitText(1, m_nUnitCode) + "]";
    default:
        return LoadResourceText(kHeaderBase + nCol);
    }
}

CString CProfileGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    if (nCol == 0)
        return Printed("%d", static_cast<int>(nRow));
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
    return nCol <= kColCount ? kColumns[nCol] : StepColumn{StepColumn::kOther, 0, 0.0};
}

// ---------------------------------------------------------------- step fields

CString CProfileGridWnd::GetStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol) {
    if (m_pDoc != nullptr)
        m_nUnitCode = m_pDoc->GetAxisUnit();
    if (pStep == nullptr)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    switch (nCol) {
    case 0:
        return Printed("%d", static_cast<int>(nRow));
    case 1:
        return ListItem(kColumn1First, pStep->GetStepSelect1()) + ", " +
               ListItem(kColumn1Second, pStep->GetStepSelect2());
    case 2:
        return ListItem(kColumn2First, pStep->GetStepSelect3()) + ", " +
               ListItem(kColumn2Second, pStep->GetStepSelect4());
    case 3:
        return FormatSignedValue(static_cast<int>(pStep->GetStepPosition1()), 2, m_nUnitCode);
    case 4:
        return FormatUnsignedValue(pStep->GetStepSpeed(), 1, m_nUnitCode);
    case 5:
        return ListItem(kChoice56Items, pStep->GetStepSelect5());
    case 6:
        return ListItem(kChoice56Items, pStep->GetStepSelect6());
    case 7:
        return Printed("%d", pStep->GetStepValue1());
    case 8:
        return Printed("%d", pStep->GetStepValue2());
    case 9:
        return Printed("%ld", static_cast<long>(pStep->GetStepAxisMask()));
    case 10:
        return FormatSignedValue(static_cast<int>(pStep->GetStepPosition2()), 2, m_nUnitCode);
    case 11: {
        const DWORD a = pStep->GetStepSelect7();
        CString text = ListItem(kColumn11First, a);
        if (a != 0)
            text += ", " + ListItem(kColumn11Second, pStep->GetStepSelect8());
        if (a >= 2)
            text += ", " + ListItem(kColumn11Third, pStep->GetStepSelect9());
        return text;
    }
    case 12:
        return Printed("%d", pStep->GetStepValue3());
    case 13:
        return ListItem(kColumn13Items, pStep->GetStepSelect10());
    default:
        return CString();
    }
}

BOOL CProfileGridWnd::StoreStepText(CAxisProfileStepData* pStep, ROWCOL nRow, ROWCOL nCol,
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
        pStep->SetStepSelect1(static_cast<DWORD>(a));
        const int b = find(kColumn1Second, 1);
        if (b < 0)
            return FALSE;
        pStep->SetStepSelect2(static_cast<DWORD>(b));
        break;
    }
    case 2: {
        const int a = find(kColumn2First, 0);
        if (a < 0)
            return FALSE;
        pStep->SetStepSelect3(static_cast<DWORD>(a));
        const int b = find(kColumn2Second, 1);
        if (b < 0)
            return FALSE;
        pStep->SetStepSelect4(static_cast<DWORD>(b));
        break;
    }
    case 3:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 2))
            return FALSE;
        pStep->SetStepPosition1(static_cast<LONG>(v));
        break;
    case 4:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 1))
            return FALSE;
        pStep->SetStepSpeed(v);
        break;
    case 5:
    case 6: {
        const int i = findWhole(kChoice56Items);
        if (i < 0)
            return FALSE;
        if (nCol == 5)
            pStep->SetStepSelect5(static_cast<DWORD>(i));
        else
            pStep->SetStepSelect6(static_cast<DWORD>(i));
        break;
    }
    case 7:
        pStep->SetStepValue1(Low16(text));
        break;
    case 8:
        pStep->SetStepValue2(Low16(text));
        break;
    case 9:
        pStep->SetStepAxisMask(Low16(text));
        break;
    case 10:
        if (!ParseCellValue(nRow, nCol, text, &v, m_nUnitCode, 2))
            return FALSE;
        pStep->SetStepPosition2(static_cast<LONG>(v));
        break;
    case 11: {
        const int a = find(kColumn11First, 0);
        if (a < 0)
            return FALSE;
        pStep->SetStepSelect7(static_cast<DWORD>(a));
        // A shorter text leaves the parts it does not name at their first entry.
        int b = find(kColumn11Second, 1);
        if (b < 0) {
            if (a != 0)
                return FALSE;
            b = 0;
        }
        pStep->SetStepSelect8(static_cast<DWORD>(b));
        int c = find(kColumn11Third, 2);
        if (c < 0) {
            if (a >= 2)
                return FALSE;
            c = 0;
        }
        pStep->SetStepSelect9(static_cast<DWORD>(c));
        break;
    }
    case 12:
        pStep->SetStepValue3(Low16(text));
        break;
    case 13: {
        const int i = findWhole(kColumn13Items);
        if (i < 0)
            return FALSE;
        pStep->SetStepSelect10(static_cast<WORD>(i));
        break;
    }
    default:
        break;
    }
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
    const CAxisBasicParam* axis = data != nullptr ? data->GetAxis(m_pDoc->GetProfileAxis()) : nullptr;
    return axis != nullptr ? static_cast<DWORD>(axis->GetSpeedLimit()) : 0;
}

int CProfileGridWnd::GetRangeKind(ROWCOL nCol) {
    return StepRangeKind(nCol);
}

CString CProfileGridWnd::FormatFillValue(const double* pValue, ROWCOL nCol) {
    const DWORD unit = m_pDoc != nullptr ? m_pDoc->GetAxisUnit() : m_nUnitCode;
    return StepFillText(pValue, nCol, unit);
}

// ---------------------------------------------------------------- clearing and the clipboard

BOOL CProfileGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // The simple view's hidden columns keep their values.
    CRowColArray tops, bottoms, lefts, rights;
    selList.GetRowArray(GetRowCount(), tops, bottoms, FALSE);
    selList.GetColArray(GetColCount(), lefts, rights, FALSE);
    CGXRangeList shown;
    for (INT_PTR j = 0; j < lefts.GetSize(); ++j)
        for (ROWCOL c = lefts[j]; c <= rights[j]; ++c)
            if (!IsColHidden(c))
                for (INT_PTR i = 0; i < tops.GetSize(); ++i)
                    shown.AddTail(CGXRange(tops[i], c, bottoms[i], c));
    return ClearToDefaults(shown, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        StoreStepText(StepOfRow(row), row, col, text);
    });
}

CString CProfileGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    if (nCol == 9) {
        const CAxisProfileStepData* step = StepOfRow(nRow);
        return step != nullptr ? Printed("%ld", static_cast<long>(step->GetStepAxisMask())) : CString();
    }
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}

// ---------------------------------------------------------------- focus

void CProfileGridWnd::OnSetFocus(CWnd* pOldWnd) {
    if (GetSafeHwnd() != nullptr && m_bInitDone) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            ShowRangeText(r, c);
        return;
    }
    CGXGridWnd::OnSetFocus(pOldWnd);
}
