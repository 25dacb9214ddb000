// The library's life inside the tool: the entry routine the loader calls, the exported
// initialisation, and the two module-wide objects every other part reaches.
#pragma once

#include "HostServices.h"
#include "mfc/ModuleState.h"
#include "win/Export.h"
#include "win/WinTypes.h"

// Reason 1 attaches, reason 0 detaches; other reasons do nothing.
TOVAN_EXPORT BOOL DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved);

extern "C" TOVAN_EXPORT BOOL InitializeNetNemboDuzozEvadDll();

CResourceUtil* GetResourceUtil();
OSVERSIONINFOEXW* GetOSVersionInfo();
// The library's extension-module record (its chain entries carry this module handle).
AFX_EXTENSION_MODULE* GetExtensionModule();
