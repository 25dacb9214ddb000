// A cell control: what draws a cell, edits it in place and gives its display text. One
// control object serves every cell whose style names its identifier; Init binds it to
// the cell it works on. Controls have their own class records (not CObject ones), so a
// control that is also a window keeps one CObject base.
#pragma once

#include "grid/GXStyle.h"
#include "grid/GridDefs.h"
#include "mfc/Gdi.h"
#include "mfc/Geometry.h"

class CGXGridCore;
class CWnd;

struct CGXControlClass {
    const char* m_lpszClassName;
    CGXControlClass* (*m_pfnGetBaseClass)();
    BOOL IsDerivedFrom(const CGXControlClass* base) const;
};

#define GRID_DECLARE_CONTROL(class_name)                                                                     \
  public:                                                                                                    \
    static CGXControlClass* GetControlClass();                                                               \
    static CGXControlClass* _GetControlBaseClass();                                                          \
    CGXControlClass* GetControlRuntimeClass() const override {                                               \
        return class_name::GetControlClass();                                                                \
    }

#define GRID_IMPLEMENT_CONTROL(class_name, base_class_name)                                                  \
    CGXControlClass* class_name::_GetControlBaseClass() {                                                    \
        return base_class_name::GetControlClass();                                                           \
    }                                                                                                        \
    CGXControlClass* class_name::GetControlClass() {                                                         \
        static CGXControlClass cc = {#class_name, &class_name::_GetControlBaseClass};                        \
        return &cc;                                                                                          \
    }

class CGXControl {
  public:
    explicit CGXControl(CGXGridCore* pGrid);
    virtual ~CGXControl();
    CGXControl(const CGXControl&) = delete;
    CGXControl& operator=(const CGXControl&) = delete;

    static CGXControlClass* GetControlClass();
    virtual CGXControlClass* GetControlRuntimeClass() const { return GetControlClass(); }
    BOOL IsKindOfControl(const CGXControlClass* pClass) const {
        return GetControlRuntimeClass()->IsDerivedFrom(pClass);
    }

    CGXGridCore* Grid() const { return m_pGrid; }
    // The grid's window (the CGXGridWnd the grid core belongs to).
    CWnd* GridWnd() const;

    // Binds the control to a cell: remembers it and loads the cell's style.
    virtual void Init(ROWCOL nRow, ROWCOL nCol);
    BOOL IsInit() const { return m_bInit; }
    BOOL IsInit(ROWCOL nRow, ROWCOL nCol) const { return m_bInit && nRow == m_nRow && nCol == m_nCol; }
    // Composes the cell's complete style into the control's own style object and returns it.
    const CGXStyle* LoadStyle(ROWCOL nRow, ROWCOL nCol);
    const CGXStyle* GetLoadedStyle() const { return m_bStyleLoaded ? &m_style : nullptr; }
    // The control of the current cell is active while the user edits in it.
    virtual BOOL IsActive() { return m_bActive; }
    virtual void SetActive(BOOL bActive) { m_bActive = bActive ? TRUE : FALSE; }
    // Read-only when the loaded style says so or the grid is read-only.
    virtual BOOL IsReadOnly();

    // Draws the cell: the base draws the cell frame (borders) only.
    virtual void Draw(CDC* pDC, CRect rect, ROWCOL nRow, ROWCOL nCol, const CGXStyle& style,
                      const CGXStyle* pStandardStyle);
    // Fills the cell's rectangle with the style's interior.
    void DrawBackground(CDC* pDC, const CRect& rect, const CGXStyle& style, BOOL bErase = FALSE);
    // The rectangle the cell's text goes in: the cell (with its covered cells) less a
    // one-pixel frame and a two-pixel margin left and right. rectItem gives the cell's
    // rectangle when the caller has it.
    CRect GetCellRect(ROWCOL nRow, ROWCOL nCol, LPRECT rectItem = nullptr, const CGXStyle* pStyle = nullptr);

    // The control's text and value. SetValue puts a text into the control; GetValue gives
    // the text the control would store; GetCurrentText the text the user sees while editing.
    virtual void SetValue(LPCTSTR pszRawValue);
    virtual BOOL GetValue(CString& strResult);
    virtual void GetCurrentText(CString& strResult);
    // The text a cell shows for a value (rawValue, or the style's value when NULL).
    virtual BOOL GetControlText(CString& strResult, ROWCOL nRow, ROWCOL nCol, LPCTSTR pszRawValue,
                                const CGXStyle& style);
    // Whether the text the user is about to have in the control is acceptable.
    virtual BOOL ValidateString(const CString& sEdit);
    virtual BOOL GetModify() { return m_bModified; }
    virtual void SetModify(BOOL bModified) { m_bModified = bModified ? TRUE : FALSE; }

    // Leaving the cell: validation (asks the grid's OnValidateCell) and storing (through the
    // grid's SetValueRange). Reset puts the stored value back and ends the edit.
    virtual BOOL OnValidate();
    virtual BOOL Store();
    virtual void Reset();
    // Puts the cell's stored value into the control again (the edit is discarded).
    virtual void Refresh();

    // Input while the control's cell is current; TRUE when the control took it.
    virtual BOOL OnGridKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual BOOL OnGridChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A click released in cell (nRow, nCol), which need not be the control's current cell
    // (nHitState: 1 the click began in this cell).
    virtual BOOL LButtonUp(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt, UINT nHitState);
    virtual BOOL LButtonDblClk(UINT nFlags, CPoint pt);
    // Colours of the control's live window; NULL leaves them to the system.
    virtual HBRUSH OnGridCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Copies (or pastes) the control's own text; FALSE when it has none to offer.
    virtual BOOL Copy();
    virtual BOOL Paste();
    // Hides the control's live window when the current cell moves away.
    virtual void Hide() {}

    // The kit's decimal separator handling: the stand-in keeps "." as the separator.
    void PutDecInValue(CString& sValue, const CGXStyle* pStyle);
    // Starts an edit session for the control's cell (asks the grid's OnStartEditing);
    // FALSE when the cell is read-only or the grid refused.
    BOOL StartEditing();

  protected:
    CGXGridCore* m_pGrid;
    ROWCOL m_nRow = 0;
    ROWCOL m_nCol = 0;
    BOOL m_bInit = FALSE;
    BOOL m_bActive = FALSE;
    BOOL m_bModified = FALSE;
    BOOL m_bStyleLoaded = FALSE;
    CGXStyle m_style;
    CString m_strValue; // the text of a control without a window
};
