/*
 * Loads one class 0 record; kUsed comes to 144, from the 4-byte entry at offset 140.
 */
#include "lumo/data/LegacyBasicRecord0.h"

#include "foundation/FieldTable.h"
#include "lumo/data/LumoAxisBasicFields.h"

const UINT LegacyBasicRecord0::kUsed = fieldtable::LastByteUsed(lumobasic::kLegacyClass0);

void LegacyBasicRecord0::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}
