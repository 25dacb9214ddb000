// The basic parameters of one axis of a motion-control module, and the 176-byte PLC block
// the record travels in outside the project archive.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/FieldTable.h"
#include "foundation/RangeLists.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "motion/data/MotionAxisBasicFields.h"

// The PLC parameter block of one axis, little-endian at fixed offsets.
struct StructMotionAxisBasicParam {
    static constexpr UINT kSize = motionbasic::kBlockSize;
    BYTE bytes[kSize] = {};
};

class CMotionAxisBasicParam {
  public:
    static constexpr int kBlockSize = motionbasic::kBlockSize;

    CMotionAxisBasicParam();
    // From a PLC block; NULL gives the defaults. Reserved is not in the block and stays 0.
    explicit CMotionAxisBasicParam(const StructMotionAxisBasicParam* block);
    CMotionAxisBasicParam(const CMotionAxisBasicParam&) = delete;
    virtual ~CMotionAxisBasicParam();

    // Copies the 26 items; Reserved and the range lists keep theirs.
    void Copy(const CMotionAxisBasicParam& src);
    CMotionAxisBasicParam& operator=(const CMotionAxisBasicParam& src);
    // A new default record with this record's items; the caller owns it.
    CMotionAxisBasicParam* Clone() const;

    // Packs into the one static block buffer, shared by every record; copy the block out
    // before the next pack.
    operator StructMotionAxisBasicParam*() const;

    // The record at `version`, compared unsigned, so that -1 holds every entry.
    void Serialize(CArchive& ar, int version);
    // The record without a version holds nothing.
    void Serialize(CArchive& ar);

    // Rebuilds the range lists from the items' values: ValueList the values held to 32 bits
    // (doubles truncated toward zero, saturated, NaN as 0), MinList and MaxList the bounds.
    void MakeRangeList();
    // FALSE when a value of ValueList lies below its MinList or above its MaxList bound.
    BOOL IsValidRange() const;

    // Appends a verify line for each item that differs from `other` (the record read from the
    // module), then the count or no-difference line between empty lines. `axis` is not used.
    // FALSE, nothing appended, without `other`.
    BOOL Compare(int axis, CMotionAxisBasicParam* other, std::vector<CString>& lines) const;
    // The two values of one differing double item, each in its own unit, joined by " vs. ".
    static CString MakeCompareMsgFormat(DWORD unit, DWORD otherUnit, double value, double otherValue,
                                        int quantity);

