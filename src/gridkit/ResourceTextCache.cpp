/*
 * Caches resource texts by id and splits them on demand. Every lookup passes through Find, which
 * drops the whole cache when the resource handle changes; references handed out earlier are then
 * invalid.
 */
#include "gridkit/ResourceTextCache.h"

#include "foundation/StringTokenizer.h"
#include "mfc/ModuleState.h"

CResourceTextCache::Loaded& CResourceTextCache::Find(UINT id) {
    const HINSTANCE handle = AfxGetResourceHandle();
    if (handle != m_handle) {
        m_texts.clear();
        m_handle = handle;
    }
    auto [it, added] = m_texts.try_emplace(id);
    // A failed load stays cached as an empty text and is not tried again.
    if (added)
        it->second.text.LoadString(id);
    return it->second;
}

const CString& CResourceTextCache::Text(UINT id) {
    return Find(id).text;
}

const std::vector<CString>& CResourceTextCache::Entries(UINT id, char delimiter) {
    Loaded& loaded = Find(id);
    // One split is kept per id, so another delimiter replaces the entries and invalidates
    // references to them.
    if (loaded.delimiter != delimiter) {
        const CStringTokenizer tokens(loaded.text, CString(delimiter), "");
        loaded.entries.clear();
        for (int i = 0; i < tokens.GetCount(); ++i)
            loaded.entries.push_back(tokens.GetAt(i));
        loaded.delimiter = delimiter;
    }
    return loaded.entries;
}

const CString& CResourceTextCache::EntryAt(UINT id, char delimiter, int index) {
    // Static, because a reference to it is returned.
    static const CString none;
    const std::vector<CString>& entries = Entries(id, delimiter);
    return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)]
                                                                     : none;
}
