// Message boxes are recorded and answered from a script (IDOK when nothing is scripted).
#pragma once

#include <vector>

#include "mfc/CString.h"
#include "win/Export.h"

TOVAN_EXPORT int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// Loads the prompt from MFC's current resource handle.
TOVAN_EXPORT int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);
