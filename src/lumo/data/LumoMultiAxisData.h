// The data of a whole Lumo module in one object: every axis's basic parameters and
// positioning steps, and the module's common parameters, with one PLC image and one archive
// record for them all.
#pragma once

#include <memory>
#include <vector>

#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"

class CLumoMultiAxisData {
  public:
    static constexpr int kMaxAxisCount = 4;
    static constexpr int kCommonOffset = 0;
    static constexpr int kBasicOffset = kCommonOffset + CLumoAxisCommonParam::kBlockSize;
    static constexpr int kProfileOffset = kBasicOffset + kMaxAxisCount * CLumoAxisBasicParam::kBlockSize;
    static constexpr int kImageSize = kProfileOffset + kMaxAxisCount * CLumoAxisProfileData::kBlockSize;

    // `count` default axes (held to 0 .. 4, the axes a Lumo module has), 400 steps each.
    explicit CLumoMultiAxisData(int count);
    // `count` axes (held to 0 .. 4) and the common parameters read from a 38972-byte image;
    // a NULL image gives defaults.
    CLumoMultiAxisData(const BYTE* image, int count);
    CLumoMultiAxisData(const CLumoMultiAxisData&) = delete;
    virtual ~CLumoMultiAxisData();

    int GetAxisCount() const { return m_nAxisCount; }
    // Appends default axes or deletes the last ones; axes below the new count keep their
    // data. The count is held to 0 .. 4.
    void SetAxisCount(int count);

    // NULL for an axis outside 0 .. count - 1; what they return stays owned by this object.
    CLumoAxisBasicParam* GetAxis(int axis) const;
    CLumoAxisProfileData* GetProfile(int axis) const;
    CLumoAxisCommonParam* GetCommon() const { return m_pCommon.get(); }
    // Copy into the held records; FALSE for an axis outside 0 .. count - 1.
    BOOL SetAxis(int axis, const CLumoAxisBasicParam& param);
    BOOL SetProfile(int axis, const CLumoAxisProfileData& profile);
    BOOL SetCommon(const CLumoAxisCommonParam& common);

    void CopyFrom(const CLumoMultiAxisData& other);
    CLumoMultiAxisData& operator=(const CLumoMultiAxisData& other);
    // A new object with this object's count and data; the caller owns it.
    CLumoMultiAxisData* Clone() const;

    // The axis count, every profile (unversioned steps), every basic record (unversioned),
    // then the common record (unversioned). A stored axis count below 0 or above 4, or a
    // profile's step count outside 0 .. 400, fails the load with CArchiveException before
    // anything is made for it.
    void Serialize(CArchive& ar);

    // The 38972-byte image in its static pack buffer: the common block at 0, axis i's basic
    // block at 12 + 140 * i and its profile block at 572 + 9600 * i; missing axes zero.
    BYTE* GetPLCImage() const;

    // Replaces every profile and basic record by a default one for each of the count's axes,
    // and the common record by a default one.
    void CreateAxes();
    // Deletes every profile and basic record; the axis count and the common record stay.
    void DeleteAxes();

  private:
    // Profiles without steps beside default basic and common records, for a load to fill.
    CLumoMultiAxisData(listarchive::ToBeLoaded loading, int count);
    void AppendAxis();
    void SerializeParts(CArchive& ar);

    int m_nAxisCount;
    std::vector<std::unique_ptr<CLumoAxisBasicParam>> m_axes;
    std::vector<std::unique_ptr<CLumoAxisProfileData>> m_profiles;
    std::unique_ptr<CLumoAxisCommonParam> m_pCommon;
};
