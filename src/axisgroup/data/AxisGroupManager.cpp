/*
 * Owns a module's axis groups through m_groups and mirrors the same pointers, in the same order,
 * in m_groupArray for outside readers. A change must update both lists, and a pointer leaves the
 * array before its group is deleted. Group numbers are not kept unique, so searches and deletions
 * act on the first match. Copying clears first and then adds; loading builds the new groups aside
 * and clears last.
 */
#include "axisgroup/data/AxisGroupManager.h"

#include <memory>

#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "foundation/ListArchive.h"

CAxisGroupManager::~CAxisGroupManager() {
    ClearAllGroupData();
}

BOOL CAxisGroupManager::AddGroup(CAxisGroupParam* group) {
    // A seventeenth group could never be loaded back.
    if (group == nullptr || GetGroupCount() >= kMaxGroups)
        return FALSE;
    // The group must not be held already: clearing deletes each entry, so a pointer listed twice
    // would be deleted twice.
    m_groups.push_back(group);
    m_groupArray.Add(group);
    return TRUE;
}

void CAxisGroupManager::Remove(size_t position) {
    CAxisGroupParam* group = m_groups[position];
    for (INT_PTR i = 0; i < m_groupArray.GetSize(); ++i) {
        if (m_groupArray[i] == group) {
            m_groupArray.RemoveAt(i);
            break;
        }
    }
    m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(position));
    delete group;
}

BOOL CAxisGroupManager::DelGroup(int number) {
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i]->GetGroupIndex() == number) {
            // Erasing shifts the later positions, so the search ends here; a second group with the
            // same number stays.
            Remove(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CAxisGroupManager::DelGroupWithName(CString name) {
    for (size_t i = 0; i < m_groups.size(); ++i) {
        if (m_groups[i]->GetName() == name) {
            Remove(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CAxisGroupManager::ClearAllGroupData() {
    m_groupArray.RemoveAll();
    for (CAxisGroupParam* group : m_groups)
        delete group;
    m_groups.clear();
    return TRUE;
}

CAxisGroupParam* CAxisGroupManager::GetGroupData(int position) const {
    if (position < 0 || position >= GetGroupCount())
        return nullptr;
    return m_groups[static_cast<size_t>(position)];
}

CAxisGroupParam* CAxisGroupManager::GetGroupDataFromGroupCount(int number) const {
    for (CAxisGroupParam* group : m_groups)
        if (group->GetGroupIndex() == number)
            return group;
    return nullptr;
}

int CAxisGroupManager::GetPasteGroupNo() const {
    bool used[kMaxGroups] = {};
    for (CAxisGroupParam* group : m_groups) {
        const int number = group->GetGroupIndex();
        // A group may carry a number outside 0 to 15, which must not index the array. Groups
        // numbered 0, 1 and 3 give 2.
        if (number >= 0 && number < kMaxGroups)
            used[number] = true;
    }
    for (int n = 0; n < kMaxGroups; ++n)
        if (!used[n])
            return n;
    return AXIS_GROUP_NONE;
}

CAxisGroupParam* CAxisGroupManager::CreateGroupData() const {
    return new CAxisGroupParam;
}

void CAxisGroupManager::Copy(const CAxisGroupManager& other) {
    // Without this test, clearing would delete the very groups about to be copied.
    if (&other == this)
        return;
    ClearAllGroupData();
    for (CAxisGroupParam* source : other.m_groups) {
        auto group = std::make_unique<CAxisGroupParam>();
        group->Copy(*source);
        // CAxisGroupParam::Copy leaves the coordinates out, so they need a copy of their own.
        group->GetAxisGroupCoordiParam()->Copy(*source->GetAxisGroupCoordiParam());
        if (AddGroup(group.get()))
            group.release();
    }
}

void CAxisGroupManager::Serialize(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        listarchive::Store(ar, m_groups, [&](CAxisGroupParam* group) { group->Serialize(ar, version); });
        return;
    }
    auto loaded = listarchive::Load<std::unique_ptr<CAxisGroupParam>>(ar, kMaxGroups, [&](CArchive& in) {
        auto group = std::make_unique<CAxisGroupParam>();
        group->Serialize(in, version);
        return group;
    });
    // Reached only after a full load; on an earlier exception the unique_ptrs free the groups
    // already read.
    ClearAllGroupData();
    for (auto& group : loaded) {
        m_groups.push_back(group.get());
        m_groupArray.Add(group.release());
    }
}
