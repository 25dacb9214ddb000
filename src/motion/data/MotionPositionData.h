// The position table of a Motion module: 6400 positions and one comment text per entry.
#pragma once

#include <utility>
#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"

struct StructMotionPositionData {
    static constexpr UINT kSize = 51200;
    BYTE bytes[kSize] = {};
};

// The comments of a position table: one per entry, or no entries at all. Only comments other
// than "0", the text an untouched entry holds, take memory: an entry without one reads "0".
class CPositionComments {
  public:
    // `count` entries, each "0".
    explicit CPositionComments(int count = 0) : m_count(count) {}

    int size() const { return m_count; }
    // A missing entry reads empty.
    CString Get(int index) const;
    // A missing entry stores nothing.
    void Set(int index, const CString& text);

  private:
    int m_count;
    // The entries whose comment is not "0", by index.
    std::vector<std::pair<int, CString>> m_texts;
};

class CMotionPositionData {
  public:
    static constexpr int kEntryCount = 6400;
    // The one data version whose archive record holds the comments.
    static constexpr int kCommentVersion = 0x411;

    // Every position 0.0 and every comment "0".
    CMotionPositionData();
    // The positions of the 51200-byte block (entry i at 8 * i) and no comment entries; NULL
    // gives positions of 0.0.
    explicit CMotionPositionData(const StructMotionPositionData* block);
    // Positions and comments.
    CMotionPositionData(const CMotionPositionData& other) = default;
    CMotionPositionData& operator=(const CMotionPositionData& other) = default;
    virtual ~CMotionPositionData();

    // Copies the positions; the comments stay.
    void Copy(const CMotionPositionData& src);
    // A new default table to which this one's positions were copied; the caller owns it.
    CMotionPositionData* Clone() const;

    // Packs the positions into the static pack buffer of the table's block; copy the 51200
    // bytes out before the next pack.
    operator StructMotionPositionData*() const;

    // Per entry the position and, at exactly version 0x411, its comment. A 0x411 load gives
    // a table without comment entries its 6400 entries. A load that fails changes nothing.
    void Serialize(CArchive& ar, int version);
    // The 6400 positions only.
    void Serialize(CArchive& ar);

    // Outside 0 .. 6399 a position reads 0.0 and stores nothing.
    double GetPosition(int index) const;
    void SetPosition(int index, double value);
    // A missing comment entry reads empty and stores nothing.
    CString GetComment(int index) const;
    void SetComment(int index, const CString& text);
    int GetCommentCount() const { return Comment.size(); }

    // Appends a verify line per differing entry (this table's value first), then the count or
    // no-difference line and an empty line. FALSE, with nothing appended, without `other`.
    BOOL Compare(const CMotionPositionData* other, std::vector<CString>& lines) const;

    // FALSE when a position is infinite or NaN.
    BOOL IsValidRange() const;
    // The text without the zeros that end its decimals, and without the point when only
    // zeros follow it; a text without a point, and an exponent, stay as they are.
    CString TrimTrailingZeros(CString text) const;
    // The text's value rounded to as many decimals as it has after its point, less its
    // exponent.
    double ParseDecimal(const char* text) const;
    // The value rounded half away from zero at `decimals` (held to 0 .. 14); 0.0, and a value
    // whose scaled product is not finite, come back unchanged.
    static double RoundToDecimals(double value, int decimals);

    double Position[kEntryCount];
    CPositionComments Comment;

  private:
    static bool InRange(int index) { return index >= 0 && index < kEntryCount; }
};
