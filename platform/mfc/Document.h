// Documents and views: modified flag, title, attached views and their updates.
#pragma once

#include <vector>

#include "mfc/Archive.h"
#include "mfc/CmdTarget.h"
#include "mfc/Wnd.h"

#pragma GCC visibility push(default)

class CView;
class CDC;
class CPrintInfo;
typedef void* POSITION;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
  public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    virtual void SetTitle(const char* title) { m_strTitle = title ? title : ""; }
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const char* path, BOOL = TRUE) { m_strPathName = path ? path : ""; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& pos) const;
    const std::vector<CView*>& GetViews() const { return m_views; }
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual BOOL OnNewDocument();
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    virtual BOOL SaveModified() { return TRUE; }
    virtual BOOL CanCloseFrame(CFrameWnd*) { return SaveModified(); }
    virtual void OnChangedViewList();

    CString m_strTitle;
    CString m_strPathName;

  protected:
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;
    std::vector<CView*> m_views;
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
  public:
    CView() = default;
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnDraw(CDC*) {}
    virtual BOOL OnPreparePrinting(CPrintInfo*) { return TRUE; }
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
    virtual void OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
    virtual void OnActivateView(BOOL, CView*, CView*) {}
    int GetUpdateCount() const { return m_nUpdates; }
    LPARAM GetLastHint() const { return m_lastHint; }

  protected:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    int m_nUpdates = 0;
    LPARAM m_lastHint = 0;
};

#pragma GCC visibility pop
