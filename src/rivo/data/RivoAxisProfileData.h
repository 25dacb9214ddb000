// The 400 positioning steps of one Rivo axis, step 1 first.
#pragma once

#include <vector>

#include "rivo/data/RivoAxisProfileStepData.h"

class CRivoAxisProfileData {
  public:
    static constexpr int kMaxStepCount = 400;

    // 400 default steps.
    CRivoAxisProfileData();
    // 400 steps, step n from the record at 20 * n; NULL gives defaults.
    explicit CRivoAxisProfileData(const StructRivoAxisProfileData* block);
    explicit CRivoAxisProfileData(const StructNemboAxisProfileData* block);
    CRivoAxisProfileData(const CRivoAxisProfileData&) = delete;
    virtual ~CRivoAxisProfileData();

    int GetStepNum() const { return m_nStepNum; }
    // A new count (held to 0 .. 400) replaces every step by a default one; the count the
    // profile already has keeps its steps.
    void SetStepNum(int count);
    // NULL for an index outside 0 .. count - 1; the step stays owned by the profile.
    CRivoAxisProfileStepData* GetStep(int index) const;

    void Copy(const CRivoAxisProfileData& other);
    CRivoAxisProfileData& operator=(const CRivoAxisProfileData& other);

    // The 8000-byte block in its static pack buffer; slots of steps the profile lacks are zero.
    StructRivoAxisProfileData* GetPLCBlock() const;

    // The step count, then every step's record. Loading with `legacy` set reads the 58-byte
    // records of module class 1 when `moduleClass` is 1 and of class 2 otherwise. A stored
    // count below 0 or above 400 fails with CArchiveException before any step is made, and
    // a load that fails keeps the steps as they were.
    void Serialize(CArchive& ar, int legacy, WORD moduleClass);

    // Appends one line per differing step, then the count or no-difference line and an empty
    // line. FALSE, with nothing appended, when there is no other profile.
    BOOL Compare(int, const CRivoAxisProfileData* other, std::vector<CString>& lines) const;

  private:
    void CreateSteps();

    int m_nStepNum;
    std::vector<CRivoAxisProfileStepData> m_steps;
};
