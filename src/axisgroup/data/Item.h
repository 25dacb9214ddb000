// An item the host tool keeps and prints without owning it.
#pragma once

#include "mfc/CString.h"

class IItem {
  public:
    virtual CString GetName() = 0;
    virtual int GetPrintProperty(int property) = 0;
    virtual void SetPrintProperty(int property, int value) = 0;

  protected:
    // The host never deletes an item through this interface.
    ~IItem() = default;
};
