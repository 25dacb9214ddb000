// The view of a Lumo module's basic parameters: the basic-parameter grid filling the view,
// the current cell following the tool's active axis, the edit and row-set commands, and
// printing through a grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CLumoAxisParameterDoc;
class CLumoBasicParamGridWnd;
class CLumoMultiAxisBasicParam;
class CLumoParamDetailDlg;

class TOVAN_EXPORT CLumoAxisBasicParamView
    : public CGridParamView<CView, CLumoBasicParamGridWnd, CLumoAxisParameterDoc,
                            gridviews::ParamRowSet<CLumoAxisParameterDoc>> {
    DECLARE_DYNCREATE(CLumoAxisBasicParamView)
  public:
    CLumoAxisBasicParamView();
    ~CLumoAxisBasicParamView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetModuleAxis() const { return m_nAxisColCount; }
    CLumoMultiAxisBasicParam* GetAxisBasicParam() const { return m_pData; }

    void OnParamDetailInfoDlg();
    void OnUpdateParamDetailDlg(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds no data, so that nothing
    // reaches data the document has released.
    CLumoMultiAxisBasicParam* Data() const;
    bool HasData() const override { return Data() != nullptr; }
    // What the document's own grid would have told it of the changes the detail dialog made.
    void TellChanges(const CLumoMultiAxisBasicParam& before, const CLumoMultiAxisBasicParam& after);

    int m_nAxisColCount = 4;
    CLumoMultiAxisBasicParam* m_pData = nullptr;
    CLumoParamDetailDlg* m_pDetailDlg = nullptr;
};
