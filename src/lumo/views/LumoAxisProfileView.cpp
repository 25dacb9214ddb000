#include "lumo/views/LumoAxisProfileView.h"

#include "foundation/LibraryStartup.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisProfileView, CView)

// Views keep the resource library current for their whole life, as the documents do.
CLumoAxisProfileView::CLumoAxisProfileView() : m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CLumoAxisProfileView::~CLumoAxisProfileView() {
    AfxSetResourceHandle(m_hPrevResource);
}

CLumoAxisProfileDataDoc* CLumoAxisProfileView::GetDocument() const {
    CDocument* doc = CView::GetDocument();
    return doc && doc->IsKindOf(RUNTIME_CLASS(CLumoAxisProfileDataDoc))
               ? static_cast<CLumoAxisProfileDataDoc*>(doc)
               : nullptr;
}

void CLumoAxisProfileView::RedrawGridWindow() {
    ++m_nRedrawGridCalls;
}
