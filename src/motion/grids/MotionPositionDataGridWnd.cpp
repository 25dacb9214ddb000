/*
 * Shows a table of positions, one entry per row, in which only the value column can be changed;
 * the names, type and descriptions beside it are generated. Texts are drawn from the table on
 * request, and a new value has to pass StoreItemText, which has the device interface check the
 * literal and refuses anything not finite. Table() guards each access against a document whose
 * data no longer match the bound pointer. Clearing and filling take a copy of all positions first,
 * because the kit's own rollback knows only the rounded texts. The editing flag, kept by the
 * start, end and cancel handlers, decides whether keys belong to the grid or to the cell editor.
 */
#include "motion/grids/MotionPositionDataGridWnd.h"

#include <cmath>

#include "HostServices.h"
#include "ModuleConfig.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "grid/GXLongOperation.h"
#include "gridkit/NumEditControl.h"
#include "gridkit/NumberText.h"
#include "gridkit/StepGridEditing.h"
#include "mfc/Dialog.h"
#include "mfc/Exception.h"
#include "mfc/TChar.h"
#include "mfc/WindowPos.h"
#include "motion/data/MotionPositionData.h"
#include "motion/docs/MotionPositionDataDoc.h"
#include "win/WinApi.h"

IMPLEMENT_DYNCREATE(CMotionPositionDataGridWnd, CGXGridWnd)

BEGIN_MESSAGE_MAP(CMotionPositionDataGridWnd, CGXGridWnd)
ON_WM_MOUSEWHEEL()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr UINT kHeaderList = 19394;
constexpr UINT kEntryName = 19393;
constexpr UINT kCellMenu = 6000;
constexpr WORD kNumEdit = 0x13A3;
constexpr DWORD kGridStyle = 0x40B00000;
constexpr UINT kSelectionFlags = 0x48;
constexpr UINT kCoreOption = 8;
constexpr COLORREF kBlue = 0xFF0000;
constexpr int kHeaderHeight = 26;
constexpr int kRowHeight = 19;
constexpr int kPrintRowHeight = 25;
// The first width is for the row number column, the others for columns 1 onwards.
constexpr int kColWidths[CMotionPositionDataGridWnd::kColCount + 1] = {45, 70, 120, 55, 150};
constexpr WORD kMergeMode = 10;
constexpr WORD kRowNumberMerge = 6;
// Serves both as the text of column 3 and as the type name a new value is checked against, so
// changing it changes which literals are accepted.
constexpr const char* kDataType = "LREAL";
// What the value column takes: every finite double.
constexpr double kValueMax = 1.7976931348623157e308;
// Added to a pasted number for the range test only; see PasteTextRowCol.
constexpr double kPasteSlack = 2.220446049250313e-16;

const char kRangeText[] = "-1.7976931348623158e+308 ~ -2.2250738585072014e-308"
                          " or 0 or "
                          " 2.2250738585072014e-308 ~  1.7976931348623158e+308";

CString ValueText(double value) {
    return numbertext::General(value);
}

} // namespace

CMotionPositionDataGridWnd::CMotionPositionDataGridWnd() = default;

CMotionPositionDataGridWnd::~CMotionPositionDataGridWnd() = default;

// ---------------------------------------------------------------- set-up

void CMotionPositionDataGridWnd::SetOwner(CWnd* pOwner) {
    m_pOwnerWnd = pOwner;
    m_nHostMode = pOwner != nullptr ? 0 : 2;
}

void CMotionPositionDataGridWnd::SetParamData(CMotionPositionData* pData, CMotionPositionDataDoc* pDoc) {
    // A null argument keeps the earlier pointer. When a document is bound, the data pointer has to
    // be the document's own position data, otherwise Table() yields null and the value cells stay
    // empty.
    if (pData != nullptr)
        m_pData = pData;
    if (pDoc != nullptr)
        m_pDoc = pDoc;
}

