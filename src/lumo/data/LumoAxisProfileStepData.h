// One positioning step of a Lumo axis: target positions, a speed, a few 16-bit values and
// the small choice fields packed into the step block's flag word.
#pragma once

#include <vector>

#include "lumo/data/LumoAxisProfileStepFields.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"

class CLumoAxisProfileStepData {
  public:
    static constexpr int kBlockSize = lumostep::kBlockSize;

    // The raw step records of module classes 0 and 1, as their export files hold them.
    struct LegacyRecord0 {
        static constexpr UINT kSize = lumostep::kLegacySize0;
        // One past the last byte the conversion reads.
        static const UINT kUsed;
        BYTE bytes[kSize] = {};
        // Reads up to a whole record into a zeroed buffer; a record that ends before kUsed
        // fails with CArchiveException (end of file).
        void Load(CArchive& ar);
    };
    struct LegacyRecord1 {
        static constexpr UINT kSize = lumostep::kLegacySize1;
        static const UINT kUsed;
        BYTE bytes[kSize] = {};
        void Load(CArchive& ar);
    };

    // Defined here, as the copies, so that a table of 400 steps makes, copies and drops its
    // steps in one pass, with no call a step.
    CLumoAxisProfileStepData() { m_fields.SetDefaults(); }
    // From a 24-byte PLC step block; NULL gives a default step.
    explicit CLumoAxisProfileStepData(const BYTE* block) {
        if (block != nullptr)
            m_fields.FromBlock(block);
        else
            m_fields.SetDefaults();
    }
    // From the records of module classes 0 and 1; NULL gives a default step.
    explicit CLumoAxisProfileStepData(const LegacyRecord0* record);
    explicit CLumoAxisProfileStepData(const LegacyRecord1* record);
    CLumoAxisProfileStepData(const CLumoAxisProfileStepData& other) = default;
    virtual ~CLumoAxisProfileStepData() = default;

    void CopyFrom(const CLumoAxisProfileStepData& other) { m_fields.CopyFrom(other.m_fields); }
    CLumoAxisProfileStepData& operator=(const CLumoAxisProfileStepData& other) {
        CopyFrom(other);
        return *this;
    }
    // A new step equal to this one; the caller owns it.
    CLumoAxisProfileStepData* Clone() const;

    // Packs the step into the step block's static pack buffer (24 bytes, shared by every
    // step) and returns it; copy the block out before the next pack.
    BYTE* GetPLCImage() const;

    // The 58-byte step record; it is the same at every data version.
    void Serialize(CArchive& ar) { m_fields.Serialize(ar, false, 0); }
    void Serialize(CArchive& ar, UINT) { Serialize(ar); }

    // TRUE when the compared fields equal those of `other`; otherwise appends one line naming
    // step `step` and returns FALSE. FALSE, with nothing appended, when there is no other step.
    BOOL Compare(int step, const CLumoAxisProfileStepData* other, std::vector<CString>& lines) const {
        if (other == nullptr)
            return FALSE;
        // Steps that differ are few: the equal ones are told apart here, without a call.
        return m_fields.SameAt<lumostep::kCompareOrder>(other->m_fields) ? TRUE
                                                                         : AddDifferenceLine(step, lines);
    }

    LONG GetPosition() const { return m_fields.Get(lumostep::Position); }
    void SetPosition(LONG v) { m_fields.Set(lumostep::Position, v); }
    LONG GetPosition10() const { return m_fields.Get(lumostep::Position10); }
    void SetPosition10(LONG v) { m_fields.Set(lumostep::Position10, v); }
    DWORD GetSpeed() const { return static_cast<DWORD>(m_fields.Get(lumostep::Speed)); }
    void SetSpeed(DWORD v) { m_fields.Set(lumostep::Speed, static_cast<int32_t>(v)); }
    WORD GetValue8() const { return GetWord(lumostep::Value8); }
    void SetValue8(WORD v) { m_fields.Set(lumostep::Value8, v); }
    WORD GetValue7() const { return GetWord(lumostep::Value7); }
    void SetValue7(WORD v) { m_fields.Set(lumostep::Value7, v); }
    WORD GetAxisMask() const { return GetWord(lumostep::AxisMask); }
    void SetAxisMask(WORD v) { m_fields.Set(lumostep::AxisMask, v); }
    WORD GetChoice13() const { return GetWord(lumostep::Choice13); }
    void SetChoice13(WORD v) { m_fields.Set(lumostep::Choice13, v); }
    WORD GetValue12() const { return GetWord(lumostep::Value12); }
    void SetValue12(WORD v) { m_fields.Set(lumostep::Value12, v); }
    int GetChoice1B() const { return m_fields.Get(lumostep::Choice1B); }
    void SetChoice1B(int v) { m_fields.Set(lumostep::Choice1B, v); }
    int GetChoice2A() const { return m_fields.Get(lumostep::Choice2A); }
    void SetChoice2A(int v) { m_fields.Set(lumostep::Choice2A, v); }
    int GetChoice2B() const { return m_fields.Get(lumostep::Choice2B); }
    void SetChoice2B(int v) { m_fields.Set(lumostep::Choice2B, v); }
    int GetChoice1A() const { return m_fields.Get(lumostep::Choice1A); }
    void SetChoice1A(int v) { m_fields.Set(lumostep::Choice1A, v); }
    int GetChoice11B() const { return m_fields.Get(lumostep::Choice11B); }
    void SetChoice11B(int v) { m_fields.Set(lumostep::Choice11B, v); }
    int GetChoice5() const { return m_fields.Get(lumostep::Choice5); }
    void SetChoice5(int v) { m_fields.Set(lumostep::Choice5, v); }
    int GetChoice6() const { return m_fields.Get(lumostep::Choice6); }
    void SetChoice6(int v) { m_fields.Set(lumostep::Choice6, v); }
    int GetChoice11A() const { return m_fields.Get(lumostep::Choice11A); }
    void SetChoice11A(int v) { m_fields.Set(lumostep::Choice11A, v); }
    int GetChoice11C() const { return m_fields.Get(lumostep::Choice11C); }
    void SetChoice11C(int v) { m_fields.Set(lumostep::Choice11C, v); }

  private:
    // Appends the line that names step `step`; FALSE.
    BOOL AddDifferenceLine(int step, std::vector<CString>& lines) const;

    friend class CLumoAxisProfileData;
    // Packs into a zeroed 24-byte slot of the caller's.
    void PackInto(BYTE* block) const { m_fields.Pack(block); }
    // The step record in a table's run of records.
    static UINT RecordSize() { return decltype(m_fields)::RecordSize(false, 0); }
    void EncodeRecord(BYTE* record) const { m_fields.EncodeRecord(record, false, 0); }
    void DecodeRecord(const BYTE* record) { m_fields.DecodeRecord(record, false, 0); }

    WORD GetWord(lumostep::Field f) const { return static_cast<WORD>(m_fields.Get(f)); }

    fieldtable::FieldValues<lumostep::Traits> m_fields;
};
