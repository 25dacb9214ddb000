#include "axis/DuzozEvadModuleFactory.h"

CDuzozEvadModuleFactory::CDuzozEvadModuleFactory() {
    Initialize();
}

CDuzozEvadModuleFactory::CDuzozEvadModuleFactory(const CDuzozEvadModuleFactory& other)
    : CAbstractParamInterface(other), m_nLastKind(other.m_nLastKind), m_nAxisLimit(other.m_nAxisLimit),
      m_docs(other.m_docs), m_sharedData(other.m_sharedData) {}

CDuzozEvadModuleFactory& CDuzozEvadModuleFactory::operator=(const CDuzozEvadModuleFactory& other) {
    if (this == &other)
        return *this;
    CAbstractParamInterface::operator=(other);
    m_nLastKind = other.m_nLastKind;
    m_nAxisLimit = other.m_nAxisLimit;
    m_docs = other.m_docs;
    m_sharedData = other.m_sharedData;
    return *this;
}

CDuzozEvadModuleFactory::~CDuzozEvadModuleFactory() {
    Initialize();
}

void CDuzozEvadModuleFactory::Initialize() {
    m_docs.Clear();
    m_sharedData.clear();
}

void CDuzozEvadModuleFactory::DeInitialize() {}
void CDuzozEvadModuleFactory::Serialize(CArchive&) {}
void CDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig*, CArchive&, int) {}
void CDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*&, CString, UINT&) {}
void CDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive&, CString, int, int, int, int) {}
BOOL CDuzozEvadModuleFactory::GetDataValidInfo(CString, UINT, CValidInfoList&) {
    return TRUE;
}
BOOL CDuzozEvadModuleFactory::GetPLCParam(UINT, CDocument*, void*, int, int) {
    return FALSE;
}
BOOL CDuzozEvadModuleFactory::SetPLCParam(UINT, CDocument*, void* const, int, int) {
    return FALSE;
}
int CDuzozEvadModuleFactory::GetParamSize(UINT, CDocument*) {
    return -1;
}
BOOL CDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD) {
    return TRUE;
}
BOOL CDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    return FALSE;
}
BOOL CDuzozEvadModuleFactory::GetProjectInfo(std::vector<CModuleConfig*>&) {
    return FALSE;
}
BOOL CDuzozEvadModuleFactory::SetDLLDocPointer(CDocument*, CModuleConfig*, int, int) {
    return FALSE;
}
void CDuzozEvadModuleFactory::PrintSettings() {}
void CDuzozEvadModuleFactory::EndPrint(CDC*, CPrintInfo*) {}
void CDuzozEvadModuleFactory::DoPrint(CDC*, CPrintInfo*, int) {}
int CDuzozEvadModuleFactory::GetPageCount(CDC*, CPrintInfo*, int) {
    return 1;
}
BOOL CDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig*, int) {
    return TRUE;
}
BOOL CDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig*, int) {
    return FALSE;
}
CString CDuzozEvadModuleFactory::GetDocTitle(CString, int, int) {
    return CString();
}
void CDuzozEvadModuleFactory::GetModuleUnit(CString, std::vector<UINT>& units) {
    units.clear();
}
void CDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}
void CDuzozEvadModuleFactory::ShowDialog(CString, int, int) {}
void CDuzozEvadModuleFactory::Verify(UINT, CDocument*, void* const, int, int, std::vector<CString>&,
                                     CString) {}
void CDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&, int) {
    pairs = m_sharedData;
}
void CDuzozEvadModuleFactory::SetSharedData(CString, CSharedDataList&, std::vector<int>&, int) {}
void CDuzozEvadModuleFactory::SendToolBarCommand(int) {}
LONG CDuzozEvadModuleFactory::GetDataVersion(int, DWORD) {
    return 0x300;
}
void CDuzozEvadModuleFactory::UpdateConfigInfo() {}
void CDuzozEvadModuleFactory::UpdateSelectedConfigInfo(CModuleConfig*) {}
CModuleConfig* CDuzozEvadModuleFactory::FindConfigPtr(CString) {
    return nullptr;
}
CAxisParameterDoc* CDuzozEvadModuleFactory::GetAxisParamDoc(CString) {
    return nullptr;
}
CAxisProfileDataDoc* CDuzozEvadModuleFactory::GetAxisProfileDoc(CString) {
    return nullptr;
}
BOOL CDuzozEvadModuleFactory::GetProfileDocList(CString, std::vector<CAxisProfileDataDoc*>&) {
    return FALSE;
}
CAxisProfileDataDoc* CDuzozEvadModuleFactory::FindPrevProfileDocument(int, CModuleConfig*) {
    return nullptr;
}
