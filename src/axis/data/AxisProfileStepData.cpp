/*
 * Converts a positioning step from the records of module classes 0 and 2, packs it into a PLC step
 * and writes its line for the verify report. The static asserts tie the field table to the record
 * sizes, so an edit that breaks a layout stops the build.
 */
#include "axis/data/AxisProfileStepData.h"

#include <cstring>

#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"

using namespace axisstep;

namespace {

StructAxisProfileStep s_stepBlock;

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the step");
static_assert(Values::NoneCollide(), "no two fields share a bit of the step");
static_assert(Values::InOrder());
static_assert(Values::ArchiveLayoutSize() == kArchiveSize, "the archive record is 58 bytes");
static_assert(StructAxisProfileStep::kSize == kBlockSize);
static_assert(StructProfileStepClass0::kSize == kLegacySize0 &&
              StructProfileStepClass2::kSize == kLegacySize2);
// StepSelect8 sits at shift 14 with mask 0x4000 and passes; widened to two bits, it would reach
// 0x8000 and fail.
constexpr bool ClearOfBit15() {
    for (const FieldSpec& f : kFields)
        if (f.block.kind == blockfield::Kind::Bits16 && (blockfield::Mask(f.block) & 0x8000u) != 0)
            return false;
    return true;
}
static_assert(ClearOfBit15(), "bit 15 of the flag word stays reserved");
static_assert(fieldtable::LegacyFits(kLegacyClass0, kLegacySize0, FieldCount));

} // namespace

CAxisProfileStepData::CAxisProfileStepData(const axisstep::StructProfileStepClass0* record)
    : CAxisProfileStepData() {
    // The value at offset 36 fills two fields: a 2 there sets both StepSelect5 and StepSelect6 to
    // 2.
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CAxisProfileStepData::CAxisProfileStepData(const axisstep::StructProfileStepClass2* record)
    : CAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyArchiveLayout(record->bytes);
}

CAxisProfileStepData* CAxisProfileStepData::Clone() const {
    CAxisProfileStepData* copy = new CAxisProfileStepData;
    copy->Copy(*this);
    return copy;
}

CAxisProfileStepData::operator StructAxisProfileStep*() const {
    // A table packs its steps through PackInto, straight into its own block, and leaves this
    // buffer alone.
    std::memset(s_stepBlock.bytes, 0, sizeof s_stepBlock.bytes);
    m_fields.Pack(s_stepBlock.bytes);
    return &s_stepBlock;
}

BOOL CAxisProfileStepData::AddDifferenceLine(int step, std::vector<CString>& lines) const {
    // The guard must exist before LoadString runs, as the format text comes from the resources it
    // selects.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString format;
    format.LoadString(kStepLineFormat);
    lines.push_back(CString("\t") + formatcheck::Format(format, step));
    // Compare returns this value directly as its answer for a step that differs.
    return FALSE;
}
