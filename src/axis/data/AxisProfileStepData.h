// One positioning step of an Axis axis: two positions, a speed, a few 16-bit values and the
// small choice fields packed into the step's flag word.
#pragma once

#include <vector>

#include "axis/data/AxisProfileStepFields.h"
#include "axis/data/StepRecords.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

class CAxisProfileStepData {
  public:
    static constexpr int kBlockSize = axisstep::kBlockSize;
    using StructProfileStepClass0 = axisstep::StructProfileStepClass0;
    using StructProfileStepClass2 = axisstep::StructProfileStepClass2;

    // Every item 0. Defined here, as the copies, so that a table of 400 steps makes, copies and
    // drops its steps in one pass, with no call a step.
    CAxisProfileStepData() { m_fields.SetDefaults(); }
    // From a 24-byte PLC step (bit fields unsigned); NULL gives a default step.
    explicit CAxisProfileStepData(const StructAxisProfileStep* block) {
        if (block != nullptr)
            m_fields.FromBlock(block->bytes);
        else
            m_fields.SetDefaults();
    }
    // From the step records of module classes 0 and 2; NULL gives a default step.
    explicit CAxisProfileStepData(const StructProfileStepClass0* record);
    explicit CAxisProfileStepData(const StructProfileStepClass2* record);
    CAxisProfileStepData(const CAxisProfileStepData& other) = default;
    virtual ~CAxisProfileStepData() = default;

    void Copy(const CAxisProfileStepData& src) { m_fields.CopyFrom(src.m_fields); }
    CAxisProfileStepData& operator=(const CAxisProfileStepData& other) {
        Copy(other);
        return *this;
    }
    // A new step equal to this one; the caller owns it.
    CAxisProfileStepData* Clone() const;

    // Packs the step into the step's static pack buffer (shared by every step), each item
    // masked to its width; copy the 24 bytes out before the next pack.
    operator StructAxisProfileStep*() const;

    // The 58-byte step record; it is the same at every data version.
    void Serialize(CArchive& ar) { m_fields.Serialize(ar, false, 0); }
    void Serialize(CArchive& ar, int) { Serialize(ar); }

    // TRUE when the compared items equal those of `module`; otherwise appends one line naming
    // step `stepNumber` and returns FALSE. FALSE, with nothing appended, when there is no
    // module step.
    BOOL Compare(int stepNumber, const CAxisProfileStepData* module, std::vector<CString>& lines) const {
        if (module == nullptr)
            return FALSE;
        // Steps that differ are few: the equal ones are told apart here, without a call.
        return m_fields.SameAt<axisstep::kCompareOrder>(module->m_fields)
                   ? TRUE
                   : AddDifferenceLine(stepNumber, lines);
    }

    LONG GetStepPosition1() const { return m_fields.Get(axisstep::StepPosition1); }
    void SetStepPosition1(LONG v) { m_fields.Set(axisstep::StepPosition1, v); }
    LONG GetStepPosition2() const { return m_fields.Get(axisstep::StepPosition2); }
    void SetStepPosition2(LONG v) { m_fields.Set(axisstep::StepPosition2, v); }
    DWORD GetStepSpeed() const { return GetDword(axisstep::StepSpeed); }
    void SetStepSpeed(DWORD v) { SetDword(axisstep::StepSpeed, v); }
    WORD GetStepValue2() const { return GetWord(axisstep::StepValue2); }
    void SetStepValue2(WORD v) { m_fields.Set(axisstep::StepValue2, v); }
    WORD GetStepValue1() const { return GetWord(axisstep::StepValue1); }
    void SetStepValue1(WORD v) { m_fields.Set(axisstep::StepValue1, v); }
    WORD GetStepAxisMask() const { return GetWord(axisstep::StepAxisMask); }
    void SetStepAxisMask(WORD v) { m_fields.Set(axisstep::StepAxisMask, v); }
    WORD GetStepSelect10() const { return GetWord(axisstep::StepSelect10); }
    void SetStepSelect10(WORD v) { m_fields.Set(axisstep::StepSelect10, v); }
    WORD GetStepValue3() const { return GetWord(axisstep::StepValue3); }
    void SetStepValue3(WORD v) { m_fields.Set(axisstep::StepValue3, v); }
    DWORD GetStepSelect1() const { return GetDword(axisstep::StepSelect1); }
    void SetStepSelect1(DWORD v) { SetDword(axisstep::StepSelect1, v); }
    DWORD GetStepSelect2() const { return GetDword(axisstep::StepSelect2); }
    void SetStepSelect2(DWORD v) { SetDword(axisstep::StepSelect2, v); }
    DWORD GetStepSelect3() const { return GetDword(axisstep::StepSelect3); }
    void SetStepSelect3(DWORD v) { SetDword(axisstep::StepSelect3, v); }
    DWORD GetStepSelect4() const { return GetDword(axisstep::StepSelect4); }
    void SetStepSelect4(DWORD v) { SetDword(axisstep::StepSelect4, v); }
    DWORD GetStepSelect5() const { return GetDword(axisstep::StepSelect5); }
    void SetStepSelect5(DWORD v) { SetDword(axisstep::StepSelect5, v); }
    DWORD GetStepSelect6() const { return GetDword(axisstep::StepSelect6); }
    void SetStepSelect6(DWORD v) { SetDword(axisstep::StepSelect6, v); }
    DWORD GetStepSelect7() const { return GetDword(axisstep::StepSelect7); }
    void SetStepSelect7(DWORD v) { SetDword(axisstep::StepSelect7, v); }
    DWORD GetStepSelect8() const { return GetDword(axisstep::StepSelect8); }
    void SetStepSelect8(DWORD v) { SetDword(axisstep::StepSelect8, v); }
    DWORD GetStepSelect9() const { return GetDword(axisstep::StepSelect9); }
    void SetStepSelect9(DWORD v) { SetDword(axisstep::StepSelect9, v); }

  private:
    // Appends the line that names step `step`; FALSE.
    BOOL AddDifferenceLine(int step, std::vector<CString>& lines) const;

    friend class CAxisProfileData;
    // Packs into a zeroed 24-byte slot of the caller's.
    void PackInto(BYTE* block) const { m_fields.Pack(block); }
    // The step record in a table's run of records.
    static UINT RecordSize() { return decltype(m_fields)::RecordSize(false, 0); }
    void EncodeRecord(BYTE* record) const { m_fields.EncodeRecord(record, false, 0); }
    void DecodeRecord(const BYTE* record) { m_fields.DecodeRecord(record, false, 0); }

    WORD GetWord(axisstep::Field f) const { return static_cast<WORD>(m_fields.Get(f)); }
    DWORD GetDword(axisstep::Field f) const { return static_cast<DWORD>(m_fields.Get(f)); }
    void SetDword(axisstep::Field f, DWORD v) { m_fields.Set(f, static_cast<int32_t>(v)); }

    fieldtable::FieldValues<axisstep::Traits> m_fields;
};
