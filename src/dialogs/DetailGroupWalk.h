// Which parameter group of which axis a detail dialog shows: the groups' rows and manual
// destinations as a table, the group and axis chosen, and the cell the dialog opened at.
// A row outside every group belongs to the first; a group outside the table keeps the rows
// shown before.
#pragma once

#include "mfc/CString.h"

struct DetailGroup {
    int first;
    int last;
    const char* destination;
    // The last row in the other row set of a family with two (0: the same as `last`).
    int altLast = 0;
};

class CDetailGroupWalk {
  public:
    // `lastStep`: the last group Next reaches, which may lie past the table.
    template <int N>
    CDetailGroupWalk(const DetailGroup (&groups)[N], int lastStep)
        : m_groups(groups), m_count(N), m_lastStep(lastStep), m_firstRow(groups[0].first),
          m_lastRow(groups[0].last) {}

    int GroupOfRow(int row) const;
    // The cell of the view's grid the dialog opens at: its row picks the group, its column
    // the axis (counted from 1, column 2 being axis 1).
    void StartAt(int row, int col);
    void TakeRows(int group);
    // A start cell outside the module's axes opens at the first axis, a row outside the group
    // at the group's first row: a hidden cell is never made current.
    void ClampStart(int axisCount);
    CString Destination(int group) const;
    void UseAltRows(bool alt) { m_bAlt = alt; }

    int Group() const { return m_nGroup; }
    void SetGroup(int group) { m_nGroup = group; }
    int Axis() const { return m_nAxis; }
    void SetAxis(int axis) { m_nAxis = axis; }
    int FirstRow() const { return m_firstRow; }
    int LastRow() const { return m_lastRow; }
    int StartRow() const { return m_startRow; }
    int StartCol() const { return m_startCol; }
    int LastShown() const { return m_count - 1; }
    int LastStep() const { return m_lastStep; }

  private:
    int LastOf(const DetailGroup& g) const { return m_bAlt && g.altLast != 0 ? g.altLast : g.last; }

    const DetailGroup* m_groups;
    int m_count;
    int m_lastStep;
    bool m_bAlt = false;
    int m_nGroup = 0;
    int m_nAxis = 1;
    int m_firstRow;
    int m_lastRow;
    int m_startRow = 0;
    int m_startCol = 0;
};
