// The Motion parameter detail dialog: one parameter group of one axis in the Motion
// basic-parameter grid, beside the family's parameter manual opened at that group's named
// destination. It edits a clone of every axis's basic parameters; the view that opened it
// takes the clone back on OK. The axis list has no entries for axes 33 to 36.
#pragma once

#include "dialogs/GridDetailDlg.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicParamGridWnd.h"

class CMotionParamDetailDlg
    : public CGridDetailDlg<CMotionBasicParamGridWnd, CMotionAxisParameterDoc, CMultiMotionAxisBasicParam> {
  public:
    explicit CMotionParamDetailDlg(CWnd* pParent = nullptr);
    ~CMotionParamDetailDlg() override;

    // An axis the list cannot name opens the dialog at the first axis.
    void SetStartCell(int row, int col);
    // The range the grid wrote out for its current cell, in control 6019.
    void ShowRangeText(const CString& text) override;

    // The axis list's position of an axis number and back: axes 33 to 36 have no entry.
    static int AxisListPos(int axisNumber);
    static int AxisOfListPos(int pos);

    BOOL OnInitDialog() override;
    void OnSelChangeAxis();

  protected:
    void ShowPageButtons() override;
    DECLARE_MESSAGE_MAP()
};
