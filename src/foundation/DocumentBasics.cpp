/*
 * Helpers that tie an MFC document to its module's basic information: title, edit bit and version
 * are reached through the configuration pointer, which may be null.
 */
#include "foundation/DocumentBasics.h"

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/ModuleState.h"

namespace docbasics {

HINSTANCE SwitchToLibrary() {
    // Read before the switch, or the handle to be restored later would be lost.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
    return previous;
}

void UpdateModuleName(CDocument& doc, CModuleConfig* config, UINT titleId, CString& moduleName) {
    if (config == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString kind;
    kind.LoadString(titleId);
    const CString name = config->GetModuleBasicInfo()->GetName();
    // A module named "M1" with the kind text "Axis" gives the title "M1.Axis".
    doc.SetTitle((name + "." + kind).GetString());
    moduleName = name;
}

bool SetUpdateFlag(CDocument& doc, CModuleConfig* config, int modified) {
    // Done before the null check, so a document without a module still records its modified state.
    doc.SetModifiedFlag(modified);
    if (config == nullptr)
        return false;
    config->GetModuleBasicInfo()->SetEditBit(modified);
    return true;
}

void OnRepaintView(CDocument& doc) {
    doc.SetModifiedFlag(FALSE);
    doc.UpdateAllViews(nullptr, 0, nullptr);
}

UINT DataVersion(CModuleConfig* config) {
    return config ? static_cast<UINT>(config->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

} // namespace docbasics
