/*
 * Runs a grid of items in which columns 0 and 1 are labels and the columns from 2 on hold values.
 * Label texts come from resources, while value texts and their storing are passed on to
 * ValueCellText and StoreValueCellText. GetCellRange feeds both the status-bar hint and the paste
 * check. The editing callbacks keep m_bEditing, which the key handling reads to decide whether a
 * key belongs to the editor or to the grid. SetUpItemGrid registers the number control that
 * ItemCellStyle then names for value cells.
 */
#include "gridkit/ItemGridWnd.h"

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/GridCellMenu.h"
#include "gridkit/ItemGridKeys.h"
#include "gridkit/ItemGridSetup.h"
#include "gridkit/NumEditControl.h"
#include "win/WinApi.h"

namespace {
constexpr UINT kValueHeaderText = 13026;
constexpr UINT kLabelHeaderText = 13028;
constexpr WORD kNumEdit = 5027;
constexpr WORD kDropDown = 52529;
constexpr COLORREF kGroupTextColor = 0xFF0000;
constexpr UINT kCoreOption = 8;

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

CItemGridWnd::CItemGridWnd(UINT cellMenu) : m_nCellMenu(cellMenu) {}

CString CItemGridWnd::GetColHeaderText(ROWCOL nCol) {
    if (nCol == 0)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    return LoadText(nCol == 1 ? kLabelHeaderText : kValueHeaderText);
}

CString CItemGridWnd::GetCellText(ROWCOL nRow, ROWCOL nCol) {
    if (nCol >= 2)
        return ValueCellText(nRow, nCol);
    // A label id of 0 stands for a row without label text, so both label columns stay empty.
    const UINT label = RowLabelTextId(nRow);
    if (label == 0)
        return CString();
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // One resource text serves both label columns: "Axis,Speed" gives "Axis" in column 0 and
    // "Speed" in column 1.
    const CStringTokenizer parts(LoadText(label), ",", "");
    return parts.GetAt(static_cast<int>(nCol));
}

// The header row and the label columns are refused here, so StoreValueCellText sees only value
// cells.
BOOL CItemGridWnd::StoreCellText(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    if (nRow == 0 || nCol < 2)
        return FALSE;
    return StoreValueCellText(nRow, nCol, text);
}

BOOL CItemGridWnd::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) {
    ROWCOL r = 0, c = 0;
    // Return during an edit moves to the row RowAfterReturn names, in the same column, as the
    // default Return step of PreTranslateItemKeys does.
    if (nChar == VK_RETURN && m_bEditing && GetCurrentCell(r, c) && c >= 1) {
        SetCurrentCell(RowAfterReturn(r), c, kCellFlags);
        return TRUE;
    }
    if (nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN) {
        if (GetCurrentCell(r, c))
            ShowRangeHint(r, c);
    }
    return CGridWndHandler::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);
}

void CItemGridWnd::ShowRangeHint(ROWCOL nRow, ROWCOL nCol) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    CString text;
    // A cell without a range leaves the text empty, and writing it anyway wipes the hint of the
    // cell shown before.
    if (GetCellRange(nRow, nCol, &min, &max, &reject)) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        text = RangeHintText(&min, &max);
    }
    SetStatusBarText(0, text);
}

CString CItemGridWnd::RangeHintText(const double* pMin, const double* pMax) {
    return FormatRangeText(pMin, pMax, 0, 1);
}

// Refusing the label columns keeps a selection from starting there; a value cell shows its range
// as the selection starts.
BOOL CItemGridWnd::OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT, CPoint) {
    if (nCol < 2)
        return FALSE;
    ShowRangeHint(nRow, nCol);
    return TRUE;
}

// The flag must fall on both ways out of an edit, cancel and end; left set, it would keep Home,
// End and Delete from acting on the grid.
BOOL CItemGridWnd::OnStartEditing(ROWCOL, ROWCOL) {
    m_bEditing = TRUE;
    return TRUE;
}

void CItemGridWnd::OnCanceledEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
}

BOOL CItemGridWnd::OnEndEditing(ROWCOL, ROWCOL) {
    m_bEditing = FALSE;
    return TRUE;
}

// The cell menu opens only over value cells; the click counts as handled elsewhere too.
BOOL CItemGridWnd::OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT, CPoint pt) {
    if (nRow != 0 && nCol >= 2)
        gridcellmenu::Track(*this, m_nCellMenu, pt);
    return TRUE;
}

CString CItemGridWnd::GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) {
    // Calls the kit directly, passing over the copy text of CGridWndHandler.
    return CGXGridCore::GetCopyTextRowCol(nRow, nCol);
}

BOOL CItemGridWnd::Clear(BOOL bStyleOrValue) {
    return ClearSelectionOrCurrentCell(bStyleOrValue);
}

BOOL CItemGridWnd::ClearCells(const CGXRangeList& selList, BOOL) {
    // With false, cells whose style does not include its control are cleared as well; each default
    // text goes to StoreDefaultText.
    return ClearToDefaults(selList, false, [this](ROWCOL row, ROWCOL col, const CString& text) {
        StoreDefaultText(row, col, text);
    });
}

