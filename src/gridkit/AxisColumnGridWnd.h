// The base of the basic-parameter grids: one row per parameter item, column 1 the items' labels
// (and the check boxes that set an item for every axis), one column per axis from column 2 on.
// It holds the host mode, the header highlight and the editing state, and runs the keys, the
// mouse, the focus, clear, copy and paste the same way for every family. What differs between
// families is fixed once, as a `Behaviour`, or answered through the hooks below.
#pragma once

#include "gridkit/GridWndHandler.h"
#include "gridkit/ResourceTextCache.h"

class CAxisColumnGridWnd : public CGridWndHandler {
  public:
    // The details in which the families' basic grids differ.
    struct Behaviour {
        // Return (or Space where it acts as Return, or Return while editing) moves down from
        // the rows above this one and keeps the current cell on this row and below.
        ROWCOL returnStopRow;
        // Return in the label columns moves down too; otherwise it goes the kit's way.
        bool returnMovesInLabelColumns;
        // Space does what Return does (it ticks the all-axes boxes); otherwise it goes to the kit.
        bool spaceActsAsReturn;
        // A right click on an axis column in rows 0 to this one opens no menu.
        ROWCOL lastRowWithoutCellMenu;
        UINT cellMenu;
        UINT labelMenu;
        // The focus is taken over only from the family's own view.
        const char* viewClassName;
        // The focus is taken over only once the grid is initialised.
        bool focusNeedsInitDone;
        // Clearing passes over a style that does not include its control.
        bool clearIncludedControlsOnly;
    };

    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    int IsShowAll() const { return m_bShowAll; }
    int GetHostMode() const { return m_nHostMode; }
    // Moves the header highlight and redraws the old and the new column; TRUE.
    virtual BOOL SetHighlightCol(LONG col);
    BOOL GetHighlightCol(LONG& col) const {
        col = m_nHighlightCol;
        return TRUE;
    }

