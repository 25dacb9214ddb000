/*
 * Shows axis groups as columns and their 31 items as rows, where a row number is also the
 * document's item number. Text for a cell comes from the group through GetItemText, and edits
 * return through StoreCellText and StoreItemText. GetCellStyle decides which control a cell has
 * and whether it can be edited; ModifyCellStyle then colours it by its value and reports its
 * validity to the document. The same class serves on screen and as the hidden print grid, so
 * SetOwner and SetParamData come before InitializeGrid. Hidden rows keep their numbers and are
 * passed over by the keyboard.
 */
#include "axisgroup/grids/AxisGroupParamGridWnd.h"

#include <cfloat>
#include <cstdlib>

#include "HostServices.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/GridCellMenu.h"
#include "gridkit/ItemGridSetup.h"
#include "gridkit/NumEditControl.h"
#include "mfc/Document.h"
#include "mfc/MessageBox.h"
#include "mfc/WaitCursor.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CAxisGroupParamGridWnd, CGXGridWnd)

namespace {

constexpr UINT kPrintGridId = 6000;
constexpr UINT kFontText = 13122;
constexpr UINT kLabelHeaderText = 13028;
constexpr UINT kGroupHeaderText = 19222;
// Row r takes its label from text kFirstLabel + r, so row 1 uses 19160. Row 5 is the exception.
constexpr UINT kFirstLabel = 19159;
// 19164 is the verify report's speed-limit label.
constexpr UINT kRow5Label = 19240;
constexpr UINT kRangeText = 13130;
constexpr UINT kOutOfRangeText = 13175;
constexpr UINT kCellMenu = 6000;
constexpr UINT kLabelMenu = 6008;
constexpr WORD kNumEdit = 0x13A3;
constexpr WORD kDropDown = 52529;
constexpr UINT kCellFlags = 10;
constexpr UINT kClipboardFlags = 8;
// A COLORREF holds blue in its high byte and red in its low one.
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr ROWCOL kFirstShownRow = 4;
constexpr ROWCOL kSpeedRow = 8;
constexpr double kDefaultSpeedLimit = 20000000;
constexpr double kEps = 2.220446049250313e-16;
// The bounds of DBL_MIN and DBL_MAX as ready text, for rows whose hint does not depend on other
// values.
constexpr const char* kFixedBounds = " 2.2250738585072014e-308 - 1.7976931348623158e+308";

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

// The text of a choice row holds its entries separated by line breaks, and an entry's position is
// the value stored in the group. The answer 0 marks a row without choices, on which the callers
// branch.
UINT ChoiceList(ROWCOL row) {
    switch (row) {
    case 1:
        return 13106;
    case 2:
        return 13187;
    case 4:
    case 5:
    case 6:
    case 7:
        return 19219;
    case 9:
        return 19146;
    case 10:
        return 19422;
    case 18:
        return 19423;
    case 19:
        return 19424;
    default:
        return 0;
    }
}

// These must be the same rows that InitializeGrid hides, or the keyboard could land on a row
// nobody sees.
bool IsHiddenRow(ROWCOL row) {
    return row == 1 || row == 2 || row == 3 || row == 9;
}

// The shown row below `row`, or `row` itself at the end of the grid.
ROWCOL ShownRowBelow(ROWCOL row, ROWCOL lastRow) {
    // From row 8 in a grid of 31 rows, 9 is hidden and the answer is 10. From row 31 it is 31
    // again.
    ROWCOL next = row + 1;
    while (next <= lastRow && IsHiddenRow(next))
        ++next;
    return next <= lastRow ? next : row;
}

double ValueOf(const CString& text) {
    // Reading stops at the first character that does not fit, so "20 mm" gives 20. A text without
    // a number gives 0.
    return std::strtod(text.GetString(), nullptr);
}

CString Number(double value) {
    CString text;
    // Fifteen significant digits show 0.1 as 0.1 and 20000000 without an exponent.
    text.Format("%.15lg", value);
    return text;
}

CString ChoiceText(ROWCOL row, DWORD index) {
    const CStringTokenizer entries(LoadText(ChoiceList(row)), "\n", "");
    // The second test is needed because an index above 0x7FFFFFFF turns negative in the cast and
    // would pass the comparison with the count.
    return static_cast<int>(index) < entries.GetCount() && index <= 0x7FFFFFFF
               ? entries.GetAt(static_cast<int>(index))
               : CString();
}

COLORREF Grey() {
    return GetSysColor(COLOR_BTNFACE);
}

void MakeReadOnly(CGXStyle& style) {
    // ModifyCellStyle later reads the enabled state back, so SetEnabled also decides how the value
    // is coloured.
    style.SetInterior(Grey()).SetReadOnly(TRUE).SetEnabled(FALSE);
}

void MakeEditable(CGXStyle& style) {
    style.SetInterior(kWhite).SetReadOnly(FALSE).SetEnabled(TRUE);
}

void BottomBorder(CGXStyle& style) {
    style.SetBorders(gxBorderBottom, CGXPen(0, 1, 0));
}

} // namespace

