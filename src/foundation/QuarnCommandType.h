// A plain record of nineteen 32-bit command values.
#pragma once

#include <cstring>

#include "win/WinTypes.h"

#pragma GCC visibility push(default)

class CQuarnCommandType {
  public:
    CQuarnCommandType& operator=(const CQuarnCommandType& other) {
        if (this != &other)
            std::memcpy(m_dwValues, other.m_dwValues, sizeof(m_dwValues));
        return *this;
    }

    DWORD m_dwValues[19];
};
static_assert(sizeof(CQuarnCommandType) == 76);

#pragma GCC visibility pop
