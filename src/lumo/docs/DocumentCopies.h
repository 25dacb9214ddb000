// The two copies of a document's data. Grids, dialogs and transfers edit the working copy;
// the project archive holds the saved copy. Storing commits the working copy first, loading
// refreshes it afterwards, and the save-changes question moves data between the two.
// After Release a document has no data: Has() is false and every move does nothing.
#pragma once

#include <memory>

#include "foundation/ResourceText.h"
#include "mfc/Document.h"
#include "mfc/MessageBox.h"

template <class T> class CDocumentCopies {
  public:
    // The save-changes question (Yes, No and Cancel).
    static constexpr UINT kSaveQuestionId = 13123;

    CDocumentCopies() : m_pSaved(new T), m_pWorking(new T) {}
    ~CDocumentCopies() { Release(); }
    CDocumentCopies(const CDocumentCopies&) = delete;
    CDocumentCopies& operator=(const CDocumentCopies&) = delete;

    T* Saved() const { return m_pSaved; }
    T* Working() const { return m_pWorking; }
    bool Has() const { return m_pSaved != nullptr && m_pWorking != nullptr; }

    void Release() {
        delete m_pSaved;
        m_pSaved = nullptr;
        delete m_pWorking;
        m_pWorking = nullptr;
    }

    void Commit() {
        if (Has())
            m_pSaved->CopyFrom(*m_pWorking);
    }
    void Restore() {
        if (Has())
            m_pWorking->CopyFrom(*m_pSaved);
    }
    // A loaded object becomes the saved copy and then the working copy.
    void TakeLoaded(const T& loaded) {
        if (!Has())
            return;
        m_pSaved->CopyFrom(loaded);
        m_pWorking->CopyFrom(*m_pSaved);
    }
    // A copy of the saved copy to load into, so that a record that fails part-way leaves
    // both copies as they were.
    std::unique_ptr<T> LoadTarget() const { return std::unique_ptr<T>(m_pSaved->Clone()); }

    // Asks whether to keep the changes of a modified document. Yes commits the working copy,
    // No restores it from the saved copy; both clear MFC's flag only, not the tool's edit bit.
    // Cancel, or any other answer, keeps both copies and the frame open.
    BOOL SaveModified(CDocument& doc) {
        const CString question = LoadResourceText(kSaveQuestionId);
        if (!doc.IsModified() || !Has())
            return TRUE;
        switch (AfxMessageBox(question.GetString(), MB_YESNOCANCEL)) {
        case IDYES:
            Commit();
            doc.SetModifiedFlag(FALSE);
            return TRUE;
        case IDNO:
            Restore();
            doc.SetModifiedFlag(FALSE);
            return TRUE;
        default:
            return FALSE;
        }
    }

  private:
    T* m_pSaved;
    T* m_pWorking;
};