BEGIN_MESSAGE_MAP(CAxisGroupParamGridWnd, CGridWndHandler)
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CAxisGroupParamGridWnd::CAxisGroupParamGridWnd() = default;

CAxisGroupParamGridWnd::~CAxisGroupParamGridWnd() = default;

void CAxisGroupParamGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    // No owner means printing, and a view means the normal screen mode. Another kind of owner
    // leaves mode and column count as they were. The mode also governs the context menus.
    if (pOwner == nullptr) {
        m_nHostMode = 2;
        m_nGroupColumnCount = kGroupColumnCount;
    } else if (pOwner->IsKindOf(RUNTIME_CLASS(CView))) {
        m_nHostMode = 0;
        m_nGroupColumnCount = kGroupColumnCount;
    }
}

void CAxisGroupParamGridWnd::SetParamData(CAxisGroupManager* pData, CAxisGroupParameterDoc* pDoc) {
    // A null argument leaves the former pointer in place, so this call cannot detach the grid from
    // its data.
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CAxisGroupParamGridWnd::InitializeGrid(CWnd* pParent, BOOL bPrinting) {
    const DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    if (bPrinting) {
        // The print grid is never shown, so a token size under the desktop window is enough.
        Create(style, CRect(0, 0, 10, 10), CWnd::GetDesktopWindow(), kPrintGridId);
    } else {
        CRect rect;
        if (pParent) {
            pParent->GetWindowRect(&rect);
            pParent->ScreenToClient(&rect);
        }
        // A second call keeps the existing window and only places it anew.
        if (GetSafeHwnd() == nullptr)
            Create(style, CRect(0, 0, rect.Width(), rect.Height()), pParent, kPrintGridId);
        SetWindowPos(&CWnd::wndTop, 0, 0, rect.Width(), rect.Height(), 0x40);
    }

    Initialize();
    CGXGridParam* param = GetParam();
    // Undo stays off until the layout is finished, so the user cannot undo the setup itself.
    param->EnableUndo(FALSE);
    param->EmptyUndoList();
    param->EmptyRedoList();
    EnableWheelMouse(TRUE);
    itemgridsetup::ApplyEditSettings(*param);
    SetFrozenCols(1, 0);

    // While this count is 0, SetCurrentCell lets each cell through; from here on it refuses hidden
    // rows and cells beyond the grid.
    m_nItemCount = kItemCount;
    // Column 0 is the header and column 1 the labels, so the groups begin at column 2 and the last
    // column is their count plus one.
    const ROWCOL lastCol = static_cast<ROWCOL>(m_nGroupColumnCount + 1);
    SetRowCount(static_cast<ROWCOL>(m_nItemCount));
    SetColCount(lastCol);
    SetRowHeight(0, 0, bPrinting ? 20 : 26);
    SetRowHeight(1, static_cast<ROWCOL>(m_nItemCount), bPrinting ? 16 : 19);

    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    const int d = (os && os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1) ? -10 : 0;
    const bool print = m_nHostMode == 2;
    SetColWidth(0, 0, (print ? 120 : 80) + d);
    SetColWidth(1, 1, 155 + d);
    SetColWidth(2, lastCol, (print ? 100 : 120) + d);
    SetMergeCellsMode(10, TRUE);

    ChangeStandardStyle(CGXStyle()
                            .SetFont(itemgridsetup::LoadFont(kFontText))
                            .SetVerticalAlignment(DT_VCENTER)
                            .SetHorizontalAlignment(DT_RIGHT));
    m_nCoreOption = kClipboardFlags;
    // GetCellStyle refers to the control by this id, so it has to be registered before number
    // cells are edited.
    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));
    ShowWindow(bPrinting ? SW_HIDE : SW_SHOW);
    // The rows are hidden rather than left out, which keeps row numbers equal to item numbers.
    // IsHiddenRow names the same four.
    HideRows(1, 1);
    HideRows(2, 2);
    HideRows(9, 9);
    HideRows(3, 3);
    param->EnableUndo(TRUE);
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::SetHighlightCol(LONG col) {
    return MoveHighlightCol(m_nHighlightCol, m_nPrevHighlightCol, col);
}

