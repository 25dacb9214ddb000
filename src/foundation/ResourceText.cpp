/*
 * The guard must stay alive across LoadString, which searches the resource handle then current.
 */
#include "foundation/ResourceText.h"

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"

CString LoadResourceText(UINT id) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString text;
    text.LoadString(id);
    return text;
}
