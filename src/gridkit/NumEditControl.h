// The in-place editor of the numeric parameter cells: the kit's edit control that lets only
// the characters of a decimal number be typed, starts editing from the value without its
// unit, edits on white, and shortens numbers in exponent notation to fit their cell.
#pragma once

#include "grid/GXEditControl.h"
#include "win/Export.h"

class TOVAN_EXPORT CNumEditControl : public CGXEditControl {
    GRID_DECLARE_CONTROL(CNumEditControl)
  public:
    CNumEditControl(CGXGridCore* pGrid, UINT nID);
    ~CNumEditControl() override;

    void Init(ROWCOL nRow, ROWCOL nCol) override;
    void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
              const CGXStyle* pStandardStyle) override;
    void SetValue(LPCTSTR pszRawValue) override;
    BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                        const CGXStyle& style) override;
    HBRUSH OnGridCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    BOOL ValidateString(const CString& sEdit) override;

    BOOL OnEraseBkgnd(CDC* pDC);

  protected:
    DECLARE_MESSAGE_MAP()
};
