// The positioning steps of one Axis axis, step 1 first; 400 steps unless a load or
// SetStepCount says otherwise.
#pragma once

#include <vector>

#include "axis/data/AxisProfileStepData.h"
#include "foundation/ListArchive.h"

class CAxisProfileData {
  public:
    static constexpr int kMaxStepCount = StructAxisProfileData::kStepCount;
    static constexpr int kBlockSize = static_cast<int>(StructAxisProfileData::kSize);

    // Step count 400 and 400 default steps.
    CAxisProfileData();
    // 400 steps read from the 24-byte steps of the 9600-byte block; NULL gives defaults.
    explicit CAxisProfileData(const StructAxisProfileData* block);
    // An empty step list for a load that reads the list whole; the count stays 400, as a load
    // leaves it.
    explicit CAxisProfileData(listarchive::ToBeLoaded) : m_nStepCount(kMaxStepCount) {}
    CAxisProfileData(const CAxisProfileData&) = delete;
    virtual ~CAxisProfileData();

    int GetStepCount() const { return m_nStepCount; }
    // A new count (held to 0 .. 400), or a table without steps, replaces every step by
    // `count` default steps; the count the table already has keeps its steps.
    void SetStepCount(int count);
    // NULL unless 0 <= index < step count and the step is held (a load can hold fewer steps
    // than the count); the step stays owned by the table.
    CAxisProfileStepData* GetStep(int index) const;
    // Copies `step` into the step at `index`; FALSE where GetStep gives NULL.
    BOOL SetStep(int index, const CAxisProfileStepData& step);

    // This table becomes an exact copy of `src`: its step count and the steps it holds.
    void Copy(const CAxisProfileData& src);
    CAxisProfileData& operator=(const CAxisProfileData& other);
    // A new table equal to this one; the caller owns it.
    CAxisProfileData* Clone() const;

    // The 9600-byte block in its static pack buffer: step i at 24 * i, at most 400 steps, the
    // slots of steps the table does not hold zero.
    operator StructAxisProfileData*() const;

    // The number of held steps, then every step's 58-byte record. Loading with `bLegacy` set
    // reads the records of module class 0 (40 bytes) or 2 (58 bytes) instead; for any other
    // class it reads no step and holds none. A stored number below 0 or above 400 fails with
    // CArchiveException before anything changes, and a load that fails part-way keeps the
    // table as it was. Loading does not change the step count; the version is not used.
    void Serialize(CArchive& ar, BOOL bLegacy, WORD moduleClass);
    void Serialize(CArchive& ar, BOOL bLegacy, WORD moduleClass, int version);

    // Appends one line per held step whose compared items differ from the same step of
    // `module`, as far as both go, then the count or no-difference line and an empty line.
    // FALSE, with nothing appended, when there is no module data; `axis` is not used.
    BOOL Compare(int axis, const CAxisProfileData* module, std::vector<CString>& lines) const;

  private:
    void CreateSteps();

    int m_nStepCount;
    // Held by value: a table is up to 400 steps, read and copied whole.
    std::vector<CAxisProfileStepData> m_steps;
};
