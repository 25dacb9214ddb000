/*
 * Shows the first line of the choice list as the cell's text and flips single bits of the decimal
 * mask held as its value.
 */
#include "grid/GXCheckListComboBox.h"

#include "grid/GXGridCore.h"
#include "mfc/TChar.h"

GRID_IMPLEMENT_CONTROL(CGXCheckListComboBox, CGXStatic)

BOOL CGXCheckListComboBox::GetControlText(CString& strResult, ROWCOL, ROWCOL, LPCTSTR,
                                          const CGXStyle& style) {
    const CString list = style.GetChoiceList();
    const int end = list.Find('\n');
    strResult = end < 0 ? list : list.Left(end);
    strResult.Trim();
    return TRUE;
}

BOOL CGXCheckListComboBox::ToggleEntry(int index) {
    if (!m_bInit || index < 0 || index > 31 || !StartEditing())
        return FALSE;
    // XOR flips one bit: value "5" with index 1 gives 5 ^ 2 = "7", and again "5".
    const DWORD mask = static_cast<DWORD>(_tstoi64(m_strValue.GetString())) ^ (1u << index);
    CString text;
    text.Format("%u", mask);
    SetValue(text);
    SetModify(TRUE);
    return TRUE;
}
