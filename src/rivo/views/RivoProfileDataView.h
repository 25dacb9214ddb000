// The view of a Rivo profile document. For now it only takes the factory's request to redraw
// its grid; the grid itself comes with the view's completion.
#pragma once

#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CRivoProfileDataDoc;

class CRivoProfileDataView : public CView {
    DECLARE_DYNCREATE(CRivoProfileDataView)
  public:
    CRivoProfileDataView();
    ~CRivoProfileDataView() override;

    CRivoProfileDataDoc* GetDocument() const;

    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();
    int GetRedrawGridCount() const { return m_nRedrawGridCalls; }

  private:
    HINSTANCE m_hPrevResource;
    int m_nRedrawGridCalls = 0;
};

#pragma GCC visibility pop
