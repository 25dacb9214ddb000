// What an owner window tells a family grid that shows one column per axis: how many axes the
// module has, and, for the detail dialog, where the range of the current cell is shown. A
// view or dialog that hosts such a grid derives from it beside its window class.
#pragma once

#include "mfc/CString.h"
#include "win/WinTypes.h"

class CAxisGridOwner {
  public:
    virtual ~CAxisGridOwner() = default;
    virtual int GetModuleAxis() const = 0;
    // The range of the current cell in its unit code and range kind; a view has none to show.
    virtual void ShowRangeText(double* /*pMin*/, double* /*pMax*/, DWORD /*unitCode*/, int /*kind*/) {}
    // The range of the current cell as the grid wrote it out.
    virtual void ShowRangeText(const CString& /*text*/) {}
};
