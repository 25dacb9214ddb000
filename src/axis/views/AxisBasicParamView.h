// The view of an Axis module's basic parameters: the basic-parameter grid on the shared form,
// the current cell following the tool's active axis, the edit and row-set commands, the
// detail dialog, and printing through a grid of its own.
#pragma once

#include "gridkit/AxisGridOwner.h"
#include "gridkit/FormGridParamView.h"

#pragma GCC visibility push(default)

class CAxisParameterDoc;
class CBasicParamGridWnd;
class CMultiAxisBasicParam;
class CParamDetailDlg;

class CAxisBasicParamView : public CFormGridParamView<CBasicParamGridWnd, CAxisParameterDoc,
                                                      gridviews::ParamRowSet<CAxisParameterDoc>>,
                            public CAxisGridOwner {
    DECLARE_DYNCREATE(CAxisBasicParamView)
  public:
    CAxisBasicParamView();
    ~CAxisBasicParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetModuleAxis() const override { return m_nModuleAxis; }
    CMultiAxisBasicParam* GetAxisBasicParam() const { return m_pData; }

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    // Where the detail dialog starts for the grid's current cell: an axis column as it is,
    // axis 1 (column 2) for a cell in no axis column, row 2 without a current cell.
    void DetailStartCell(ROWCOL& row, ROWCOL& col) const;
    // What the document's own grid would have told it of the changes the detail dialog made.
    void TellChanges(const CMultiAxisBasicParam& before, const CMultiAxisBasicParam& after);

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds none, so that nothing reaches
    // data the document has released.
    CMultiAxisBasicParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }
    // Makes (row, active axis + 2) current and highlighted; an active axis outside the
    // module's axes moves nothing.
    BOOL FollowActiveAxis(ROWCOL row);

    int m_nModuleAxis = 8;
    CMultiAxisBasicParam* m_pData = nullptr;
    CParamDetailDlg* m_pDetailDlg = nullptr;
};

#pragma GCC visibility pop
