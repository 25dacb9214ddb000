#include "motion/data/MotionAxisBasicParam.h"

#include <algorithm>
#include <cstring>

namespace {

using motionbasic::ItemCount;

static_assert(motionbasic::Traits::kFieldCount == 27);
static_assert(fieldtable::FieldValues<motionbasic::Traits>::InOrder());
static_assert(fieldtable::FieldValues<motionbasic::Traits>::AllFit(motionbasic::kBlockSize));
static_assert(fieldtable::FieldValues<motionbasic::Traits>::NoneCollide());

StructMotionAxisBasicParam s_basicBlock;

// A value as a 32-bit signed integer: truncated toward zero, held to the type's range, NaN 0.
int32_t HeldTo32(double v) {
    if (!(v == v))
        return 0;
    if (v <= -2147483648.0)
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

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
        ValueList.push_back(HeldTo32(m_values.Get(f)));
        MinList.push_back(motionbasic::kFields[f].lower);
        MaxList.push_back(motionbasic::kFields[f].upper);
    }
}

BOOL CMotionAxisBasicParam::IsValidRange() const {
    const size_t n = std::min(ValueList.size(), MinList.size());
    for (size_t i = 0; i < n; ++i)
        if (ValueList[i] < MinList[i])
            return FALSE;
    const size_t m = std::min(ValueList.size(), MaxList.size());
    for (size_t i = 0; i < m; ++i)
        if (ValueList[i] > MaxList[i])
            return FALSE;
    return TRUE;
}
