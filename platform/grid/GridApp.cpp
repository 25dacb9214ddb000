/*
 * Keeps the single state record shared by all callers; every initialisation call updates and
 * counts it.
 */
#include "grid/GridApp.h"

namespace {
GXAppState g_state;
}

GXAppState* GXGetAppState() {
    return &g_state;
}

void GXInit(WORD mfcVersion, const char*, const char*) {
    g_state.m_bInitDone = TRUE;
    g_state.m_nMfcVersion = mfcVersion;
    ++g_state.m_nInitCount;
}