    DWORD GetUnit() const { return static_cast<DWORD>(m_values.Get(motionbasic::Unit)); }
    void SetUnit(DWORD v) { m_values.Set(motionbasic::Unit, v); }
    DWORD GetPulsePerRev() const { return static_cast<DWORD>(m_values.Get(motionbasic::PulsePerRev)); }
    void SetPulsePerRev(DWORD v) { m_values.Set(motionbasic::PulsePerRev, v); }
    double GetTravelPerRev() const { return m_values.Get(motionbasic::TravelPerRev); }
    void SetTravelPerRev(double v) { m_values.Set(motionbasic::TravelPerRev, v); }
    DWORD GetSpeedUnit() const { return static_cast<DWORD>(m_values.Get(motionbasic::SpeedUnit)); }
    void SetSpeedUnit(DWORD v) { m_values.Set(motionbasic::SpeedUnit, v); }
    double GetSpeedLimit() const { return m_values.Get(motionbasic::SpeedLimit); }
    void SetSpeedLimit(double v) { m_values.Set(motionbasic::SpeedLimit, v); }
    double GetBasicAccel() const { return m_values.Get(motionbasic::BasicAccel); }
    void SetBasicAccel(double v) { m_values.Set(motionbasic::BasicAccel, v); }
    DWORD GetBasicSelect1() const { return static_cast<DWORD>(m_values.Get(motionbasic::BasicSelect1)); }
    void SetBasicSelect1(DWORD v) { m_values.Set(motionbasic::BasicSelect1, v); }
    WORD GetBasicValue1() const { return static_cast<WORD>(m_values.Get(motionbasic::BasicValue1)); }
    void SetBasicValue1(WORD v) { m_values.Set(motionbasic::BasicValue1, v); }
    WORD GetBasicValue2() const { return static_cast<WORD>(m_values.Get(motionbasic::BasicValue2)); }
    void SetBasicValue2(WORD v) { m_values.Set(motionbasic::BasicValue2, v); }
    DWORD GetBasicSelect2() const { return static_cast<DWORD>(m_values.Get(motionbasic::BasicSelect2)); }
    void SetBasicSelect2(DWORD v) { m_values.Set(motionbasic::BasicSelect2, v); }
    double GetSoftUpperLimit() const { return m_values.Get(motionbasic::SoftUpperLimit); }
    void SetSoftUpperLimit(double v) { m_values.Set(motionbasic::SoftUpperLimit, v); }
    double GetSoftLowerLimit() const { return m_values.Get(motionbasic::SoftLowerLimit); }
    void SetSoftLowerLimit(double v) { m_values.Set(motionbasic::SoftLowerLimit, v); }
    double GetCycleLength() const { return m_values.Get(motionbasic::CycleLength); }
    void SetCycleLength(double v) { m_values.Set(motionbasic::CycleLength, v); }
    DWORD GetExtSelect1() const { return static_cast<DWORD>(m_values.Get(motionbasic::ExtSelect1)); }
    void SetExtSelect1(DWORD v) { m_values.Set(motionbasic::ExtSelect1, v); }
    double GetExtPosition() const { return m_values.Get(motionbasic::ExtPosition); }
    void SetExtPosition(double v) { m_values.Set(motionbasic::ExtPosition, v); }
    double GetExtValue1() const { return m_values.Get(motionbasic::ExtValue1); }
    void SetExtValue1(double v) { m_values.Set(motionbasic::ExtValue1, v); }
    double GetExtValue2() const { return m_values.Get(motionbasic::ExtValue2); }
    void SetExtValue2(double v) { m_values.Set(motionbasic::ExtValue2, v); }
    WORD GetExtTime1() const { return static_cast<WORD>(m_values.Get(motionbasic::ExtTime1)); }
    void SetExtTime1(WORD v) { m_values.Set(motionbasic::ExtTime1, v); }
    WORD GetExtTime2() const { return static_cast<WORD>(m_values.Get(motionbasic::ExtTime2)); }
    void SetExtTime2(WORD v) { m_values.Set(motionbasic::ExtTime2, v); }
    DWORD GetExtSelect2() const { return static_cast<DWORD>(m_values.Get(motionbasic::ExtSelect2)); }
    void SetExtSelect2(DWORD v) { m_values.Set(motionbasic::ExtSelect2, v); }
    DWORD GetExtSelect3() const { return static_cast<DWORD>(m_values.Get(motionbasic::ExtSelect3)); }
    void SetExtSelect3(DWORD v) { m_values.Set(motionbasic::ExtSelect3, v); }
    double GetHighSpeed() const { return m_values.Get(motionbasic::HighSpeed); }
    void SetHighSpeed(double v) { m_values.Set(motionbasic::HighSpeed, v); }
    double GetLowSpeed() const { return m_values.Get(motionbasic::LowSpeed); }
    void SetLowSpeed(double v) { m_values.Set(motionbasic::LowSpeed, v); }
    double GetAcceleration() const { return m_values.Get(motionbasic::Acceleration); }
    void SetAcceleration(double v) { m_values.Set(motionbasic::Acceleration, v); }
    double GetDeceleration() const { return m_values.Get(motionbasic::Deceleration); }
    void SetDeceleration(double v) { m_values.Set(motionbasic::Deceleration, v); }
    double GetJerk() const { return m_values.Get(motionbasic::Jerk); }
    void SetJerk(double v) { m_values.Set(motionbasic::Jerk, v); }

    // The bounds are the table's, shared by every record; the values are held in the record.
    rangelists::CBoundList MinList;
    rangelists::CBoundList MaxList;
    rangelists::CEntryList<motionbasic::ItemCount> ValueList;

  private:
    fieldtable::FieldValues<motionbasic::Traits> m_values;
};