void CAxisGroupParamGridWnd::SetShowAll(BOOL bShowAll) {
    m_bShowAll = bShowAll;
    Redraw(GX_INVALIDATE, TRUE);
}

CAxisGroupManager* CAxisGroupParamGridWnd::Data() const {
    // With a document, its answer counts even when it is NULL. Falling back on m_pData could reach
    // a container the document has already released.
    return m_pDocument != nullptr ? m_pDocument->GetAxisGroupData() : m_pData;
}

CAxisGroupParam* CAxisGroupParamGridWnd::GetColumnGroup(ROWCOL nCol) const {
    CAxisGroupManager* data = Data();
    // Column 2 shows group number 0. A column whose group does not exist also answers null, which
    // the callers treat as an empty cell.
    if (nCol < 2 || nCol > static_cast<ROWCOL>(m_nGroupColumnCount + 1) || data == nullptr)
        return nullptr;
    return data->GetGroupDataFromGroupCount(static_cast<int>(nCol - 2));
}

CString CAxisGroupParamGridWnd::GetItemText(CAxisGroupParam* group, ROWCOL nRow, ROWCOL) {
    if (group == nullptr || nRow < 1 || nRow > kItemCount)
        return CString();
    // The choice texts are loaded from the resource library, whichever handle the caller has
    // current.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    const int i = static_cast<int>(nRow);
    switch (nRow) {
    case 1:
        return ChoiceText(nRow, group->GetGroupUnit());
    case 2:
        return ChoiceText(nRow, group->GetGroupSpdUnit());
    case 3: {
        CString text;
        text.Format("%d", group->GetAxisCount());
        return text;
    }
    case 4:
    case 5:
    case 6:
    case 7:
        return ChoiceText(nRow, group->GetAxisSetting(i - 4));
    case 8:
        return Number(group->GetSpeedLimit()) + " " + "u/s";
    case 9:
        return ChoiceText(nRow, group->GetInpSel());
    default:
        break;
    }
    // The rows from 10 on live in the coordinate parameters and have no text without them.
    if (coordi == nullptr)
        return CString();
    if (nRow == 10)
        return ChoiceText(nRow, coordi->GetKinType());
    // From here each test relies on the earlier ones having returned. Row 11 is kinematic
    // parameter 0 and row 14 is parameter 3.
    if (nRow <= 14)
        return Number(coordi->GetKinParam(i - 11)) + " mm";
    if (nRow <= 17)
        return Number(coordi->GetToolOffset(i - 15)) + " mm";
    if (nRow == 18)
        return ChoiceText(nRow, coordi->GetWorkSpaceType());
    if (nRow == 19)
        return ChoiceText(nRow, coordi->GetWorkSpaceError());
    if (nRow <= 25) {
        // Workspace type 3 measures its last two parameters, rows 24 and 25, as angles.
        const bool degrees = nRow >= 24 && coordi->GetWorkSpaceType() == 3;
        return Number(coordi->GetWorkSpaceParam(i - 20)) + (degrees ? " deg" : " mm");
    }
    if (nRow <= 28)
        return Number(coordi->GetPCSTrans(i - 26)) + " mm";
    return Number(coordi->GetPCSRot(i - 29)) + " deg";
}

