#include "axis/docs/AxisProfileDataDoc.h"

IMPLEMENT_DYNCREATE(CAxisProfileDataDoc, CDocument)

CAxisProfileDataDoc::CAxisProfileDataDoc() : m_hPrevResource(nullptr) {
    for (BOOL& valid : m_bValidStep)
        valid = TRUE;
}
CAxisProfileDataDoc::~CAxisProfileDataDoc() = default;
void CAxisProfileDataDoc::SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
}
void CAxisProfileDataDoc::SetModuelName(CString name) {
    m_strModuleName = name;
}
void CAxisProfileDataDoc::UpdateModuleName() {}
void CAxisProfileDataDoc::SetAxisStepNum(LONG steps) {
    m_nStepNum = steps;
}
void CAxisProfileDataDoc::SetAxisProfileData(CAxisProfileData*) {}
CAxisParameterDoc* CAxisProfileDataDoc::GetBasicParamDocPtr() {
    return m_pBasicDoc;
}
UINT CAxisProfileDataDoc::GetAxisUnit() {
    return m_nAxisUnit;
}
UINT CAxisProfileDataDoc::GetAxisSpeedUnit() {
    return m_nSpeedUnit;
}
BOOL CAxisProfileDataDoc::UpdateAllProfileViews(std::vector<DWORD>&) {
    return TRUE;
}
void CAxisProfileDataDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
}
void CAxisProfileDataDoc::ReleaseParamMemory() {
    m_copies.Release();
}
void CAxisProfileDataDoc::CheckSpeedLimitIfViewDisable() {}
BOOL CAxisProfileDataDoc::GetValidDataFlag() {
    return TRUE;
}
void CAxisProfileDataDoc::Serialize(CArchive&) {}
void CAxisProfileDataDoc::SerializeFileExportImport(CArchive&, int, int) {}
BOOL CAxisProfileDataDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}
BOOL CAxisProfileDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}
BOOL CAxisProfileDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
void CAxisProfileDataDoc::InitializePrinting() {}
int CAxisProfileDataDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    return 0;
}
void CAxisProfileDataDoc::DoPrint(CDC*, CPrintInfo*, int) {}
void CAxisProfileDataDoc::EndPrint(CDC*, CPrintInfo*) {}
UINT CAxisProfileDataDoc::DataVersion() const {
    return 0x300;
}
void CAxisProfileDataDoc::RefreshUnits() {}
BOOL CAxisProfileDataDoc::ImportLegacy(CArchive&, WORD, UINT) {
    return FALSE;
}
