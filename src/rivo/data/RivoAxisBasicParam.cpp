/*
 * Moves one axis's 52 values between a single field store and the forms they take elsewhere: the
 * PLC block, the Nembo slot, two legacy records, the archive and the verify report. The image
 * constructors start from the defaults and overlay what they are given, while packing goes only to
 * the PLC block, through one static buffer shared by all objects. Offsets and orders come from the
 * field tables, and the static assertions check those at compile time: places inside the images,
 * no shared bits, and a source for each value in both legacy lists.
 */
#include "rivo/data/RivoAxisBasicParam.h"

#include <cstring>
#include <iterator>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace rivobasic;

namespace {

StructRivoAxisBasicParam s_block;

using Values = fieldtable::FieldValues<Traits>;
static_assert(sizeof(StructRivoAxisBasicParam) == kBlockSize);
static_assert(sizeof(StructNemboAxisBasicParam) == kNemboSize);
static_assert(Values::AllFit(kBlockSize), "every field lies inside the basic block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the block");
static_assert(Values::InOrder());
constexpr bool NemboSlotHoldsEveryField() {
    for (int f = 0; f < FieldCount; ++f) {
        if (kFields[f].nembo.kind == blockfield::Kind::None ||
            !blockfield::Fits(kFields[f].nembo, kNemboSize))
            return false;
        for (int g = f + 1; g < FieldCount; ++g)
            if (blockfield::Collide(kFields[f].nembo, kFields[g].nembo))
                return false;
    }
    return true;
}
static_assert(NemboSlotHoldsEveryField(), "the Nembo reader sets every value from its own bits");
// 30 fields of 2 bytes and 22 of 4 bytes give 60 + 88 = 148. A different total means that archives
// already saved no longer line up with the reader.
static_assert(Values::ArchiveLayoutSize() == 148);
static_assert(fieldtable::LegacyFits(kClass1, sizeof(StructBasicParamClass1), FieldCount));
static_assert(fieldtable::LegacyFits(kClass2, sizeof(StructBasicParamClass2), FieldCount));
static_assert(fieldtable::LastByteUsed(kClass1) <= 196 && fieldtable::LastByteUsed(kClass2) <= 222);
// A field counts as set if a row names it as field or as alsoInto; Input47 in kClass2 passes only
// by the second. The -1 of an unused alsoInto cannot match, as f starts at 0.
template <size_t N> constexpr bool SetsEveryField(const fieldtable::LegacyEntry (&entries)[N]) {
    for (int f = 0; f < FieldCount; ++f) {
        bool set = false;
        for (const fieldtable::LegacyEntry& e : entries)
            set = set || e.field == f || e.alsoInto == f;
        if (!set)
            return false;
    }
    return true;
}
static_assert(SetsEveryField(kClass1) && SetsEveryField(kClass2), "every reader sets all values");

// Undoes the stored order of the inputs: item 45 gives Input42 + 3 and item 47 gives Input47
// itself, while item 46, stored ahead of both runs, needs its own case. The result -1 marks an
// item outside 42 to 52.
int InputField(int item) {
    if (item == 46)
        return Input46;
    if (item >= 42 && item <= 45)
        return Input42 + (item - 42);
    if (item >= 47 && item <= 52)
        return Input47 + (item - 47);
    return -1;
}

// Items in report order, each naming its field.
struct ReportOrder {
    Field byItem[53] = {};
    constexpr ReportOrder() {
        // Inverts the item column of kFields, so byItem[4] is UnitMulti. An item above 52 would
        // write past the array, which stops compilation because kReport is constexpr.
        for (int f = 0; f < FieldCount; ++f)
            byItem[kFields[f].item] = static_cast<Field>(f);
    }
};
constexpr ReportOrder kReport;

} // namespace

CRivoAxisBasicParam::CRivoAxisBasicParam() {
    m_fields.SetDefaults();
}

CRivoAxisBasicParam::CRivoAxisBasicParam(StructRivoAxisBasicParam* block) {
    m_fields.SetDefaults();
    // A null block leaves the defaults in place, so the object holds usable values either way; the
    // other image constructors do the same.
    if (block != nullptr)
        m_fields.Unpack(block->bytes);
}

