// The view of a Lumo profile document: it takes the factory's request to redraw its grid.
#pragma once

#include "mfc/Document.h"

#pragma GCC visibility push(default)

class CLumoAxisProfileDataDoc;

class CLumoAxisProfileView : public CView {
    DECLARE_DYNCREATE(CLumoAxisProfileView)
  public:
    CLumoAxisProfileView();
    ~CLumoAxisProfileView() override;

    CLumoAxisProfileDataDoc* GetDocument() const;

    // The factory's REDRAW_PROFILE_GRIDS request.
    void RedrawGridWindow();
    int GetRedrawGridCount() const { return m_nRedrawGridCalls; }

  private:
    HINSTANCE m_hPrevResource;
    int m_nRedrawGridCalls = 0;
};

#pragma GCC visibility pop
