// The basic parameters of one axis of a Lumo positioning module: 70 items in five groups and
// the module type of the owning module, which only the block packer reads.
#pragma once

#include <vector>

#include "lumo/data/LumoAxisBasicFields.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

struct LegacyBasicRecord0;
struct LegacyBasicRecord1;

class CLumoAxisBasicParam {
  public:
    static constexpr int kBlockSize = lumobasic::kBlockSize;
    // Data versions from this one on store the versioned record.
    static constexpr UINT kFirstVersioned = 0x301;

    CLumoAxisBasicParam();
    // From a 140-byte PLC block; NULL gives the defaults.
    explicit CLumoAxisBasicParam(const BYTE* block);
    // From the legacy records of module classes 0 and 1; NULL gives the defaults.
    explicit CLumoAxisBasicParam(const LegacyBasicRecord0* record);
    explicit CLumoAxisBasicParam(const LegacyBasicRecord1* record);
    // A copy carries the module type as well; assignment does not.
    CLumoAxisBasicParam(const CLumoAxisBasicParam& other) = default;
    virtual ~CLumoAxisBasicParam();

    // Copies every field but the module type, which keeps its value.
    void CopyFrom(const CLumoAxisBasicParam& other);
    CLumoAxisBasicParam& operator=(const CLumoAxisBasicParam& other);
    // A new record equal to this one, module type included; the caller owns it.
    CLumoAxisBasicParam* Clone() const;

    void SetModuleType(UINT type) { m_ModuleType = type; }

    // Packs the record into the basic block's static pack buffer (140 bytes, shared by every
    // record) and returns it; copy the block out before the next pack.
    BYTE* GetPLCImage() const;

