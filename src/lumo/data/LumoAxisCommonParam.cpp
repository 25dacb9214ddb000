/*
 * Converts one record of common parameters between its field values and the 12-byte PLC block, the
 * archive record, two legacy records and the verify report. The tables in lumocommon drive the
 * work, and the shared field routines walk them. The constructors here set the defaults before
 * reading a source, so a field the source lacks still has a defined value. The pack buffer is one
 * static block shared by all records.
 */
#include "lumo/data/LumoAxisCommonParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace lumocommon;

namespace {

BYTE s_commonBlock[kBlockSize];

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the common block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the common block");
static_assert(Values::InOrder());
static_assert(fieldtable::LegacyFits(kLegacyClass0, kLegacySize0, FieldCount));
static_assert(fieldtable::LegacyFits(kLegacyClass1, kLegacySize1, FieldCount));

} // namespace

// The class 0 entries end at byte 2 + 2, so the first 4 of the 44 bytes are enough for a load.
const UINT CLumoAxisCommonParam::LegacyRecord0::kUsed = fieldtable::LastByteUsed(kLegacyClass0);
const UINT CLumoAxisCommonParam::LegacyRecord1::kUsed = fieldtable::LastByteUsed(kLegacyClass1);

void CLumoAxisCommonParam::LegacyRecord0::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

void CLumoAxisCommonParam::LegacyRecord1::Load(CArchive& ar) {
    fieldtable::LoadLegacyBytes(ar, bytes, kSize, kUsed);
}

CLumoAxisCommonParam::CLumoAxisCommonParam() {
    m_fields.SetDefaults();
}

CLumoAxisCommonParam::CLumoAxisCommonParam(const BYTE* block) {
    m_fields.SetDefaults();
    if (block != nullptr)
        m_fields.Unpack(block);
}

CLumoAxisCommonParam::CLumoAxisCommonParam(const LegacyRecord0* record) {
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

// The class 1 table fills six fields; CommonChoice1, 7, 9 and 10 keep their default 0.
CLumoAxisCommonParam::CLumoAxisCommonParam(const LegacyRecord1* record) {
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass1, record->bytes);
}

CLumoAxisCommonParam::~CLumoAxisCommonParam() = default;

void CLumoAxisCommonParam::CopyFrom(const CLumoAxisCommonParam& other) {
    m_fields.CopyFrom(other.m_fields);
}

CLumoAxisCommonParam& CLumoAxisCommonParam::operator=(const CLumoAxisCommonParam& other) {
    CopyFrom(other);
    return *this;
}

CLumoAxisCommonParam* CLumoAxisCommonParam::Clone() const {
    CLumoAxisCommonParam* copy = new CLumoAxisCommonParam;
    copy->CopyFrom(*this);
    return copy;
}

BYTE* CLumoAxisCommonParam::GetPLCImage() const {
    // Pack starts from zeros, so bits that no field owns, such as 4 to 6 of the flag word, go out
    // as 0.
    std::memset(s_commonBlock, 0, sizeof s_commonBlock);
    m_fields.Pack(s_commonBlock);
    return s_commonBlock;
}

void CLumoAxisCommonParam::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

// At version 0x400 the gates 0x320 and 0x321 are passed but 0x426 and 0x427 are not, so the record
// holds eight of the ten values.
void CLumoAxisCommonParam::Serialize(CArchive& ar, UINT version) {
    m_fields.Serialize(ar, true, version);
}

BOOL CLumoAxisCommonParam::Compare(const CLumoAxisCommonParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    verify::CompareFields(
        kCompareOrder, kFields, [this](Field f) { return m_fields.Get(f); },
        [other](Field f) { return other->m_fields.Get(f); }, lines, kCountLineFormat, kNoDifferenceLine);
    // TRUE means that a comparison took place, even when it found differences.
    return TRUE;
}
