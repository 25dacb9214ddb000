#include "lumo/data/LumoAxisCommonParam.h"

#include <cstring>
#include <iterator>

#include "foundation/ByteOrder.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace lumocommon;

namespace {

BYTE s_commonBlock[kBlockSize];

constexpr auto kPlaceOf = [](const FieldSpec& f) { return f.block; };
static_assert(blockfield::AllFit(kFields, kBlockSize, kPlaceOf), "every field lies inside the common block");
static_assert(blockfield::NoneCollide(kFields, kPlaceOf), "no two fields share a bit of the common block");

template <size_t N> constexpr bool LegacyFits(const LegacyEntry (&entries)[N], UINT size) {
    for (const LegacyEntry& e : entries)
        if (e.offset < 0 || static_cast<UINT>(e.offset + e.size) > size)
            return false;
    return true;
}
static_assert(LegacyFits(kLegacyClass0, kLegacySize0));
static_assert(LegacyFits(kLegacyClass1, kLegacySize1));

template <size_t N> void ApplyLegacy(int32_t* values, const LegacyEntry (&entries)[N], const BYTE* bytes) {
    for (const LegacyEntry& e : entries) {
        int32_t v = e.size == 2 ? static_cast<int32_t>(bytes::GetU16(bytes + e.offset)) : bytes::GetI32(bytes + e.offset);
        if (e.conversion == Conversion::LessOneUnlessZero && v != 0)
            v -= 1;
        values[e.field] = v;
    }
}

void LoadRaw(CArchive& ar, BYTE* bytes, UINT size) {
    std::memset(bytes, 0, size);
    if (ar.Read(bytes, size) != size)
        AfxThrowArchiveException(CArchiveException::endOfFile);
}

} // namespace

void CLumoAxisCommonParam::LegacyRecord0::Load(CArchive& ar) { LoadRaw(ar, bytes, kSize); }

void CLumoAxisCommonParam::LegacyRecord1::Load(CArchive& ar) { LoadRaw(ar, bytes, kSize); }

CLumoAxisCommonParam::CLumoAxisCommonParam() { SetDefaults(); }

CLumoAxisCommonParam::CLumoAxisCommonParam(const BYTE* block) {
    SetDefaults();
    if (block == nullptr)
        return;
    for (const FieldSpec& f : kFields)
        m_values[f.field] = blockfield::Read(block, f.block);
}

CLumoAxisCommonParam::CLumoAxisCommonParam(const LegacyRecord0* record) {
    SetDefaults();
    if (record != nullptr)
        ApplyLegacy(m_values, kLegacyClass0, record->bytes);
}

CLumoAxisCommonParam::CLumoAxisCommonParam(const LegacyRecord1* record) {
    SetDefaults();
    if (record != nullptr)
        ApplyLegacy(m_values, kLegacyClass1, record->bytes);
}

CLumoAxisCommonParam::~CLumoAxisCommonParam() = default;

void CLumoAxisCommonParam::SetDefaults() {
    for (const FieldSpec& f : kFields)
        m_values[f.field] = f.def;
}

void CLumoAxisCommonParam::CopyFrom(const CLumoAxisCommonParam& other) {
    for (const FieldSpec& f : kFields)
        m_values[f.field] = other.m_values[f.field];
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
    std::memset(s_commonBlock, 0, sizeof s_commonBlock);
    for (const FieldSpec& f : kFields)
        blockfield::Write(s_commonBlock, f.block, m_values[f.field]);
    return s_commonBlock;
}

void CLumoAxisCommonParam::Serialize(CArchive& ar) { SerializeEntries(ar, false, 0); }

void CLumoAxisCommonParam::Serialize(CArchive& ar, UINT version) { SerializeEntries(ar, true, version); }

void CLumoAxisCommonParam::SerializeEntries(CArchive& ar, bool versioned, UINT version) {
    const bool loading = ar.IsLoading() != 0;
    for (const ArchiveEntry& e : kArchiveOrder) {
        const bool present = e.since == 0 || (versioned && version >= e.since);
        if (!present)
            continue;
        if (loading) {
            int v;
            ar >> v;
            m_values[e.field] = v;
        } else {
            ar << static_cast<int>(m_values[e.field]);
        }
    }
}

BOOL CLumoAxisCommonParam::Compare(const CLumoAxisCommonParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString noPrefix;
    int count = 0;
    for (Field field : kCompareOrder) {
        const int a = m_values[field];
        const int b = other->m_values[field];
        if (a == b)
            continue;
        const FieldSpec& f = kFields[field];
        if (f.list != 0)
            verify::AddPrefixedChoice(lines, noPrefix, f.label, f.list, a, b);
        else
            verify::AddPrefixedNumber(lines, noPrefix, f.label, a, b);
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    return TRUE;
}
