#include "foundation/QuarnPLCCode.h"

// The values start at zero so that copying a fresh record never reads indeterminate memory.
CQuarnPLCCode::CQuarnPLCCode() : m_nValue1(0), m_nValue2(0) {}

CQuarnPLCCode::CQuarnPLCCode(const CQuarnPLCCode& other)
    : m_strCode(other.m_strCode), m_nValue1(other.m_nValue1), m_nValue2(other.m_nValue2) {}

CQuarnPLCCode::~CQuarnPLCCode() = default;

CQuarnPLCCode& CQuarnPLCCode::operator=(const CQuarnPLCCode& other) {
    m_strCode = other.m_strCode;
    m_nValue1 = other.m_nValue1;
    m_nValue2 = other.m_nValue2;
    return *this;
}
