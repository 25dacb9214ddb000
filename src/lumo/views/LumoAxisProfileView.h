// The view of one axis's Lumo positioning profile: the profile grid filling the view and
// following the document's step count, the edit and row-set commands, and printing through a
// grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CLumoAxisProfileDataDoc;
class CLumoProfileGridWnd;
class CLumoAxisProfileData;

class TOVAN_EXPORT CLumoAxisProfileView
    : public CGridParamView<CView, CLumoProfileGridWnd, CLumoAxisProfileDataDoc,
                            gridviews::ProfileRowSet<CLumoAxisProfileDataDoc>> {
    DECLARE_DYNCREATE(CLumoAxisProfileView)
  public:
    CLumoAxisProfileView();
    ~CLumoAxisProfileView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();

    void OnProfileStepDlg();

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy; NULL when the document holds no data.
    CLumoAxisProfileData* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CLumoAxisProfileData* m_pData = nullptr;
};
