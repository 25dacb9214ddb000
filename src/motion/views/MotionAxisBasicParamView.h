// The view of a Motion module's basic parameters: the basic-parameter grid on the shared form,
// the current cell following the tool's active axis, the edit and row-set commands, the
// detail dialog, and printing through a grid of its own.
#pragma once

#include "gridkit/AxisGridOwner.h"
#include "gridkit/FormGridParamView.h"

#pragma GCC visibility push(default)

class CMotionAxisParameterDoc;
class CMotionBasicParamGridWnd;
class CMultiMotionAxisBasicParam;
class CMotionParamDetailDlg;

class CMotionAxisBasicParamView : public CFormGridParamView<CMotionBasicParamGridWnd, CMotionAxisParameterDoc,
                                                            gridviews::ParamRowSet<CMotionAxisParameterDoc>>,
                                  public CAxisGridOwner {
    DECLARE_DYNCREATE(CMotionAxisBasicParamView)
  public:
    CMotionAxisBasicParamView();
    ~CMotionAxisBasicParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetModuleAxis() const override { return m_nModuleAxis; }
    CMultiMotionAxisBasicParam* GetAxisBasicParam() const { return m_pData; }

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    // Where the detail dialog starts for the grid's current cell: a shown axis column as it
    // is, axis 1 (column 2) for a cell in no shown axis column, row 1 without a current cell.
    void DetailStartCell(ROWCOL& row, ROWCOL& col) const;

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds none.
    CMultiMotionAxisBasicParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }
    // Whether the column is one of the module's axes and shown.
    bool IsShownAxisCol(ROWCOL col) const;
    // Makes (row, active axis + 2) current and highlighted; an active axis outside the
    // module's axes or on a hidden column moves nothing.
    BOOL FollowActiveAxis(ROWCOL row);

    int m_nModuleAxis = 40;
    CMultiMotionAxisBasicParam* m_pData = nullptr;
    CMotionParamDetailDlg* m_pDetailDlg = nullptr;
};

#pragma GCC visibility pop