BOOL CAxisGroupParamGridWnd::StoreItemText(CAxisGroupParam* group, ROWCOL nRow, ROWCOL nCol,
                                           const CString& text) {
    if (group == nullptr || nRow < 1 || nRow > kItemCount)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    const UINT list = ChoiceList(nRow);
    // A text that is none of the entries gives a negative index and is refused. Rows without a
    // list get 0 and go on to the number.
    const int index = list != 0 ? FindChoiceIndex(LoadText(list), text) : 0;
    if (index < 0)
        return FALSE;
    const double value = ValueOf(text);
    const int i = static_cast<int>(nRow);
    switch (nRow) {
    case 1:
    case 2:
        if (nRow == 1)
            group->SetGroupUnit(static_cast<DWORD>(index));
        else
            group->SetGroupSpdUnit(static_cast<DWORD>(index));
        if (m_pDocument != nullptr)
            m_pDocument->AxisUnitChanged();
        Redraw(GX_INVALIDATE, TRUE);
        return TRUE;
    // The axis count is accepted but not stored; the row is shown read-only.
    case 3:
        return TRUE;
    case 4:
    case 5:
    case 6:
    case 7:
        group->SetAxisSetting(i - 4, static_cast<BYTE>(index));
        return TRUE;
    case 8: {
        // Text without a number also arrives here as 0. The redraw brings the stored limit back on
        // screen, and the cell becomes current again for another try.
        if (value == 0) {
            CWinApp* app = AfxGetApp();
            MessageBox(LoadText(kOutOfRangeText), app ? app->m_pszAppName : nullptr, MB_ICONSTOP | MB_OK);
            Redraw(GX_INVALIDATE, TRUE);
            SetCurrentCell(nRow, nCol, kCellFlags);
            return FALSE;
        }
        group->SetSpeedLimit(value);
        Redraw(GX_INVALIDATE, TRUE);
        return TRUE;
    }
    case 9:
        group->SetInpSel(static_cast<DWORD>(index));
        return TRUE;
    default:
        break;
    }
    if (coordi == nullptr)
        return FALSE;
    if (nRow == 10 || nRow == 18) {
        const int which = nRow == 10 ? 0 : 1;
        // Read before the setter runs; afterwards the old and new types could no longer be told
        // apart.
        const DWORD previous = which == 0 ? coordi->GetKinType() : coordi->GetWorkSpaceType();
        if (which == 0)
            coordi->SetKinType(static_cast<DWORD>(index));
        else
            coordi->SetWorkSpaceType(static_cast<DWORD>(index));
        // Choosing the same type again keeps the parameters the user entered; a real change loads
        // the defaults of the new type.
        if (static_cast<DWORD>(index) != previous)
            coordi->SetToDefaultParam(which, index);
        // The type decides which other rows can be edited and how they are coloured, so one cell
        // is not enough to redraw.
        Redraw(GX_INVALIDATE, TRUE);
    } else if (nRow <= 14) {
        coordi->SetKinParam(i - 11, value);
    } else if (nRow <= 17) {
        coordi->SetToolOffset(i - 15, value);
    } else if (nRow == 19) {
        coordi->SetWorkSpaceError(static_cast<DWORD>(index));
    } else if (nRow <= 25) {
        coordi->SetWorkSpaceParam(i - 20, value);
    } else if (nRow <= 28) {
        coordi->SetPCSTrans(i - 26, value);
    } else {
        coordi->SetPCSRot(i - 29, value);
    }
    return TRUE;
}

CString CAxisGroupParamGridWnd::GetRangeHintText(ROWCOL nRow, ROWCOL nCol) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    // The choice rows have no range, so their hint is empty and clears the status text of the cell
    // before.
    if (!GetCellRange(nRow, nCol, &min, &max, &reject))
        return CString();
    const CString range = LoadText(kRangeText);
    if (nRow == 8 || (nRow >= 11 && nRow <= 14))
        return range + kFixedBounds;
    // Zero lies below the smallest allowed number but is accepted in these rows, so the hint names
    // it separately.
    if ((nRow >= 15 && nRow <= 17) || (nRow >= 26 && nRow <= 28))
        return CString("0 or ") + range + kFixedBounds;
    // Workspace bounds depend on the type and on neighbouring parameters, so the current values
    // are formatted instead of the fixed text.
    if (nRow >= 20 && nRow <= 25)
        return FormatDoubleRangeText(&min, &max, 0, 0);
    if (nRow >= 29 && nRow <= 31)
        return formatcheck::Format(CString("%s %.5f - %.5f"), range, min, max);
    return CString();
}

void CAxisGroupParamGridWnd::ShowRangeHint(ROWCOL nRow, ROWCOL nCol) {
    SetStatusBarText(0, GetRangeHintText(nRow, nCol));
}

