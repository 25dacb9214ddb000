// The grid kit's application state and its one-time initialisation.
#pragma once

#include "win/WinTypes.h"

struct GXAppState {
    BOOL m_bInitDone = FALSE;
    WORD m_nMfcVersion = 0;
    int m_nInitCount = 0;
};

GXAppState* GXGetAppState();
void GXInit(WORD mfcVersion = 0x0B00, const char* language = nullptr, const char* path = nullptr);
