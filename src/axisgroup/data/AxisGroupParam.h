// One axis group of a motion module: up to four member axes, its number, units and speed
// limit, and the coordinate and kinematics parameters it owns.
#pragma once

#include <vector>

#include "axisgroup/data/AxisGroup.h"
#include "axisgroup/data/AxisGroupParamBlocks.h"
#include "axisgroup/data/AxisGroupParamFields.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "win/Export.h"

class CAxisGroupCoordiParam;

class TOVAN_EXPORT CAxisGroupParam : public IAxisGroup {
  public:
    static constexpr int kBlockSize = axisgroup::kBlockSize;

    CAxisGroupParam();
    // From a module's block; NULL gives the defaults. A block whose first member byte
    // exceeds 40 gives a group that IsValidAxisGroup rejects.
    explicit CAxisGroupParam(const StructAxisGroupParam* block);
    // Every field, and coordinate parameters of its own equal to the source's.
    CAxisGroupParam(const CAxisGroupParam& other);
    // Copy: the coordinate parameters and the name stay.
    CAxisGroupParam& operator=(const CAxisGroupParam& other);
    virtual ~CAxisGroupParam();

    // IItem, IAxisGroup
    // The group's number + 1 as "%2d" in text 19222; kept in the group and returned.
    CString GetName() override;
    int GetPrintProperty(int property) override;
    void SetPrintProperty(int property, int value) override;
    int GetGroupIndex() override;

    virtual void Serialize(CArchive& ar, int version);

    // Number, units, speed limit, selection, members, axis count and enable flag; neither the
    // coordinate parameters, the name nor the three held-only values.
    void Copy(const CAxisGroupParam& other);
    // A new group (the caller owns it) with this group's values and default coordinates.
    CAxisGroupParam* Clone() const;

    // Enables the group under `number` and gives its coordinates the same number; TRUE.
    BOOL SetGroupIndex(int number);
    BOOL IsValidAxisGroup() const;
    // Always 4, whatever the group holds.
    int GetAxisCount() const;
    BOOL AddAxis(UINT axis);
    // Defaults but axis count 0; the enable flag and the name stay. TRUE.
    BOOL ClearData();

    // Member `index` 0 to 3; another index reads 0 and stores nothing.
    UINT GetAxisSetting(int index) const;
    void SetAxisSetting(int index, BYTE value);

    DWORD GetGroupUnit() const { return m_GroupUnit; }
    void SetGroupUnit(DWORD v) { m_GroupUnit = v; }
    DWORD GetGroupSpdUnit() const { return m_GroupSpdUnit; }
    void SetGroupSpdUnit(DWORD v) { m_GroupSpdUnit = v; }
    DWORD GetInpSel() const { return m_InpSel; }
    void SetInpSel(DWORD v) { m_InpSel = v; }
    DWORD GetAxisUnitMulti() const { return m_AxisUnitMulti; }
    void SetAxisUnitMulti(DWORD v) { m_AxisUnitMulti = v; }
    DWORD GetPulsePerRev() const { return m_PulsePerRev; }
    void SetPulsePerRev(DWORD v) { m_PulsePerRev = v; }
    DWORD GetLengthPerRev() const { return m_LengthPerRev; }
    void SetLengthPerRev(DWORD v) { m_LengthPerRev = v; }
    DWORD GetGroupEnable() const { return m_GroupEnable; }
    void SetGroupEnable(DWORD v) { m_GroupEnable = v; }
    double GetSpeedLimit() const { return m_SpeedLimit; }
    void SetSpeedLimit(double v) { m_SpeedLimit = v; }

    // Never NULL.
    CAxisGroupCoordiParam* GetAxisGroupCoordiParam() const { return m_pCoordiParam; }
    // The group takes `param` over and hands the previous object to the caller; NULL
    // changes nothing.
    void SetAxisGroupCoordiParam(CAxisGroupCoordiParam* param);

    // Packs the group into the block's static pack buffer (48 bytes, shared by every group)
    // and returns it; copy the block out before the next pack.
    operator StructAxisGroupParam*() const;

    // The module export file record. A record that cannot be read whole leaves the group as
    // it was; the archive's exception reaches the caller.
    void Import(CArchive& ar, int version);
    void Export(CArchive& ar, int version);

    // Appends the speed-limit line when the limits differ (this group's first), then the
    // count or no-difference line and an empty line; TRUE. FALSE, with nothing appended,
    // without another group. `index` is not used.
    BOOL Compare(int index, CAxisGroupParam* other, std::vector<CString>& lines);
    // The value text of a comparison line: both sides joined by " vs. ".
    CString MakeCompareMsgFormat(DWORD selector1, DWORD selector2, double value1, double value2,
                                 int kind) const;

  private:
    // Takes what a load read aside: the copied values and the coordinate parameters.
    void Take(CAxisGroupParam& read);

    int m_AxisCount = axisgroup::kAxisCountDefault;
    int m_GroupIndex = 0;
    DWORD m_GroupUnit = 0;
    DWORD m_GroupSpdUnit = 0;
    double m_SpeedLimit = axisgroup::kSpeedLimitDefault;
    DWORD m_InpSel = 0;
    DWORD m_AxisUnitMulti = 0;
    DWORD m_PulsePerRev = axisgroup::kPulsePerRevDefault;
    DWORD m_LengthPerRev = axisgroup::kLengthPerRevDefault;
    CString m_Name;
    BYTE m_AxisSetting[axisgroup::kMemberCount] = {0, 0, 0, 0};
    DWORD m_GroupEnable = 0;
    CAxisGroupCoordiParam* m_pCoordiParam = nullptr;
};
