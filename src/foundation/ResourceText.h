// Texts of the resource library by identifier.
#pragma once

#include "mfc/CString.h"

// The text `id` of the resource library, looked up inside a resource-handle guard;
// an empty text when the library has none.
CString LoadResourceText(UINT id);
