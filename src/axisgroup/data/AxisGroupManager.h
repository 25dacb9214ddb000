// The axis groups of one motion module. The container owns its groups and keeps each in two
// lists in the order of addition: its own list, on which every search and count works, and
// the array of interfaces that the host tool reads to list the groups by name and number.
#pragma once

#include <vector>

#include "axisgroup/data/AxisGroupParam.h"
#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "mfc/Collections.h"
#include "win/Export.h"

class TOVAN_EXPORT CAxisGroupManager {
  public:
    // A module holds at most this many groups, numbered 0 to 15.
    static constexpr int kMaxGroups = 16;

    CAxisGroupManager() = default;
    virtual ~CAxisGroupManager();
    CAxisGroupManager(const CAxisGroupManager&) = delete;
    CAxisGroupManager& operator=(const CAxisGroupManager&) = delete;

    // The archive record: the group count, then each group's record under `version`. Loading
    // replaces the groups held, and only once every record was read; a count outside 0 to 16
    // fails before a group is made.
    virtual void Serialize(CArchive& ar, int version);
    // Deep copy: each group's fields and coordinate values, into groups of this container's
    // own. Copying from itself changes nothing.
    virtual void Copy(const CAxisGroupManager& other);

    // Takes the group over; FALSE (the caller keeps it) for NULL or when 16 groups are held.
    BOOL AddGroup(CAxisGroupParam* group);
    // Deletes the first group with that number or name; FALSE when none matched.
    BOOL DelGroup(int number);
    BOOL DelGroupWithName(CString name);
    BOOL ClearAllGroupData();

    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    // NULL outside 0 to GetGroupCount() - 1.
    CAxisGroupParam* GetGroupData(int position) const;
    // The first group with that number, NULL when none has it.
    CAxisGroupParam* GetGroupDataFromGroupCount(int number) const;
    // The lowest number 0 to 15 that no group uses; AXIS_GROUP_NONE when all are used.
    int GetPasteGroupNo() const;
    // A new default group, not added; the caller owns it.
    CAxisGroupParam* CreateGroupData() const;
    CArray<IAxisGroup*, IAxisGroup*>& GetGroupDataList() { return m_groupArray; }

  private:
    void Remove(size_t position);

    CArray<IAxisGroup*, IAxisGroup*> m_groupArray;
    std::vector<CAxisGroupParam*> m_groups;
};