    // The unversioned record, and the record that grows with the data version.
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, UINT version);

    // Appends the verify lines of every field that differs from `other` (this record's value
    // first), then the count or no-difference line and an empty line.
    BOOL Compare(int axis, const CLumoAxisBasicParam* other, std::vector<CString>& lines,
                 UINT moduleType) const;
    // "a vs. b", each side scaled by its own unit code and the scale kind (1 speed, 2 position).
    CString FormatCompareValues(DWORD unitCodeA, DWORD unitCodeB, int valueA, int valueB,
                                int scaleKind) const;

    int GetSpeedLimit() const { return Get(lumobasic::SpeedLimit); }
    void SetSpeedLimit(int v) { Set(lumobasic::SpeedLimit, v); }
    int GetBiasSpeed() const { return Get(lumobasic::BiasSpeed); }
    void SetBiasSpeed(int v) { Set(lumobasic::BiasSpeed, v); }
    // Index 0 to 3; any other index reads 0 and stores nothing.
    int GetAccTime(int index) const;
    void SetAccTime(int index, int v);
    int GetDecTime(int index) const;
    void SetDecTime(int index, int v);
    int GetBasicTime17() const { return Get(lumobasic::BasicTime17); }
    void SetBasicTime17(int v) { Set(lumobasic::BasicTime17, v); }
    int GetPulsePerRev() const { return Get(lumobasic::PulsePerRev); }
    void SetPulsePerRev(int v) { Set(lumobasic::PulsePerRev, v); }
    int GetTravelPerRev() const { return Get(lumobasic::TravelPerRev); }
    void SetTravelPerRev(int v) { Set(lumobasic::TravelPerRev, v); }
    int GetBasicChoice6() const { return Get(lumobasic::BasicChoice6); }
    void SetBasicChoice6(int v) { Set(lumobasic::BasicChoice6, v); }
    int GetUnit() const { return Get(lumobasic::Unit); }
    void SetUnit(int v) { Set(lumobasic::Unit, v); }
    int GetUnitMultiplier() const { return Get(lumobasic::UnitMultiplier); }
    void SetUnitMultiplier(int v) { Set(lumobasic::UnitMultiplier, v); }
    int GetSpeedUnit() const { return Get(lumobasic::SpeedUnit); }
    void SetSpeedUnit(int v) { Set(lumobasic::SpeedUnit, v); }
    int GetBasicValue18() const { return Get(lumobasic::BasicValue18); }
    void SetBasicValue18(int v) { Set(lumobasic::BasicValue18, v); }
    int GetBasicValue19() const { return Get(lumobasic::BasicValue19); }
    void SetBasicValue19(int v) { Set(lumobasic::BasicValue19, v); }
    int GetUpperLimit() const { return Get(lumobasic::UpperLimit); }
    void SetUpperLimit(int v) { Set(lumobasic::UpperLimit, v); }
    int GetLowerLimit() const { return Get(lumobasic::LowerLimit); }
    void SetLowerLimit(int v) { Set(lumobasic::LowerLimit, v); }
    WORD GetExtPosition24() const { return GetWord(lumobasic::ExtPosition24); }
    void SetExtPosition24(WORD v) { Set(lumobasic::ExtPosition24, v); }
    WORD GetExtTime25() const { return GetWord(lumobasic::ExtTime25); }
    void SetExtTime25(WORD v) { Set(lumobasic::ExtTime25, v); }
    int GetExtPercent26() const { return Get(lumobasic::ExtPercent26); }
    void SetExtPercent26(int v) { Set(lumobasic::ExtPercent26, v); }
    int GetExtPosition22() const { return Get(lumobasic::ExtPosition22); }
    void SetExtPosition22(int v) { Set(lumobasic::ExtPosition22, v); }
    int GetExtChoice23() const { return Get(lumobasic::ExtChoice23); }
    void SetExtChoice23(int v) { Set(lumobasic::ExtChoice23, v); }
    int GetExtChoice28() const { return Get(lumobasic::ExtChoice28); }
    void SetExtChoice28(int v) { Set(lumobasic::ExtChoice28, v); }
    int GetExtValue27() const { return Get(lumobasic::ExtValue27); }
    void SetExtValue27(int v) { Set(lumobasic::ExtValue27, v); }
    int GetExtPosition38() const { return Get(lumobasic::ExtPosition38); }
    void SetExtPosition38(int v) { Set(lumobasic::ExtPosition38, v); }
    int GetExtChoice29() const { return Get(lumobasic::ExtChoice29); }
    void SetExtChoice29(int v) { Set(lumobasic::ExtChoice29, v); }
    int GetExtChoice30() const { return Get(lumobasic::ExtChoice30); }
    void SetExtChoice30(int v) { Set(lumobasic::ExtChoice30, v); }
    int GetExtChoice32() const { return Get(lumobasic::ExtChoice32); }
    void SetExtChoice32(int v) { Set(lumobasic::ExtChoice32, v); }
    int GetExtChoice33() const { return Get(lumobasic::ExtChoice33); }
    void SetExtChoice33(int v) { Set(lumobasic::ExtChoice33, v); }
    int GetExtChoice34() const { return Get(lumobasic::ExtChoice34); }
    void SetExtChoice34(int v) { Set(lumobasic::ExtChoice34, v); }
    int GetExtChoice35() const { return Get(lumobasic::ExtChoice35); }
    void SetExtChoice35(int v) { Set(lumobasic::ExtChoice35, v); }
    int GetExtChoice36() const { return Get(lumobasic::ExtChoice36); }
    void SetExtChoice36(int v) { Set(lumobasic::ExtChoice36, v); }
    int GetExtChoice39() const { return Get(lumobasic::ExtChoice39); }
    void SetExtChoice39(int v) { Set(lumobasic::ExtChoice39, v); }
    int GetExtChoice40() const { return Get(lumobasic::ExtChoice40); }
    void SetExtChoice40(int v) { Set(lumobasic::ExtChoice40, v); }
    int GetExtChoice42() const { return Get(lumobasic::ExtChoice42); }
    void SetExtChoice42(int v) { Set(lumobasic::ExtChoice42, v); }
    int GetExtChoice41() const { return Get(lumobasic::ExtChoice41); }
    void SetExtChoice41(int v) { Set(lumobasic::ExtChoice41, v); }
    int GetExtChoice37() const { return Get(lumobasic::ExtChoice37); }
    void SetExtChoice37(int v) { Set(lumobasic::ExtChoice37, v); }
    int GetExtTime42() const { return Get(lumobasic::ExtTime42); }
    void SetExtTime42(int v) { Set(lumobasic::ExtTime42, v); }
    int GetExtChoice43() const { return Get(lumobasic::ExtChoice43); }
    void SetExtChoice43(int v) { Set(lumobasic::ExtChoice43, v); }
    int GetManualHighSpeed() const { return Get(lumobasic::ManualHighSpeed); }
    void SetManualHighSpeed(int v) { Set(lumobasic::ManualHighSpeed, v); }
    int GetManualLowSpeed() const { return Get(lumobasic::ManualLowSpeed); }
    void SetManualLowSpeed(int v) { Set(lumobasic::ManualLowSpeed, v); }
    int GetManualTime46() const { return Get(lumobasic::ManualTime46); }
    void SetManualTime46(int v) { Set(lumobasic::ManualTime46, v); }
    int GetManualTime47() const { return Get(lumobasic::ManualTime47); }
    void SetManualTime47(int v) { Set(lumobasic::ManualTime47, v); }
    int GetManualSpeed48() const { return Get(lumobasic::ManualSpeed48); }
    void SetManualSpeed48(int v) { Set(lumobasic::ManualSpeed48, v); }
    int GetOriginPosition49() const { return Get(lumobasic::OriginPosition49); }
    void SetOriginPosition49(int v) { Set(lumobasic::OriginPosition49, v); }
    int GetOriginHighSpeed() const { return Get(lumobasic::OriginHighSpeed); }
    void SetOriginHighSpeed(int v) { Set(lumobasic::OriginHighSpeed, v); }
    int GetOriginLowSpeed() const { return Get(lumobasic::OriginLowSpeed); }
    void SetOriginLowSpeed(int v) { Set(lumobasic::OriginLowSpeed, v); }
    int GetOriginTime52() const { return Get(lumobasic::OriginTime52); }
    void SetOriginTime52(int v) { Set(lumobasic::OriginTime52, v); }
    int GetOriginTime53() const { return Get(lumobasic::OriginTime53); }
    void SetOriginTime53(int v) { Set(lumobasic::OriginTime53, v); }
    int GetOriginPosition55() const { return Get(lumobasic::OriginPosition55); }
    void SetOriginPosition55(int v) { Set(lumobasic::OriginPosition55, v); }
    WORD GetOriginTime56() const { return GetWord(lumobasic::OriginTime56); }
    void SetOriginTime56(WORD v) { Set(lumobasic::OriginTime56, v); }
    WORD GetOriginTime54() const { return GetWord(lumobasic::OriginTime54); }
    void SetOriginTime54(WORD v) { Set(lumobasic::OriginTime54, v); }
    int GetOriginChoice57() const { return Get(lumobasic::OriginChoice57); }
    void SetOriginChoice57(int v) { Set(lumobasic::OriginChoice57, v); }
    int GetOriginChoice58() const { return Get(lumobasic::OriginChoice58); }
    void SetOriginChoice58(int v) { Set(lumobasic::OriginChoice58, v); }
    // Items 59 to 70 (IoChoice59 .. IoChoice70); any other item reads 0 and stores nothing.
    int GetIoItem(int item) const;
    void SetIoItem(int item, int v);

  private:
    int Get(lumobasic::Field f) const { return m_fields.Get(f); }
    WORD GetWord(lumobasic::Field f) const { return static_cast<WORD>(m_fields.Get(f)); }
    void Set(lumobasic::Field f, int v) { m_fields.Set(f, v); }
    void SetDefaults();

    fieldtable::FieldValues<lumobasic::Traits> m_fields;
    UINT m_ModuleType;
};
