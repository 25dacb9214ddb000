// A plain 37-byte PLC code record. Held as bytes so that no member is ever misaligned.
#pragma once

#include <cstring>

#include "win/WinTypes.h"

#pragma GCC visibility push(default)

class CQuarnCode {
  public:
    CQuarnCode& operator=(const CQuarnCode& other) {
        if (this != &other)
            std::memcpy(m_Data, other.m_Data, sizeof(m_Data));
        return *this;
    }

    BYTE m_Data[37];
};
static_assert(sizeof(CQuarnCode) == 37);

#pragma GCC visibility pop