CRivoAxisBasicParam::CRivoAxisBasicParam(StructNemboAxisBasicParam* record) {
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.UnpackFrom<NemboPlaces>(record->bytes);
}

CRivoAxisBasicParam::CRivoAxisBasicParam(StructBasicParamClass1* record) {
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kClass1, record->bytes);
}

CRivoAxisBasicParam::CRivoAxisBasicParam(StructBasicParamClass2* record) {
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kClass2, record->bytes);
}

CRivoAxisBasicParam::CRivoAxisBasicParam(const CRivoAxisBasicParam& other) {
    Copy(other);
}

CRivoAxisBasicParam::~CRivoAxisBasicParam() = default;

void CRivoAxisBasicParam::Copy(const CRivoAxisBasicParam& other) {
    m_fields.CopyFrom(other.m_fields);
}

CRivoAxisBasicParam& CRivoAxisBasicParam::operator=(const CRivoAxisBasicParam& other) {
    Copy(other);
    return *this;
}

void CRivoAxisBasicParam::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

// The result points to s_block, which the next conversion of any axis overwrites, so the bytes
// must be used or copied before then.
CRivoAxisBasicParam::operator StructRivoAxisBasicParam*() const {
    // Pack fills only the bits that fields own; clearing first makes the others zero, such as bits
    // 6 and up of the DWORD at byte 20.
    std::memset(s_block.bytes, 0, sizeof s_block.bytes);
    m_fields.Pack(s_block.bytes);
    return &s_block;
}

WORD CRivoAxisBasicParam::GetAccDecTime(int index) const {
    return index >= 0 && index < 4 ? static_cast<WORD>(m_fields.Get(AccDecTime0 + index)) : 0;
}

void CRivoAxisBasicParam::SetAccDecTime(int index, WORD v) {
    if (index >= 0 && index < 4)
        m_fields.Set(AccDecTime0 + index, v);
}

DWORD CRivoAxisBasicParam::GetInputSelect(int item) const {
    const int f = InputField(item);
    return f < 0 ? 0 : static_cast<DWORD>(m_fields.Get(f));
}

void CRivoAxisBasicParam::SetInputSelect(int item, DWORD v) {
    const int f = InputField(item);
    if (f >= 0)
        m_fields.Set(f, static_cast<int32_t>(v));
}

BOOL CRivoAxisBasicParam::Compare(int, const CRivoAxisBasicParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    // Must outlive the verify calls below, which are given resource numbers for labels, lists and
    // closing lines.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const DWORD unitA = GetUnit();
    const DWORD unitB = other->GetUnit();
    int count = 0;
    for (int item = 1; item <= 52; ++item) {
        const FieldInfo& e = kFields[kReport.byItem[item]];
        const int a = m_fields.Get(e.field);
        const int b = other->m_fields.Get(e.field);
        // Raw values are compared, so a scaled item with equal numbers under different units is
        // not listed; the unit itself is, as item 1.
        if (a == b)
            continue;
        const UINT label = kLabelBase + static_cast<UINT>(item);
        switch (e.form) {
        case Form::Choice:
            verify::AddChoice(lines, label, e.list, a, b);
            break;
        case Form::Number:
            verify::AddNumber(lines, label, a, b, e.tab);
            break;
        case Form::Scaled:
            // Each value is formatted with the unit of its own axis, since the two may differ.
            verify::AddJoined(lines, label, MakeCompareMsgFormat(unitA, unitB, a, b, e.scaleClass), e.tab);
            break;
        }
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    return TRUE;
}

CString CRivoAxisBasicParam::MakeCompareMsgFormat(DWORD unit1, DWORD unit2, long value1, long value2,
                                                  int scaleClass) const {
    // A Rivo axis has no speed unit: any code past the axis units has no text.
    const auto text = [scaleClass](DWORD unit, long value) {
        return unit <= 3 ? verify::FormatScaled(unit, static_cast<int>(value), scaleClass) : CString();
    };
    return text(unit1, value1) + " vs. " + text(unit2, value2);
}
