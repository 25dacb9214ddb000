// Exported PLC code records: a host program linked against the library copies them.
#pragma once

#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CQuarnPLCCode {
  public:
    CQuarnPLCCode();
    CQuarnPLCCode(const CQuarnPLCCode& other);
    ~CQuarnPLCCode();
    CQuarnPLCCode& operator=(const CQuarnPLCCode& other);

    CString m_strCode;
    LONG m_nValue1;
    LONG m_nValue2;
};
