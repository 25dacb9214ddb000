#include "lumo/data/LumoAxisProfileStepData.h"

#include <cstring>

#include "foundation/ByteOrder.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"

using namespace lumostep;

namespace {

BYTE s_stepBlock[kBlockSize];

constexpr auto kPlaceOf = [](const FieldSpec& f) { return f.block; };
static_assert(blockfield::AllFit(kFields, kBlockSize, kPlaceOf), "every field lies inside the step block");
static_assert(blockfield::NoneCollide(kFields, kPlaceOf), "no two fields share a bit of the step block");
constexpr bool ClearOfBit15() {
    for (const FieldSpec& f : kFields)
        if (f.block.kind == blockfield::Kind::Bits16 && (blockfield::Mask(f.block) & 0x8000u) != 0)
            return false;
    return true;
}
static_assert(ClearOfBit15(), "bit 15 of the flag word stays unused");

constexpr bool LegacyFits() {
    for (const LegacyEntry& e : kLegacyClass0)
        if (e.offset < 0 || static_cast<UINT>(e.offset + e.size) > kLegacySize0)
            return false;
    return true;
}
static_assert(LegacyFits());

void LoadRaw(CArchive& ar, BYTE* bytes, UINT size) {
    std::memset(bytes, 0, size);
    if (ar.Read(bytes, size) != size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace

void CLumoAxisProfileStepData::LegacyRecord0::Load(CArchive& ar) { LoadRaw(ar, bytes, kSize); }

void CLumoAxisProfileStepData::LegacyRecord1::Load(CArchive& ar) { LoadRaw(ar, bytes, kSize); }

CLumoAxisProfileStepData::CLumoAxisProfileStepData() { std::memset(m_values, 0, sizeof m_values); }

CLumoAxisProfileStepData::CLumoAxisProfileStepData(const BYTE* block) : CLumoAxisProfileStepData() {
    if (block == nullptr)
        return;
    for (const FieldSpec& f : kFields)
        m_values[f.field] = blockfield::Read(block, f.block);
}

CLumoAxisProfileStepData::CLumoAxisProfileStepData(const LegacyRecord0* record) : CLumoAxisProfileStepData() {
    if (record == nullptr)
        return;
    for (const LegacyEntry& e : kLegacyClass0) {
        const BYTE* at = record->bytes + e.offset;
        const int32_t v = e.size == 2 ? static_cast<int32_t>(bytes::GetU16(at)) : bytes::GetI32(at);
        m_values[e.field] = v;
        if (e.alsoInto != NoField)
            m_values[e.alsoInto] = v;
    }
}

CLumoAxisProfileStepData::CLumoAxisProfileStepData(const LegacyRecord1* record) : CLumoAxisProfileStepData() {
    if (record == nullptr)
        return;
    const BYTE* at = record->bytes;
    for (Field f : kArchiveOrder) {
        m_values[f] = ArchiveWidth(f) == 2 ? static_cast<int32_t>(bytes::GetU16(at)) : bytes::GetI32(at);
        at += ArchiveWidth(f);
    }
}

CLumoAxisProfileStepData::~CLumoAxisProfileStepData() = default;

void CLumoAxisProfileStepData::CopyFrom(const CLumoAxisProfileStepData& other) {
    for (const FieldSpec& f : kFields)
        m_values[f.field] = other.m_values[f.field];
}

CLumoAxisProfileStepData& CLumoAxisProfileStepData::operator=(const CLumoAxisProfileStepData& other) {
    CopyFrom(other);
    return *this;
}

CLumoAxisProfileStepData* CLumoAxisProfileStepData::Clone() const {
    CLumoAxisProfileStepData* copy = new CLumoAxisProfileStepData;
    copy->CopyFrom(*this);
    return copy;
}

BYTE* CLumoAxisProfileStepData::GetPLCImage() const {
    std::memset(s_stepBlock, 0, sizeof s_stepBlock);
    for (const FieldSpec& f : kFields)
        blockfield::Write(s_stepBlock, f.block, m_values[f.field]);
    return s_stepBlock;
}

void CLumoAxisProfileStepData::Serialize(CArchive& ar) {
    const bool loading = ar.IsLoading() != 0;
    for (Field f : kArchiveOrder) {
        int32_t& value = m_values[f];
        if (ArchiveWidth(f) == 2) {
            if (loading) {
                WORD w;
                ar >> w;
                value = w;
            } else {
                ar << static_cast<WORD>(value);
            }
        } else if (loading) {
            int v;
            ar >> v;
            value = v;
        } else {
            ar << static_cast<int>(value);
        }
    }
}

void CLumoAxisProfileStepData::Serialize(CArchive& ar, UINT) { Serialize(ar); }

BOOL CLumoAxisProfileStepData::Compare(int step, const CLumoAxisProfileStepData* other,
                                       std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    bool equal = true;
    for (Field f : kCompareOrder)
        if (m_values[f] != other->m_values[f]) {
            equal = false;
            break;
        }
    if (equal)
        return TRUE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString format;
    format.LoadString(kStepLineFormat);
    CString line;
    line.Format(format.GetString(), step);
    lines.push_back(CString("\t") + line);
    return FALSE;
}
