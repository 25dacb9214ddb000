// The basic parameters of one axis of an eight-axis network positioning module, and the byte
// images the record travels in outside the project archive: the 136-byte PLC block and the
// basic records of module classes 0 and 2.
#pragma once

#include <vector>

#include "axis/data/AxisBasicFields.h"
#include "foundation/StructBasicParamClass2.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

// The PLC parameter block of one axis, little-endian at fixed offsets.
struct StructAxisBasicParam {
    static constexpr UINT kSize = axisbasic::kBlockSize;
    BYTE bytes[kSize] = {};
};

// The basic record of an axis of module class 0, as an export file holds it.
struct StructBasicParamClass0 {
    static constexpr UINT kSize = 176;
    BYTE bytes[kSize] = {};
};

class CAxisBasicParam {
  public:
    static constexpr int kBlockSize = axisbasic::kBlockSize;

    CAxisBasicParam();
    // From a PLC block or a legacy record; NULL gives the defaults.
    explicit CAxisBasicParam(const StructAxisBasicParam* block);
    explicit CAxisBasicParam(const StructBasicParamClass0* record);
    explicit CAxisBasicParam(const StructBasicParamClass2* record);
    // A copy carries the module type as well; Copy and assignment do not.
    CAxisBasicParam(const CAxisBasicParam& other);
    virtual ~CAxisBasicParam();

    // Copies every item; the module type keeps its value.
    void Copy(const CAxisBasicParam& src);
    CAxisBasicParam& operator=(const CAxisBasicParam& src);
    // A new default record with this record's items; the caller owns it.
    CAxisBasicParam* Clone() const;

    // With `bDefaults` the module type's defaults of PulsePerRev and SpeedLimit as well.
    void SetModuleType(int type, BOOL bDefaults);
    int GetModuleType() const { return m_ModuleType; }

    // Packs into the one static basic-block buffer, shared by every record; copy the block
    // out before the next pack.
    operator StructAxisBasicParam*() const;

    // The unversioned record, and the record at `version` (compared unsigned).
    void Serialize(CArchive& ar);
    void Serialize(CArchive& ar, int version);

    // Appends a line per item that differs from `module` (this record's value first), then
    // the count or no-difference line and an empty line. FALSE, and no lines, without `module`.
    BOOL Compare(int axis, const CAxisBasicParam* module, std::vector<CString>& lines) const;
    // "a vs. b", each side scaled by its own unit code and the scale kind (1 speed, 2 position).
    CString MakeCompareMsgFormat(DWORD unitCode, DWORD moduleUnitCode, int value, int moduleValue,
                                 int scaleKind) const;

