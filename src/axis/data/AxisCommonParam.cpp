/*
 * Holds the common settings in one field table and moves them to and from the fixed PLC block, the
 * records of module classes 0 and 2, the archive and the verify report. The constructors that take
 * a source set the defaults first and then lay the source over them, so a null source still gives
 * a complete record. Packing writes to one static block, so a returned pointer shows whichever
 * record was packed last.
 */
#include "axis/data/AxisCommonParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace axiscommon;

namespace {

StructAxisCommonParam s_commonBlock;

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the common block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the common block");
static_assert(Values::InOrder());
static_assert(StructAxisCommonParam::kSize == kBlockSize);
static_assert(StructCommonParamClass0::kSize == kLegacySize0 &&
              StructCommonParamClass2::kSize == kLegacySize2);
static_assert(fieldtable::LegacyFits(kLegacyClass0, kLegacySize0, FieldCount));
static_assert(fieldtable::LegacyFits(kLegacyClass2, kLegacySize2, FieldCount));
constexpr bool ClearOfReservedBits() {
    // A one-bit field at shift 15 has mask 0x8000 and passes; at shift 16 its mask is 0x10000 and
    // the build stops.
    for (const FieldSpec& f : kFields)
        if (f.block.kind == blockfield::Kind::Bits32 && (blockfield::Mask(f.block) & 0xFFFF0000u) != 0)
            return false;
    return true;
}
static_assert(ClearOfReservedBits(), "bits 16-31 of the flag word stay reserved");
// GetAt and SetAt reach encoder 1 by adding 1 to the encoder 0 field. If the enum were reordered,
// they would reach some other setting without any error.
constexpr bool EncoderPairsAdjacent() {
    return EncoderSelect1_1 == EncoderSelect1_0 + 1 && EncoderSelect2_1 == EncoderSelect2_0 + 1 &&
           EncoderUpperLimit_1 == EncoderUpperLimit_0 + 1 && EncoderLowerLimit_1 == EncoderLowerLimit_0 + 1 &&
           EncoderSelect3_1 == EncoderSelect3_0 + 1;
}
static_assert(EncoderPairsAdjacent(), "an encoder item's second field follows its first");

} // namespace

CAxisCommonParam::CAxisCommonParam() {
    m_fields.SetDefaults();
}

CAxisCommonParam::CAxisCommonParam(const StructAxisCommonParam* block) : CAxisCommonParam() {
    if (block != nullptr)
        m_fields.Unpack(block->bytes);
}

CAxisCommonParam::CAxisCommonParam(const axiscommon::StructCommonParamClass0* record) : CAxisCommonParam() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CAxisCommonParam::CAxisCommonParam(const axiscommon::StructCommonParamClass2* record) : CAxisCommonParam() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass2, record->bytes);
}

CAxisCommonParam::~CAxisCommonParam() = default;

void CAxisCommonParam::Copy(const CAxisCommonParam& src) {
    m_fields.CopyFrom(src.m_fields);
}

CAxisCommonParam& CAxisCommonParam::operator=(const CAxisCommonParam& other) {
    Copy(other);
    return *this;
}

CAxisCommonParam* CAxisCommonParam::Clone() const {
    CAxisCommonParam* copy = new CAxisCommonParam;
    copy->Copy(*this);
    return copy;
}

CAxisCommonParam::operator StructAxisCommonParam*() const {
    // Pack starts from zeroed bytes, so bits that no field owns go out as 0 and not as leftovers
    // of the previous pack.
    std::memset(s_commonBlock.bytes, 0, sizeof s_commonBlock.bytes);
    m_fields.Pack(s_commonBlock.bytes);
    return &s_commonBlock;
}

void CAxisCommonParam::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

void CAxisCommonParam::Serialize(CArchive& ar, int version) {
    // A version of -1 turns into 4294967295 here, which is why it passes the later values' version
    // gates.
    m_fields.Serialize(ar, true, static_cast<UINT>(version));
}

BOOL CAxisCommonParam::Compare(const CAxisCommonParam* module, std::vector<CString>& lines) const {
    if (module == nullptr)
        return FALSE;
    // The guard stays in scope until the return, so it covers the whole comparison.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    verify::CompareFields(
        kCompareOrder, kFields, [this](Field f) { return m_fields.Get(f); },
        [module](Field f) { return module->m_fields.Get(f); }, lines, kCountLineFormat, kNoDifferenceLine);
    // TRUE means that the comparison ran, not that the records agree; the result is in the lines.
    return TRUE;
}
