// The view of one axis's Rivo positioning steps: the profile grid filling the view and
// following the document's step count, the edit and row-set commands, and printing through a
// grid of its own.
#pragma once

#include "gridkit/GridParamView.h"
#include "win/Export.h"

class CRivoAxisProfileData;
class CRivoProfileDataDoc;
class CRivoProfileDataGridWnd;

class TOVAN_EXPORT CRivoProfileDataView
    : public CGridParamView<CView, CRivoProfileDataGridWnd, CRivoProfileDataDoc,
                            gridviews::ProfileRowSet<CRivoProfileDataDoc>> {
    DECLARE_DYNCREATE(CRivoProfileDataView)
  public:
    CRivoProfileDataView();
    ~CRivoProfileDataView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();
    // How many such requests reached the view, also before it has a grid.
    int GetRedrawGridCount() const { return m_nRedrawGridCalls; }

    DECLARE_MESSAGE_MAP()

  private:
    // The document's working copy, asked at each use; NULL once the document released it.
    CRivoAxisProfileData* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    int m_nRedrawGridCalls = 0;
};
