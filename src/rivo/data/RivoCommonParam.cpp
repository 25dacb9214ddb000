/*
 * Keeps a module's common parameters as one table of field values and translates it between the
 * PLC block, the Nembo record, the two module class records and the archive. Constructors set the
 * defaults first and then overwrite whatever the given record supplies. The slot accessors reach
 * the per-axis fields by index arithmetic on the field numbers, and the comparison walks the field
 * descriptions to report differences in item order.
 */
#include "rivo/data/RivoCommonParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace rivocommon;

namespace {

StructRivoCommonParam s_commonBlock;

using Values = fieldtable::FieldValues<Traits>;
using NemboValues = fieldtable::FieldValues<NemboTraits>;
static_assert(sizeof(StructRivoCommonParam) == kBlockSize);
static_assert(sizeof(StructNemboCommonParam) == kNemboSize);
static_assert(Values::AllFit(kBlockSize), "every field lies inside the common block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the common block");
static_assert(NemboValues::AllFit(kNemboSize), "every field lies inside the Nembo record");
static_assert(NemboValues::NoneCollide(), "no two fields share a bit of the Nembo record");
static_assert(Values::InOrder());
// Eight 2-byte selects, one 4-byte CommValue4 and six 4-byte positions: 16 + 4 + 24 = 44.
static_assert(Values::ArchiveLayoutSize() == 44, "the archive record is 44 bytes");
static_assert(fieldtable::LegacyFits(kClass1, sizeof(StructCommonParamClass1), FieldCount));
static_assert(fieldtable::LegacyFits(kClass2, sizeof(StructCommonParamClass2), FieldCount));

} // namespace

CRivoCommonParam::CRivoCommonParam() {
    // Not all defaults are zero: CommSelect3 starts at 4, and CommValue4 at -1, which its DWORD
    // getter returns as 0xFFFFFFFF.
    m_fields.SetDefaults();
}

CRivoCommonParam::CRivoCommonParam(const StructRivoCommonParam* block) {
    m_fields.SetDefaults();
    if (block != nullptr)
        m_fields.Unpack(block->bytes);
}

CRivoCommonParam::CRivoCommonParam(const StructNemboCommonParam* record) {
    m_fields.SetDefaults();
    if (record == nullptr)
        return;
    NemboValues nembo;
    nembo.SetDefaults();
    nembo.Unpack(record->bytes);
    for (int f = 0; f < FieldCount; ++f)
        m_fields.Set(f, nembo.Get(f));
}

CRivoCommonParam::CRivoCommonParam(const StructCommonParamClass1* record) {
    // The class 1 table supplies only CommSelect3 and CommSelect5, so the remaining fields keep
    // these defaults.
    m_fields.SetDefaults();
    if (record != nullptr)
        m_fields.ApplyLegacy(kClass1, record->bytes);
}

CRivoCommonParam::CRivoCommonParam(const StructCommonParamClass2* record) {
    m_fields.SetDefaults();
    // Class 2 supplies CommSelect1, from offset 20, in addition to the two fields class 1 has.
    if (record != nullptr)
        m_fields.ApplyLegacy(kClass2, record->bytes);
}

CRivoCommonParam::~CRivoCommonParam() = default;

CRivoCommonParam& CRivoCommonParam::Copy(const CRivoCommonParam& other) {
    m_fields.CopyFrom(other.m_fields);
    return *this;
}

CRivoCommonParam::operator StructRivoCommonParam*() const {
    // The word at offset 2 has fields only in bits 0-2 and bit 7; clearing first keeps its other
    // bits zero instead of leaving them from an earlier pack.
    std::memset(s_commonBlock.bytes, 0, sizeof s_commonBlock.bytes);
    m_fields.Pack(s_commonBlock.bytes);
    return &s_commonBlock;
}

void CRivoCommonParam::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

// Relies on the three slots of a group being consecutive in the Field enum: AxisPositionA0 with
// index 2 gives AxisPositionA2. Index 3 would reach AxisPositionB0, hence the bound. A negative
// int passed as the index becomes a huge UINT and is rejected too.
int32_t CRivoCommonParam::GetSlot(Field first, UINT index) const {
    return index < kSlotCount ? m_fields.Get(first + static_cast<int>(index)) : 0;
}

void CRivoCommonParam::SetSlot(Field first, UINT index, int32_t v) {
    if (index < kSlotCount)
        m_fields.Set(first + static_cast<int>(index), v);
}

WORD CRivoCommonParam::GetAxisSelect(UINT index) const {
    return static_cast<WORD>(GetSlot(AxisSelect0, index));
}

void CRivoCommonParam::SetAxisSelect(UINT index, WORD v) {
    SetSlot(AxisSelect0, index, v);
}

LONG CRivoCommonParam::GetAxisPositionA(UINT index) const {
    return GetSlot(AxisPositionA0, index);
}

void CRivoCommonParam::SetAxisPositionA(UINT index, LONG v) {
    SetSlot(AxisPositionA0, index, v);
}

LONG CRivoCommonParam::GetAxisPositionB(UINT index) const {
    return GetSlot(AxisPositionB0, index);
}

void CRivoCommonParam::SetAxisPositionB(UINT index, LONG v) {
    SetSlot(AxisPositionB0, index, v);
}

// TRUE means the comparison was made, not that the records match; the differences show only in the
// lines.
BOOL CRivoCommonParam::Compare(const CRivoCommonParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    int count = 0;
    // Looping over item numbers outside puts the lines in item order rather than table order: item
    // 2 is CommSelect2, the last table entry. Since each item names one field, no field is
    // reported twice or skipped.
    for (int item = 1; item <= kItemCount; ++item) {
        for (const FieldSpec& f : kFields) {
            if (f.item != item)
                continue;
            const int32_t a = m_fields.Get(f.field);
            const int32_t b = other->m_fields.Get(f.field);
            if (a == b)
                continue;
            // Item 4, for example, gets label 15118 + 4 = 15122.
            const UINT label = kLabelBase + static_cast<UINT>(item);
            if (f.form == Form::Choice)
                verify::AddChoice(lines, label, f.list, a, b);
            else if (f.form == Form::Unsigned)
                verify::AddUnsigned(lines, label, static_cast<DWORD>(a), static_cast<DWORD>(b));
            else
                verify::AddNumber(lines, label, a, b);
            ++count;
        }
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    return TRUE;
}
