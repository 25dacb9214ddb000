#include "rivo/RivoDuzozEvadModuleFactory.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/FactoryRegistry.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"

using registry::Contains;

CRivoDuzozEvadModuleFactory::CRivoDuzozEvadModuleFactory() {
    Initialize();
}

CRivoDuzozEvadModuleFactory::CRivoDuzozEvadModuleFactory(const CRivoDuzozEvadModuleFactory& other)
    : CAbstractParamInterface(other), m_nLastKind(other.m_nLastKind), m_nAxisLimit(other.m_nAxisLimit),
      m_configs(other.m_configs), m_commDocs(other.m_commDocs), m_paramDocs(other.m_paramDocs),
      m_profileDocs(other.m_profileDocs), m_sharedData(other.m_sharedData) {}

CRivoDuzozEvadModuleFactory&
CRivoDuzozEvadModuleFactory::operator=(const CRivoDuzozEvadModuleFactory& other) {
    if (this == &other)
        return *this;
    CAbstractParamInterface::operator=(other);
    delete m_pSimulationDlg;
    m_pSimulationDlg = nullptr;
    m_nLastKind = other.m_nLastKind;
    m_nAxisLimit = other.m_nAxisLimit;
    m_configs = other.m_configs;
    m_commDocs = other.m_commDocs;
    m_paramDocs = other.m_paramDocs;
    m_profileDocs = other.m_profileDocs;
    m_sharedData = other.m_sharedData;
    return *this;
}

CRivoDuzozEvadModuleFactory::~CRivoDuzozEvadModuleFactory() {
    delete m_pSimulationDlg;
    m_pSimulationDlg = nullptr;
    Initialize();
}

void CRivoDuzozEvadModuleFactory::Initialize() {
    m_configs.clear();
    m_commDocs.clear();
    m_paramDocs.clear();
    m_profileDocs.clear();
    m_sharedData.clear();
}

BOOL CRivoDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis,
                                                   int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    const CString name = config ? config->GetModuleBasicInfo()->GetName() : CString();
    if (kind == PARAM_KIND_BASIC) {
        auto* d = dynamic_cast<CRivoBasicParamDoc*>(doc);
        if (d == nullptr)
            return FALSE;
        if (!Contains(m_paramDocs, d)) {
            m_paramDocs.push_back(d);
            d->SetInterfacePtr(this, config);
            d->SetModuleName(name);
        }
    } else if (kind == PARAM_KIND_COMMON) {
        auto* d = dynamic_cast<CRivoCommParamDoc*>(doc);
        if (d == nullptr)
            return FALSE;
        if (!Contains(m_commDocs, d)) {
            m_commDocs.push_back(d);
            d->SetInterfacePtr(this, config);
            d->SetModuleName(name);
        }
    } else if (kind == PARAM_KIND_PROFILE) {
        auto* d = dynamic_cast<CRivoProfileDataDoc*>(doc);
        if (d == nullptr)
            return FALSE;
        if (!Contains(m_profileDocs, d)) {
            m_profileDocs.push_back(d);
            d->SetInterfacePtr(this, config);
            int profileAxis = axis;
            d->SetProfileAxis(profileAxis);
            d->SetModuelName(name);
        }
        for (CRivoBasicParamDoc* p : m_paramDocs) {
            if (p->GetModuleName() != name || p->GetConfig() != config)
                continue;
            CRivoMultiAxisBasicParam* data = p->GetAxisParameterData();
            if (CRivoAxisBasicParam* rec = data ? data->GetAxis(axis) : nullptr)
                d->SetAxisUnit(rec->GetUnit());
            break;
        }
    }
    m_nLastKind = kind;
    return TRUE;
}

BOOL CRivoDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    if (bUpdate == 0) {
        if (config && !Contains(m_configs, config))
            m_configs.push_back(config);
        return TRUE;
    }
    UpdateConfigInfo();
    ReDrawUpdatedViews(REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS | REDRAW_PROFILE_GRIDS);
    return TRUE;
}

void CRivoDuzozEvadModuleFactory::UpdateConfigInfo() {}

