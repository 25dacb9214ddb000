/*
 * Keeps 6400 positions in a plain array beside a sparse, index-sorted list of comment texts, and
 * carries them to and from the byte block, the archive and the verify report. The block, Copy,
 * Clone and Compare deal in positions alone; comments travel by copy construction, assignment and
 * the archive record of version 0x411. The text helpers stand apart from the table: they parse
 * decimal text, round it to the decimals it shows and strip trailing zeros.
 */
#include "motion/data/MotionPositionData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "foundation/ByteOrder.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/VerifyLines.h"
#include "mfc/TChar.h"

namespace {

// One buffer for all tables: converting a second table overwrites what the pointer from the first
// conversion shows.
StructMotionPositionData s_positionBlock;

static_assert(StructMotionPositionData::kSize == 8 * CMotionPositionData::kEntryCount);

constexpr UINT kEntryText = 19393;
constexpr UINT kCountLineFormat = 19401;
constexpr UINT kNoDifferenceLine = 19402;
// The archive record without comments: the 6400 doubles.
constexpr UINT kDoublesSize = 8 * CMotionPositionData::kEntryCount;

} // namespace

namespace {

constexpr const char* kUntouchedComment = "0";

// Orders a stored pair against a bare index, the form std::lower_bound needs to search m_texts
// without building a pair.
bool ByIndex(const std::pair<int, CString>& entry, int index) {
    return entry.first < index;
}

} // namespace

CString CPositionComments::Get(int index) const {
    if (index < 0 || index >= m_count)
        return CString();
    // The search gives the first entry at or after the index, so a hit still needs an equal index.
    // With comments held at 3 and 9, asking for 5 lands on 9 and reads "0".
    const auto it = std::lower_bound(m_texts.begin(), m_texts.end(), index, ByIndex);
    return it != m_texts.end() && it->first == index ? it->second : CString(kUntouchedComment);
}

// Keeps m_texts sorted by index, free of duplicates and free of "0" texts; Get depends on the
// order.
void CPositionComments::Set(int index, const CString& text) {
    if (index < 0 || index >= m_count)
        return;
    const auto it = std::lower_bound(m_texts.begin(), m_texts.end(), index, ByIndex);
    const bool held = it != m_texts.end() && it->first == index;
    // Writing "0" removes a held comment instead of storing it, so resetting an entry gives its
    // memory back.
    if (text == kUntouchedComment) {
        if (held)
            m_texts.erase(it);
    } else if (held) {
        it->second = text;
    } else {
        // The search position is where the index belongs, so inserting there keeps the order
        // without a sort.
        m_texts.emplace(it, index, text);
    }
}

CMotionPositionData::CMotionPositionData() : Comment(kEntryCount) {
    std::fill(Position, Position + kEntryCount, 0.0);
}

// Comment is left with a count of 0, so SetComment has no effect on such a table until a 0x411
// load or an assignment brings in entries.
CMotionPositionData::CMotionPositionData(const StructMotionPositionData* block) {
    if (block != nullptr)
        bytes::GetF64s(block->bytes, Position, kEntryCount);
    else
        std::fill(Position, Position + kEntryCount, 0.0);
}

CMotionPositionData::~CMotionPositionData() = default;

void CMotionPositionData::Copy(const CMotionPositionData& src) {
    std::copy(src.Position, src.Position + kEntryCount, Position);
}

// The copy starts from the default constructor, so it has 6400 comment entries that read "0",
// whatever comments this table holds.
CMotionPositionData* CMotionPositionData::Clone() const {
    CMotionPositionData* copy = new CMotionPositionData;
    copy->Copy(*this);
    return copy;
}

CMotionPositionData::operator StructMotionPositionData*() const {
    // Every byte of the block is a position's: no zero survives the packing.
    bytes::PutF64s(s_positionBlock.bytes, Position, kEntryCount);
    return &s_positionBlock;
}

void CMotionPositionData::Serialize(CArchive& ar, int version) {
    // An exact match, not a minimum: a version above 0x411 also uses the record without comments.
    const bool comments = version == kCommentVersion;
    if (ar.IsStoring()) {
        if (comments) {
            for (int i = 0; i < kEntryCount; ++i) {
                ar << Position[i];
                // Without comment entries GetComment returns an empty text, so the record still
                // holds 6400 pairs and the load loop stays in step.
                ar << GetComment(i);
            }
            return;
        }
        // Without comments the record is the doubles alone, and goes to the archive whole.
        const std::unique_ptr<BYTE[]> record(new BYTE[kDoublesSize]);
        bytes::PutF64s(record.get(), Position, kEntryCount);
        ar.Write(record.get(), kDoublesSize);
        return;
    }
    // Read whole, then take it: an archive that ends early leaves the table as it was.
    if (comments) {
        std::vector<double> positions(kEntryCount);
        // Needs the full count up front, because Set ignores an index at or beyond it.
        CPositionComments texts(kEntryCount);
        CString text;
        for (int i = 0; i < kEntryCount; ++i) {
            ar >> positions[static_cast<size_t>(i)];
            ar >> text;
            texts.Set(i, text);
        }
        // Both parts are replaced only after the last read, so positions and comments change
        // together or not at all.
        std::copy(positions.begin(), positions.end(), Position);
        Comment = std::move(texts);
        return;
    }
    // This path leaves Comment alone: comments the table already has survive a load without them.
    const std::unique_ptr<BYTE[]> record(new BYTE[kDoublesSize]);
    listarchive::ReadBytes(ar, record.get(), kDoublesSize);
    bytes::GetF64s(record.get(), Position, kEntryCount);
}

