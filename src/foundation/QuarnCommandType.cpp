/*
 * Copies the values as one 76-byte block, skipping self-assignment because memcpy forbids overlap.
 */
#include "foundation/QuarnCommandType.h"

#include <cstring>

CQuarnCommandType& CQuarnCommandType::operator=(const CQuarnCommandType& other) {
    if (this != &other)
        std::memcpy(m_dwValues, other.m_dwValues, sizeof(m_dwValues));
    return *this;
}
