// The validity flags a basic-parameter document keeps: one per item of each axis, and one per
// axis that sums up its checked items. Every flag starts valid (1); an axis or item outside the
// table is never written and reads as `Outside` (valid unless a family says otherwise).
#pragma once

#include "win/WinTypes.h"

template <int Axes, UINT Items, int Outside = 1> class CAxisValidFlags {
  public:
    CAxisValidFlags() {
        for (int axis = 0; axis < Axes; ++axis) {
            m_axis[axis] = 1;
            for (UINT item = 0; item < Items; ++item)
                m_item[axis][item] = 1;
        }
    }

    int Item(int axis, UINT item) const {
        return InRange(axis) && item < Items ? m_item[axis][item] : Outside;
    }
    void SetItem(int axis, UINT item, int flag) {
        if (InRange(axis) && item < Items)
            m_item[axis][item] = flag;
    }
    void SetAxis(int axis, int flag) {
        if (InRange(axis))
            m_axis[axis] = flag;
    }

    // The axis flag becomes 1 when every one of `checked` is valid, else 0; 0 outside the table.
    template <class Checked> int SumUp(int axis, const Checked& checked) {
        if (!InRange(axis))
            return 0;
        bool valid = true;
        for (UINT item : checked)
            valid = valid && Item(axis, item) == 1;
        m_axis[axis] = valid ? 1 : 0;
        return m_axis[axis];
    }

  private:
    static bool InRange(int axis) { return axis >= 0 && axis < Axes; }

    int m_axis[Axes];
    int m_item[Axes][Items];
};
