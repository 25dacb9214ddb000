// The data of a whole Axis module in one object: every axis's basic parameters and
// positioning data, and the module's common parameters, with one PLC image and one archive
// record for them all.
#pragma once

#include <memory>
#include <vector>

#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"

class CMultiAxisData {
  public:
    static constexpr int kMaxAxisCount = 8;
    static constexpr int kCommonOffset = 0;
    static constexpr int kBasicOffset = kCommonOffset + CAxisCommonParam::kBlockSize;
    static constexpr int kProfileOffset = kBasicOffset + kMaxAxisCount * CAxisBasicParam::kBlockSize;
    static constexpr int kImageSize = kProfileOffset + kMaxAxisCount * CAxisProfileData::kBlockSize;

    // `count` default axes (held to 0 .. 8, the axes a module has), 400 steps each.
    explicit CMultiAxisData(int count);
    // `count` axes (held to 0 .. 8) and the common parameters read from a 77908-byte image;
    // a NULL image gives defaults.
    CMultiAxisData(const BYTE* image, int count);
    CMultiAxisData(const CMultiAxisData&) = delete;
    virtual ~CMultiAxisData();

    // Replaces every positioning-data object and basic record by a default one for each of
    // the count's axes, and the common record by a default one.
    void RebuildAxes();
    // Deletes every positioning-data object and basic record; the count and the common
    // record stay.
    void ClearAxes();
    // Appends default axes or deletes the last ones; axes below the new count keep their
    // data. The count is held to 0 .. 8.
    void SetAxisCount(int n);
    int GetAxisCount() const { return m_nAxisCount; }

    // NULL for an index outside 0 .. count - 1 or an axis that is not held; what they
    // return stays owned by this object.
    CAxisProfileData* GetProfileData(int index) const;
    CAxisBasicParam* GetBasicParam(int index) const;
    CAxisCommonParam* GetCommonParam() const { return m_pCommon.get(); }
    // Copy into the held objects; FALSE where the getter gives NULL or there is nothing to
    // copy.
    BOOL SetProfileData(int index, const CAxisProfileData* data);
    BOOL SetBasicParam(int index, const CAxisBasicParam* param);
    BOOL SetCommonParam(const CAxisCommonParam* common);

    // This object becomes an exact copy of `other`: its count, as many axes and the common
    // record.
    void Copy(const CMultiAxisData& other);
    CMultiAxisData& operator=(const CMultiAxisData& other);
    // A new object equal to this one; the caller owns it.
    CMultiAxisData* Clone() const;

    // The axis count, every axis's positioning data (unversioned), every basic record
    // (unversioned), then the common record (unversioned). A stored axis count below 0 or
    // above 8, or a step count outside 0 .. 400, fails with CArchiveException before anything
    // is made for it, and a load that fails part-way changes nothing.
    void Serialize(CArchive& ar);

    // The 77908-byte image in its static pack buffer: the common block at 0, axis i's basic
    // block at 20 + 136 * i and its positioning data at 1108 + 9600 * i; missing axes zero.
    BYTE* MakePLCImage() const;

  private:
    void AppendAxis();
    void SerializeParts(CArchive& ar);

    int m_nAxisCount;
    std::vector<std::unique_ptr<CAxisBasicParam>> m_basics;
    std::vector<std::unique_ptr<CAxisProfileData>> m_profiles;
    std::unique_ptr<CAxisCommonParam> m_pCommon;
};
