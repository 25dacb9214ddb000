// The view of one axis's positioning data: the positioning grid on the shared form, its row
// count following the document's step count, the edit and row-set commands, and printing
// through a grid of its own.
#pragma once

#include "gridkit/FormGridParamView.h"
#include "win/Export.h"

class CAxisProfileData;
class CAxisProfileDataDoc;
class CProfileGridWnd;

class TOVAN_EXPORT CAxisProfileView
    : public CFormGridParamView<CProfileGridWnd, CAxisProfileDataDoc,
                                gridviews::ProfileRowSet<CAxisProfileDataDoc>> {
    DECLARE_DYNCREATE(CAxisProfileView)
  public:
    CAxisProfileView();
    ~CAxisProfileView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    CAxisProfileData* GetAxisProfileData() const { return m_pData; }
    // The factory's redraw of the positioning grids.
    void RedrawGridWindow();
    void OnProfileStepDlg() {}

    DECLARE_MESSAGE_MAP()

  private:
    CAxisProfileData* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CAxisProfileData* m_pData = nullptr;
};