// The reset value of a cell: the item as a new group has it, with the workspace defaults of
// the column's own workspace type.
CString CAxisGroupParamGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    CAxisGroupParam* group = GetColumnGroup(nCol);
    if (group == nullptr)
        return CString();
    // The defaults are set in a temporary group; the column's own group is only asked for its
    // workspace type.
    CAxisGroupParam defaults;
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    CAxisGroupCoordiParam* fresh = defaults.GetAxisGroupCoordiParam();
    if (coordi != nullptr && fresh != nullptr)
        fresh->SetToDefaultParam(1, static_cast<int>(coordi->GetWorkSpaceType()));
    return GetItemText(&defaults, nRow, nCol);
}

CString CAxisGroupParamGridWnd::GetColHeaderText(ROWCOL nCol) {
    if (nCol == 0 || nCol > static_cast<ROWCOL>(m_nGroupColumnCount + 1))
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (nCol == 1)
        return LoadText(kLabelHeaderText);
    CString number;
    // Group numbers are shown from 1: column 2 holds group 0 and is headed 1.
    number.Format("%d", static_cast<int>(nCol - 1));
    return formatcheck::Format(LoadText(kGroupHeaderText), number);
}

CString CAxisGroupParamGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    if (nRow < 1 || nRow > kItemCount)
        return CString();
    if (nCol >= 2)
        return GetItemText(GetColumnGroup(nCol), nRow, nCol);
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const UINT id = nRow == 5 ? kRow5Label : kFirstLabel + static_cast<UINT>(nRow);
    // One text labels both fixed columns. Its parts are separated by a comma, part 0 for column 0
    // and part 1 for column 1.
    const CStringTokenizer label(LoadText(id), ",", "");
    return static_cast<int>(nCol) < label.GetCount() ? label.GetAt(static_cast<int>(nCol)) : CString();
}

BOOL CAxisGroupParamGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // Headers and labels are refused here, before the document is marked as modified.
    if (nRow == 0 || nRow > kItemCount || nCol < 2 || nCol > static_cast<ROWCOL>(m_nGroupColumnCount + 1))
        return FALSE;
    // Released data leave nothing to mark modified, and the module may be gone with them.
    if (Data() == nullptr)
        return FALSE;
    if (m_pDocument != nullptr)
        m_pDocument->SetUpdateFlag(1, 1);
    CAxisGroupParam* group = GetColumnGroup(nCol);
    if (group == nullptr)
        return FALSE;
    return StoreItemText(group, nRow, nCol, text);
}

CGXStyle CAxisGroupParamGridWnd::GetCellStyle(ROWCOL nRow, ROWCOL nCol) {
    CGXStyle style;
    style.SetHorizontalAlignment(DT_CENTER);
    if (nCol == 0) {
        style.SetMergeCell(6);
        return style;
    }
    if (nCol == 1) {
        style.SetInterior(Grey());
        // The line closes a block of related rows: the speed limit, the kinematic parameters, the
        // tool offsets, the workspace and the coordinate system.
        if (nRow == 8 || nRow == 14 || nRow == 17 || nRow == 25 || nRow == 31)
            BottomBorder(style);
        return style;
    }
    CAxisGroupParam* group = GetColumnGroup(nCol);
    if (group == nullptr || nRow < 1 || nRow > kItemCount)
        return CGXStyle();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const UINT list = ChoiceList(nRow);
    if (list != 0) {
        style.SetControl(kDropDown).SetChoiceList(LoadText(list));
        return style;
    }
    // Row 8 leaves before the number control is set and so keeps the grid's standard control.
    if (nRow == 8) {
        BottomBorder(style);
        return style;
    }
    style.SetControl(kNumEdit).SetValueType(1);
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    const DWORD kinType = coordi != nullptr ? coordi->GetKinType() : 0;
    const DWORD workSpaceType = coordi != nullptr ? coordi->GetWorkSpaceType() : 0;
    if (nRow >= 11 && nRow <= 14) {
        // The four kinematic parameters can be edited under kinematic type 2 and are grey under
        // the others.
        if (kinType == 2)
            MakeEditable(style);
        else
            MakeReadOnly(style);
    } else if (nRow >= 20 && nRow <= 22) {
        MakeEditable(style);
    } else if (nRow == 23 || nRow == 24) {
        // The workspace type decides how many of rows 20 to 25 are in use: type 1 has three, 20 to
        // 22, type 2 has five, 20 to 24, and the others have all six.
        if (workSpaceType == 1)
            MakeReadOnly(style);
        else
            MakeEditable(style);
    } else if (nRow == 25) {
        if (workSpaceType == 1 || workSpaceType == 2)
            MakeReadOnly(style);
        else
            MakeEditable(style);
    }
    if (nRow == 14 || nRow == 17 || nRow == 25 || nRow == 31)
        BottomBorder(style);
    return style;
}

