// The basic-parameter records of every axis of one Axis module, axis 0 first.
#pragma once

#include "axis/data/AxisBasicParam.h"
#include "foundation/AxisRecordList.h"

class CMultiAxisBasicParam {
  public:
    static constexpr int kMaxAxisCount = 8;
    static constexpr int kImageSize = kMaxAxisCount * CAxisBasicParam::kBlockSize;
    // The module type that new and loaded records are built for.
    static constexpr int kDefaultModuleType = 14;

    // Eight records with the defaults of module type 14.
    CMultiAxisBasicParam();
    // `count` records (held to 0 .. 8) with the defaults of module type 14, record i then
    // copied from the 136-byte block at 136 * i of `image`; a NULL image leaves the defaults.
    CMultiAxisBasicParam(const BYTE* image, int count);
    // No records, for a load that reads the list whole.
    explicit CMultiAxisBasicParam(listarchive::ToBeLoaded) : m_list(kMaxAxisCount) {}
    CMultiAxisBasicParam(const CMultiAxisBasicParam&) = delete;
    virtual ~CMultiAxisBasicParam();

    // Replaces the records by axis-count new records of `moduleType`, with its defaults when
    // `bDefaults` is set.
    void RebuildAxes(int bDefaults, int moduleType);
    // Deletes every record; the axis count stays.
    void ClearAxes();
    // Appends records with their construction defaults or deletes the last ones; records
    // below the new count keep their data. The count is held to 0 .. 8.
    void SetAxisCount(int n);
    int GetAxisCount() const { return m_list.Count(); }
    // NULL for an index outside 0 .. count - 1 or a record that is not held; the record
    // stays owned by this object.
    CAxisBasicParam* GetAxis(int index) const;
    // Copies `param` into the record at `index`; FALSE where GetAxis gives NULL or there is
    // no record to copy.
    BOOL SetAxis(int index, const CAxisBasicParam* param);

    // This object becomes an exact copy of `src`: its count and as many records, each
    // record's items copied (a record keeps its module type).
    void Copy(const CMultiAxisBasicParam& src);
    CMultiAxisBasicParam& operator=(const CMultiAxisBasicParam& src);
    // A new object equal to this one; the caller owns it.
    CMultiAxisBasicParam* Clone() const;

    // The number of records, then every record unversioned or at `version`. Loading builds
    // the records for module type 14 with its defaults before each reads its own; a stored
    // count below 0 or above 8 fails with CArchiveException before anything changes, and a
    // load that fails part-way keeps the records as they were.
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, int version);

    // The 1088-byte image in its static pack buffer: record i at 136 * i, at most eight,
    // missing records zero; copy it out before the next pack.
    BYTE* MakePLCImage() const;

  private:
    AxisRecordList<CAxisBasicParam, kMaxAxisCount> m_list;
};
