/*
 * Holds the 26 items of one axis as doubles and moves them between defaults, PLC block and
 * archive, with the field table driving each loop. ValueList is a snapshot rather than a view:
 * setters, Copy and archive loading change the items but leave it alone, so MakeRangeList has to
 * run before IsValidRange can judge the new values. Compare works on the items directly and needs
 * no such refresh.
 */
#include "motion/data/MotionAxisBasicParam.h"

#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/RangeLists.h"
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

// The range lists every record shares: the bounds, and the values of a default record.
struct ItemTable {
    int32_t entries[ItemCount];
};
// Taking the bound as a member pointer lets one loop build both tables. Entry f belongs to item f,
// and Reserved is left out because the loop ends at ItemCount.
constexpr ItemTable Bounds(int32_t motionbasic::FieldInfo::*bound) {
    ItemTable t{};
    for (int f = 0; f < ItemCount; ++f)
        t.entries[f] = motionbasic::kFields[f].*bound;
    return t;
}
constexpr ItemTable DefaultEntries() {
    ItemTable t{};
    for (int f = 0; f < ItemCount; ++f)
        t.entries[f] = rangelists::EntryOf(motionbasic::kFields[f].def);
    return t;
}
// The bound tables need static lifetime, since the lists of each record refer to them instead of
// owning entries.
constexpr ItemTable kLowerBounds = Bounds(&motionbasic::FieldInfo::lower);
constexpr ItemTable kUpperBounds = Bounds(&motionbasic::FieldInfo::upper);
constexpr ItemTable kDefaultEntries = DefaultEntries();

} // namespace

// The range lists MakeRangeList would build from the defaults.
CMotionAxisBasicParam::CMotionAxisBasicParam() {
    m_values.SetDefaults();
    // Valid only straight after SetDefaults, while the items still equal the table defaults from
    // which these entries were computed.
    ValueList.Assign(kDefaultEntries.entries);
    MinList.Refer(kLowerBounds.entries);
    MaxList.Refer(kUpperBounds.entries);
}

CMotionAxisBasicParam::CMotionAxisBasicParam(const StructMotionAxisBasicParam* block) {
    if (block != nullptr)
        m_values.FromBlock(block->bytes);
    else
        m_values.SetDefaults();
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

// A Reserved word loaded from an archive is not carried over; the clone keeps the default 0.
CMotionAxisBasicParam* CMotionAxisBasicParam::Clone() const {
    auto* copy = new CMotionAxisBasicParam;
    copy->Copy(*this);
    return copy;
}

CMotionAxisBasicParam::operator StructMotionAxisBasicParam*() const {
    // Clears what an earlier caller may have left in the buffer, including bytes no item occupies,
    // such as 40 to 55 and 152 to 175.
    std::memset(s_basicBlock.bytes, 0, sizeof s_basicBlock.bytes);
    m_values.Pack(s_basicBlock.bytes);
    return &s_basicBlock;
}

void CMotionAxisBasicParam::Serialize(CArchive& ar, int version) {
    m_values.Serialize(ar, true, static_cast<UINT>(version));
}

void CMotionAxisBasicParam::Serialize(CArchive&) {}

void CMotionAxisBasicParam::MakeRangeList() {
    // Without the clear, a second call would append behind the old entries and entry f would no
    // longer be item f.
    ValueList.clear();
    for (int f = 0; f < ItemCount; ++f)
        ValueList.push_back(rangelists::EntryOf(m_values.Get(f)));
    MinList.Refer(kLowerBounds.entries);
    MaxList.Refer(kUpperBounds.entries);
}

// Judges the truncated entries, not the doubles: a TravelPerRev of 0.5 becomes 0 and fails its
// lower bound of 1, while 1.9 becomes 1 and passes.
BOOL CMotionAxisBasicParam::IsValidRange() const {
    return rangelists::AllWithin(MinList, MaxList, ValueList);
}

namespace {

// The word an integer item holds; its value is always a whole word.
DWORD HeldWord(double v) {
    // The range test comes first because converting an out-of-range double to DWORD is undefined;
    // NaN fails both comparisons and gives 0.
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
        // Fifteen digits can tie as well: 0.1 + 0.2 and 0.3 both print "0.3".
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
        // Exact comparison without a tolerance, and without regard to units: equal numbers under
        // different units give only the Unit line.
        if (a == b)
            continue;
        // An integer item holds its word exactly, so comparing the doubles compares the words.
        const int wa = static_cast<int>(HeldWord(a));
        // Computed for double items too, where the words go unused. A word above 2147483647 turns
        // negative as an int, so 4294967295 becomes -1.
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
            // Goes to the next item without reaching the count, which a break would raise.
            continue;
        }
        ++count;
    }
    verify::CloseSection(lines, count, motionbasic::kCountLineFormat, motionbasic::kNoDifferenceLine);
    return TRUE;
}
