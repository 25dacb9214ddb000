#include "axis/data/StepRecords.h"

#include "axis/data/AxisProfileStepFields.h"

const UINT axisstep::StructProfileStepClass0::kUsed = fieldtable::LastByteUsed(axisstep::kLegacyClass0);
// Module class 2's record is the archive record, every byte of which is a field.
const UINT axisstep::StructProfileStepClass2::kUsed = axisstep::kArchiveSize;

void axisstep::StructProfileStepClass0::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

void axisstep::StructProfileStepClass2::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}
