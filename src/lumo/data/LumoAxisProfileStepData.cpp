/*
 * Holds the out-of-line part of a single positioning step: conversion from the two legacy records,
 * packing into the 24-byte PLC block and the line for a step that differs. Compile-time checks tie
 * the field tables to the sizes of the block and the records, so a wrong table entry stops the
 * build.
 */
#include "lumo/data/LumoAxisProfileStepData.h"

#include <cstring>

#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"

using namespace lumostep;

namespace {

BYTE s_stepBlock[kBlockSize];

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the step block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the step block");
static_assert(Values::InOrder());
// Three 4-byte values, five 2-byte values and nine 4-byte choices give 12 + 10 + 36 = 58.
static_assert(Values::ArchiveLayoutSize() == kArchiveSize, "the archive record is 58 bytes");
// Choice11B at bit 14 has mask 0x4000 and passes; two bits wide it would have 0xC000 and fail the
// build.
constexpr bool ClearOfBit15() {
    for (const FieldSpec& f : kFields)
        if (f.block.kind == blockfield::Kind::Bits16 && (blockfield::Mask(f.block) & 0x8000u) != 0)
            return false;
    return true;
}
static_assert(ClearOfBit15(), "bit 15 of the flag word stays unused");
static_assert(fieldtable::LegacyFits(kLegacyClass0, kLegacySize0, FieldCount));

} // namespace

const UINT CLumoAxisProfileStepData::LegacyRecord0::kUsed = fieldtable::LastByteUsed(kLegacyClass0);
// Module class 1's record is the archive record, every byte of which is a field.
const UINT CLumoAxisProfileStepData::LegacyRecord1::kUsed = kLegacySize1;

void CLumoAxisProfileStepData::LegacyRecord0::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

void CLumoAxisProfileStepData::LegacyRecord1::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

// The value at offset 36 goes into both Choice5 and Choice6. AxisMask, Choice13, Value12,
// Choice11A and Choice11C are not in the record and stay 0.
CLumoAxisProfileStepData::CLumoAxisProfileStepData(const LegacyRecord0* record) : CLumoAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CLumoAxisProfileStepData::CLumoAxisProfileStepData(const LegacyRecord1* record) : CLumoAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyArchiveLayout(record->bytes);
}

CLumoAxisProfileStepData* CLumoAxisProfileStepData::Clone() const {
    CLumoAxisProfileStepData* copy = new CLumoAxisProfileStepData;
    copy->CopyFrom(*this);
    return copy;
}

BYTE* CLumoAxisProfileStepData::GetPLCImage() const {
    std::memset(s_stepBlock, 0, sizeof s_stepBlock);
    m_fields.Pack(s_stepBlock);
    return s_stepBlock;
}

BOOL CLumoAxisProfileStepData::AddDifferenceLine(int step, std::vector<CString>& lines) const {
    // The guard has to be in place before LoadString looks up the format.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString format;
    format.LoadString(kStepLineFormat);
    lines.push_back(CString("\t") + formatcheck::Format(format, step));
    // Compare returns this value directly, so FALSE here reports the step as different.
    return FALSE;
}