BOOL CAxisGroupParamGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow, ROWCOL nCol) {
    if (nCol < 2) {
        style.SetEnabled(FALSE);
        if (nCol == 0)
            style.SetTextColor(kBlue);
        return TRUE;
    }
    CAxisGroupParam* group = GetColumnGroup(nCol);
    if (group == nullptr) {
        MakeReadOnly(style);
        return FALSE;
    }
    if (nRow < 1 || nRow > kItemCount)
        return TRUE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    style.SetHorizontalAlignment(DT_RIGHT);
    const int number = static_cast<int>(nCol - 2);
    const UINT list = ChoiceList(nRow);
    if (nRow == 1 || nRow == 2 || nRow == 3) {
        // Blue marks a value that differs from the default, which for choice rows is entry 0.
        if (nRow == 3 ? group->GetAxisCount() != 0 : FindChoiceIndex(LoadText(list), text) != 0)
            style.SetTextColor(kBlue);
        MakeReadOnly(style);
        return TRUE;
    }
    if (list != 0) {
        if (FindChoiceIndex(LoadText(list), text) != 0)
            style.SetTextColor(kBlue);
        return TRUE;
    }
    const double v = ValueOf(text);
    double min = 0.0, max = 0.0, def = 0.0;
    BOOL reject = FALSE;
    bool outOfRange = false;
    if (nRow == kSpeedRow) {
        GetCellRange(nRow, nCol, &min, &max, &reject);
        def = kDefaultSpeedLimit;
        // Row 8 has its own default and takes its bounds from GetCellRange; the rows below ask the
        // coordinate table first.
        outOfRange = min > v || v + kEps > max;
    } else {
        const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
        DWORD selector = 0;
        if (coordi != nullptr && nRow >= 11 && nRow <= 14)
            selector = coordi->GetKinType();
        else if (coordi != nullptr && nRow >= 20 && nRow <= 25)
            selector = coordi->GetWorkSpaceType();
        // These are the table's own bounds, without the limits from neighbouring parameters that
        // GetCellRange adds for the hint and for pasting. If the table has no entry, GetCellRange
        // steps in and the default counts as 0.
        if (!GetAxisGroupCoordiParamRange(selector, static_cast<DWORD>(nRow), &min, &max, &def)) {
            min = max = def = 0.0;
            GetCellRange(nRow, nCol, &min, &max, &reject);
        }
        // The default itself is accepted even outside the bounds: with a default of 0 and a
        // minimum of DBL_MIN, 0 stays valid while -1 does not.
        outOfRange = v != def && (min > v || v + kEps > max);
    }
    // Styling a cell thus has a side effect: it updates the flag the document answers for this
    // item. It must stay ahead of the early returns below, or disabled cells would keep an old
    // flag.
    if (m_pDocument != nullptr)
        m_pDocument->SetValidItemDataFlag(number, static_cast<UINT>(nRow), outOfRange ? 0 : 1);
    const bool marked = v != def;
    // A style that never set the attribute counts as enabled, as with rows 15 to 17 and 26 to 31.
    const bool enabled = !style.GetIncludeEnabled() || style.GetEnabled();
    if ((nRow >= 11 && nRow <= 14) && !enabled)
        return TRUE;
    if (nRow >= 20 && nRow <= 25) {
        style.SetTextColor(marked && enabled ? kBlue : kBlack);
        // A disabled cell that is out of range matches neither branch and keeps the grey from
        // GetCellStyle with black text.
        if (outOfRange && enabled) {
            style.SetTextColor(kWhite).SetInterior(kRed);
        } else if (!outOfRange) {
            if (marked)
                style.SetTextColor(kBlue).SetInterior(kWhite);
            // This comes after the blue marking, so a disabled cell ends up grey with black text
            // whatever its value.
            if (enabled)
                style.SetInterior(kWhite);
            else
                style.SetInterior(Grey()).SetTextColor(kBlack);
        }
        return TRUE;
    }
    if (outOfRange) {
        style.SetTextColor(kWhite).SetInterior(kRed);
    } else {
        style.SetInterior(kWhite);
        if (marked)
            style.SetTextColor(kBlue);
    }
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::GetCellRange(ROWCOL nRow, ROWCOL nCol, double* pMin, double* pMax,
                                          BOOL* pReject) {
    if (pReject)
        *pReject = FALSE;
    CAxisGroupParam* group = GetColumnGroup(nCol);
    if (group == nullptr || pMin == nullptr || pMax == nullptr)
        return FALSE;
    if (nRow == kSpeedRow) {
        *pMin = DBL_MIN;
        *pMax = DBL_MAX;
        return TRUE;
    }
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    const bool kin = nRow >= 11 && nRow <= 14;
    const bool plain = (nRow >= 15 && nRow <= 17) || (nRow >= 26 && nRow <= 31);
    const bool workSpace = nRow >= 20 && nRow <= 25;
    // FALSE means the row has no numeric range. PasteTextRowCol then leaves the text to the base
    // class without a number check.
    if (coordi == nullptr || !(kin || plain || workSpace)) {
        *pMin = 0.0;
        *pMax = 0.0;
        return FALSE;
    }
    const DWORD selector = kin ? coordi->GetKinType() : workSpace ? coordi->GetWorkSpaceType() : 0;
    // The caller's values go in as a start and remain if the table has no entry, while the answer
    // is still TRUE. Callers therefore set both beforehand.
    double min = *pMin, max = *pMax, def = 0.0;
    if (GetAxisGroupCoordiParamRange(selector, static_cast<DWORD>(nRow), &min, &max, &def)) {
        *pMin = min;
        *pMax = max;
    }
    // The same neighbour rules stand in the document's GetMinMaxRange, so a change here belongs
    // there too. In type 1 with parameter 2 at 100, row 21 may not go below 100.
    if (workSpace) {
        const DWORD type = coordi->GetWorkSpaceType();
        auto p = [coordi](int i) { return coordi->GetWorkSpaceParam(i); };
        switch (nRow) {
        case 20:
            if (type == 0 || type == 3)
                *pMin = p(1);
            break;
        case 21:
            if (type == 0 || type == 3)
                *pMax = p(0);
            else if (type == 1)
                *pMin = p(2);
            break;
        case 22:
            if (type == 0 || type == 3)
                *pMin = p(3);
            else if (type == 1)
                *pMax = p(1);
            break;
        case 23:
            if (type == 0 || type == 3)
                *pMax = p(2);
            break;
        case 24:
            if (type == 0)
                *pMin = p(5);
            break;
        case 25:
            if (type == 0)
                *pMax = p(4);
            break;
        default:
            break;
        }
    }
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE reports the message as handled, so no key reaches a grid that is still being set up.
    if (!m_bInitDone)
        return TRUE;
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN) {
        ROWCOL r = 0, c = 0;
        const UINT key = static_cast<UINT>(pMsg->wParam);
        // During editing Home, End and Delete belong to the text being typed, so they are taken
        // over only outside it.
        const bool ours =
            key == VK_RETURN || (!m_bEditing && (key == VK_HOME || key == VK_END || key == VK_DELETE));
        if (ours) {
            if (!GetCurrentCell(r, c))
                return FALSE;
            if (key == VK_RETURN) {
                // Enter steps down as far as row 8 and no further: 7 goes to 8, while 8 and 12
                // stay where they are.
                SetCurrentCell(r < kSpeedRow ? ShownRowBelow(r, kSpeedRow) : r, c, kCellFlags);
            } else if (key == VK_HOME) {
                SetTopRow(kFirstShownRow);
                SetCurrentCell(kFirstShownRow, c, kCellFlags);
            } else if (key == VK_END) {
                SetCurrentCell(kSpeedRow, c, kCellFlags);
            } else {
                Clear(FALSE);
            }
            return TRUE;
        }
    }
    if (!m_bPreTranslateKeys)
        return FALSE;
    return CGridWndHandler::PreTranslateMessage(pMsg);
}

