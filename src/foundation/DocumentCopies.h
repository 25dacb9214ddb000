// The two copies of a document's data. Grids, dialogs and transfers edit the working copy;
// the project archive holds the saved copy. Storing commits the working copy first, loading
// refreshes it afterwards, and the save-changes question moves data between the two.
// After Release a document has no data: Has() is false and every move does nothing.
//
// T is a family's data object; Copy is its own copy operation (each family names it, and
// what it returns is not used).
#pragma once

#include <memory>
#include <type_traits>

#include "foundation/ListArchive.h"
#include "foundation/ResourceText.h"
#include "mfc/Document.h"
#include "mfc/MessageBox.h"

template <class T, auto Copy = &T::CopyFrom> class CDocumentCopies {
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
            (m_pSaved->*Copy)(*m_pWorking);
    }
    void Restore() {
        if (Has())
            (m_pWorking->*Copy)(*m_pSaved);
    }
    // Applies `change(T&)` to the saved copy and then to the working copy.
    template <class Change> void ChangeBoth(Change change) {
        if (!Has())
            return;
        change(*m_pSaved);
        change(*m_pWorking);
    }
    // The working copy takes `source`'s data; a NULL source, or released data, changes nothing.
    void CopyIntoWorking(const T* source) {
        if (source != nullptr && Has())
            (m_pWorking->*Copy)(*source);
    }
    // A loaded object becomes the saved copy and then the working copy.
    void TakeLoaded(const T& loaded) {
        if (!Has())
            return;
        (m_pSaved->*Copy)(loaded);
        (m_pWorking->*Copy)(*m_pSaved);
    }

    // Loads through `read(T&)` into an object of its own, so that a record that fails part-way
    // leaves both copies as they were; the loaded object then becomes the saved copy and the
    // working copy follows it. The object starts as a copy of the saved data, for a record that
    // does not carry every field keeps the others.
    template <class Read> void Load(Read read) {
        if (!Has())
            return;
        auto loaded = std::make_unique<T>();
        ((*loaded).*Copy)(*m_pSaved);
        TakeRead(std::move(loaded), read);
    }
    // The same for data whose own load changes nothing when it fails, and keeps what its
    // record does not carry: the saved copy reads the record itself, with no copy of it made
    // first, and the working copy follows it.
    template <class Read> void LoadIntoSaved(Read read) {
        if (!Has())
            return;
        read(*m_pSaved);
        (m_pWorking->*Copy)(*m_pSaved);
    }
    // The same for a record that replaces the data whole: nothing of the saved copy is needed,
    // and data that can be made empty for a load is, rather than with defaults to drop.
    template <class Read> void LoadWhole(Read read) {
        if (!Has())
            return;
        if constexpr (std::is_constructible_v<T, listarchive::ToBeLoaded>)
            TakeRead(std::make_unique<T>(listarchive::ToBeLoaded{}), read);
        else
            TakeRead(std::make_unique<T>(), read);
    }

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
    template <class Read> void TakeRead(std::unique_ptr<T> loaded, Read read) {
        read(*loaded);
        delete m_pSaved;
        m_pSaved = loaded.release();
        (m_pWorking->*Copy)(*m_pSaved);
    }

    T* m_pSaved;
    T* m_pWorking;
};
