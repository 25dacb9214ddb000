/*
 * Keeps the 15 common fields in one table-driven store and moves them between the PLC block, the
 * archive record and the verify report by walking the motioncommon tables. Values arrive as
 * defaults, from a block, from an archive or through the setters, and leave packed, serialized or
 * compared. The range check works apart from that store: it matches MinList, MaxList and ValueList
 * by position, so their fill loops must share kItemOrder. Packing goes through one static buffer
 * that all instances share.
 */
#include "motion/data/MotionAxisCommonParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/RangeLists.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

using namespace motioncommon;

namespace {

StructMotionAxisCommonParam s_commonBlock;

using Values = fieldtable::FieldValues<Traits>;
static_assert(Values::AllFit(kBlockSize), "every field lies inside the common block");
static_assert(Values::NoneCollide(), "no two fields share a bit of the common block");
static_assert(Values::InOrder());
static_assert(StructMotionAxisCommonParam::kSize == kBlockSize);

// The first pass proves that a Field value is also its index in kFields, which the second pass
// relies on. For example, kItemOrder[1] is EncPulsePerRev_0, so its item must be 2 and its label
// 19371. Items that run 1 to 15 also mean that no field is missing or listed twice.
constexpr bool FieldsInOrder() {
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[i].field != i || kFields[i].label != kFirstLabel + static_cast<UINT>(kFields[i].item))
            return false;
    for (int i = 0; i < FieldCount; ++i)
        if (kFields[kItemOrder[i]].item != i + 1 || kArchiveOrder[i].field != kItemOrder[i])
            return false;
    return true;
}
static_assert(FieldsInOrder(), "kFields is indexed by Field; items, labels and the archive agree");

constexpr UINT ArchiveSize() {
    UINT size = 0;
    for (const ArchiveEntry& e : kArchiveOrder)
        size += static_cast<UINT>(fieldtable::ArchiveBytes(kFields[e.field].width));
    return size;
}
// Nine 4-byte words and six 8-byte doubles make 36 + 48 = 84, so a new field or a changed width
// stops the build until kArchiveSize follows.
static_assert(ArchiveSize() == CMotionAxisCommonParam::kArchiveSize);

} // namespace

CMotionAxisCommonParam::CMotionAxisCommonParam() {
    m_fields.SetDefaults();
    MakeRangeList();
}

CMotionAxisCommonParam::CMotionAxisCommonParam(const StructMotionAxisCommonParam* block) {
    m_fields.SetDefaults();
    if (block != nullptr) {
        m_fields.Unpack(block->bytes);
        for (const Field f : kItemOrder)
            ValueList.push_back(rangelists::EntryOf(m_fields.Get(f)));
    }
    MakeRangeList();
}

CMotionAxisCommonParam::~CMotionAxisCommonParam() = default;

// ValueList is not touched either, so it does not follow the copied items; the defaulted copy
// constructor, by contrast, duplicates the three lists.
void CMotionAxisCommonParam::Copy(const CMotionAxisCommonParam& src) {
    m_fields.CopyFrom(src.m_fields);
}

CMotionAxisCommonParam& CMotionAxisCommonParam::operator=(const CMotionAxisCommonParam& other) {
    Copy(other);
    return *this;
}

CMotionAxisCommonParam* CMotionAxisCommonParam::Clone() const {
    CMotionAxisCommonParam* copy = new CMotionAxisCommonParam;
    copy->Copy(*this);
    return copy;
}

CMotionAxisCommonParam::operator StructMotionAxisCommonParam*() const {
    // No field covers bytes 60 to 79 or bits 13 to 31 of the word at 56; clearing first keeps them
    // zero whatever the buffer held.
    std::memset(s_commonBlock.bytes, 0, sizeof s_commonBlock.bytes);
    m_fields.Pack(s_commonBlock.bytes);
    return &s_commonBlock;
}

void CMotionAxisCommonParam::Serialize(CArchive& ar) {
    m_fields.Serialize(ar, false, 0);
}

void CMotionAxisCommonParam::Serialize(CArchive& ar, int) {
    m_fields.Serialize(ar, false, 0);
}

// Appends without clearing, and both constructors already call it, so another call would leave 30
// bounds in each list.
void CMotionAxisCommonParam::MakeRangeList() {
    for (const Field f : kItemOrder) {
        MinList.push_back(kFields[f].min);
        MaxList.push_back(kFields[f].max);
    }
}

// Judges ValueList and not m_fields: a value changed later by a setter or a load does not reach
// this check.
BOOL CMotionAxisCommonParam::IsValidRange() const {
    return rangelists::AllWithin(MinList, MaxList, ValueList);
}

BOOL CMotionAxisCommonParam::Compare(const CMotionAxisCommonParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    int count = 0;
    for (const Field f : kItemOrder) {
        const double a = m_fields.Get(f);
        const double b = other->m_fields.Get(f);
        if (a == b)
            continue;
        const FieldSpec& spec = kFields[f];
        // Word fields hold whole DWORDs; the report shows them as the module's signed words.
        const int wa = static_cast<int>(static_cast<DWORD>(a));
        const int wb = static_cast<int>(static_cast<DWORD>(b));
        switch (spec.line) {
        case Line::Choice:
            verify::AddChoice(lines, spec.label, spec.list, wa, wb);
            break;
        case Line::Number:
            verify::AddNumber(lines, spec.label, wa, wb);
            break;
        case Line::Double:
            verify::AddDoubles(lines, spec.label, a, b, "%f");
            break;
        }
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    // TRUE means that the comparison ran, not that the records are equal.
    return TRUE;
}
