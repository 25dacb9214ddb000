// One positioning step of a Rivo axis.
#pragma once

#include <vector>

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "rivo/data/RivoAxisProfileImages.h"
#include "rivo/data/RivoAxisProfileStepFields.h"

class CRivoAxisProfileStepData {
  public:
    CRivoAxisProfileStepData();
    // NULL gives a default step.
    explicit CRivoAxisProfileStepData(const StructRivoAxisProfileStep* record);
    explicit CRivoAxisProfileStepData(const StructNemboAxisProfileStep* record);
    explicit CRivoAxisProfileStepData(const StructProfileStepClass1* record);
    // As class 1, but a `Flag0` above 1 becomes 0.
    explicit CRivoAxisProfileStepData(const StructProfileStepClass2* record);
    CRivoAxisProfileStepData(const CRivoAxisProfileStepData& other) = default;
    virtual ~CRivoAxisProfileStepData();

    void Copy(const CRivoAxisProfileStepData& other);
    CRivoAxisProfileStepData& operator=(const CRivoAxisProfileStepData& other);

    // Packs into the 20-byte static pack buffer shared by every step; copy it out before the
    // next pack.
    StructRivoAxisProfileStep* GetPLCStep() const;

    // The 40-byte archive record.
    void Serialize(CArchive& ar);

    // TRUE when all fields equal those of `other`; otherwise appends one line naming step
    // `step` and returns FALSE. FALSE, with nothing appended, when there is no other step.
    BOOL Compare(int step, const CRivoAxisProfileStepData* other, std::vector<CString>& lines) const;

    LONG GetPosition() const { return m_fields.Get(rivostep::Position); }
    void SetPosition(LONG v) { m_fields.Set(rivostep::Position, v); }
    LONG GetSecondPosition() const { return m_fields.Get(rivostep::SecondPosition); }
    void SetSecondPosition(LONG v) { m_fields.Set(rivostep::SecondPosition, v); }
    DWORD GetSpeed() const { return static_cast<DWORD>(m_fields.Get(rivostep::Speed)); }
    void SetSpeed(DWORD v) { m_fields.Set(rivostep::Speed, static_cast<int32_t>(v)); }
    WORD GetWord12() const { return static_cast<WORD>(m_fields.Get(rivostep::Word12)); }
    void SetWord12(WORD v) { m_fields.Set(rivostep::Word12, v); }
    WORD GetWord14() const { return static_cast<WORD>(m_fields.Get(rivostep::Word14)); }
    void SetWord14(WORD v) { m_fields.Set(rivostep::Word14, v); }
    int GetFlag0() const { return m_fields.Get(rivostep::Flag0); }
    void SetFlag0(int v) { m_fields.Set(rivostep::Flag0, v); }
    int GetFlag1() const { return m_fields.Get(rivostep::Flag1); }
    void SetFlag1(int v) { m_fields.Set(rivostep::Flag1, v); }
    int GetPattern() const { return m_fields.Get(rivostep::Pattern); }
    void SetPattern(int v) { m_fields.Set(rivostep::Pattern, v); }
    int GetCoordinate() const { return m_fields.Get(rivostep::Coordinate); }
    void SetCoordinate(int v) { m_fields.Set(rivostep::Coordinate, v); }
    int GetFlag7() const { return m_fields.Get(rivostep::Flag7); }
    void SetFlag7(int v) { m_fields.Set(rivostep::Flag7, v); }
    int GetAccDecNo() const { return m_fields.Get(rivostep::AccDecNo); }
    void SetAccDecNo(int v) { m_fields.Set(rivostep::AccDecNo, v); }

  private:
    friend class CRivoAxisProfileData;
    // Packs into a zeroed 20-byte slot of the caller's.
    void PackInto(BYTE* slot) const { m_fields.Pack(slot); }

    fieldtable::FieldValues<rivostep::Traits> m_fields;
};