BOOL CMotionPositionDataGridWnd::InitGrid(CWnd* pParent, BOOL bHidden) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // There are three ways in: a hidden window on the desktop, a first creation inside the parent,
    // or a repeated call on an existing window, which is only shown again. The settings from
    // Initialize on are applied in each case.
    if (bHidden) {
        if (!Create(kGridStyle, CRect(0, 0, 500, 500), CWnd::GetDesktopWindow(), kGridId))
            return FALSE;
    } else if (GetSafeHwnd() == nullptr) {
        if (!CreateBasicGridWindow(pParent, FALSE, kGridId))
            return FALSE;
    } else if (pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CDialog))) {
        ShowWindow(SW_SHOWNORMAL);
    } else {
        // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
        // client coordinates. Without the conversion the grid would jump when shown; with it,
        // place and size stay as they were.
        CRect rect;
        GetWindowRect(&rect);
        if (pParent != nullptr)
            pParent->ScreenToClient(&rect);
        SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    }
    Initialize();

    CStepGridEditing::ApplyKitSettings(*this);
    GetParam()->EnableSelection(kSelectionFlags);

    const CGXFont font = GridFontFromText(m_nFontResId);

    SetRowCount(kRowCount, 0);
    SetColCount(kColCount, 0);
    SetRowHeight(0, 0, kHeaderHeight, nullptr, 0);
    // The hidden grid gets taller rows than the one on screen.
    SetRowHeight(1, kRowCount, bHidden ? kPrintRowHeight : kRowHeight, nullptr, 0);
    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    const int narrower = os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1 ? 10 : 0;
    for (ROWCOL c = 0; c <= kColCount; ++c)
        SetColWidth(c, c, kColWidths[c] - narrower, nullptr, 0);
    SetMergeCellsMode(kMergeMode, FALSE);

    CGXStyle standard;
    // This is the base for cells that set nothing themselves; GetCellStyle and ModifyCellStyle
    // choose their own horizontal alignment.
    standard.SetFont(font).SetVerticalAlignment(DT_VCENTER).SetHorizontalAlignment(DT_RIGHT);
    ChangeStandardStyle(standard, gxOverride, 0);
    m_nCoreOption = kCoreOption;
    // GetCellStyle names this control by its id, so the id used there and the one registered here
    // must stay the same.
    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));

    ShowWindow(bHidden ? SW_HIDE : SW_SHOW);
    GetParam()->EnableUndo(TRUE);
    return TRUE;
}

CString CMotionPositionDataGridWnd::GetParamUnitText(int quantity, int unit) {
    if (quantity != 1 && quantity != 2)
        return CString();
    return GetUnitText(quantity, unit, 0);
}

CString CMotionPositionDataGridWnd::FormatValueText(const double* value, ROWCOL nCol) {
    if (value == nullptr || nCol != kValueCol)
        return CString();
    return ValueText(*value);
}

void CMotionPositionDataGridWnd::OnInitialUpdate() {
    CGXGridWnd::OnInitialUpdate();
}

// ---------------------------------------------------------------- the cell contract

CMotionPositionData* CMotionPositionDataGridWnd::Table() const {
    // The document's data may have been released or replaced under the grid.
    if (m_pDoc != nullptr && m_pDoc->GetPositionData() != m_pData)
        return nullptr;
    // Without a document there is nothing to compare with, and the pointer given to SetParamData
    // is used as it is. Callers take null to mean that there are no values to read or write.
    return m_pData;
}

CDeviceInterface* CMotionPositionDataGridWnd::SymbolService() const {
    // Any missing link in the chain gives null, and StoreItemText then refuses every value. A grid
    // bound without a document can therefore show positions but not take new ones.
    CModuleConfig* config = m_pDoc != nullptr ? m_pDoc->GetModuleConfig() : nullptr;
    CMotionInterfaceForChild* child = config != nullptr ? config->GetInterfaceForChild() : nullptr;
    return child != nullptr ? child->GetDeviceInterface() : nullptr;
}

void CMotionPositionDataGridWnd::LoadTexts() {
    // The texts are loaded once for each window and kept, so a later change of the resource module
    // does not reach a grid that has already shown them.
    if (m_bTextsLoaded)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CStringTokenizer headers(LoadResourceText(kHeaderList), "\n", "");
    m_headers.clear();
    for (int i = 0; i < headers.GetCount(); ++i)
        m_headers.push_back(headers.GetAt(i));
    m_strEntryFormat = LoadResourceText(kEntryName);
    m_bTextsLoaded = true;
}

