/*
 * Keeps the resource library's handle current from construction to destruction. Documents alive
 * together must therefore be destroyed in reverse order of creation, or the first handle does not
 * come back. SetConfig supplies the module; until then the pointer is null and the methods that
 * use it test for that.
 */
#include "foundation/ModuleDocument.h"

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/ModuleState.h"

CModuleDocument::CModuleDocument(UINT titleId)
    : m_nTitleId(titleId), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CModuleDocument::~CModuleDocument() {
    AfxSetResourceHandle(m_hPrevResource);
}

void CModuleDocument::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    // LoadString searches the current handle, which other code may have changed since
    // construction.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString kind;
    kind.LoadString(m_nTitleId);
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + kind).GetString());
    m_strModuleName = name;
}

BOOL CModuleDocument::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CModuleDocument::SetConfig(CModuleConfig* config) {
    m_pConfig = config;
    UpdateModuleName();
}

bool CModuleDocument::SetModifiedAndEditBit(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return false;
    m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
    return true;
}

void CModuleDocument::OnRepaintView() {
    SetModifiedFlag(FALSE);
    // A null sender leaves no view out of the update.
    UpdateAllViews(nullptr, 0, nullptr);
}

UINT CModuleDocument::DataVersion() const {
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}
