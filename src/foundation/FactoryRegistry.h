// What every family's factory does with its registered documents: find one by the tool's
// document pointer, drop those bound to a module, copy a packed block out of its static pack
// buffer, and store or load a document under its title in a project.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "mfc/Document.h"
#include "mfc/File.h"

class CModuleConfig;

namespace registry {

template <class T> bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The registered document the tool's pointer names, or NULL.
template <class T> T* FindRegistered(const std::vector<T*>& list, CDocument* doc) {
    for (T* d : list)
        if (static_cast<CDocument*>(d) == doc)
            return d;
    return nullptr;
}

// Drops every document bound to the module `name` of `config`.
template <class T> void RemoveBound(std::vector<T*>& list, const CString& name, const CModuleConfig* config) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](T* d) { return d->GetModuleName() == name && d->GetConfig() == config; }),
               list.end());
}

// A packed block leaves its static pack buffer at once, before anything can pack again.
inline void CopyBlockOut(const BYTE* packed, int size, void* buffer) {
    std::memmove(buffer, packed, static_cast<size_t>(size));
}

// Everything stored so far reaches the file, so that a full disk is reported before any
// document is marked saved.
inline void WriteThrough(CArchive& ar) {
    if (!ar.IsStoring())
        return;
    if (CFile* file = ar.GetFile())
        file->Flush();
}

// One document exported or imported: an export marks it saved only once the file holds it, an
// import redraws its views.
template <class Doc, class Exchange, class Clear>
void ExportImportOne(CArchive& ar, Doc* d, Exchange exchange, Clear clear) {
    if (d == nullptr)
        return;
    exchange(d);
    WriteThrough(ar);
    clear(d);
    if (ar.IsLoading())
        d->UpdateAllViews(nullptr, 0, nullptr);
}

// The document's title, then the document; `clear` then runs on the document. A document
// whose load fails keeps its title with its data.
template <class Doc, class Clear> void SerializeWithTitle(CArchive& ar, Doc* d, Clear clear) {
    if (ar.IsStoring()) {
        ar << d->GetTitle();
        d->Serialize(ar);
    } else {
        CString title;
        ar >> title;
        d->Serialize(ar);
        d->SetTitle(title);
    }
    clear(d);
}

} // namespace registry