CString CMotionPositionDataGridWnd::GetDefaultCellText(ROWCOL nRow, ROWCOL nCol) {
    // The default record is built on first use and then kept, since defaults are asked for cell by
    // cell.
    if (!m_pDefaults)
        m_pDefaults = std::make_unique<CMotionPositionData>();
    return GetItemText(m_pDefaults.get(), nRow, nCol);
}

CString CMotionPositionDataGridWnd::GetColHeaderText(ROWCOL nCol) {
    LoadTexts();
    // The header list starts at 0 with the text for column 1. Column 0, and a column beyond the
    // loaded list, get an empty header.
    if (nCol < 1 || nCol - 1 >= m_headers.size())
        return CString();
    return m_headers[nCol - 1];
}

CString CMotionPositionDataGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    if (nCol == 0) {
        CString text;
        text.Format("%d", static_cast<int>(nRow));
        return text;
    }
    return GetItemText(Table(), nRow, nCol);
}

CString CMotionPositionDataGridWnd::GetItemText(CMotionPositionData* pData, ROWCOL nRow, ROWCOL nCol) {
    if (nRow < 1 || nRow > kRowCount)
        return CString();
    // Rows count from 1 and entries from 0. Row 1 therefore shows "%PL0" in column 1, where the
    // doubled percent sign prints as one, and reads position 0, while the text in column 4 is
    // built with the row number 1.
    const int entry = static_cast<int>(nRow - 1);
    CString text;
    switch (nCol) {
    case 1:
        text.Format("%%PL%d", entry);
        return text;
    case kValueCol:
        // Only this column needs the table; the others keep their texts when there is no data.
        return pData != nullptr ? ValueText(pData->GetPosition(entry)) : CString();
    case 3:
        return kDataType;
    case 4:
        LoadTexts();
        return formatcheck::Format(m_strEntryFormat, static_cast<int>(nRow));
    default:
        return CString();
    }
}

BOOL CMotionPositionDataGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    // The row number and name columns are refused here. Columns to the right of the value pass on
    // to StoreItemText, which stores nothing for them.
    if (nRow < 1 || nCol < kValueCol)
        return FALSE;
    return StoreItemText(Table(), nRow, nCol, text);
}

BOOL CMotionPositionDataGridWnd::StoreItemText(CMotionPositionData* pData, ROWCOL nRow, ROWCOL nCol,
                                               const CString& text) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (m_pDoc != nullptr)
        m_pDoc->SetUpdateFlag(1);
    // Only the value column has anything behind it; for any other column the call succeeds without
    // touching the table.
    if (nCol != kValueCol)
        return TRUE;
    CDeviceInterface* service = SymbolService();
    if (pData == nullptr || service == nullptr || nRow < 1 || nRow > kRowCount)
        return FALSE;
    // The device interface judges the text as a literal of the shown data type, and 0 means
    // refused. This comes before the conversion because _wtof would turn a text that is no number
    // into 0 without complaint.
    if (service->CheckBasicInitValue(kDataType, text, 0) == 0)
        return FALSE;
    // A literal past the largest double reads as infinite; the table keeps finite values only.
    const double value = _wtof(text.GetString());
    if (!std::isfinite(value))
        return FALSE;
    pData->SetPosition(static_cast<int>(nRow - 1), value);
    return TRUE;
}

CGXStyle CMotionPositionDataGridWnd::GetCellStyle(ROWCOL, ROWCOL nCol) {
    CGXStyle style;
    style.SetHorizontalAlignment(DT_CENTER);
    if (nCol == 0)
        style.SetMergeCell(kRowNumberMerge);
    // Columns after the value get the same control and value type, but ModifyCellStyle disables
    // them, so they cannot be edited.
    if (nCol >= kValueCol)
        style.SetControl(kNumEdit).SetValueType(GX_VT_NUMERIC);
    return style;
}

