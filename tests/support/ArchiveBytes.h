// Helpers to write through an archive into memory and read bytes back, and the reverse.
#pragma once

#include <functional>
#include <vector>

#include "mfc/Archive.h"

namespace testsupport {

inline std::vector<BYTE> Store(const std::function<void(CArchive&)>& write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
    }
    return file.GetBytes();
}

inline void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

} // namespace testsupport
