/*
 * Holds one axis's parameters in a table-driven field store and moves them between the PLC block,
 * legacy records, the archive and a comparison report. Constructors set the defaults first and
 * then lay a block or record over them. The field tables decide placement, archive order and
 * report order, so most methods here only pick a table or guard an index. The module type sits
 * outside that store, so packing, archiving and comparing leave it out.
 */
#include "axis/data/AxisBasicParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace axisbasic;

namespace {

StructAxisBasicParam s_basicBlock;

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the basic block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the basic block");
static_assert(Values::InOrder());
// Ties each legacy table to the size of the record it reads, so a mismatch stops the build.
static_assert(fieldtable::LegacyFits(kLegacyClass0, StructBasicParamClass0::kSize, FieldCount));
static_assert(fieldtable::LegacyFits(kLegacyClass2, StructBasicParamClass2::kSize, FieldCount));

bool HasFastDefaults(int type) {
    return type == 15 || type == 17 || type == 257 || type == 258;
}

// Puts the speed unit in the high half and the unit in the low half: 2 and 3 give 0x00020003. The
// mask keeps a negative unit from spreading its sign bits over the speed unit.
DWORD UnitCodeOf(int speedUnit, int unit) {
    return (static_cast<DWORD>(speedUnit) << 16) | (static_cast<DWORD>(unit) & 0xFFFF);
}

} // namespace

CAxisBasicParam::CAxisBasicParam() : m_ModuleType(0) {
    m_fields.SetDefaults();
}

CAxisBasicParam::CAxisBasicParam(const StructAxisBasicParam* block) : CAxisBasicParam() {
    // ItemValue65 to ItemValue70 are not in the block and stay 0.
    if (block != nullptr)
        m_fields.Unpack(block->bytes);
}

// A field a legacy record lacks takes the value its class implies, which is the field's
// default in both classes: 0, and for class 0 CycleLength's full turn.
CAxisBasicParam::CAxisBasicParam(const StructBasicParamClass0* record) : CAxisBasicParam() {
    // With no record the delegated constructor's defaults simply stand.
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass0, record->bytes);
}

CAxisBasicParam::CAxisBasicParam(const StructBasicParamClass2* record) : CAxisBasicParam() {
    if (record != nullptr)
        m_fields.ApplyLegacy(kLegacyClass2, record->bytes);
}

CAxisBasicParam::CAxisBasicParam(const CAxisBasicParam& other) = default;

CAxisBasicParam::~CAxisBasicParam() = default;

void CAxisBasicParam::Copy(const CAxisBasicParam& src) {
    m_fields.CopyFrom(src.m_fields);
}

CAxisBasicParam& CAxisBasicParam::operator=(const CAxisBasicParam& src) {
    Copy(src);
    return *this;
}

// Goes through Copy and not the copy constructor, so the clone's module type is 0 whatever this
// record holds.
CAxisBasicParam* CAxisBasicParam::Clone() const {
    CAxisBasicParam* clone = new CAxisBasicParam();
    clone->Copy(*this);
    return clone;
}

void CAxisBasicParam::SetModuleType(int type, BOOL bDefaults) {
    // The type is stored even when the defaults are declined, which leaves the current field
    // values alone.
    m_ModuleType = type;
    if (!bDefaults)
        return;
    // Type 17 gets 524288 and 20000000, while type 16 gets 131072 and 6000000. Both fields are
    // overwritten, including values set earlier.
    const bool fast = HasFastDefaults(type);
    m_fields.Set(PulsePerRev, fast ? 524288 : 131072);
    m_fields.Set(SpeedLimit, fast ? 20000000 : 6000000);
}

DWORD CAxisBasicParam::GetAccTime(int index) const {
    // The index is added to the first enumerator, so AccTime0 and the three after it must stay
    // consecutive in Field. The DecTime accessors rely on the same layout.
    return index >= 0 && index < 4 ? GetU(static_cast<Field>(AccTime0 + index)) : 0;
}

void CAxisBasicParam::SetAccTime(int index, DWORD value) {
    if (index >= 0 && index < 4)
        SetU(static_cast<Field>(AccTime0 + index), value);
}

DWORD CAxisBasicParam::GetDecTime(int index) const {
    return index >= 0 && index < 4 ? GetU(static_cast<Field>(DecTime0 + index)) : 0;
}