// The value's own text reads back as 0 only for a value of 0 ("0", "-0"): "%.15lg" writes any
// other value with its digits, however small, and "nan" reads as a number that is not 0.
bool CMotionPositionDataGridWnd::ValueDiffersFromZero(ROWCOL nRow, const CString& text) const {
    const CMotionPositionData* table = Table();
    // The stored value decides whenever there is one; the text is parsed only for a row with no
    // table entry behind it.
    if (table == nullptr || nRow < 1 || nRow > kRowCount)
        return _wtof(text.GetString()) != 0.0;
    return table->GetPosition(static_cast<int>(nRow - 1)) != 0.0;
}

BOOL CMotionPositionDataGridWnd::ModifyCellStyle(CGXStyle& style, const CString& text, ROWCOL nRow,
                                                 ROWCOL nCol) {
    if (nCol != kValueCol) {
        // Everything outside the value column is disabled and given the button colour. Blue text
        // marks the row numbers and, in the value column, a position other than 0.
        style.SetEnabled(FALSE).SetInterior(GetSysColor(COLOR_BTNFACE)).SetHorizontalAlignment(DT_LEFT);
        if (nCol == 0)
            style.SetTextColor(kBlue);
    } else if (ValueDiffersFromZero(nRow, text)) {
        style.SetTextColor(kBlue);
    }
    return TRUE;
}

BOOL CMotionPositionDataGridWnd::GetCellRange(ROWCOL, ROWCOL nCol, double* pMin, double* pMax,
                                              BOOL* pReject) {
    if (pReject != nullptr)
        *pReject = FALSE;
    // The answer is TRUE for every column, but bounds are written for the value column only.
    // Callers must give their variables a value beforehand, as those in this class do.
    if (nCol == kValueCol && pMin != nullptr && pMax != nullptr) {
        *pMin = -kValueMax;
        *pMax = kValueMax;
    }
    return TRUE;
}

// ---------------------------------------------------------------- the status bar and keys

void CMotionPositionDataGridWnd::ShowRangeText(ROWCOL nRow, ROWCOL nCol) {
    // Only the result of GetCellRange matters here; the two bounds are dropped, because the status
    // bar shows a fixed text naming the negative range, zero and the positive range.
    double lo = 0.0, hi = 0.0;
    BOOL reject = FALSE;
    SetStatusBarText(0, GetCellRange(nRow, nCol, &lo, &hi, &reject) ? CString(kRangeText) : CString());
}

BOOL CMotionPositionDataGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    // A selection cannot start in the row number or name column.
    if (nCol < kValueCol)
        return FALSE;
    ShowRangeText(nRow, nCol);
    return TRUE;
}

BOOL CMotionPositionDataGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt,
                                             UINT flags) {
    // If MoveOnReturn declines, the key goes on to the kit like any other.
    if (nChar == VK_RETURN && m_bEditing && CStepGridEditing::MoveOnReturn(*this))
        return TRUE;
    // This reads the current cell before the kit has moved it. The order does not matter, since
    // the range text is the same for each cell.
    if (nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN) {
        ROWCOL r = 0, c = 0;
        if (GetCurrentCell(r, c))
            ShowRangeText(r, c);
    }
    return CGXGridWnd::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

BOOL CMotionPositionDataGridWnd::PreTranslateMessage(MSG* pMsg) {
    // Messages are reported as handled, and so dropped, until the set-up is complete.
    if (!m_bInitDone)
        return TRUE;
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN) {
        ROWCOL r = 0, c = 0;
        const BOOL current = GetCurrentCell(r, c);
        switch (pMsg->wParam) {
        case VK_RETURN:
            // Return is taken even while a cell is being edited, unlike Home, End and Delete
            // below. It moves one row down and stays on the last row; with no current cell, or one
            // in column 0, the kit gets the key.
            if (current && c != 0) {
                SetCurrentCell(r < GetRowCount() ? r + 1 : r, c, GX_SCROLLINVIEW | GX_UPDATENOW);
                return TRUE;
            }
            break;
        // During editing Home, End and Delete are meant for the text in the cell, so they are left
        // to the code after the switch.
        case VK_HOME:
            if (m_bEditing)
                break;
            // The view scrolls to the top even when there is no current cell to move.
            SetTopRow(1, GX_UPDATENOW);
            if (current)
                SetCurrentCell(1, c, GX_SCROLLINVIEW | GX_UPDATENOW);
            return TRUE;
        case VK_END:
            if (m_bEditing)
                break;
            if (current)
                SetCurrentCell(GetRowCount(), c, GX_SCROLLINVIEW | GX_UPDATENOW);
            return TRUE;
        case VK_DELETE:
            if (m_bEditing)
                break;
            Clear(FALSE);
            return TRUE;
        default:
            break;
        }
    }
    // The keys handled above work whatever this flag says. For the rest, FALSE lets the message go
    // on to its normal dispatch without the kit's key translation.
    if (pMsg == nullptr || !m_bPreTranslateKeys)
        return FALSE;
    return CGXGridWnd::PreTranslateMessage(pMsg);
}

