/*
 * Sizes each legacy read from the conversion tables, so a table change also moves the point where
 * a short file fails. Both loaders hand the shared reader a stored length and a used length.
 */
#include "axis/data/AxisBasicLegacy.h"

#include <cstring>

#include "foundation/FieldTable.h"
#include "foundation/LegacyShortening.h"

namespace axisbasiclegacy {

UINT Class0UsedLength() {
    return fieldtable::LastByteUsed(axisbasic::kLegacyClass0);
}

void LoadClass0(CArchive& ar, StructBasicParamClass0& record) {
    std::memset(record.bytes, 0, sizeof record.bytes);
    fieldtable::LoadLegacyBytes(ar, record.bytes, StructBasicParamClass0::kSize, Class0UsedLength());
}

UINT Class2StoredLength(int version) {
    return StructBasicParamClass2::kSize - static_cast<UINT>(legacyshortening::ShortenedBy(version));
}

UINT Class2UsedLength(int version) {
    return fieldtable::LastByteUsedWithin(axisbasic::kLegacyClass2, Class2StoredLength(version));
}

void LoadClass2(CArchive& ar, StructBasicParamClass2& record, int version) {
    // The later conversion is not told the version, so bytes a shortened record lacks must read as
    // 0, not as leftovers.
    std::memset(record.bytes, 0, sizeof record.bytes);
    fieldtable::LoadLegacyBytes(ar, record.bytes, Class2StoredLength(version), Class2UsedLength(version));
}

} // namespace axisbasiclegacy