BOOL CAxisGroupParamGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    ROWCOL r = 0, c = 0;
    // While a cell is being edited, Enter can go past row 8: from 8 it reaches 10. Rows below 8
    // keep their place.
    if (nChar == VK_RETURN && m_bEditing) {
        if (!GetCurrentCell(r, c))
            return FALSE;
        if (c >= 1) {
            // Below row 8 the next row is shown only after the hidden row 9.
            SetCurrentCell(r <= kSpeedRow ? ShownRowBelow(r, static_cast<ROWCOL>(m_nItemCount)) : r, c,
                           kCellFlags);
            return TRUE;
        }
    }
    if ((nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN) &&
        GetCurrentCell(r, c)) {
        SetHighlightCol(static_cast<LONG>(c));
        ShowRangeHint(r, c);
    }
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

void CAxisGroupParamGridWnd::OnSetFocus(CWnd* pOldWnd) {
    FocusShowingRange(pOldWnd, [this](ROWCOL r, ROWCOL c) { ShowRangeHint(r, c); });
}

BOOL CAxisGroupParamGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return RedrawAndWheel(nFlags, zDelta, pt);
}

void CAxisGroupParamGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (IsCol1HeaderPoint(point))
        return;
    CGridWndHandler::OnLButtonDblClk(nFlags, point);
}

