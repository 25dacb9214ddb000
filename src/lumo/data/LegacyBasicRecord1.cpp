/*
 * Loads a class 1 record whose length depends on the file version.
 */
#include "lumo/data/LegacyBasicRecord1.h"

#include <cstring>

#include "foundation/FieldTable.h"
#include "foundation/LegacyShortening.h"
#include "lumo/data/LumoAxisBasicFields.h"

UINT LegacyBasicRecord1::StoredLength(UINT version) {
    return kSize - static_cast<UINT>(legacyshortening::ShortenedBy(static_cast<int>(version)));
}

UINT LegacyBasicRecord1::UsedLength(UINT version) {
    // At the full 262 bytes the last entry, 4 bytes at 258, gives 262.
    return fieldtable::LastByteUsedWithin(lumobasic::kLegacyClass1, StoredLength(version));
}

void LegacyBasicRecord1::Load(CArchive& ar, UINT version) {
    // Needed when the object is loaded again with a shorter record.
    std::memset(bytes, 0, sizeof bytes);
    fieldtable::LoadLegacyBytes(ar, bytes, StoredLength(version), UsedLength(version));
}
