/*
 * Runs a drop-down list as a cell editor. Init binds the cell, creates the window on first use,
 * fills the list and then selects the cell's value. Keys that pick an entry go through
 * ChooseEntry, which opens an edit session before it changes the selection.
 */
#include "grid/GXComboBoxWnd.h"

#include "grid/GXGridCore.h"

IMPLEMENT_DYNAMIC(CGXComboBoxWnd, CComboBox)
GRID_IMPLEMENT_CONTROL(CGXComboBoxWnd, CGXStatic)

CGXComboBoxWnd::CGXComboBoxWnd(CGXGridCore* pGrid) : CGXStatic(pGrid) {}

CGXComboBoxWnd::~CGXComboBoxWnd() {
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGXComboBoxWnd::Create(DWORD dwStyle, UINT nID) {
    if (m_hWnd)
        return FALSE;
    m_nComboID = nID;
    return CComboBox::Create(dwStyle | WS_CHILD, CRect(), GridWnd(), nID);
}

void CGXComboBoxWnd::FillList(const CString& choiceList) {
    ResetContent();
    int pos = 0;
    const CString list = choiceList;
    // Lines are trimmed and blank ones skipped, so an entry's index can be lower than its line
    // number: "A\n\nB" gives A at 0 and B at 1.
    while (pos <= list.GetLength()) {
        int end = list.Find('\n', pos);
        if (end < 0)
            end = list.GetLength();
        CString line = list.Mid(pos, end - pos);
        line.Trim();
        if (!line.IsEmpty())
            AddString(line);
        pos = end + 1;
    }
}

void CGXComboBoxWnd::Init(ROWCOL nRow, ROWCOL nCol) {
    CGXControl::Init(nRow, nCol);
    if (!m_hWnd)
        Create(WS_VSCROLL | CBS_DROPDOWNLIST, m_nComboID ? m_nComboID : GX_IDS_CTRL_CBS_DROPDOWNLIST);
    if (m_bFillWithChoiceList)
        FillList(m_style.GetChoiceList());
    // This has to follow the filling, since the value is selected by looking it up among the
    // entries.
    SetValue(m_style.GetValue());
    SetModify(FALSE);
}

void CGXComboBoxWnd::SetValue(LPCTSTR pszRawValue) {
    m_strValue = pszRawValue ? pszRawValue : "";
    // A value that is not in the list yields -1, which clears the selection; GetCurrentText then
    // falls back to m_strValue, so the unlisted value survives.
    if (m_hWnd)
        SetCurSel(FindStringExact(-1, m_strValue));
}

BOOL CGXComboBoxWnd::GetValue(CString& strResult) {
    GetCurrentText(strResult);
    return TRUE;
}

void CGXComboBoxWnd::GetCurrentText(CString& strResult) {
    if (m_hWnd && GetCurSel() != CB_ERR)
        GetLBText(GetCurSel(), strResult);
    else
        strResult = m_strValue;
}

BOOL CGXComboBoxWnd::ChooseEntry(int index) {
    if (!m_hWnd || index < 0 || index >= GetCount())
        return FALSE;
    // The session comes first, so a refused edit leaves the selection as it was.
    if (!StartEditing())
        return FALSE;
    SetCurSel(index);
    SetModify(TRUE);
    if (Grid())
        Grid()->OnModifyCell(m_nRow, m_nCol);
    return TRUE;
}

BOOL CGXComboBoxWnd::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!m_hWnd)
        return FALSE;
    const int sel = GetCurSel();
    switch (nChar) {
    case VK_F4:
        ShowDropDown(!GetDroppedState());
        return TRUE;
    case VK_UP:
    case VK_DOWN:
        if (!m_bWantArrowKeys)
            return FALSE;
        // Up and down walk the list only while it is dropped; otherwise they move the cell.
        if (!GetDroppedState())
            return FALSE;
        [[fallthrough]];
    case VK_LEFT:
    case VK_RIGHT: {
        if (!m_bWantArrowKeys)
            return FALSE;
        const bool back = nChar == VK_UP || nChar == VK_LEFT;
        // Without a selection either direction starts at entry 0. At the ends the key is still
        // taken but nothing changes: from entry 0, back gives -1 and is ignored.
        const int next = sel == CB_ERR ? 0 : (back ? sel - 1 : sel + 1);
        if (next >= 0 && next < GetCount())
            ChooseEntry(next);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CGXComboBoxWnd::OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    return OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CGXComboBoxWnd::OnGridChar(UINT nChar, UINT, UINT) {
    // A typed character picks the next entry that starts with it.
    if (!m_hWnd || nChar < 0x20 || GetCount() == 0)
        return FALSE;
    const CString typed(static_cast<char>(nChar));
    const int sel = GetCurSel();
    for (int k = 1; k <= GetCount(); ++k) {
        // The search starts after the selection and wraps. With three entries and entry 2
        // selected, k = 1 gives (2 + 1 + 3) % 3 = 0; with none selected (-1) it also starts at 0.
        const int i = (sel + k + GetCount()) % GetCount();
        CString entry;
        GetLBText(i, entry);
        if (entry.Left(1).CompareNoCase(typed) == 0)
            return ChooseEntry(i) || TRUE;
    }
    return TRUE;
}

void CGXComboBoxWnd::Hide() {
    if (m_hWnd)
        ShowDropDown(FALSE);
}
