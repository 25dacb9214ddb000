// A plain 37-byte PLC code record. Held as bytes so that no member is ever misaligned.
#pragma once

#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CQuarnCode {
  public:
    // Out of line, so that a host copies records with the library's own assignment.
    CQuarnCode& operator=(const CQuarnCode& other);

    BYTE m_Data[37];
};
static_assert(sizeof(CQuarnCode) == 37);
