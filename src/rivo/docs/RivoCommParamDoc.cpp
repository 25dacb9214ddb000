#include "rivo/docs/RivoCommParamDoc.h"

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CRivoCommParamDoc, CDocument)

CRivoCommParamDoc::CRivoCommParamDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}
CRivoCommParamDoc::~CRivoCommParamDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}
void CRivoCommParamDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
}
void CRivoCommParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}
void CRivoCommParamDoc::UpdateModuleName() {}
void CRivoCommParamDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
}
void CRivoCommParamDoc::ReleaseParamMemory() {
    m_copies.Release();
}
void CRivoCommParamDoc::Serialize(CArchive&) {}
void CRivoCommParamDoc::SerializeFileExportImport(CArchive&, int, int) {}
BOOL CRivoCommParamDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}
BOOL CRivoCommParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
BOOL CRivoCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}
void CRivoCommParamDoc::InitializePrinting() {}
int CRivoCommParamDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    return 0;
}
void CRivoCommParamDoc::DoPrint(CDC*, CPrintInfo*, int) {}
void CRivoCommParamDoc::EndPrint(CDC*, CPrintInfo*) {}
void CRivoCommParamDoc::SetAxisCommParameter(CRivoCommonParam* param) {
    if (param && m_copies.Has())
        m_copies.Working()->Copy(*param);
}
CRivoBasicParamDoc* CRivoCommParamDoc::GetBasicParamDocPtr() {
    return m_pBasicDoc;
}
UINT CRivoCommParamDoc::GetCommAxisUnit(int) {
    return 0;
}
void CRivoCommParamDoc::SetCommAxisUnit(int, UINT) {}
BOOL CRivoCommParamDoc::UpdateAllCommParamViews(std::vector<DWORD>&) {
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}
