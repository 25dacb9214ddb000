// The positioning steps of one Lumo axis, step 1 first; 400 steps unless a load or
// SetStepCount says otherwise.
#pragma once

#include <vector>

#include "foundation/ListArchive.h"
#include "lumo/data/LumoAxisProfileStepData.h"

class CLumoAxisProfileData {
  public:
    static constexpr int kMaxStepCount = 400;
    static constexpr int kBlockSize = kMaxStepCount * CLumoAxisProfileStepData::kBlockSize;
    // Data versions from this one on store the steps through the versioned operation.
    static constexpr UINT kFirstVersioned = 0x301;

    // 400 default steps.
    CLumoAxisProfileData();
    // 400 steps read from the step blocks of a 9600-byte profile block; NULL gives defaults.
    explicit CLumoAxisProfileData(const BYTE* block);
    // No steps, for a load that reads the table whole.
    explicit CLumoAxisProfileData(listarchive::ToBeLoaded) : m_nStepCount(0) {}
    CLumoAxisProfileData(const CLumoAxisProfileData&) = delete;
    virtual ~CLumoAxisProfileData();

    int GetStepCount() const { return m_nStepCount; }
    // A new count (held to 0 .. 400) replaces every step by a default one; the count the
    // table already has keeps its steps.
    void SetStepCount(int count);
    // NULL for an index outside 0 .. count - 1; the step stays owned by the table.
    CLumoAxisProfileStepData* GetStep(int index) const;
    // Copies `step` into the step at `index`; FALSE for an index outside 0 .. count - 1.
    BOOL SetStep(int index, const CLumoAxisProfileStepData& step);

    void CopyFrom(const CLumoAxisProfileData& other);
    CLumoAxisProfileData& operator=(const CLumoAxisProfileData& other);
    // A new table with this table's steps; the caller owns it.
    CLumoAxisProfileData* Clone() const;

    // The 9600-byte profile block in its static pack buffer: step n at 24 * (n - 1), the
    // slots of steps the table does not have zero.
    BYTE* GetPLCImage() const;

    // The step count, then every step's record. Loading with `legacy` set reads the records
    // of module class 0 (40 bytes) or 1 (58 bytes) instead of this family's own; for any
    // other class it reads no step. A stored count below 0 or above 400 fails the load with
    // CArchiveException before any step is made, and a load that fails keeps the table's
    // steps as they were. The version does not change the step record.
    void Serialize(CArchive& ar, int legacy, WORD moduleClass);
    void Serialize(CArchive& ar, int legacy, WORD moduleClass, UINT version);

    // Appends one line per step whose compared fields differ from the same step of `other`,
    // then the count or no-difference line and an empty line. FALSE, with nothing appended,
    // when there is no other table.
    BOOL Compare(int axis, const CLumoAxisProfileData* other, std::vector<CString>& lines) const;

    // Replaces the steps by step-count default steps.
    void CreateSteps();
    // Deletes every step; the step count stays.
    void DeleteSteps();

  private:
    void SerializeSteps(CArchive& ar, int legacy, WORD moduleClass);

    int m_nStepCount;
    // Held by value: a table is 400 steps, read and copied whole.
    std::vector<CLumoAxisProfileStepData> m_steps;
};