BOOL CMotionPositionDataGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    // Both ways out of editing, the accepted end and the cancel, must clear this flag; otherwise
    // Home, End and Delete would keep going to an editor that is closed.
    m_bEditing = TRUE;
    return TRUE;
}

BOOL CMotionPositionDataGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

void CMotionPositionDataGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

// Unlike the parameter grids, the table shows the range and still lets the kit take the focus.
void CMotionPositionDataGridWnd::OnSetFocus(CWnd* pOldWnd) {
    ROWCOL r = 0, c = 0;
    if (m_bInitDone && GetCurrentCell(r, c))
        ShowRangeText(r, c);
    CGXGridWnd::OnSetFocus(pOldWnd);
}

BOOL CMotionPositionDataGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    return RedrawAndWheel(nFlags, zDelta, pt);
}

BOOL CMotionPositionDataGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT, CPoint pt) {
    if (nRow != 0 && nCol >= kValueCol) {
        // The point arrives in client coordinates and the menu is placed in screen coordinates.
        // The header row and the columns before the value get no menu, yet the click still counts
        // as handled.
        ClientToScreen(&pt);
        PopupFirstSubMenu(kCellMenu, pt);
    }
    return TRUE;
}

// ---------------------------------------------------------------- clearing, clipboard, fill

BOOL CMotionPositionDataGridWnd::Clear(BOOL bStyleOrValue) {
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

std::vector<double> CMotionPositionDataGridWnd::SavePositions() const {
    const CMotionPositionData* table = Table();
    // An empty vector stands for "no table"; RestorePositions recognises it by its size and then
    // does nothing.
    if (table == nullptr)
        return {};
    return std::vector<double>(table->Position, table->Position + CMotionPositionData::kEntryCount);
}

// The kit rolls back to the texts the cells showed, fifteen digits; the table gets back the
// exact values it held.
void CMotionPositionDataGridWnd::RestorePositions(const std::vector<double>& saved) {
    CMotionPositionData* table = Table();
    // The table is looked up again because it may have been released since the copy was taken. The
    // size test also keeps the loop below inside the saved values.
    if (table == nullptr || saved.size() != static_cast<size_t>(CMotionPositionData::kEntryCount))
        return;
    for (int i = 0; i < CMotionPositionData::kEntryCount; ++i)
        table->SetPosition(i, saved[static_cast<size_t>(i)]);
}

BOOL CMotionPositionDataGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    const std::vector<double> saved = SavePositions();
    // Each default text goes through StoreItemText and so meets the same checks as any other
    // value.
    const BOOL done = ClearToDefaults(selList, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        StoreItemText(Table(), row, col, text);
    });
    // The old values return only if the clear stopped early and the rollback was confirmed. A stop
    // without rollback keeps the rows already reset.
    if (!done && CGXLongOperation::GetRollbackConfirmedState())
        RestorePositions(saved);
    return done;
}

BOOL CMotionPositionDataGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

