/*
 * Holds one positioning step as a table of field values and converts it to and from the byte
 * layouts it travels in. Each constructor starts from the defaults and then lays one record over
 * them, so a null record simply leaves the defaults. The other methods work on the same table: one
 * packs it into the PLC image, one archives it, and one compares it with another step.
 */
#include "rivo/data/RivoAxisProfileStepData.h"

#include <cstring>

#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"

using namespace rivostep;

namespace {

StructRivoAxisProfileStep s_stepRecord;

using Values = fieldtable::FieldValues<Traits>;
using NemboValues = fieldtable::FieldValues<NemboTraits>;
static_assert(sizeof(StructRivoAxisProfileStep) == kBlockSize);
static_assert(sizeof(StructNemboAxisProfileStep) == kBlockSize);
static_assert(sizeof(StructProfileStepClass1) == kExportSize &&
              sizeof(StructProfileStepClass2) == kExportSize);
static_assert(Values::AllFit(kBlockSize), "every field lies inside the PLC step record");
// The six small fields exactly fill the low byte of their word: Flag0 bit 0, Flag1 bit 1, Pattern
// bits 2-3, Coordinate bit 4, AccDecNo bits 5-6, Flag7 bit 7. Widening one of them trips this
// check.
static_assert(Values::NoneCollide(), "no two fields share a bit of the PLC step record");
static_assert(NemboValues::AllFit(kBlockSize), "every field lies inside the Nembo step record");
static_assert(NemboValues::NoneCollide(), "no two fields share a bit of the Nembo step record");
static_assert(Values::InOrder());
// Three 4-byte values, two 2-byte words and six small fields at 4 bytes each: 12 + 4 + 24 = 40.
static_assert(Values::ArchiveLayoutSize() == kArchiveSize, "the archive record is 40 bytes");
static_assert(fieldtable::LegacyFits(kExportRecord, kExportSize, FieldCount));

} // namespace

CRivoAxisProfileStepData::CRivoAxisProfileStepData() {
    m_fields.SetDefaults();
}

CRivoAxisProfileStepData::CRivoAxisProfileStepData(const StructRivoAxisProfileStep* record)
    : CRivoAxisProfileStepData() {
    if (record != nullptr)
        m_fields.Unpack(record->bytes);
}

CRivoAxisProfileStepData::CRivoAxisProfileStepData(const StructNemboAxisProfileStep* record)
    : CRivoAxisProfileStepData() {
    if (record == nullptr)
        return;
    // Both tables use the same field numbers and differ only in places, so the values move across
    // by index. Position, for example, is read at offset 8 here and later packed at offset 0.
    NemboValues nembo;
    nembo.SetDefaults();
    nembo.Unpack(record->bytes);
    for (int f = 0; f < FieldCount; ++f)
        m_fields.Set(f, nembo.Get(f));
}

CRivoAxisProfileStepData::CRivoAxisProfileStepData(const StructProfileStepClass1* record)
    : CRivoAxisProfileStepData() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kExportRecord, record->bytes);
}

CRivoAxisProfileStepData::CRivoAxisProfileStepData(const StructProfileStepClass2* record)
    : CRivoAxisProfileStepData() {
    if (record == nullptr)
        return;
    m_fields.ApplyLegacy(kExportRecord, record->bytes);
    // The export record carries Flag0 as four bytes, while the PLC record has one bit for it. A
    // value of 2 becomes 0; 1 is kept.
    if (m_fields.Get(Flag0) > 1)
        m_fields.Set(Flag0, 0);
}

CRivoAxisProfileStepData::~CRivoAxisProfileStepData() = default;

void CRivoAxisProfileStepData::Copy(const CRivoAxisProfileStepData& other) {
    m_fields.CopyFrom(other.m_fields);
}

CRivoAxisProfileStepData& CRivoAxisProfileStepData::operator=(const CRivoAxisProfileStepData& other) {
    Copy(other);
    return *this;
}

StructRivoAxisProfileStep* CRivoAxisProfileStepData::GetPLCStep() const {
    // Bytes 17 to 19 belong to no field, so they are zero only because the buffer is cleared
    // before each pack.
    std::memset(s_stepRecord.bytes, 0, sizeof s_stepRecord.bytes);
    m_fields.Pack(s_stepRecord.bytes);
    return &s_stepRecord;
}

void CRivoAxisProfileStepData::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

BOOL CRivoAxisProfileStepData::Compare(int step, const CRivoAxisProfileStepData* other,
                                       std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    bool equal = true;
    // Stops at the first difference, so a step yields one line however many of its fields differ.
    for (int f = 0; f < FieldCount && equal; ++f)
        equal = m_fields.Get(f) == other->m_fields.Get(f);
    if (equal)
        return TRUE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString format;
    format.LoadString(kStepLineFormat);
    lines.push_back(CString("\t") + formatcheck::Format(format, step));
    return FALSE;
}
