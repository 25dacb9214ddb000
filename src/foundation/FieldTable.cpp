/*
 * Reads a fixed-size legacy record, tolerating a short tail.
 */
#include "foundation/FieldTable.h"

#include <cstring>

namespace fieldtable {

void LoadLegacyBytes(CArchive& ar, BYTE* bytes, UINT size, UINT used) {
    std::memset(bytes, 0, size);
    // With used 40, reading 40 bytes passes and 39 throws.
    if (ar.Read(bytes, size) < used)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace fieldtable