BOOL CMotionPositionDataGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                                 const CGXStyle* pOldStyle) {
    if (nCol == kValueCol) {
        double lo = 0.0, hi = 0.0;
        BOOL reject = FALSE;
        GetCellRange(nRow, nCol, &lo, &hi, &reject);
        double value = 0.0;
        if (!ReadCellNumber(nRow, nCol, str, &value))
            return FALSE;
        // The slack affects this test alone: the original text, not this sum, is handed to the kit
        // below. Next to numbers of ordinary size it is tiny, and at the ends of the range it
        // vanishes in rounding, so the largest double still passes.
        value += kPasteSlack;
        // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
        // is refused too.
        if (!(value >= lo && value <= hi))
            return FALSE;
    }
    return CGXGridWnd::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

CString CMotionPositionDataGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    return CGXGridWnd::GetCopyTextRowCol(nRow, nCol);
}

void CMotionPositionDataGridWnd::DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) {
    // The copy has to be taken before the first row is filled, as it is the only source of the
    // exact values for a rollback.
    const std::vector<double> saved = SavePositions();
    BeginTrans("AutoFill");
    CGXLongOperation operation;
    operation.SetStatusText(gxstandin::StandardLongOperationText());
    operation.SetCanRollback(TRUE);
    CGXLongOperation::SetLockedState(TRUE);
    // The fill runs downwards only and ends at the last table row, which keeps the entry index in
    // range however far the selection was dragged.
    const ROWCOL bottom = rgFinal.bottom < kRowCount ? rgFinal.bottom : kRowCount;
    // A filled number takes the check a typed one takes.
    auto fill = [this](ROWCOL row, ROWCOL col, const CString& text) {
        if (col == kValueCol && !ReadCellNumber(row, col, text, nullptr))
            return;
        // The kit's cell is set first, then the table entry. In a column other than the value, the
        // second call stores nothing.
        SetValueRange(CGXRange(row, col), text, gxOverride, 0, GX_UPDATENOW);
        StoreCellText(row, col, text);
    };
    try {
        CMotionPositionData* table = Table();
        // A series needs at least two start rows, all in the value column. The step is the
        // difference between the first two, and counting goes on from the last one: rows 1 to 3
        // holding 10, 20 and 25 give a step of 10, so row 4 gets 35 and row 5 gets 45.
        if (rgStart.left == kValueCol && rgStart.right == kValueCol && rgStart.bottom > rgStart.top &&
            table != nullptr) {
            const double a = table->GetPosition(static_cast<int>(rgStart.top - 1));
            const double b = table->GetPosition(static_cast<int>(rgStart.top));
            const double step = b - a;
            double value = table->GetPosition(static_cast<int>(rgStart.bottom - 1));
            for (ROWCOL row = rgStart.bottom + 1; row <= bottom; ++row) {
                // The running value stays a double and is not read back from the cell, so the
                // rounding of the shown text does not add up from row to row.
                value = value + step;
                double lo = 0.0, hi = 0.0;
                BOOL reject = FALSE;
                GetCellRange(row, kValueCol, &lo, &hi, &reject);
                // A value that reaches a bound is set one step inside it. After 0 and 1e308 the
                // next sum overflows to infinity, so the row gets the largest double less 1e308,
                // about 7.98e307.
                if (value >= hi)
                    value = hi - step;
                else if (lo >= value)
                    value = lo - step;
                fill(row, kValueCol, FormatValueText(&value, kValueCol));
            }
        } else {
            // Otherwise the top left text is repeated down its own column. The loop starts right
            // under the first row, so further rows of the start range are overwritten as well.
            const CString text = GetValueRowCol(rgStart.top, rgStart.left);
            for (ROWCOL row = rgStart.top + 1; row <= bottom; ++row)
                fill(row, rgStart.left, text);
        }
        CommitTrans();
    } catch (const CException&) {
        if (CGXLongOperation::GetRollbackConfirmedState()) {
            // The kit's rollback comes first because it brings back rounded texts; the exact
            // positions must be written after it, or they would be overwritten.
            Rollback();
            RestorePositions(saved);
        } else {
            // Without a confirmed rollback the rows filled so far stay, and the transaction still
            // has to be closed.
            CommitTrans();
        }
    }
}
