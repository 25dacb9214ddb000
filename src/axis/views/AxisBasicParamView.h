// The view of an Axis module's basic parameters: the basic-parameter grid on the shared form,
// the current cell following the tool's active axis, the edit and row-set commands, the
// detail dialog, and printing through a grid of its own.
#pragma once

#include "gridkit/AxisFormParamView.h"
#include "win/Export.h"

class CAxisParameterDoc;
class CBasicParamGridWnd;
class CMultiAxisBasicParam;
class CParamDetailDlg;

class TOVAN_EXPORT CAxisBasicParamView
    : public CAxisFormParamView<CBasicParamGridWnd, CAxisParameterDoc, CMultiAxisBasicParam> {
    DECLARE_DYNCREATE(CAxisBasicParamView)
  public:
    CAxisBasicParamView();
    ~CAxisBasicParamView() override;

    void OnInitialUpdate() override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    CParamDetailDlg* m_pDetailDlg = nullptr;
};
