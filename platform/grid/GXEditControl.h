// The kit's in-place text editor: an edit window that is also a cell control. Typing into
// the current cell starts an edit (the whole text selected, so the first character
// replaces it); each character is offered to ValidateString with the text it would make.
#pragma once

#include "grid/GXStatic.h"
#include "mfc/Controls.h"

class CGXEditControl : public CEdit, public CGXStatic {
    DECLARE_DYNAMIC(CGXEditControl)
    GRID_DECLARE_CONTROL(CGXEditControl)
  public:
    CGXEditControl(CGXGridCore* pGrid, UINT nID);
    ~CGXEditControl() override;

    // Creates the edit window as a child of the grid window under the control's identifier.
    virtual BOOL CreateControl(DWORD dwStyle = 0, LPRECT lpRect = nullptr);
    UINT GetID() const { return m_nEditID; }

    void Init(ROWCOL nRow, ROWCOL nCol) override;
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
    void SetValue(LPCTSTR pszRawValue) override;
    BOOL GetValue(CString& strResult) override;
    void GetCurrentText(CString& strResult) override;
    BOOL GetModify() override;
    BOOL IsReadOnly() override { return CGXControl::IsReadOnly(); }
    void SetModify(BOOL bModified) override;
    void SetActive(BOOL bActive) override;
    BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL LButtonDblClk(UINT nFlags, CPoint pt) override;
    BOOL Copy() override;
    void Hide() override;

    // The stand-in marks what Draw would set up on the live editor.
    BOOL m_bRepositionPending = FALSE;

  protected:
    UINT m_nEditID;
};