BOOL CItemGridWnd::PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) {
    return PasteFittingBlock(psz, size, range);
}

BOOL CItemGridWnd::PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                                   const CGXStyle* pOldStyle) {
    // A range-checked row needs a number inside the cell's range, any other row just a number of
    // the cell's kind. With a range of 0 to 10, "50" is turned away in the first case and pasted
    // in the second. FALSE leaves the cell as it was.
    if (IsRangeCheckedRow(nRow) ? !PastedTextFits(nRow, nCol, str) : !PastedTextIsANumber(nRow, nCol, str))
        return FALSE;
    return CGXGridCore::PasteTextRowCol(nRow, nCol, str, nFlags, pOldStyle);
}

// A row the paste does not range-check still takes no text that is not a number of its kind.
bool CItemGridWnd::PastedTextIsANumber(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    double min = 0.0, max = 0.0;
    BOOL reject = FALSE;
    // A cell without a range takes any text. Otherwise only the verdict of ReadCellNumber counts,
    // hence no place for the value: "1.5" fails where the cell holds whole numbers.
    return !GetCellRange(nRow, nCol, &min, &max, &reject) || ReadCellNumber(nRow, nCol, text, nullptr);
}

bool CItemGridWnd::PastedTextFits(ROWCOL nRow, ROWCOL nCol, const CString& text) {
    return PastedNumberFits(nRow, nCol, text) != FALSE;
}

BOOL CItemGridWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    Redraw(GX_UPDATENOW, TRUE);
    // Packs the message parameters again: flags in the low word and wheel delta in the high word,
    // then x low and y high.
    return static_cast<BOOL>(DefWindowProc(WM_MOUSEWHEEL, MAKELONG(nFlags, zDelta), MAKELONG(pt.x, pt.y)));
}

// `widths` holds columns 0 to 2 in pixels. Undo is still off on return, so the caller turns it on
// once its own set-up is done.
void CItemGridWnd::SetUpItemGrid(ROWCOL rows, const int (&widths)[3], bool narrowOnNewerSystems,
                                 UINT fontResId, int narrowing) {
    InitializeWithoutUndo();
    itemgridsetup::ApplyEditSettings(*GetParam());

    // The counts come before the heights and widths, which address rows up to `rows` and columns
    // up to 2.
    SetRowCount(rows);
    SetColCount(2);
    SetRowHeight(0, 0, 26);
    SetRowHeight(1, rows, 19);
    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    const bool narrow = narrowOnNewerSystems && os && os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1;
    for (ROWCOL col = 0; col <= 2; ++col)
        SetColWidth(col, col, widths[col] - (narrow ? narrowing : 0));
    SetMergeCellsMode(10, TRUE);
    ChangeStandardStyle(CGXStyle()
                            .SetFont(itemgridsetup::LoadFont(fontResId))
                            .SetVerticalAlignment(DT_VCENTER)
                            .SetHorizontalAlignment(DT_RIGHT));
    m_nCoreOption = kCoreOption;
    RegisterControl(kNumEdit, new CNumEditControl(this, kNumEdit));
}

// A value cell gets a drop-down when `choiceList` names a resource text, and the number control
// when it is 0. Column 1 is only centred.
CGXStyle CItemGridWnd::ItemCellStyle(ROWCOL nCol, UINT choiceList) {
    CGXStyle style;
    style.SetHorizontalAlignment(DT_CENTER);
    if (nCol == 0) {
        style.SetMergeCell(6);
    } else if (nCol >= 2 && choiceList != 0) {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        style.SetControl(kDropDown).SetChoiceList(LoadText(choiceList));
    } else if (nCol >= 2) {
        style.SetControl(kNumEdit).SetValueType(1);
    }
    return style;
}

// TRUE tells the caller that the cell was a label and is now disabled; FALSE leaves the style of a
// value cell untouched.
BOOL CItemGridWnd::StyleLabelCell(CGXStyle& style, ROWCOL nCol) {
    if (nCol >= 2)
        return FALSE;
    style.SetEnabled(FALSE);
    if (nCol == 0)
        style.SetTextColor(kGroupTextColor);
    return TRUE;
}

BOOL CItemGridWnd::PreTranslateItemKeys(MSG* pMsg, ROWCOL endRow,
                                        const std::function<BOOL(ROWCOL, ROWCOL)>& onReturn) {
    BOOL handled = FALSE;
    const BOOL result = itemgridkeys::FilterKeyDown(
        *this, pMsg, m_bEditing, endRow,
        [&](ROWCOL r, ROWCOL c) {
            // An empty `onReturn` falls back to the move to RowAfterReturn.
            if (onReturn)
                return onReturn(r, c);
            SetCurrentCell(RowAfterReturn(r), c, kCellFlags);
            return TRUE;
        },
        handled);
    // Tests `handled` rather than the result, since a callback may answer FALSE for a Return it
    // has dealt with.
    if (handled)
        return result;
    if (!m_bPreTranslateKeys)
        return FALSE;
    return CGridWndHandler::PreTranslateMessage(pMsg);
}
