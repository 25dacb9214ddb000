#include "lumo/data/LumoAxisBasicParam.h"

#include <cstring>
#include <iterator>

#include "foundation/ByteOrder.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"

using namespace lumobasic;

namespace {

BYTE s_basicBlock[kBlockSize];

static_assert(blockfield::AllFit(kFields, kBlockSize, [](const FieldInfo& f) { return f.block.at; }),
              "every field lies inside the basic block");

constexpr bool LegacyFits(const LegacyEntry* entries, size_t count, UINT size) {
    for (size_t i = 0; i < count; ++i)
        if (entries[i].offset < 0 || static_cast<UINT>(entries[i].offset + entries[i].size) > size)
            return false;
    return true;
}
static_assert(LegacyFits(kLegacyClass0, std::size(kLegacyClass0), LegacyBasicRecord0::kSize));
static_assert(LegacyFits(kLegacyClass1, std::size(kLegacyClass1), LegacyBasicRecord1::kSize));

bool AppliesTo(ModuleTypes types, UINT moduleType) {
    switch (types) {
    case ModuleTypes::Not256:
        return moduleType != kModuleType256;
    case ModuleTypes::Only256:
        return moduleType == kModuleType256;
    case ModuleTypes::All:
        break;
    }
    return true;
}

int32_t Narrowed(Field f, int32_t v) {
    return kFields[f].width == Width::U16 ? (v & 0xFFFF) : v;
}

template <size_t N> void ApplyLegacy(int32_t* values, const LegacyEntry (&entries)[N], const BYTE* bytes) {
    for (const LegacyEntry& e : entries) {
        const int32_t v = e.size == 2 ? static_cast<int32_t>(bytes::GetU16(bytes + e.offset))
                                      : bytes::GetI32(bytes + e.offset);
        values[e.field] = Narrowed(e.field, v);
        if (e.alsoInto != NoField)
            values[e.alsoInto] = Narrowed(e.alsoInto, v);
    }
}

DWORD UnitCodeOf(int speedUnit, int unit) {
    return (static_cast<DWORD>(speedUnit) << 16) | (static_cast<DWORD>(unit) & 0xFFFF);
}

// One side of a compared value, scaled for its unit. The quotient is taken in single
// precision, so values beyond 2^24 lose their last digits in the report.
CString FormatScaled(DWORD unitCode, int value, int scaleKind) {
    const DWORD speedUnit = unitCode >> 16;
    const DWORD axisUnit = unitCode & 0xFFFF;
    const float v = static_cast<float>(value);
    CString text;
    if (speedUnit == 1 && scaleKind == 1)
        text.Format("%.1f", static_cast<double>(v / 10.0f));
    else if (axisUnit == 0)
        text.Format("%d", value);
    else if (axisUnit == 1 && scaleKind == 1)
        text.Format("%.2f", static_cast<double>(v / 100.0f));
    else if (axisUnit == 1)
        text.Format("%.1f", static_cast<double>(v / 10.0f));
    else if ((axisUnit == 2 || axisUnit == 3) && scaleKind == 1)
        text.Format("%.3f", static_cast<double>(v / 1000.0f));
    else if (axisUnit == 2 || axisUnit == 3)
        text.Format("%.5f", static_cast<double>(v / 100000.0f));
    return text;
}

} // namespace

CLumoAxisBasicParam::CLumoAxisBasicParam() {
    SetDefaults();
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const BYTE* block) {
    // ExtValue27 is not in the block and stays at its default, 0.
    SetDefaults();
    if (block == nullptr)
        return;
    // The block does not tell which module type wrote it, so shared bits fill both fields.
    for (const FieldInfo& f : kFields)
        if (f.block.at.kind != blockfield::Kind::None)
            m_values[f.field] = blockfield::Read(block, f.block.at);
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const LegacyBasicRecord0* record) {
    SetDefaults();
    if (record != nullptr)
        ApplyLegacy(m_values, kLegacyClass0, record->bytes);
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const LegacyBasicRecord1* record) {
    SetDefaults();
    if (record != nullptr)
        ApplyLegacy(m_values, kLegacyClass1, record->bytes);
}

CLumoAxisBasicParam::~CLumoAxisBasicParam() = default;

void CLumoAxisBasicParam::SetDefaults() {
    for (const FieldInfo& f : kFields)
        m_values[f.field] = f.def;
    m_ModuleType = 13;
}

