// The view of a Motion module's position table: the position grid on the shared form, the
// edit commands, a redraw on every update of the document, and printing through a grid of
// its own that has no document.
#pragma once

#include "gridkit/FormGridParamView.h"
#include "motion/docs/MotionPositionDataDoc.h"
#include "win/Export.h"

class CMotionPositionData;
class CMotionPositionDataGridWnd;

class TOVAN_EXPORT CMotionPositionDataView
    : public CRecordFormParamView<CMotionPositionDataGridWnd, CMotionPositionDataDoc, CMotionPositionData,
                                  &CMotionPositionDataDoc::GetPositionData> {
    DECLARE_DYNCREATE(CMotionPositionDataView)
  public:
    CMotionPositionDataView();
    ~CMotionPositionDataView() override;

    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    CMotionPositionData* GetPositionData() const { return m_pData; }

    DECLARE_MESSAGE_MAP()
};
