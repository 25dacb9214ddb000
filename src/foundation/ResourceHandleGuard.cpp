/*
 * Saves the current handle before replacing it, so nested guards unwind in reverse order.
 */
#include "foundation/ResourceHandleGuard.h"

#include "mfc/ModuleState.h"

CResourceHandleGuard::CResourceHandleGuard(HINSTANCE handle) : m_hSaved(AfxGetResourceHandle()) {
    AfxSetResourceHandle(handle);
}

CResourceHandleGuard::~CResourceHandleGuard() {
    AfxSetResourceHandle(m_hSaved);
}
