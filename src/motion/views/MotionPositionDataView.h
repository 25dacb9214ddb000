// The view of a Motion module's position table: the position grid on the shared form, the
// edit commands, a redraw on every update of the document, and printing through a grid of
// its own that has no document.
#pragma once

#include "gridkit/FormGridParamView.h"

#pragma GCC visibility push(default)

class CMotionPositionData;
class CMotionPositionDataDoc;
class CMotionPositionDataGridWnd;

class CMotionPositionDataView : public CFormGridParamView<CMotionPositionDataGridWnd, CMotionPositionDataDoc,
                                                          gridviews::NoRowSet, CGXGridWnd> {
    DECLARE_DYNCREATE(CMotionPositionDataView)
  public:
    CMotionPositionDataView();
    ~CMotionPositionDataView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;

    CMotionPositionData* GetPositionData() const { return m_pData; }

    DECLARE_MESSAGE_MAP()

  private:
    CMotionPositionData* Data() const;
    bool HasData() const override { return Data() != nullptr; }

    CMotionPositionData* m_pData = nullptr;
};

#pragma GCC visibility pop