void CAxisBasicParam::SetDecTime(int index, DWORD value) {
    if (index >= 0 && index < 4)
        SetU(static_cast<Field>(DecTime0 + index), value);
}

namespace {
// Maps two separate item ranges onto two runs of consecutive fields: item 50 gives ItemSelect48 +
// 2 and item 67 gives ItemValue65 + 2. Items between the ranges, such as 60, give NoField, which
// both callers test before touching the store.
Field ItemField(int item) {
    if (item >= 48 && item <= 53)
        return static_cast<Field>(ItemSelect48 + (item - 48));
    if (item >= 65 && item <= 70)
        return static_cast<Field>(ItemValue65 + (item - 65));
    return NoField;
}
} // namespace

DWORD CAxisBasicParam::GetItemValue(int item) const {
    const Field f = ItemField(item);
    return f == NoField ? 0 : GetU(f);
}

void CAxisBasicParam::SetItemValue(int item, DWORD value) {
    const Field f = ItemField(item);
    if (f != NoField)
        SetU(f, value);
}

CAxisBasicParam::operator StructAxisBasicParam*() const {
    // Packing starts from zeros, so nothing a caller wrote through an earlier pointer carries over
    // into bits no field covers.
    std::memset(s_basicBlock.bytes, 0, sizeof s_basicBlock.bytes);
    m_fields.Pack(s_basicBlock.bytes);
    return &s_basicBlock;
}

void CAxisBasicParam::Serialize(CArchive& ar) {
    SerializeFields(ar, false, 0);
}

void CAxisBasicParam::Serialize(CArchive& ar, int version) {
    // A negative version turns into a very large one here: -1 becomes 4294967295 and so ranks
    // above every ordinary version.
    SerializeFields(ar, true, static_cast<UINT>(version));
}

// A record that ends early throws before anything is taken, so the record stays as it was;
// the entries a version does not carry keep their values.
void CAxisBasicParam::SerializeFields(CArchive& ar, bool versioned, UINT version) {
    if (!ar.IsLoading()) {
        m_fields.Serialize(ar, versioned, version);
        return;
    }
    // Loading works on a copy of the current values, not on defaults, which is how entries absent
    // from the file keep theirs. An exception leaves before the assignment below.
    fieldtable::FieldValues<Traits> loaded = m_fields;
    loaded.Serialize(ar, versioned, version);
    m_fields = loaded;
}

BOOL CAxisBasicParam::Compare(int, const CAxisBasicParam* module, std::vector<CString>& lines) const {
    if (module == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // Each side gets its own unit code, because the two records may use different units and each
    // value is scaled by its own.
    const DWORD unitCode = UnitCodeOf(Get(SpeedUnit), Get(Unit));
    const DWORD moduleUnitCode = UnitCodeOf(module->Get(SpeedUnit), module->Get(Unit));
    int count = 0;
    for (const CompareEntry& e : kCompareOrder) {
        int a = m_fields.Get(e.field);
        int b = module->m_fields.Get(e.field);
        // Only the low halves count for such an entry, so 0x00010005 and 0x00000005 are equal and
        // give no line.
        if (e.low16) {
            a &= 0xFFFF;
            b &= 0xFFFF;
        }
        // Equality is judged on the stored integers, before any scaling.
        if (a == b)
            continue;
        switch (e.form) {
        case Form::Number:
            verify::AddNumber(lines, e.label, a, b);
            break;
        case Form::NumberNoTab:
            verify::AddNumber(lines, e.label, a, b, false);
            break;
        case Form::SignedWord:
            // The cast brings back the sign of a 16-bit value: 65535 is reported as -1.
            verify::AddNumber(lines, e.label, static_cast<short>(a), static_cast<short>(b));
            break;
        case Form::Choice:
            verify::AddChoice(lines, e.label, e.list, a, b);
            break;
        case Form::Scaled:
            verify::AddJoined(lines, e.label,
                              MakeCompareMsgFormat(unitCode, moduleUnitCode, a, b, e.scaleKind));
            break;
        }
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    // TRUE means the comparison ran, not that the records match; differences show only in the
    // lines.
    return TRUE;
}

CString CAxisBasicParam::MakeCompareMsgFormat(DWORD unitCode, DWORD moduleUnitCode, int value,
                                              int moduleValue, int scaleKind) const {
    return verify::FormatScaled(unitCode, value, scaleKind) + " vs. " +
           verify::FormatScaled(moduleUnitCode, moduleValue, scaleKind);
}
