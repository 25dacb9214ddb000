/*
 * Copies the bytes as one block; memcpy forbids overlap, hence the self-assignment test.
 */
#include "foundation/QuarnCode.h"

#include <cstring>

CQuarnCode& CQuarnCode::operator=(const CQuarnCode& other) {
    if (this != &other)
        std::memcpy(m_Data, other.m_Data, sizeof(m_Data));
    return *this;
}
