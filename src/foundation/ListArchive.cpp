#include "foundation/ListArchive.h"

namespace listarchive {

int ReadCount(CArchive& ar, int limit) {
    int count = 0;
    ar >> count;
    if (count < 0 || count > limit)
        AfxThrowArchiveException(CArchiveException::badIndex);
    return count;
}

} // namespace listarchive
