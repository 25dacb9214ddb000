// Makes a resource handle current for one scope and puts back the one it found.
#pragma once

#include "win/WinTypes.h"

class CResourceHandleGuard {
  public:
    explicit CResourceHandleGuard(HINSTANCE handle);
    ~CResourceHandleGuard();
    CResourceHandleGuard(const CResourceHandleGuard&) = delete;
    CResourceHandleGuard& operator=(const CResourceHandleGuard&) = delete;

  private:
    HINSTANCE m_hSaved;
};
