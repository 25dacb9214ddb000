// The Axis parameter detail dialog: one parameter group of one axis in a basic-parameter grid,
// beside the family's parameter manual opened at that group's named destination. It edits a
// clone of every axis's basic parameters; the view that opened it takes the clone back on OK.
#pragma once

#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "dialogs/GridDetailDlg.h"

class CParamDetailDlg : public CGridDetailDlg<CBasicParamGridWnd, CAxisParameterDoc, CMultiAxisBasicParam> {
  public:
    explicit CParamDetailDlg(CWnd* pParent = nullptr);
    ~CParamDetailDlg() override;

    // The range of the grid's current cell, in control 6019; empty when both bounds are 0.
    void ShowRangeText(double* pMin, double* pMax, DWORD unitCode, int scaleKind) override;

    BOOL OnInitDialog() override;
    void OnSelChangeAxis();

  protected:
    DECLARE_MESSAGE_MAP()
};
