// A plain 37-byte PLC code record at byte alignment: a kind byte and nine 32-bit values.
#pragma once

#include <cstring>

#include "win/WinTypes.h"

#pragma pack(push, 1)
class CQuarnCode {
public:
    CQuarnCode& operator=(const CQuarnCode& other) {
        if (this != &other)
            std::memcpy(static_cast<void*>(this), &other, sizeof(CQuarnCode));
        return *this;
    }

    BYTE m_nKind;
    DWORD m_dwValues[9];
};
#pragma pack(pop)
static_assert(sizeof(CQuarnCode) == 37);