BOOL CAxisGroupParamGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    // Labels and columns without a group cannot start a selection.
    if (nCol < 2 || GetColumnGroup(nCol) == nullptr)
        return FALSE;
    SetCurrentCell(nRow, nCol, kCellFlags);
    ShowRangeHint(nRow, nCol);
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::OnStartAutoFillSelection(CGXRange& range, UINT&, CPoint&) {
    // Rows hold different items, so a fill is allowed along one row, from group to group, but not
    // down a column.
    return range.top == range.bottom;
}

// A hidden row or a cell beyond the grid is never made current: typing there would edit a
// value nobody sees.
BOOL CAxisGroupParamGridWnd::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags) {
    // The item count is 0 until InitializeGrid has set it, and the base class must be able to
    // place the cell while the window is being created.
    if (m_nItemCount != 0 &&
        (IsHiddenRow(nRow) || nRow > static_cast<ROWCOL>(m_nItemCount) || nCol > GetColCount()))
        return FALSE;
    if (nCol >= 2)
        SetHighlightCol(static_cast<LONG>(nCol));
    return CGridWndHandler::SetCurrentCell(nRow, nCol, flags);
}

BOOL CAxisGroupParamGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    // PreTranslateMessage and ProcessKeys read this flag to decide who gets the keys. Both ways
    // out of editing, ending and cancelling, must clear it, or Home, End and Delete would stay
    // with the text.
    m_bEditing = TRUE;
    return TRUE;
}

void CAxisGroupParamGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CAxisGroupParamGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT, CPoint pt) {
    // Menus belong to the grid inside a view. The label menu serves the two fixed columns and the
    // cell menu the groups; the header row above the groups has none.
    if (m_nHostMode != 0)
        return TRUE;
    if (nCol < 2)
        gridcellmenu::Track(*this, kLabelMenu, pt);
    else if (nRow >= 1)
        gridcellmenu::Track(*this, kCellMenu, pt);
    return TRUE;
}

BOOL CAxisGroupParamGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // The default texts go straight to StoreItemText. The column test keeps labels out, and a
    // column without a group is refused there by the null test.
    return ClearToDefaults(selList, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        if (col >= 2)
            StoreItemText(GetColumnGroup(col), row, col, text);
    });
}

BOOL CAxisGroupParamGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

// A zero passes in every row, as the module takes it.
BOOL CAxisGroupParamGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                             const CGXStyle* pOldStyle) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    if (GetCellRange(nRow, nCol, &min, &max, &reject)) {
        double v = 0.0;
        // With a maximum of 500, a pasted 600 is refused and the cell keeps its value. A text that
        // cannot be read as a number is refused as well.
        if (!ReadCellNumber(nRow, nCol, str, &v) || (v != 0 && (v < min || v > max)))
            return FALSE;
    }
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

BOOL CAxisGroupParamGridWnd::Copy() {
    return CopyNarrowingColumnSelection();
}

BOOL CAxisGroupParamGridWnd::Clear(BOOL bStyleOrValue) {
    // The Delete key arrives here with FALSE from PreTranslateMessage when no cell is being
    // edited.
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

void CAxisGroupParamGridWnd::DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) {
    DrawInvertCellOfSelectedColumn(pDC, nRow, nCol, rectItem, m_nPrevHighlightCol);
}
