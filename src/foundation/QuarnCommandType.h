// A plain record of nineteen 32-bit command values.
#pragma once

#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CQuarnCommandType {
  public:
    // Out of line, so that a host copies records with the library's own assignment.
    CQuarnCommandType& operator=(const CQuarnCommandType& other);

    DWORD m_dwValues[19];
};
static_assert(sizeof(CQuarnCommandType) == 76);
