/*
 * Loads the common records of module classes 0 and 2 through one shared loader, which is given
 * each record's size and the end of its used bytes.
 */
#include "axis/data/CommonRecords.h"

#include "axis/data/AxisCommonFields.h"

const UINT axiscommon::StructCommonParamClass0::kUsed = fieldtable::LastByteUsed(axiscommon::kLegacyClass0);
const UINT axiscommon::StructCommonParamClass2::kUsed = fieldtable::LastByteUsed(axiscommon::kLegacyClass2);

void axiscommon::StructCommonParamClass0::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

void axiscommon::StructCommonParamClass2::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}
