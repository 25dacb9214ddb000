#include "motion/data/MotionAxisBasicParam.h"

#include <algorithm>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

namespace {

using motionbasic::ItemCount;
using motionbasic::Line;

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

namespace {

// The word an integer item holds; its value is always a whole word.
DWORD HeldWord(double v) {
    return v >= 0.0 && v <= 4294967295.0 ? static_cast<DWORD>(v) : 0;
}

// One side of a differing double: a speed always to 15 significant digits, a position,
// acceleration or jerk on a pulse axis in whole pulses.
CString CompareValueText(DWORD unit, double value, int quantity) {
    CString text;
    switch (quantity) {
    case motionbasic::kSpeed:
        text.Format("%.15lg", value);
        break;
    case motionbasic::kPosition:
    case motionbasic::kAcceleration:
    case motionbasic::kJerk:
        if (unit == 0)
            text.Format("%.0f", value);
        else
            text.Format("%.15lg", value);
        break;
    default:
        break;
    }
    return text;
}

} // namespace

CString CMotionAxisBasicParam::MakeCompareMsgFormat(DWORD unit, DWORD otherUnit, double value,
                                                    double otherValue, int quantity) {
    CString text = CompareValueText(unit, value, quantity);
    CString otherText = CompareValueText(otherUnit, otherValue, quantity);
    // Whole pulses can print a difference as two equal texts (1.5 and 2 both read "2").
    if (!text.IsEmpty() && text == otherText && !(value == otherValue)) {
        const verify::DoubleTexts texts = verify::DifferingDoubles("%.15lg", value, otherValue);
        text = texts.a;
        otherText = texts.b;
    }
    return text + " vs. " + otherText;
}

BOOL CMotionAxisBasicParam::Compare(int, CMotionAxisBasicParam* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    int count = 0;
    for (int f = 0; f < ItemCount; ++f) {
        const motionbasic::FieldInfo& info = motionbasic::kFields[f];
        const double a = m_values.Get(f);
        const double b = other->m_values.Get(f);
        if (a == b)
            continue;
        // An integer item holds its word exactly, so comparing the doubles compares the words.
        const int wa = static_cast<int>(HeldWord(a));
        const int wb = static_cast<int>(HeldWord(b));
        switch (info.line) {
        case Line::Choice:
            verify::AddChoice(lines, info.label, info.list, wa, wb);
            break;
        case Line::Pulses:
            verify::AddPulses(lines, info.label, wa, wb);
            break;
        case Line::Word:
            verify::AddNumber(lines, info.label, wa, wb);
            break;
        case Line::Double:
        case Line::DoubleNoSpace: {
            CString label;
            label.LoadString(info.label);
            lines.push_back("\t" + label + (info.line == Line::Double ? ": " : ":") +
                            MakeCompareMsgFormat(GetUnit(), other->GetUnit(), a, b, info.quantity));
            break;
        }
        case Line::None:
            continue;
        }
        ++count;
    }
    verify::CloseSection(lines, count, motionbasic::kCountLineFormat, motionbasic::kNoDifferenceLine);
    return TRUE;
}
