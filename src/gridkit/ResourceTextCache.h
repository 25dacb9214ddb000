// The resource texts a grid shows on every paint (choice lists, "group,label" texts), each
// loaded once and split once, for the resource handle that was current when they were loaded.
// Under another handle they are all loaded again, so a grid shows what the current handle holds.
#pragma once

#include <unordered_map>
#include <vector>

#include "mfc/CString.h"
#include "win/WinTypes.h"

class CResourceTextCache {
  public:
    // Text `id` of the current resource handle; empty when the handle has none.
    const CString& Text(UINT id);
    // Its entries as CStringTokenizer splits it at `delimiter`: trimmed, empty fields left out.
    const std::vector<CString>& Entries(UINT id, char delimiter);
    // Entry `index` of those; empty outside the list.
    const CString& EntryAt(UINT id, char delimiter, int index);

  private:
    struct Loaded {
        CString text;
        char delimiter = 0; // the entries' delimiter; 0 before the text is first split
        std::vector<CString> entries;
    };
    Loaded& Find(UINT id);

    HINSTANCE m_handle = nullptr;
    std::unordered_map<UINT, Loaded> m_texts;
};
