// A standard OLE font object.
#pragma once

#include "activex/OleDispatchDriver.h"

// Ownership and copying come from the base class. Sizes are points times 10000, so 80000 means 8
// points.
class COleFont : public COleDispatchDriver {
  public:
    using COleDispatchDriver::COleDispatchDriver;

    CString GetName() const; // 0
    void SetName(LPCTSTR name);
    CY GetSize() const; // 2
    void SetSize(CY size);
    BOOL GetBold() const; // 3
    void SetBold(BOOL bold);
};
