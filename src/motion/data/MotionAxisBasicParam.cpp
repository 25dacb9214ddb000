#include "motion/data/MotionAxisBasicParam.h"

#include <cstring>

#include "foundation/RangeLists.h"

namespace {

using motionbasic::ItemCount;

static_assert(motionbasic::Traits::kFieldCount == 27);
static_assert(fieldtable::FieldValues<motionbasic::Traits>::InOrder());
static_assert(fieldtable::FieldValues<motionbasic::Traits>::AllFit(motionbasic::kBlockSize));
static_assert(fieldtable::FieldValues<motionbasic::Traits>::NoneCollide());

StructMotionAxisBasicParam s_basicBlock;

} // namespace

CMotionAxisBasicParam::CMotionAxisBasicParam() {
    m_values.SetDefaults();
    MakeRangeList();
}

CMotionAxisBasicParam::CMotionAxisBasicParam(const StructMotionAxisBasicParam* block) {
    m_values.SetDefaults();
    if (block != nullptr)
        m_values.Unpack(block->bytes);
    MakeRangeList();
}

CMotionAxisBasicParam::~CMotionAxisBasicParam() = default;

void CMotionAxisBasicParam::Copy(const CMotionAxisBasicParam& src) {
    for (int f = 0; f < ItemCount; ++f)
        m_values.Set(f, src.m_values.Get(f));
}

CMotionAxisBasicParam& CMotionAxisBasicParam::operator=(const CMotionAxisBasicParam& src) {
    Copy(src);
    return *this;
}

CMotionAxisBasicParam* CMotionAxisBasicParam::Clone() const {
    auto* copy = new CMotionAxisBasicParam;
    copy->Copy(*this);
    return copy;
}

CMotionAxisBasicParam::operator StructMotionAxisBasicParam*() const {
    std::memset(s_basicBlock.bytes, 0, sizeof s_basicBlock.bytes);
    m_values.Pack(s_basicBlock.bytes);
    return &s_basicBlock;
}

void CMotionAxisBasicParam::Serialize(CArchive& ar, int version) {
    m_values.Serialize(ar, true, static_cast<UINT>(version));
}

void CMotionAxisBasicParam::Serialize(CArchive&) {}

void CMotionAxisBasicParam::MakeRangeList() {
    MinList.clear();
    MaxList.clear();
    ValueList.clear();
    for (int f = 0; f < ItemCount; ++f) {
        ValueList.push_back(rangelists::EntryOf(m_values.Get(f)));
        MinList.push_back(motionbasic::kFields[f].lower);
        MaxList.push_back(motionbasic::kFields[f].upper);
    }
}

BOOL CMotionAxisBasicParam::IsValidRange() const {
    return rangelists::AllWithin(MinList, MaxList, ValueList);
}
