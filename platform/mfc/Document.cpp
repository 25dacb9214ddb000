#include "mfc/Document.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)

CDocument::~CDocument() {
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view) {
    if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    if (view->m_pDocument)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
    auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList() {}

POSITION CDocument::GetFirstViewPosition() const {
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<uintptr_t>(1));
}

CView* CDocument::GetNextView(POSITION& pos) const {
    const uintptr_t index = reinterpret_cast<uintptr_t>(pos);
    if (index == 0 || index > m_views.size()) {
        pos = nullptr;
        return nullptr;
    }
    CView* v = m_views[index - 1];
    pos = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return v;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != sender)
            v->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_bModified = FALSE;
    return TRUE;
}

void CDocument::OnCloseDocument() {
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        RemoveView(v);
    DeleteContents();
}

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::OnUpdate(CView*, LPARAM hint, CObject*) {
    ++m_nUpdates;
    m_lastHint = hint;
    Invalidate();
}
