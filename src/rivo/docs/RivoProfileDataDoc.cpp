#include "rivo/docs/RivoProfileDataDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataDoc, CDocument)

CRivoProfileDataDoc::CRivoProfileDataDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    std::fill(std::begin(m_nValidStep), std::end(m_nValidStep), 1);
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}
CRivoProfileDataDoc::~CRivoProfileDataDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}
void CRivoProfileDataDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
}
void CRivoProfileDataDoc::SetModuelName(CString name) {
    m_strModuleName = name;
}
void CRivoProfileDataDoc::UpdateModuleName() {}
void CRivoProfileDataDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
}
void CRivoProfileDataDoc::ReleaseParamMemory() {
    m_copies.Release();
}
void CRivoProfileDataDoc::Serialize(CArchive&) {}
void CRivoProfileDataDoc::SerializeFileExportImport(CArchive&, int, int) {}
BOOL CRivoProfileDataDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}
BOOL CRivoProfileDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
BOOL CRivoProfileDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}
void CRivoProfileDataDoc::InitializePrinting() {}
int CRivoProfileDataDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    return 0;
}
void CRivoProfileDataDoc::DoPrint(CDC*, CPrintInfo*, int) {}
void CRivoProfileDataDoc::EndPrint(CDC*, CPrintInfo*) {}
void CRivoProfileDataDoc::SetAxisStepNum(LONG steps) {
    m_nAxisStepNum = std::clamp<LONG>(steps, 0, kMaxSteps);
}
UINT CRivoProfileDataDoc::GetAxisUnit() {
    return m_nAxisUnit;
}
void CRivoProfileDataDoc::SetAxisProfileData(CRivoAxisProfileData* data) {
    if (data && m_copies.Has())
        m_copies.Working()->Copy(*data);
}
BOOL CRivoProfileDataDoc::UpdateAllProfileViews(std::vector<DWORD>&) {
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}
CRivoBasicParamDoc* CRivoProfileDataDoc::GetBasicParamDocPtr() {
    return nullptr;
}
void CRivoProfileDataDoc::CheckSpeedLimitIfViewDisable() {}
int CRivoProfileDataDoc::GetValidDataFlag() {
    return TRUE;
}
