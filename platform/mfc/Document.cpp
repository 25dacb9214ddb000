/*
 * Keeps documents and views linked in both directions and runs a view's print loop. AddView and
 * RemoveView change the document's list and the view's back pointer together, and both destructors
 * undo the link, so neither side keeps a pointer to a destroyed partner. Printing and preview
 * share RunPrintJob, which calls the view's printing hooks in order and fills one file-wide job
 * record that LastPrintJob hands out.
 */
#include "mfc/Document.h"

#include <algorithm>

#include "mfc/StandInInternals.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)

CDocument::~CDocument() {
    // Views are not deleted here. With its back pointer cleared, a view destroyed later skips
    // RemoveView on a document that is gone.
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
}

void CDocument::AddView(CView* view) {
    if (view == nullptr || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    // A view belongs to one document at most, so it leaves the old one first, which also notifies
    // that document.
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
    // A POSITION is a one-based index stored in a pointer, so null can mean the end. Two views
    // give 1, then 2, then null.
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
    // The loop walks a copy because OnUpdate may add or remove views, which would invalidate
    // iterators into m_views.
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
    // RemoveView erases from m_views, so the loop needs its own copy.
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

namespace {

afxstandin::PrintJob g_lastJob;
bool g_cancelPrintDialog = false;

} // namespace

afxstandin::PrintJob& afxstate::LastPrintJob() {
    return g_lastJob;
}

bool& afxstate::CancelNextPrintDialog() {
    return g_cancelPrintDialog;
}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    if (info != nullptr)
        info->m_bContinuePrinting = info->GetMaxPage() != 0xFFFF || info->m_nCurPage == 1;
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    // The cancel request works once: a refused call clears it, and the next one goes through.
    if (info == nullptr || g_cancelPrintDialog) {
        g_cancelPrintDialog = false;
        return FALSE;
    }
    return TRUE;
}

namespace {

void RunPrintJob(CView& view, BOOL preview) {
    g_lastJob = afxstandin::PrintJob();
    g_lastJob.preview = preview;
    CPrintInfo info;
    info.m_bPreview = preview;
    const BOOL prepared = view.OnPreparePrinting(&info);
    // Copied before the result is tested, so a job refused in OnPreparePrinting still records its
    // dialog settings.
    if (info.m_pPD != nullptr) {
        g_lastJob.dialogFlags = info.m_pPD->m_pd.Flags;
        g_lastJob.dialogInstance = info.m_pPD->m_pd.hInstance;
    }
    if (!prepared)
        return;
    g_lastJob.started = TRUE;
    CDC dc;
    dc.SetPrinting(TRUE);
    view.OnBeginPrinting(&dc, &info);
    UINT last = info.GetToPage();
    // Preview stops after the pages it can show: from page 3 with 2 preview pages, last becomes 3
    // + 2 - 1 = 4.
    if (preview && info.GetFromPage() + info.m_nNumPreviewPages - 1 < last)
        last = info.GetFromPage() + info.m_nNumPreviewPages - 1;
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; ++info.m_nCurPage) {
        view.OnPrepareDC(&dc, &info);
        // Leaving the loop here still runs OnEndPrinting, so what OnBeginPrinting set up can be
        // released.
        if (!info.m_bContinuePrinting)
            break;
        view.OnPrint(&dc, &info);
        g_lastJob.pages.push_back(info.m_nCurPage);
    }
    view.OnEndPrinting(&dc, &info);
    g_lastJob.records = dc.GetRecords();
}

} // namespace

void CView::OnFilePrint() {
    RunPrintJob(*this, FALSE);
}

void CView::OnFilePrintPreview() {
    RunPrintJob(*this, TRUE);
}
