/*
 * Converts one axis's parameters between a field table and their outside forms: PLC block, legacy
 * records, archive and verify text. The work is driven by the tables behind m_fields, and this
 * code adds the module type, index checks and the choice of fields that apply. A record starts
 * from defaults, a block or a legacy record, and is later packed, serialized or compared. The
 * module type sits outside the table, so it must be set before packing.
 */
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

// The module type a new record and a record from a block take.
constexpr UINT kDefaultModuleType = 13;

using Values = fieldtable::FieldValues<Traits>;
// These checks run at compile time, so a table or legacy size that breaks them stops the build.
static_assert(Values::AllFit(kBlockSize), "every field lies inside the basic block");
static_assert(Values::InOrder());
static_assert(fieldtable::LegacyFits(kLegacyClass0, LegacyBasicRecord0::kSize, FieldCount));
static_assert(fieldtable::LegacyFits(kLegacyClass1, LegacyBasicRecord1::kSize, FieldCount));

// Packing asks this with the record's own module type, Compare with its caller's. Not256 and
// Only256 are opposites, so of two fields marked that way exactly one applies.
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

// Speed unit goes in the high half, unit in the low: 2 and 3 give 0x00020003. Without the mask, a
// unit of -1 would set all the high bits too.
DWORD UnitCodeOf(int speedUnit, int unit) {
    return (static_cast<DWORD>(speedUnit) << 16) | (static_cast<DWORD>(unit) & 0xFFFF);
}

} // namespace

CLumoAxisBasicParam::CLumoAxisBasicParam() {
    SetDefaults();
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const BYTE* block) {
    if (block == nullptr) {
        SetDefaults();
        return;
    }
    // The block does not tell which module type wrote it, so shared bits fill both fields.
    // ExtValue27 is not in the block and takes its default, 0, as every field without a place.
    m_fields.FromBlock(block);
    // SetDefaults does not run on this path, so the module type must be set here or it stays
    // uninitialized.
    m_ModuleType = kDefaultModuleType;
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const LegacyBasicRecord0* record) {
    // Filling the defaults first leaves a complete record, module type included, even when the
    // pointer is null.
    SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CLumoAxisBasicParam::CLumoAxisBasicParam(const LegacyBasicRecord1* record) {
    SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass1, record->bytes);
}

CLumoAxisBasicParam::~CLumoAxisBasicParam() = default;

void CLumoAxisBasicParam::SetDefaults() {
    m_fields.SetDefaults();
    m_ModuleType = kDefaultModuleType;
}

void CLumoAxisBasicParam::CopyFrom(const CLumoAxisBasicParam& other) {
    // The target goes on packing for its own module type, whatever type the source had.
    m_fields.CopyFrom(other.m_fields);
}

CLumoAxisBasicParam& CLumoAxisBasicParam::operator=(const CLumoAxisBasicParam& other) {
    CopyFrom(other);
    return *this;
}

CLumoAxisBasicParam* CLumoAxisBasicParam::Clone() const {
    return new CLumoAxisBasicParam(*this);
}

int CLumoAxisBasicParam::GetAccTime(int index) const {
    // The sum relies on the four AccTime fields being consecutive in the field enum; index 3 reads
    // AccTime0 + 3.
    return index >= 0 && index < 4 ? m_fields.Get(AccTime0 + index) : 0;
}

void CLumoAxisBasicParam::SetAccTime(int index, int v) {
    if (index >= 0 && index < 4)
        m_fields.Set(AccTime0 + index, v);
}

int CLumoAxisBasicParam::GetDecTime(int index) const {
    return index >= 0 && index < 4 ? m_fields.Get(DecTime0 + index) : 0;
}

void CLumoAxisBasicParam::SetDecTime(int index, int v) {
    if (index >= 0 && index < 4)
        m_fields.Set(DecTime0 + index, v);
}

int CLumoAxisBasicParam::GetIoItem(int item) const {
    // Item 59 maps to offset 0 and item 70 to offset 11, so these twelve fields must stay
    // consecutive and in item order.
    return item >= 59 && item <= 70 ? m_fields.Get(IoChoice59 + (item - 59)) : 0;
}

void CLumoAxisBasicParam::SetIoItem(int item, int v) {
    if (item >= 59 && item <= 70)
        m_fields.Set(IoChoice59 + (item - 59), v);
}

BYTE* CLumoAxisBasicParam::GetPLCImage() const {
    // Packed in a zeroed block of its own, then moved whole: a block this short is zeroed and
    // moved in a few wide stores, where the buffer's own fill would start a string operation.
    BYTE block[kBlockSize] = {};
    m_fields.Pack(block, [this](int f) { return AppliesTo(kFields[f].block.packedFor, m_ModuleType); });
    std::memcpy(s_basicBlock, block, sizeof s_basicBlock);
    return s_basicBlock;
}

void CLumoAxisBasicParam::Serialize(CArchive& ar) {
    // The module type does not pass through the archive; a loaded record keeps the one it had.
    m_fields.Serialize(ar, false, 0);
}

void CLumoAxisBasicParam::Serialize(CArchive& ar, UINT version) {
    m_fields.Serialize(ar, true, version);
}

// The result tells only whether there was a record to compare with: FALSE appends nothing, and
// TRUE is returned with or without differences. The first argument is ignored.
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
        int a = m_fields.Get(e.field);
        int b = other->m_fields.Get(e.field);
        // Only the low halves count for these fields, so 0x10005 equals 5 and -1 equals 65535. The
        // masked values are also the ones printed.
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
    return verify::FormatScaled(unitCodeA, valueA, scaleKind) + " vs. " +
           verify::FormatScaled(unitCodeB, valueB, scaleKind);
}