void CLumoAxisBasicParam::CopyFrom(const CLumoAxisBasicParam& other) {
    for (const FieldInfo& f : kFields)
        m_values[f.field] = other.m_values[f.field];
}

CLumoAxisBasicParam& CLumoAxisBasicParam::operator=(const CLumoAxisBasicParam& other) {
    CopyFrom(other);
    return *this;
}

CLumoAxisBasicParam* CLumoAxisBasicParam::Clone() const {
    return new CLumoAxisBasicParam(*this);
}

int CLumoAxisBasicParam::GetAccTime(int index) const {
    return index >= 0 && index < 4 ? m_values[AccTime0 + index] : 0;
}

void CLumoAxisBasicParam::SetAccTime(int index, int v) {
    if (index >= 0 && index < 4)
        m_values[AccTime0 + index] = v;
}

int CLumoAxisBasicParam::GetDecTime(int index) const {
    return index >= 0 && index < 4 ? m_values[DecTime0 + index] : 0;
}

void CLumoAxisBasicParam::SetDecTime(int index, int v) {
    if (index >= 0 && index < 4)
        m_values[DecTime0 + index] = v;
}

int CLumoAxisBasicParam::GetIoItem(int item) const {
    return item >= 59 && item <= 70 ? m_values[IoChoice59 + (item - 59)] : 0;
}

void CLumoAxisBasicParam::SetIoItem(int item, int v) {
    if (item >= 59 && item <= 70)
        m_values[IoChoice59 + (item - 59)] = v;
}

BYTE* CLumoAxisBasicParam::GetPLCImage() const {
    std::memset(s_basicBlock, 0, sizeof s_basicBlock);
    for (const FieldInfo& f : kFields)
        if (AppliesTo(f.block.packedFor, m_ModuleType))
            blockfield::Write(s_basicBlock, f.block.at, m_values[f.field]);
    return s_basicBlock;
}

void CLumoAxisBasicParam::Serialize(CArchive& ar) {
    SerializeEntries(ar, false, 0);
}

void CLumoAxisBasicParam::Serialize(CArchive& ar, UINT version) {
    SerializeEntries(ar, true, version);
}

void CLumoAxisBasicParam::SerializeEntries(CArchive& ar, bool versioned, UINT version) {
    const bool loading = ar.IsLoading() != 0;
    for (const ArchiveEntry& e : kArchiveOrder) {
        const bool present =
            e.since == 0 || (versioned && (version >= e.since || (e.alsoAt != 0 && version == e.alsoAt)));
        if (!present)
            continue;
        int32_t& value = m_values[e.field];
        if (kFields[e.field].width == Width::U16) {
            if (loading) {
                WORD w;
                ar >> w;
                value = w;
            } else {
                ar << static_cast<WORD>(value);
            }
        } else {
            if (loading) {
                int v;
                ar >> v;
                value = v;
            } else {
                ar << static_cast<int>(value);
            }
        }
    }
}

BOOL CLumoAxisBasicParam::Compare(int, const CLumoAxisBasicParam* other, std::vector<CString>& lines,
                                  UINT moduleType) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const DWORD unitA = UnitCodeOf(Get(SpeedUnit), Get(Unit));
    const DWORD unitB = UnitCodeOf(other->Get(SpeedUnit), other->Get(Unit));
    int count = 0;
    for (const CompareEntry& e : kCompareOrder) {
        if (!AppliesTo(e.comparedFor, moduleType))
            continue;
        int a = m_values[e.field];
        int b = other->m_values[e.field];
        if (e.low16) {
            a &= 0xFFFF;
            b &= 0xFFFF;
        }
        if (a == b)
            continue;
        switch (e.form) {
        case Form::Number:
            verify::AddNumber(lines, e.label, a, b);
            break;
        case Form::Choice:
            verify::AddChoice(lines, e.label, e.list, a, b);
            break;
        case Form::Value:
            verify::AddJoined(lines, e.label, FormatCompareValues(unitA, unitB, a, b, e.scaleKind));
            break;
        }
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    return TRUE;
}

CString CLumoAxisBasicParam::FormatCompareValues(DWORD unitCodeA, DWORD unitCodeB, int valueA, int valueB,
                                                 int scaleKind) const {
    return FormatScaled(unitCodeA, valueA, scaleKind) + " vs. " + FormatScaled(unitCodeB, valueB, scaleKind);
}
