#include "lumo/data/LegacyBasicRecord0.h"

#include <cstring>

void LegacyBasicRecord0::Load(CArchive& ar) {
    std::memset(bytes, 0, sizeof bytes);
    if (ar.Read(bytes, kSize) != kSize)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}
