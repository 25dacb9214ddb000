// The kit's drop-down list cell: a combo-box window that is also a cell control. Its list
// is the cell's choice list (one entry a line); the cell's value is the chosen text. While
// its cell is current it gets the keys first: up and left pick the previous entry, down and
// right the next one, starting an edit. Two options, both on unless an owner turns them off:
// filling the list from the cell's choice list (off: the list keeps the entries its owner
// added) and taking the arrow keys (off: they move the current cell and leave the list alone).
#pragma once

#include "grid/GXStatic.h"
#include "mfc/Controls.h"

class CGXComboBoxWnd : public CComboBox, public CGXStatic {
    DECLARE_DYNAMIC(CGXComboBoxWnd)
    GRID_DECLARE_CONTROL(CGXComboBoxWnd)
  public:
    explicit CGXComboBoxWnd(CGXGridCore* pGrid);
    ~CGXComboBoxWnd() override;

    using CComboBox::Create;
    // Creates the combo-box window as a child of the grid window (done on demand otherwise).
    virtual BOOL Create(DWORD dwStyle, UINT nID);
    UINT GetID() const { return m_nComboID; }

    void Init(ROWCOL nRow, ROWCOL nCol) override;
    void SetValue(LPCTSTR pszRawValue) override;
    BOOL GetValue(CString& strResult) override;
    void GetCurrentText(CString& strResult) override;
    BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void Hide() override;

    // The combo box's key handler; TRUE when it took the key.
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Picks entry `index` of the list as the user does; FALSE outside the list or for a
    // read-only cell.
    BOOL ChooseEntry(int index);

    BOOL m_bFillWithChoiceList = TRUE;
    BOOL m_bWantArrowKeys = TRUE;

  protected:
    void FillList(const CString& choiceList);
    UINT m_nComboID = 0;
};
