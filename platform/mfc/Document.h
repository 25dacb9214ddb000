// Documents and views: modified flag, title, attached views and their updates.
#pragma once

#include <vector>

#include "mfc/Archive.h"
#include "mfc/CmdTarget.h"
#include "mfc/Gdi.h"
#include "mfc/Wnd.h"
#include "win/Export.h"

class CFrameWnd;
class CView;
typedef void* POSITION;

#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_PREVIEW 0xE109

class TOVAN_EXPORT CDocument : public CCmdTarget {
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

class TOVAN_EXPORT CView : public CWnd {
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
    // The frame of the view is activated or, with WA_INACTIVE, left.
    virtual void OnActivateFrame(UINT, CFrameWnd*) {}
    // Called before each page; it ends a job of unknown length after its first page.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    int GetUpdateCount() const { return m_nUpdates; }
    LPARAM GetLastHint() const { return m_lastHint; }

    // The print loop on a recording printer context: prepare, begin, each page (prepare the
    // context, print), end. Nothing is printed when OnPreparePrinting fails.
    void OnFilePrint();
    void OnFilePrintPreview();

  protected:
    // Shows the print dialog; FALSE when the user cancels it.
    BOOL DoPreparePrinting(CPrintInfo* info);

    friend class CDocument;
    CDocument* m_pDocument = nullptr;
    int m_nUpdates = 0;
    LPARAM m_lastHint = 0;
};
