// The basic-parameter records of every axis of one motion-control module, axis 0 first.
#pragma once

#include "foundation/AxisRecordList.h"
#include "motion/data/MotionAxisBasicParam.h"

class CMultiMotionAxisBasicParam {
  public:
    static constexpr int kMaxAxisCount = 40;
    static constexpr int kImageSize = kMaxAxisCount * CMotionAxisBasicParam::kBlockSize;

    // Forty default records.
    CMultiMotionAxisBasicParam();
    // `count` records (held to 0 .. 40), record i from the 176-byte block at 176 * i of
    // `blocks`; a NULL `blocks` leaves the defaults.
    CMultiMotionAxisBasicParam(const BYTE* blocks, int count);
    // No records, for a load that reads the list whole.
    explicit CMultiMotionAxisBasicParam(listarchive::ToBeLoaded) : m_list(kMaxAxisCount) {}
    CMultiMotionAxisBasicParam(const CMultiMotionAxisBasicParam&) = delete;
    virtual ~CMultiMotionAxisBasicParam();

    // Deletes every record; the axis count stays.
    void ClearAxes();
    // Replaces the records by axis-count default records.
    void RebuildAxes();
    // NULL for an index outside 0 .. count - 1; the record stays owned by this object.
    CMotionAxisBasicParam* GetAxis(int index) const;
    // Copies `src`'s items into the record at `index`; FALSE where GetAxis gives NULL or
    // there is nothing to copy.
    BOOL SetAxis(int index, const CMotionAxisBasicParam* src);
    int GetAxisCount() const { return m_list.Count(); }
    // Appends default records or deletes the last ones; records below the new count keep
    // their data. The count is held to 0 .. 40.
    void SetAxisCount(int n);

    // This object takes `src`'s count and as many records, each record's items copied.
    void Copy(const CMultiMotionAxisBasicParam& src);
    CMultiMotionAxisBasicParam& operator=(const CMultiMotionAxisBasicParam& src);
    // A new object equal to this one; the caller owns it.
    CMultiMotionAxisBasicParam* Clone() const;

    // The number of records, then every record at `version` or without one. A stored count
    // below 0 or above 40 fails with CArchiveException before anything changes, and a load
    // that fails part-way keeps the records as they were.
    void Serialize(CArchive& ar, int version);
    void Serialize(CArchive& ar);

    // The 7040-byte image in its static pack buffer: record i at 176 * i, missing records
    // zero; copy it out before the next pack.
    BYTE* MakePLCImage() const;

  private:
    AxisRecordList<CMotionAxisBasicParam, kMaxAxisCount> m_list;
};
