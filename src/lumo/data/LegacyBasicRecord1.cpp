#include "lumo/data/LegacyBasicRecord1.h"

#include <cstring>

#include "foundation/FieldTable.h"
#include "lumo/data/LumoAxisBasicFields.h"

UINT LegacyBasicRecord1::StoredLength(UINT version) {
    UINT shortBy;
    if (version < 0x304)
        shortBy = 24;
    else if (version < 0x306)
        shortBy = 16;
    else if (version == 0x307)
        shortBy = 8;
    else if (version < 0x310)
        shortBy = 12;
    else if (version == 0x310)
        shortBy = 8;
    else if (version < 0x315)
        shortBy = 4;
    else
        shortBy = 0;
    return kSize - shortBy;
}

UINT LegacyBasicRecord1::UsedLength(UINT version) {
    return fieldtable::LastByteUsedWithin(lumobasic::kLegacyClass1, StoredLength(version));
}

void LegacyBasicRecord1::Load(CArchive& ar, UINT version) {
    std::memset(bytes, 0, sizeof bytes);
    fieldtable::LoadLegacyBytes(ar, bytes, StoredLength(version), UsedLength(version));
}