    BOOL IsCornerDisabled() const override { return TRUE; }
    BOOL HasCol1HeaderControl() const override { return TRUE; }
    int GetHeaderHostMode() const override { return m_nHostMode; }
    BOOL GetHeaderHighlightCol(LONG& col) const override { return GetHighlightCol(col); }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kBasicParamTriangle;
    }

    // ---- the cell contract: the label columns, the locked columns beyond the axes and each
    // axis cell's control
    CString GetCellText(ROWCOL nRow, ROWCOL nCol) override;
    CGXStyle GetCellStyle(ROWCOL nRow, ROWCOL nCol) override;

    // ---- the grid core
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL OnStartAutoFillSelection(CGXRange& rgStart, UINT& flags, CPoint& pt) override;
    // Refuses a cell without a control; an axis column gets the header highlight.
    BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_SCROLLINVIEW | GX_UPDATENOW) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) override;
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnLButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    CString GetCopyTextRowCol(ROWCOL nRow, ROWCOL nCol) override;
    BOOL ClearCells(const CGXRangeList& selList, BOOL bStyleOrValue) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    BOOL Copy() override;
    BOOL Clear(BOOL bStyleOrValue) override;
    void DrawInvertCell(CDC* pDC, ROWCOL nRow, ROWCOL nCol, CRect rectItem) override;

    // ---- the window
    using CGridWndHandler::PreTranslateMessage;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd) override;

  protected:
    static constexpr UINT kCellFlags = 10;
    static constexpr WORD kNumEdit = 5027;
    static constexpr COLORREF kBlue = 0xFF0000;
    static constexpr COLORREF kRed = 0x0000FF;
    static constexpr COLORREF kWhite = 0xFFFFFF;

    explicit CAxisColumnGridWnd(const Behaviour& behaviour);

    // ---- hooks
    // The axes the grid shows values for: the document's, or the owner's without one.
    virtual int AxisColumnCount() const = 0;
    // The rows whose column-1 check box sets the item for every axis.
    virtual bool IsAllAxisRow(ROWCOL nRow) const = 0;
    // Keeps an all-axes flag, in the document when there is one.
    virtual void StoreAllAxisFlag(ROWCOL nRow, int flag) = 0;
    // The row End makes current.
    virtual ROWCOL EndKeyRow() const = 0;
    // The row Home scrolls to the top and makes current.
    virtual ROWCOL HomeKeyRow() const { return 1; }
    // The row Return moves to from row nRow while a cell is edited (nRow where it stays).
    virtual ROWCOL ReturnTargetRow(ROWCOL nRow) const;
    // A key-down of Return (or of Space where it acts as Return) before the kit sees it;
    // `taken` FALSE leaves it to the kit. In the label columns it toggles an all-axes box, then
    // moves down through the kit until the return stop row.
    virtual BOOL PreTranslateReturnKey(MSG* pMsg, ROWCOL nRow, ROWCOL nCol, bool& taken);
    // Stores a cleared cell's default text into its axis record.
    virtual void StoreDefaultText(ROWCOL nRow, ROWCOL nCol, const CString& text) = 0;
    // The unit code and the range-text kind the range hint formats with.
    virtual DWORD RangeUnitCode(ROWCOL nCol) = 0;
    virtual int RangeTextKind(ROWCOL nRow) const = 0;
    // Shows a range in the owning detail dialog, when the owner is one.
    virtual void ShowRangeInDialog(double* pMin, double* pMax, DWORD unitCode, int kind) = 0;

    // The text of an axis cell.
    virtual CString GetAxisCellText(ROWCOL nRow, ROWCOL nCol) = 0;
    // The resource text of the row's "group,label"; 0 for a row without one.
    virtual UINT RowLabelTextId(ROWCOL nRow) const = 0;
    // Rows drawn with a line below them.
    virtual bool IsGroupEndRow(ROWCOL nRow) const = 0;
    // The control of a row's axis cells; a choice names its list.
    enum ValueControl { kNoValueControl, kChoiceControl, kNumberControl };
    virtual ValueControl RowValueControl(ROWCOL nRow, UINT& choiceList) const = 0;
    // The all-axes flag of a row, from the document when there is one.
    virtual int AllAxisFlag(ROWCOL nRow) const = 0;
    // Keeps an axis cell's validity in the document, when there is one.
    virtual void SetValidItemFlag(int axis, UINT item, int flag) = 0;

    // ---- shared pieces of the families' own operations
    // The unit code of an axis column (axis unit low, 1 high for speeds in rpm); 0, and nothing
    // kept, for any other column.
    static constexpr int kMaxUnitColumns = 40;
    DWORD GetUnitCode(ROWCOL nCol) const;
    DWORD& UnitCode(ROWCOL nCol);
    // A unit choice's index taken as the axis unit, keeping the speed flag.
    static void TakeAxisUnit(DWORD& code, int index);
    // A speed-unit choice's index taken as the speed flag: 0 clears it.
    static void TakeSpeedUnit(DWORD& code, int index);
    // Stores the index of a unit choice (the speed unit's with `speedUnit`) into the column's
    // code and keeps the whole code in the record's Unit, as stored projects hold it.
    template <class Record>
    static void StoreUnitChoice(Record& record, DWORD& code, bool speedUnit, int index) {
        if (speedUnit)
            TakeSpeedUnit(code, index);
        else
            TakeAxisUnit(code, index);
        record.SetUnit(static_cast<int>(code));
        if (speedUnit)
            record.SetSpeedUnit(index);
    }
    // A scaled value with its unit: a speed, or a position read as unsigned or signed.
    enum ScaledKind { kSpeedValue, kUnsignedPosition, kSignedPosition };
    CString ScaledValueText(int value, ScaledKind kind, DWORD code);
    // The value a text stores: parsed in scale class 1 (speed) or 2 (position), else read as
    // an integer; with `word` only its low 16 bits. FALSE when the parse fails.
    BOOL StoredValueOfText(ROWCOL nRow, ROWCOL nCol, const CString& text, int scaleClass, bool word,
                           DWORD code, int& stored);
    // The entry of a "\n"-separated choice list at an index; empty past its end.
    const CString& ChoiceText(UINT list, int index);
    // A choice list of the resource library, whole, as a cell's drop-down takes it.
    const CString& ChoiceListText(UINT list);
    // The header texts of the basic grids: none over the group labels, the label header (see
    // LabelHeaderText) over the labels, and over an axis column its number counted from 1, a
    // blank and the axis word.
    static CString BasicHeaderText(ROWCOL nCol, bool hasDocument, BOOL detailed, UINT axisWordId);
    // A cell that cannot be edited looks grey; otherwise it is made editable.
    static void LockCell(CGXStyle& style, bool locked);
    // The cell's range in the detail dialog (host mode 1) or the status bar.
    virtual void ShowRangeHint(ROWCOL nRow, ROWCOL nCol);
    // Rows, columns and their heights and widths, merged cells.
    void LayOutAxisColumns(ROWCOL rowCount, ROWCOL lastCol, BOOL bPrint);
    // The width of column 0 in a view and in a dialog, before the system version narrows it.
    virtual int GroupColumnWidth(int) const { return 105; }
    // Stores the owner. None (a print grid) gives `printAxes` axis columns and keeps the host
    // mode; a dialog gives host mode 1, a view host mode 0, each with its GetModuleAxis (at
    // most `maxAxes`); any other window changes neither.
    void TakeOwner(CWnd* pOwner, int& axisCount, int printAxes, int maxAxes);
    // The standard style: the font of a "face,size" text, centred vertically, right-aligned.
    void ApplyStandardFont(UINT fontTextId);
    // The clipboard option, the number editor and the column-header control; the window
    // shows unless it prints.
    void RegisterCellControls(BOOL bPrint);
    // Makes the active axis's first cell current and highlighted, when it has a control.
    void SelectActiveAxis(int activeAxis);
    // Shows one axis column (grid column axis + 1) and rows firstRow to lastRow only;
    // `hideMore` hides what the family never shows before the first cell is made current.
    void ShowOneAxis(int axis, int axisColumns, ROWCOL rowCount, ROWCOL firstRow, ROWCOL lastRow,
                     const std::function<void()>& hideMore);
    // Makes the cell current and shows its range as a selection started there would.
    void SelectCellShowingRange(ROWCOL row, ROWCOL col);
    // The highlight rule that redraws late: a new column only records the column it replaces,
    // and the next call with an unchanged column redraws both (the previous one first); TRUE.
    BOOL RecordHighlightCol(LONG col);
    // The header text of the label column: its plain text without a document, else that of the
    // detailed or the simple row set.
    static CString LabelHeaderText(bool hasDocument, BOOL detailed);
    // The look of columns 0 and 1 and of a locked column beyond the axes; TRUE when the cell
    // is one of them.
    BOOL ModifyFixedCellStyle(CGXStyle& style, ROWCOL nRow, ROWCOL nCol);
    // An invalid value shows white on red and is recorded invalid; a valid one is recorded
    // valid, on white, and blue when it differs from its reference.
    void MarkValidity(CGXStyle& style, bool invalid, bool differs, ROWCOL nRow, ROWCOL nCol);
    // A row table's literal format with the field's value as its one argument.
    static CString FormatRowText(const char* format, int value);
    // A text of the current resource handle.
    static CString LoadText(UINT id);
    static COLORREF LockedInterior();
    // The next shown row below nRow up to lastRow; nRow itself when none is shown: Return never
    // makes a hidden row current.
    ROWCOL NextShownRow(ROWCOL nRow, ROWCOL lastRow) const;
    // Return or Space taken: the cell below, as NextShownRow finds it, becomes current; TRUE.
    BOOL MoveToNextShownRow(ROWCOL nRow, ROWCOL nCol, ROWCOL lastRow, bool& taken);
    // Whether a column lies beyond the axes shown.
    bool IsBeyondAxisColumns(ROWCOL nCol) const;

    int m_nHostMode = 0;
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bShowAll = TRUE;
    LONG m_nHighlightCol = 0;
    LONG m_nPrevHighlightCol = 0;
    BOOL m_bEditing = FALSE;
    DWORD m_dwUnitCodes[kMaxUnitColumns] = {};
    // The labels and choice lists of the resource library, loaded once for its handle.
    CResourceTextCache m_resourceTexts;

  private:
    void ToggleAllAxisFlag(ROWCOL nRow);

    const Behaviour m_behaviour;
};
