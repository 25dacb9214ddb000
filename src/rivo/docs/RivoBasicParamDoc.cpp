#include "rivo/docs/RivoBasicParamDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CRivoBasicParamDoc, CDocument)

CRivoBasicParamDoc::CRivoBasicParamDoc()
    : m_hPrevResource(AfxGetResourceHandle()), m_allAxisSet(kAllAxisSetCount, 0) {
    std::fill(std::begin(m_nValidData), std::end(m_nValidData), 1);
    for (auto& axis : m_nValidItemData)
        std::fill(std::begin(axis), std::end(axis), 1);
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoBasicParamDoc::~CRivoBasicParamDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoBasicParamDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
}
void CRivoBasicParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}
void CRivoBasicParamDoc::UpdateModuleName() {}
void CRivoBasicParamDoc::SetUpdateFlag(int modified, int) {
    SetModifiedFlag(modified);
}
void CRivoBasicParamDoc::ReleaseParamMemory() {
    m_copies.Release();
}
void CRivoBasicParamDoc::Serialize(CArchive&) {}
void CRivoBasicParamDoc::SerializeFileExportImport(CArchive&, int, int, int) {}
BOOL CRivoBasicParamDoc::CopyLegacyData(CArchive&, WORD, int, int) {
    return FALSE;
}
BOOL CRivoBasicParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}
BOOL CRivoBasicParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}
void CRivoBasicParamDoc::InitializePrinting() {}
int CRivoBasicParamDoc::GetPageCount(CDC*, CPrintInfo*, int, DWORD) {
    return 0;
}
void CRivoBasicParamDoc::DoPrint(CDC*, CPrintInfo*, int) {}
void CRivoBasicParamDoc::EndPrint(CDC*, CPrintInfo*) {}
void CRivoBasicParamDoc::SetAxisParameterData(CRivoMultiAxisBasicParam*) {}
int CRivoBasicParamDoc::GetModuleType() const {
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleType() : 0;
}
void CRivoBasicParamDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
}
void CRivoBasicParamDoc::SetValidDataFlag(int, int) {}
void CRivoBasicParamDoc::SetValidItemDataFlag(int, UINT, int) {}
int CRivoBasicParamDoc::GetValidDataFlag(int) {
    return 1;
}
int CRivoBasicParamDoc::GetAllAxisSet(UINT) const {
    return 0;
}
BOOL CRivoBasicParamDoc::SetAllAxisSet(UINT, int) {
    return TRUE;
}
double CRivoBasicParamDoc::GetMinMax(int, LONG&, LONG&, int, int) {
    return 0.0;
}
void CRivoBasicParamDoc::MakeInteger(double&, LONG&, int, int) {}
void CRivoBasicParamDoc::GetMinMaxRange(UINT, UINT, double&, double&) {}
void CRivoBasicParamDoc::CheckSpeedLimitIfViewDisable() {}
BOOL CRivoBasicParamDoc::AxisUnitChanged() {
    return FALSE;
}
BOOL CRivoBasicParamDoc::ParameterChanged(UINT) {
    return FALSE;
}