void CMotionPositionData::Serialize(CArchive& ar) {
    Serialize(ar, 0);
}

double CMotionPositionData::GetPosition(int index) const {
    return InRange(index) ? Position[index] : 0.0;
}

void CMotionPositionData::SetPosition(int index, double value) {
    if (InRange(index))
        Position[index] = value;
}

CString CMotionPositionData::GetComment(int index) const {
    return Comment.Get(index);
}

void CMotionPositionData::SetComment(int index, const CString& text) {
    Comment.Set(index, text);
}

// Comments are not compared, so tables that differ only in their comments get the no-difference
// line. TRUE means only that the comparison ran.
BOOL CMotionPositionData::Compare(const CMotionPositionData* other, std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString entryFormat = LoadResourceText(kEntryText);
    const CString noPrefix;
    int count = 0;
    for (int i = 0; i < kEntryCount; ++i) {
        // A NaN on either side differs.
        if (Position[i] == other->Position[i])
            continue;
        // The report counts entries from 1, so Position[0] appears as entry 1. The test above is
        // exact while the text has 15 significant digits: 0.1 + 0.2 against 0.3 is listed, though
        // both print as 0.3.
        const CString entry = formatcheck::Format(entryFormat, i + 1);
        verify::AddPrefixedDoubles(lines, noPrefix, entry, Position[i], other->Position[i], "%.15lg");
        ++count;
    }
    verify::CloseSection(lines, count, kCountLineFormat, kNoDifferenceLine);
    return TRUE;
}

BOOL CMotionPositionData::IsValidRange() const {
    for (const double p : Position)
        if (!std::isfinite(p))
            return FALSE;
    return TRUE;
}

CString CMotionPositionData::TrimTrailingZeros(CString text) const {
    const std::string s = text.str();
    const size_t point = s.find('.');
    if (point == std::string::npos)
        return text;
    // An exponent ("1.50e+20") keeps its digits: only the zeros ending the fraction go.
    const size_t exponent = std::min(s.find_first_of("eE", point), s.size());
    // The search starts just before the exponent and stops at the point at the latest, since the
    // point is not a zero. "1.500" keeps up to index 2 and gives "1.5"; "2.000" stops at the point
    // and gives "2"; "1.50e+20" gives "1.5e+20".
    const size_t last = s.find_last_not_of('0', exponent - 1);
    const std::string kept = last == point ? s.substr(0, point) : s.substr(0, last + 1);
    return CString(kept + s.substr(exponent));
}

double CMotionPositionData::ParseDecimal(const char* text) const {
    if (text == nullptr)
        return 0.0;
    const char* point = std::strchr(text, '.');
    // Starts at the point when there is one, so the counting loop below can end at the exponent
    // letter.
    const char* exponent = std::strpbrk(point != nullptr ? point : text, "eE");
    long decimals = 0;
    if (point != nullptr)
        for (const char* c = point + 1; *c != '\0' && c != exponent; ++c)
            if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) // count characters, not bytes
                ++decimals;
    // "2e-7" has seven decimals, not none: a value in exponent form is not rounded away.
    if (exponent != nullptr) {
        const long shift = std::strtol(exponent + 1, nullptr, 10);
        // The exponent moves the decimal count: "1.25e-3" has 2 + 3 = 5 decimals, and "2.5e3" has
        // 1 - 3 = -2, which RoundToDecimals raises to 0. Limiting the shift to 20 either way keeps
        // a huge exponent from overflowing the subtraction.
        decimals = shift < -20 ? decimals + 20 : shift > 20 ? decimals - 20 : decimals - shift;
    }
    return RoundToDecimals(_wtof(text), static_cast<int>(decimals));
}

double CMotionPositionData::RoundToDecimals(double value, int decimals) {
    if (value == 0.0)
        return value;
    decimals = decimals < 0 ? 0 : decimals > 14 ? 14 : decimals;
    double scale = 1.0;
    // Powers of ten up to 10^14 are exact in a double, so the repeated product adds no error to
    // the scale.
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    const double scaled = value * scale;
    // Catches NaN as well as overflow: 1e300 at 14 decimals would scale to infinity, so the value
    // comes back as it was.
    if (!std::isfinite(scaled))
        return value;
    double whole;
    const double fraction = std::modf(scaled, &whole);
    // Only the first digit after the scaled point decides. 2.375 at 2 decimals scales to 237.5,
    // digit 5, and gives 2.38; 2.3749 scales to 237.49, digit 4, and gives 2.37.
    const double digit = std::trunc(std::fabs(fraction) * 10.0);
    // Negative values round like positive ones, away from zero at a digit above 4.
    if (digit > 4.0)
        whole += scaled < 0.0 ? -1.0 : 1.0;
    return whole / scale;
}
