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
constexpr bool ClearOfBit15() {
    for (const FieldSpec& f : kFields)
        if (f.block.kind == blockfield::Kind::Bits16 && (blockfield::Mask(f.block) & 0x8000u) != 0)
            return false;
    return true;
}
static_assert(ClearOfBit15(), "bit 15 of the flag word stays reserved");
static_assert(fieldtable::LegacyFits(kLegacyClass0, kLegacySize0, FieldCount));

} // namespace

CAxisProfileStepData::CAxisProfileStepData() {
    m_fields.SetDefaults();
}

CAxisProfileStepData::CAxisProfileStepData(const StructAxisProfileStep* block) : CAxisProfileStepData() {
    if (block != nullptr)
        m_fields.Unpack(block->bytes);
}

CAxisProfileStepData::CAxisProfileStepData(const axisstep::StructProfileStepClass0* record)
    : CAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CAxisProfileStepData::CAxisProfileStepData(const axisstep::StructProfileStepClass2* record)
    : CAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyArchiveLayout(record->bytes);
}

CAxisProfileStepData::~CAxisProfileStepData() = default;

void CAxisProfileStepData::Copy(const CAxisProfileStepData& src) {
    m_fields.CopyFrom(src.m_fields);
}

CAxisProfileStepData& CAxisProfileStepData::operator=(const CAxisProfileStepData& other) {
    Copy(other);
    return *this;
}

CAxisProfileStepData* CAxisProfileStepData::Clone() const {
    CAxisProfileStepData* copy = new CAxisProfileStepData;
    copy->Copy(*this);
    return copy;
}

CAxisProfileStepData::operator StructAxisProfileStep*() const {
    std::memset(s_stepBlock.bytes, 0, sizeof s_stepBlock.bytes);
    m_fields.Pack(s_stepBlock.bytes);
    return &s_stepBlock;
}

void CAxisProfileStepData::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

void CAxisProfileStepData::Serialize(CArchive& ar, int) {
    Serialize(ar);
}

BOOL CAxisProfileStepData::Compare(int stepNumber, const CAxisProfileStepData* module,
                                   std::vector<CString>& lines) const {
    if (module == nullptr)
        return FALSE;
    bool equal = true;
    for (Field f : kCompareOrder)
        if (m_fields.Get(f) != module->m_fields.Get(f)) {
            equal = false;
            break;
        }
    if (equal)
        return TRUE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString format;
    format.LoadString(kStepLineFormat);
    lines.push_back(CString("\t") + formatcheck::Format(format, stepNumber));
    return FALSE;
}
