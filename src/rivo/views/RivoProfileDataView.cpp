#include "rivo/views/RivoProfileDataView.h"

#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"
#include "rivo/docs/RivoProfileDataDoc.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataView, CView)

// Views keep the resource library current for their whole life, as the documents do.
CRivoProfileDataView::CRivoProfileDataView() : m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoProfileDataView::~CRivoProfileDataView() {
    AfxSetResourceHandle(m_hPrevResource);
}

CRivoProfileDataDoc* CRivoProfileDataView::GetDocument() const {
    CDocument* doc = CView::GetDocument();
    return doc && doc->IsKindOf(RUNTIME_CLASS(CRivoProfileDataDoc)) ? static_cast<CRivoProfileDataDoc*>(doc)
                                                                    : nullptr;
}

void CRivoProfileDataView::RedrawGridWindow() {
    ++m_nRedrawGridCalls;
}
