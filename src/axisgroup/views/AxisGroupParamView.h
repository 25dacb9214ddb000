// The view of a motion module's axis groups: the group grid filling the view with its current
// column on the document's active group, the edit commands, the detailed and simple row sets,
// the focus kept on the grid across frame activation, and printing through a grid of its own.
#pragma once

#include "gridkit/FormGridParamView.h"
#include "win/Export.h"

class CAxisGroupManager;
class CAxisGroupParamGridWnd;
class CAxisGroupParameterDoc;

class TOVAN_EXPORT CAxisGroupParamView
    : public CFormGridParamView<CAxisGroupParamGridWnd, CAxisGroupParameterDoc> {
    DECLARE_DYNCREATE(CAxisGroupParamView)
  public:
    CAxisGroupParamView();
    ~CAxisGroupParamView() override;

    // The grid fills the view as soon as it is made.
    void OnSize(UINT nType, int cx, int cy) override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    int GetGroupNum() const { return m_nGroupNum; }
    // The document's working copy, asked for at every use: NULL once the document released it.
    CAxisGroupManager* GetAxisGroupManager() const;

    void OnDetailParamView();
    void OnUpdateDetailParamView(CCmdUI* pCmdUI);
    void OnSimpleParamView();
    void OnUpdateSimpleParamView(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

  private:
    bool HasData() const override { return GetAxisGroupManager() != nullptr; }
    // Makes row `row` of the active group's column current and highlights the column; an
    // active group outside 0 to 15 moves nothing.
    void FollowActiveGroup(ROWCOL row);

    int m_nGroupNum = 0;
};
