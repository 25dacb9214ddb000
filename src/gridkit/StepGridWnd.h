// The base of the profile grids: one row per positioning step of one axis, one column per step
// field, column 0 the step numbers. It holds the owner, the row-set and editing state, and runs
// the keys, the range hint, paste, auto-fill, the context menus and the wheel the same way for
// every family, through CStepGridEditing. What differs is fixed once, as a `Behaviour`, or
// answered through the hooks below.
#pragma once

#include "gridkit/GridWndHandler.h"

class CStepGridWnd : public CGridWndHandler {
  public:
    // What a step column holds, as its default marking, its range and auto-fill go by.
    struct StepColumn {
        enum Kind { kOther, kChoice, kPosition, kSpeed, kNumber } kind;
        // The choice list of a choice column, whose first entry is the default.
        UINT list;
        // The highest value of a number column.
        double numberMax;
    };

    // The fields of one step of the thirteen-column positioning layout that the Lumo and Axis
    // grids share, as their cells read and write them.
    struct PositioningStep {
        LONG choice1A, choice1B, choice2A, choice2B;
        LONG position;
        DWORD speed;
        LONG choice5, choice6;
        WORD value7, value8, axisMask;
        LONG position10;
        LONG choice11A, choice11B, choice11C;
        WORD value12;
        LONG choice13;
    };

    struct Behaviour {
        ROWCOL colCount;
        UINT cellMenu;
        // The menu of the header row and of the corner cell.
        UINT headerMenu;
        // Keys reach the grid only once it is initialised.
        bool keysNeedInitDone;
    };

    CWnd* GetOwnerWnd() const { return m_pOwnerWnd; }
    BOOL IsShowAll() const { return m_bShowAll; }
    BOOL IsEditing() const { return m_bEditing; }

    BOOL HasCornerHeaderControl() const override { return TRUE; }
    HeaderTriangle GetHeaderTriangle(int& showAll) const override {
        showAll = IsShowAll();
        return kProfileTriangle;
    }

    // ---- grid-kit operations
    BOOL OnStartEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnEndEditing(ROWCOL nRow, ROWCOL nCol) override;
    void OnCanceledEditing(ROWCOL nRow, ROWCOL nCol) override;
    BOOL OnStartSelection(ROWCOL nRow, ROWCOL nCol, UINT flags, CPoint point) override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0) override;
    BOOL Clear(BOOL bStyleOrValue = TRUE) override;
    BOOL PasteTextFromBuffer(LPCTSTR psz, DWORD size, const CGXRange& range) override;
    BOOL PasteTextRowCol(ROWCOL nRow, ROWCOL nCol, const CString& str, UINT nFlags,
                         const CGXStyle* pOldStyle) override;
    // An auto-fill extends one column only.
    BOOL OnStartAutoFillSelection(CGXRange& rgStart, UINT& flags, CPoint& pt) override;
    // Rows past the steps held take nothing.
    void DoAutoFill(CGXRange& rgFinal, CGXRange& rgStart) override;
    BOOL OnRButtonClickedRowCol(ROWCOL nRow, ROWCOL nCol, UINT nFlags, CPoint pt) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    using CGXGridWnd::PreTranslateMessage;

    // Message handlers
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint point);

  protected:
    explicit CStepGridWnd(const Behaviour& behaviour);

    // ---- hooks
    // The entry of a column; kOther for a column the table does not describe.
    virtual StepColumn ColumnOf(ROWCOL nCol) const = 0;
    BOOL HoldsIntegers(ROWCOL nRow, ROWCOL nCol) override;
    // The profile axis's speed limit, the top of the speed column's range.
    virtual DWORD StepSpeedLimit() = 0;
    // Whether a row shows a step.
    virtual bool HasStepAt(ROWCOL nRow) = 0;
    // Columns auto-filled by series rather than by copy.
    virtual CString FillText(const double* pValue, ROWCOL nCol) = 0;
    // The unit code and the range-text kind of the range hint.
    virtual DWORD RangeUnitCode() const = 0;
    virtual int RangeTextKind(ROWCOL nCol) = 0;
    // The column End makes current.
    virtual ROWCOL EndKeyCol() const { return m_behaviour.colCount; }

    // ---- shared pieces of the families' own operations
    // The cell's range in the status bar.
    void ShowRangeText(ROWCOL nRow, ROWCOL nCol);
    // The clipboard option, the number editor, column 1's header push button when asked for,
    // the header control; the window shows unless it prints, and undo is turned on.
    void RegisterStepControls(BOOL bPrint, bool col1HeaderPushButton);

    // The kit settings, the header row and `steps` rows, the columns of the given widths
    // (colCount + 1 of them) and the standard font of a "face,size" text.
    void LayOutStepGrid(LONG steps, const int* widths, UINT fontTextId);
    // Column 0: the step numbers, read-only, with a border right and below.
    static CGXStyle StepNumberStyle();
    // The default marking by the column table: blue for a choice other than the first, a
    // position or a number other than 0; a speed above the axis's limit white on red, else on
    // white and blue when not 0.
    void MarkStepCell(CGXStyle& style, const CString& text, ROWCOL nCol);
    // The range by the column table: the whole signed stored range of a position, 0 to the
    // axis's limit of a speed, 0 to the column's top of a number; FALSE (0 to 0) otherwise.
    BOOL StepCellRange(ROWCOL nCol, double* pMin, double* pMax, BOOL* pReject);
    // ---- the thirteen-column positioning layout
    static constexpr ROWCOL kPositioningCols = 13;
    static const int kPositioningViewWidths[kPositioningCols + 1];
    static const int kPositioningPrintWidths[kPositioningCols + 1];
    static StepColumn PositioningColumn(ROWCOL nCol);
    // A cell's text: composite columns join their parts at ", ", column 11 by its first part.
    CString PositioningCellText(const PositioningStep& step, ROWCOL nRow, ROWCOL nCol, DWORD unitCode);
    // Parts of a composite text are stored one after another, so a refused part keeps those
    // before it; a shorter column-11 text leaves the parts it does not name at their first
    // entry. FALSE for a text not in its list or a number that does not parse.
    BOOL StorePositioningCellText(PositioningStep& step, ROWCOL nRow, ROWCOL nCol, const CString& text,
                                  DWORD unitCode);
    // Entry `index` of a "\n"-separated resource list; empty past its end.
    static CString ListEntry(UINT listId, LONG index);

    // An auto-filled number in a column's literal format.
    static CString FillNumberText(const char* format, double value);
    // An auto-filled number as its column shows it in the unit code: a position with the
    // unit's decimals, a speed with those of its unit (one for rpm), a number whole; empty for
    // any other column.
    CString StepFillText(const double* pValue, ROWCOL nCol, DWORD unitCode) const;
    // The FormatRangeText kind of a column: 1 for a position, 0 for a speed, else 2.
    int StepRangeKind(ROWCOL nCol) const;

    static constexpr WORD kNumEdit = 5027;
    static constexpr COLORREF kBlue = 0xFF0000;
    static constexpr COLORREF kWhite = 0xFFFFFF;
    static constexpr COLORREF kRed = 0x0000FF;

    BOOL m_bEditing = FALSE;
    CWnd* m_pOwnerWnd = nullptr;
    BOOL m_bShowAll = TRUE;

  private:
    const Behaviour m_behaviour;
};
