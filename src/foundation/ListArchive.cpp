#include "foundation/ListArchive.h"

namespace listarchive {

int ReadCount(CArchive& ar, int limit) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > limit)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

void ThrowShortRead(CArchive& ar) {
    // A short read has taken every byte the archive held, so the file is where the archive is.
    const CFile* file = ar.GetFile();
    AfxThrowArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath().GetString() : nullptr);
}

} // namespace listarchive
