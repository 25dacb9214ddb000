/*
 * Maps a grid cell to a group and an axis and keeps the rows of the group shown; ClampStart checks
 * the start cell against the rows taken last, so StartAt comes first.
 */
#include "dialogs/DetailGroupWalk.h"

#include <algorithm>

int CDetailGroupWalk::GroupOfRow(int row) const {
    // Both row sets of a group count here, whichever is in use.
    for (int g = 0; g < m_count; ++g)
        if (row >= m_groups[g].first && row <= std::max(m_groups[g].last, m_groups[g].altLast))
            return g;
    return 0;
}

void CDetailGroupWalk::StartAt(int row, int col) {
    m_nGroup = GroupOfRow(row);
    m_nAxis = col - 1;
    m_startRow = row;
    m_startCol = col;
    TakeRows(m_nGroup);
}

void CDetailGroupWalk::TakeRows(int group) {
    if (group < 0 || group >= m_count)
        return;
    m_firstRow = m_groups[group].first;
    m_lastRow = LastOf(m_groups[group]);
}

void CDetailGroupWalk::ClampStart(int axisCount) {
    if (m_nAxis < 1 || m_nAxis > axisCount) {
        m_nAxis = 1;
        // Column 2 is axis 1.
        m_startCol = 2;
    }
    if (m_startRow < m_firstRow || m_startRow > m_lastRow)
        m_startRow = m_firstRow;
}

CString CDetailGroupWalk::Destination(int group) const {
    if (group < 0 || group >= m_count)
        return CString();
    return m_groups[group].destination;
}
