#include "axis/docs/AxisCommParamDoc.h"

IMPLEMENT_DYNCREATE(CAxisCommParamDoc, CDocument)

CAxisCommParamDoc::CAxisCommParamDoc() : m_hPrevResource(nullptr) {}
CAxisCommParamDoc::~CAxisCommParamDoc() = default;
void CAxisCommParamDoc::SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
}
void CAxisCommParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}
void CAxisCommParamDoc::UpdateModuleName() {}
void CAxisCommParamDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
}
void CAxisCommParamDoc::UpdateCmdWndWithMsg() {}
void CAxisCommParamDoc::OnRepaintView() {}
void CAxisCommParamDoc::ReleaseParamMemory() {
    m_copies.Release();
}
void CAxisCommParamDoc::Serialize(CArchive&) {}
void CAxisCommParamDoc::SerializeFileExportImport(CArchive&, int, int) {}
BOOL CAxisCommParamDoc::CopyLegacyData(CArchive&, WORD, int) {
    return FALSE;
}
BOOL CAxisCommParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}
BOOL CAxisCommParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
void CAxisCommParamDoc::InitializePrinting() {}
int CAxisCommParamDoc::GetPageCount(CDC*, CPrintInfo*, int) {
    return 0;
}
void CAxisCommParamDoc::DoPrint(CDC*, CPrintInfo*, int) {}
void CAxisCommParamDoc::EndPrint(CDC*, CPrintInfo*) {}
void CAxisCommParamDoc::SetAxisCommParameter(CAxisCommonParam*) {}
UINT CAxisCommParamDoc::DataVersion() const {
    return 0x300;
}
void CAxisCommParamDoc::WriteSaved(CArchive&, UINT) {}
void CAxisCommParamDoc::ReadSaved(CArchive&, UINT) {}
BOOL CAxisCommParamDoc::ImportLegacy(CArchive&, WORD, UINT) {
    return FALSE;
}