    int GetBasicSelect1() const { return Get(axisbasic::BasicSelect1); }
    void SetBasicSelect1(int v) { Set(axisbasic::BasicSelect1, v); }
    int GetUnit() const { return Get(axisbasic::Unit); }
    void SetUnit(int v) { Set(axisbasic::Unit, v); }
    int GetPulsePerRev() const { return Get(axisbasic::PulsePerRev); }
    void SetPulsePerRev(int v) { Set(axisbasic::PulsePerRev, v); }
    int GetTravelPerRev() const { return Get(axisbasic::TravelPerRev); }
    void SetTravelPerRev(int v) { Set(axisbasic::TravelPerRev, v); }
    int GetBasicSelect2() const { return Get(axisbasic::BasicSelect2); }
    void SetBasicSelect2(int v) { Set(axisbasic::BasicSelect2, v); }
    int GetSpeedUnit() const { return Get(axisbasic::SpeedUnit); }
    void SetSpeedUnit(int v) { Set(axisbasic::SpeedUnit, v); }
    int GetSpeedLimit() const { return Get(axisbasic::SpeedLimit); }
    void SetSpeedLimit(int v) { Set(axisbasic::SpeedLimit, v); }
    // Index 0 to 3; any other index reads 0 and stores nothing.
    DWORD GetAccTime(int index) const;
    void SetAccTime(int index, DWORD value);
    DWORD GetDecTime(int index) const;
    void SetDecTime(int index, DWORD value);
    DWORD GetBasicTime1() const { return GetU(axisbasic::BasicTime1); }
    void SetBasicTime1(DWORD v) { SetU(axisbasic::BasicTime1, v); }
    int GetBasicSelect3() const { return Get(axisbasic::BasicSelect3); }
    void SetBasicSelect3(int v) { Set(axisbasic::BasicSelect3, v); }
    int GetBasicPosition1() const { return Get(axisbasic::BasicPosition1); }
    void SetBasicPosition1(int v) { Set(axisbasic::BasicPosition1, v); }
    int GetBasicCount1() const { return Get(axisbasic::BasicCount1); }
    void SetBasicCount1(int v) { Set(axisbasic::BasicCount1, v); }
    int GetBasicCount2() const { return Get(axisbasic::BasicCount2); }
    void SetBasicCount2(int v) { Set(axisbasic::BasicCount2, v); }
    int GetSoftUpperLimit() const { return Get(axisbasic::SoftUpperLimit); }
    void SetSoftUpperLimit(int v) { Set(axisbasic::SoftUpperLimit, v); }
    int GetSoftLowerLimit() const { return Get(axisbasic::SoftLowerLimit); }
    void SetSoftLowerLimit(int v) { Set(axisbasic::SoftLowerLimit, v); }
    int GetCycleLength() const { return Get(axisbasic::CycleLength); }
    void SetCycleLength(int v) { Set(axisbasic::CycleLength, v); }
    int GetExtSelect1() const { return Get(axisbasic::ExtSelect1); }
    void SetExtSelect1(int v) { Set(axisbasic::ExtSelect1, v); }
    WORD GetExtPosition1() const { return GetWord(axisbasic::ExtPosition1); }
    void SetExtPosition1(WORD v) { Set(axisbasic::ExtPosition1, v); }
    WORD GetExtTime1() const { return GetWord(axisbasic::ExtTime1); }
    void SetExtTime1(WORD v) { Set(axisbasic::ExtTime1, v); }
    int GetExtPercent1() const { return Get(axisbasic::ExtPercent1); }
    void SetExtPercent1(int v) { Set(axisbasic::ExtPercent1, v); }
    int GetExtPosition2() const { return Get(axisbasic::ExtPosition2); }
    void SetExtPosition2(int v) { Set(axisbasic::ExtPosition2, v); }
    int GetExtSelect2() const { return Get(axisbasic::ExtSelect2); }
    void SetExtSelect2(int v) { Set(axisbasic::ExtSelect2, v); }
    int GetExtSelect3() const { return Get(axisbasic::ExtSelect3); }
    void SetExtSelect3(int v) { Set(axisbasic::ExtSelect3, v); }
    int GetExtSelect4() const { return Get(axisbasic::ExtSelect4); }
    void SetExtSelect4(int v) { Set(axisbasic::ExtSelect4, v); }
    int GetExtSelect5() const { return Get(axisbasic::ExtSelect5); }
    void SetExtSelect5(int v) { Set(axisbasic::ExtSelect5, v); }
    int GetExtSelect6() const { return Get(axisbasic::ExtSelect6); }
    void SetExtSelect6(int v) { Set(axisbasic::ExtSelect6, v); }
    int GetExtSelect7() const { return Get(axisbasic::ExtSelect7); }
    void SetExtSelect7(int v) { Set(axisbasic::ExtSelect7, v); }
    int GetExtSelect8() const { return Get(axisbasic::ExtSelect8); }
    void SetExtSelect8(int v) { Set(axisbasic::ExtSelect8, v); }
    int GetExtPosition3() const { return Get(axisbasic::ExtPosition3); }
    void SetExtPosition3(int v) { Set(axisbasic::ExtPosition3, v); }
    int GetExtSelect10() const { return Get(axisbasic::ExtSelect10); }
    void SetExtSelect10(int v) { Set(axisbasic::ExtSelect10, v); }
    int GetExtSelect11() const { return Get(axisbasic::ExtSelect11); }
    void SetExtSelect11(int v) { Set(axisbasic::ExtSelect11, v); }
    int GetExtSelect12() const { return Get(axisbasic::ExtSelect12); }
    void SetExtSelect12(int v) { Set(axisbasic::ExtSelect12, v); }
    int GetExtSelect9() const { return Get(axisbasic::ExtSelect9); }
    void SetExtSelect9(int v) { Set(axisbasic::ExtSelect9, v); }
    int GetExtSelect13() const { return Get(axisbasic::ExtSelect13); }
    void SetExtSelect13(int v) { Set(axisbasic::ExtSelect13, v); }
    int GetManualSpeed1() const { return Get(axisbasic::ManualSpeed1); }
    void SetManualSpeed1(int v) { Set(axisbasic::ManualSpeed1, v); }
    int GetManualSpeed2() const { return Get(axisbasic::ManualSpeed2); }
    void SetManualSpeed2(int v) { Set(axisbasic::ManualSpeed2, v); }
    DWORD GetManualTime1() const { return GetU(axisbasic::ManualTime1); }
    void SetManualTime1(DWORD v) { SetU(axisbasic::ManualTime1, v); }
    DWORD GetManualTime2() const { return GetU(axisbasic::ManualTime2); }
    void SetManualTime2(DWORD v) { SetU(axisbasic::ManualTime2, v); }
    int GetManualSpeed3() const { return Get(axisbasic::ManualSpeed3); }
    void SetManualSpeed3(int v) { Set(axisbasic::ManualSpeed3, v); }
    int GetOriginPosition1() const { return Get(axisbasic::OriginPosition1); }
    void SetOriginPosition1(int v) { Set(axisbasic::OriginPosition1, v); }
    int GetOriginSpeed1() const { return Get(axisbasic::OriginSpeed1); }
    void SetOriginSpeed1(int v) { Set(axisbasic::OriginSpeed1, v); }
    int GetOriginSpeed2() const { return Get(axisbasic::OriginSpeed2); }
    void SetOriginSpeed2(int v) { Set(axisbasic::OriginSpeed2, v); }
    DWORD GetOriginTime1() const { return GetU(axisbasic::OriginTime1); }
    void SetOriginTime1(DWORD v) { SetU(axisbasic::OriginTime1, v); }
    DWORD GetOriginTime2() const { return GetU(axisbasic::OriginTime2); }
    void SetOriginTime2(DWORD v) { SetU(axisbasic::OriginTime2, v); }
    WORD GetOriginTime3() const { return GetWord(axisbasic::OriginTime3); }
    void SetOriginTime3(WORD v) { Set(axisbasic::OriginTime3, v); }
    int GetOriginPosition2() const { return Get(axisbasic::OriginPosition2); }
    void SetOriginPosition2(int v) { Set(axisbasic::OriginPosition2, v); }
    WORD GetOriginTime4() const { return GetWord(axisbasic::OriginTime4); }
    void SetOriginTime4(WORD v) { Set(axisbasic::OriginTime4, v); }
    int GetOriginSelect1() const { return Get(axisbasic::OriginSelect1); }
    void SetOriginSelect1(int v) { Set(axisbasic::OriginSelect1, v); }
    int GetOriginSelect2() const { return Get(axisbasic::OriginSelect2); }
    void SetOriginSelect2(int v) { Set(axisbasic::OriginSelect2, v); }
    // A signed percentage: the 16 bits are held as they come and read back with their sign.
    short GetItemPercent() const { return static_cast<short>(GetWord(axisbasic::ItemPercent)); }
    void SetItemPercent(short v) { Set(axisbasic::ItemPercent, static_cast<WORD>(v)); }

    // Items 48 to 53 (ItemSelect48 .. 53) and 65 to 70 (ItemValue65 .. 70); any other item
    // reads 0 and stores nothing.
    DWORD GetItemValue(int item) const;
    void SetItemValue(int item, DWORD value);

  private:
    int Get(axisbasic::Field f) const { return m_fields.Get(f); }
    DWORD GetU(axisbasic::Field f) const { return static_cast<DWORD>(m_fields.Get(f)); }
    WORD GetWord(axisbasic::Field f) const { return static_cast<WORD>(m_fields.Get(f)); }
    void Set(axisbasic::Field f, int v) { m_fields.Set(f, v); }
    void SetU(axisbasic::Field f, DWORD v) { m_fields.Set(f, static_cast<int>(v)); }
    void SerializeFields(CArchive& ar, bool versioned, UINT version);

    fieldtable::FieldValues<axisbasic::Traits> m_fields;
    int m_ModuleType;
};