CModuleConfig* CRivoDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    for (CModuleConfig* c : m_configs)
        if (c->GetModuleBasicInfo()->GetName() == moduleName)
            return c;
    return nullptr;
}

CRivoBasicParamDoc* CRivoDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    for (CRivoBasicParamDoc* d : m_paramDocs)
        if (d->GetModuleName() == moduleName)
            return d;
    return nullptr;
}

BOOL CRivoDuzozEvadModuleFactory::GetProfileDocList(CString moduleName,
                                                    std::vector<CRivoProfileDataDoc*>& docs) {
    if (m_profileDocs.empty())
        return FALSE;
    docs.clear();
    for (CRivoProfileDataDoc* d : m_profileDocs)
        if (d->GetModuleName() == moduleName)
            docs.push_back(d);
    return TRUE;
}

BOOL CRivoDuzozEvadModuleFactory::GetCommParamDocList(CString moduleName,
                                                      std::vector<CRivoCommParamDoc*>& docs) {
    if (m_commDocs.empty())
        return FALSE;
    docs.clear();
    for (CRivoCommParamDoc* d : m_commDocs)
        if (d->GetModuleName() == moduleName)
            docs.push_back(d);
    return TRUE;
}

// Counted among the module's own profile documents.
CRivoProfileDataDoc* CRivoDuzozEvadModuleFactory::GetAxisProfileDoc(CString moduleName, int axis) {
    int index = 0;
    for (CRivoProfileDataDoc* d : m_profileDocs) {
        if (d->GetModuleName() != moduleName)
            continue;
        if (index == axis)
            return d;
        ++index;
    }
    return nullptr;
}

void CRivoDuzozEvadModuleFactory::DeInitialize() {}
void CRivoDuzozEvadModuleFactory::Serialize(CArchive&) {}
void CRivoDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig*, CArchive&, int) {}
void CRivoDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*&, CString, UINT&) {}
void CRivoDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive&, CString, int, int, int, int) {}
BOOL CRivoDuzozEvadModuleFactory::GetDataValidInfo(CString, UINT, CValidInfoList&) {
    return TRUE;
}
BOOL CRivoDuzozEvadModuleFactory::GetPLCParam(UINT, CDocument*, void*, int, int) {
    return FALSE;
}
BOOL CRivoDuzozEvadModuleFactory::SetPLCParam(UINT, CDocument*, void* const, int, int) {
    return FALSE;
}
int CRivoDuzozEvadModuleFactory::GetParamSize(UINT, CDocument*) {
    return -1;
}
BOOL CRivoDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD) {
    return TRUE;
}
BOOL CRivoDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    return FALSE;
}
BOOL CRivoDuzozEvadModuleFactory::GetProjectInfo(std::vector<CModuleConfig*>&) {
    return FALSE;
}
void CRivoDuzozEvadModuleFactory::PrintSettings() {}
void CRivoDuzozEvadModuleFactory::EndPrint(CDC*, CPrintInfo*) {}
void CRivoDuzozEvadModuleFactory::DoPrint(CDC*, CPrintInfo*, int) {}
int CRivoDuzozEvadModuleFactory::GetPageCount(CDC*, CPrintInfo*, int) {
    return 1;
}
BOOL CRivoDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig*, int) {
    return TRUE;
}
CString CRivoDuzozEvadModuleFactory::GetDocTitle(CString, int, int) {
    return CString();
}
void CRivoDuzozEvadModuleFactory::GetModuleUnit(CString, std::vector<UINT>& units) {
    units.clear();
}
void CRivoDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}
void CRivoDuzozEvadModuleFactory::ShowDialog(CString, int, int) {}
void CRivoDuzozEvadModuleFactory::Verify(UINT, CDocument*, void* const, int, int, std::vector<CString>&,
                                         CString) {}
void CRivoDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList&, std::vector<int>&, int) {}
void CRivoDuzozEvadModuleFactory::SetSharedData(CString, CSharedDataList&, std::vector<int>&, int) {}
void CRivoDuzozEvadModuleFactory::SendToolBarCommand(int) {}
LONG CRivoDuzozEvadModuleFactory::GetDataVersion(int, DWORD) {
    return 0x300;
}
