// The basic-parameter records of every axis of one Lumo module, axis 0 first.
#pragma once

#include <memory>
#include <vector>

#include "lumo/data/LumoAxisBasicParam.h"

class CLumoMultiAxisBasicParam {
  public:
    static constexpr int kMaxAxisCount = 4;
    static constexpr int kImageSize = kMaxAxisCount * CLumoAxisBasicParam::kBlockSize;

    // Four default axes.
    CLumoMultiAxisBasicParam();
    // `count` axes (held to 0 .. 4) read from the 140-byte blocks of a 560-byte image;
    // a NULL image gives default records.
    CLumoMultiAxisBasicParam(const BYTE* image, int count);
    CLumoMultiAxisBasicParam(const CLumoMultiAxisBasicParam&) = delete;
    virtual ~CLumoMultiAxisBasicParam();

    int GetAxisCount() const { return m_nAxisCount; }
    // Appends default records or deletes the last ones; axes below the new count keep their
    // data. The count is held to 0 .. 4, the axes a Lumo module has.
    void SetAxisCount(int count);
    // NULL for an axis outside 0 .. count - 1; the record stays owned by this object.
    CLumoAxisBasicParam* GetAxis(int axis) const;
    // Copies `param` into the record of `axis`; FALSE for an axis outside 0 .. count - 1.
    BOOL SetAxis(int axis, const CLumoAxisBasicParam& param);

    void CopyFrom(const CLumoMultiAxisBasicParam& other);
    CLumoMultiAxisBasicParam& operator=(const CLumoMultiAxisBasicParam& other);
    // A new object with this object's count and values; the caller owns it.
    CLumoMultiAxisBasicParam* Clone() const;

    // The axis count, then every record unversioned or at `version`. A stored count below 0
    // or above 4 fails the load with CArchiveException before any record is made.
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, int version);

    // The 560-byte image in its static pack buffer: axis i at 140 * i, missing axes zero.
    BYTE* GetPLCImage() const;

    // Replaces the records by `count` default records.
    void CreateAxes();
    // Deletes every record; the axis count stays.
    void DeleteAxes();

  private:
    void SerializeAxes(CArchive& ar, bool versioned, UINT version);

    int m_nAxisCount;
    std::vector<std::unique_ptr<CLumoAxisBasicParam>> m_axes;
};
