#include "lumo/LumoDuzozEvadModuleFactory.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ModuleConfig.h"
#include "foundation/FactoryRegistry.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "mfc/Wnd.h"

namespace {

constexpr int kBasicBlockSize = CLumoAxisBasicParam::kBlockSize;
constexpr int kCommonBlockSize = CLumoAxisCommonParam::kBlockSize;
constexpr int kProfileBlockSize = CLumoAxisProfileData::kBlockSize;

// Verify header formats by kind.
constexpr UINT IDS_VERIFY_HEADER_COMMON = 13153;
constexpr UINT IDS_VERIFY_HEADER_BASIC = 13154;
constexpr UINT IDS_VERIFY_HEADER_PROFILE = 13155;

using registry::CopyBlockOut;
using registry::FindRegistered;

// The working-copy record of `axis` in a registered parameter document, with that document.
CLumoAxisBasicParam* FindAxisRecord(const std::vector<CLumoAxisParameterDoc*>& docs, CDocument* doc, int axis,
                                    CLumoAxisParameterDoc*& owner) {
    owner = FindRegistered(docs, doc);
    CLumoMultiAxisBasicParam* data = owner ? owner->GetAxisParameterData() : nullptr;
    return data ? data->GetAxis(axis) : nullptr;
}

CString HeaderLine(UINT formatId, const CString& moduleName, const CString& label, int axisFromOne) {
    CString format;
    format.LoadString(formatId);
    if (axisFromOne > 0)
        return formatcheck::Format(format, moduleName, label, axisFromOne);
    return formatcheck::Format(format, moduleName, label);
}

} // namespace

CLumoDuzozEvadModuleFactory::CLumoDuzozEvadModuleFactory() {
    Initialize();
}

CLumoDuzozEvadModuleFactory::~CLumoDuzozEvadModuleFactory() {
    Initialize();
}

void CLumoDuzozEvadModuleFactory::Initialize() {
    m_docs.Clear();
    m_sharedData.clear();
}

// ---- registry -------------------------------------------------------------------------------

void CLumoDuzozEvadModuleFactory::DeInitialize() {
    m_docs.ReleaseAll();
    m_sharedData.clear();
}

BOOL CLumoDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis,
                                                   int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    // A document of another class registers nothing; the tool is still told TRUE.
    m_docs.Register(doc, config, axis, static_cast<UINT>(kind), this,
                    [](CLumoAxisProfileDataDoc* d, const CLumoAxisBasicParam& record) {
                        d->SetAxisUnit(static_cast<UINT>(record.GetUnit()) & 0xFFFF);
                        d->SetAxisSpeedUnit(static_cast<UINT>(record.GetSpeedUnit()) & 0xFFFF);
                    });
    m_nLastKind = kind;
    return TRUE;
}

BOOL CLumoDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    return m_docs.SetConfig(this, config, bUpdate);
}

void CLumoDuzozEvadModuleFactory::UpdateConfigInfo() {
    m_docs.Rebind(this);
}

BOOL CLumoDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig* config, int bAll) {
    return m_docs.ClearConfig(this, config, bAll);
}

CModuleConfig* CLumoDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    return m_docs.FindConfig(moduleName);
}

CLumoAxisParameterDoc* CLumoDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    return m_docs.FirstOf(m_docs.paramDocs, moduleName);
}

int CLumoDuzozEvadModuleFactory::GetProfileDocList(CString moduleName,
                                                   std::vector<CLumoAxisProfileDataDoc*>& list) {
    return m_docs.ListOf(m_docs.profileDocs, moduleName, list);
}

CLumoAxisProfileDataDoc* CLumoDuzozEvadModuleFactory::GetAxisProfileDoc(CString moduleName, UINT axis) {
    return m_docs.NthProfile(moduleName, axis);
}

BOOL CLumoDuzozEvadModuleFactory::GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) {
    m_docs.ValidInfo(moduleName, kind, m_nAxisLimit, list);
    return TRUE;
}

BOOL CLumoDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD flags) {
    m_docs.Redraw<CLumoAxisProfileView>(flags);
    return TRUE;
}

CString CLumoDuzozEvadModuleFactory::GetDocTitle(CString moduleName, int axis, int kind) {
    return m_docs.Title(moduleName, axis, kind);
}

void CLumoDuzozEvadModuleFactory::GetModuleUnit(CString moduleName, std::vector<UINT>& units) {
    units.clear();
    CLumoAxisParameterDoc* d = GetAxisParamDoc(moduleName);
    CLumoMultiAxisBasicParam* data = d ? d->GetAxisParameterData() : nullptr;
    if (data == nullptr)
        return;
    for (int axis = 0; axis < d->GetTotalAxisNum(); ++axis)
        if (CLumoAxisBasicParam* rec = data->GetAxis(axis))
            units.push_back(static_cast<UINT>(rec->GetUnit()) |
                            (static_cast<UINT>(rec->GetSpeedUnit()) << 16));
}

void CLumoDuzozEvadModuleFactory::SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>&,
                                                int kind) {
    if (kind != 0 && kind != 1)
        return;
    m_sharedData = pairs;
    CLumoAxisParameterDoc* d = GetAxisParamDoc(moduleName);
    if (d == nullptr)
        return;
    if (CLumoMultiAxisBasicParam* data = d->GetAxisParameterData())
        for (const auto& [value, axis] : m_sharedData)
            if (CLumoAxisBasicParam* rec = data->GetAxis(axis))
                rec->SetPulsePerRev(static_cast<int>(value));
    d->UpdateAllViews(nullptr, 0, nullptr);
}

void CLumoDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&,
                                                int kind) {
    if (kind != 10)
        pairs = m_sharedData;
}

LONG CLumoDuzozEvadModuleFactory::GetDataVersion(int kind, DWORD code) {
    if (kind != PARAM_KIND_BASIC)
        return 0x300;
    switch (code) {
    case 226:
        return 0x301;
    case 234:
        return 0x304;
    case 238:
        return 0x307;
    case 242:
        return 0x311;
    case 246:
        return 0x317;
    default:
        return 0x300;
    }
}

BOOL CLumoDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    return FALSE;
}
BOOL CLumoDuzozEvadModuleFactory::GetProjectInfo(std::vector<CModuleConfig*>&) {
    return FALSE;
}
void CLumoDuzozEvadModuleFactory::PrintSettings() {}
void CLumoDuzozEvadModuleFactory::EndPrint(CDC*, CPrintInfo*) {}
void CLumoDuzozEvadModuleFactory::DoPrint(CDC*, CPrintInfo*, int) {}
int CLumoDuzozEvadModuleFactory::GetPageCount(CDC*, CPrintInfo*, int) {
    return 1;
}
void CLumoDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}
void CLumoDuzozEvadModuleFactory::ShowDialog(CString, int, int) {}
void CLumoDuzozEvadModuleFactory::SendToolBarCommand(int) {}
void CLumoDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*&, CString, UINT&) {}

// ---- PLC transfer and verify ----------------------------------------------------------------

int CLumoDuzozEvadModuleFactory::GetParamSize(UINT kind, CDocument*) {
    switch (kind) {
    case PARAM_KIND_BASIC:
        return kBasicBlockSize;
    case PARAM_KIND_COMMON:
        return kCommonBlockSize;
    case PARAM_KIND_PROFILE:
        return kProfileBlockSize;
    default:
        return -1;
    }
}

// Reports success only when a block was written into the buffer.
BOOL CLumoDuzozEvadModuleFactory::GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int) {
    if (buffer == nullptr)
        return FALSE;
    if (kind == PARAM_KIND_BASIC) {
        CLumoAxisParameterDoc* d = nullptr;
        CLumoAxisBasicParam* rec = FindAxisRecord(m_docs.paramDocs, doc, axis, d);
        if (rec == nullptr)
            return FALSE;
        rec->SetModuleType(d->GetModuleType());
        CopyBlockOut(rec->GetPLCImage(), kBasicBlockSize, buffer);
        return TRUE;
    }
    if (kind == PARAM_KIND_COMMON) {
        CLumoAxisCommParamDoc* d = FindRegistered(m_docs.commDocs, doc);
        CLumoAxisCommonParam* data = d ? d->GetAxisCommParameter() : nullptr;
        if (data == nullptr)
            return FALSE;
        CopyBlockOut(data->GetPLCImage(), kCommonBlockSize, buffer);
        return TRUE;
    }
    if (kind == PARAM_KIND_PROFILE) {
        CLumoAxisProfileDataDoc* d = FindRegistered(m_docs.profileDocs, doc);
        CLumoAxisProfileData* data = d ? d->GetAxisProfileData() : nullptr;
        if (data == nullptr)
            return FALSE;
        CopyBlockOut(data->GetPLCImage(), kProfileBlockSize, buffer);
        return TRUE;
    }
    return FALSE;
}

// Reports success only when the block was taken into a document.
BOOL CLumoDuzozEvadModuleFactory::SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int) {
    if (block == nullptr)
        return FALSE;
    if (kind == PARAM_KIND_BASIC) {
        CLumoAxisParameterDoc* d = nullptr;
        CLumoAxisBasicParam* rec = FindAxisRecord(m_docs.paramDocs, doc, axis, d);
        if (rec == nullptr)
            return FALSE;
        rec->SetModuleType(d->GetModuleType());
        BYTE local[kBasicBlockSize];
        std::memcpy(local, block, sizeof local);
        const auto received = std::make_unique<CLumoAxisBasicParam>(local);
        rec->CopyFrom(*received);
        d->SetUpdateFlag(1, 0);
        return TRUE;
    }
    if (kind == PARAM_KIND_COMMON) {
        CLumoAxisCommParamDoc* d = FindRegistered(m_docs.commDocs, doc);
        if (d == nullptr || d->GetAxisCommParameter() == nullptr)
            return FALSE;
        BYTE local[kCommonBlockSize];
        std::memcpy(local, block, sizeof local);
        const auto received = std::make_unique<CLumoAxisCommonParam>(local);
        d->SetAxisCommParameter(received.get());
        d->SetUpdateFlag(1);
        return TRUE;
    }
    if (kind == PARAM_KIND_PROFILE) {
        CLumoAxisProfileDataDoc* d = FindRegistered(m_docs.profileDocs, doc);
        if (d == nullptr || d->GetAxisProfileData() == nullptr)
            return FALSE;
        std::vector<BYTE> local(static_cast<const BYTE*>(block),
                                static_cast<const BYTE*>(block) + kProfileBlockSize);
        const auto received = std::make_unique<CLumoAxisProfileData>(local.data());
        d->SetAxisProfileData(received.get());
        d->SetUpdateFlag(1);
        return TRUE;
    }
    return FALSE;
}

void CLumoDuzozEvadModuleFactory::Verify(UINT kind, CDocument* doc, void* const block, int axis, int,
                                         std::vector<CString>& lines, CString label) {
    if (block == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    if (kind == PARAM_KIND_BASIC) {
        CLumoAxisParameterDoc* d = nullptr;
        CLumoAxisBasicParam* rec = FindAxisRecord(m_docs.paramDocs, doc, axis, d);
        if (rec == nullptr)
            return;
        BYTE local[kBasicBlockSize];
        std::memcpy(local, block, sizeof local);
        const auto received = std::make_unique<CLumoAxisBasicParam>(local);
        lines.push_back(HeaderLine(IDS_VERIFY_HEADER_BASIC, d->GetModuleName(), label, axis + 1));
        rec->Compare(axis, received.get(), lines, d->GetModuleType());
    } else if (kind == PARAM_KIND_PROFILE) {
        CLumoAxisProfileDataDoc* d = FindRegistered(m_docs.profileDocs, doc);
        CLumoAxisProfileData* data = d ? d->GetAxisProfileData() : nullptr;
        if (data == nullptr)
            return;
        std::vector<BYTE> local(static_cast<const BYTE*>(block),
                                static_cast<const BYTE*>(block) + kProfileBlockSize);
        const auto received = std::make_unique<CLumoAxisProfileData>(local.data());
        const int profileAxis = d->GetProfileAxis();
        lines.push_back(HeaderLine(IDS_VERIFY_HEADER_PROFILE, d->GetModuleName(), label, profileAxis + 1));
        data->Compare(profileAxis, received.get(), lines);
    } else if (kind == PARAM_KIND_COMMON) {
        CLumoAxisCommParamDoc* d = FindRegistered(m_docs.commDocs, doc);
        CLumoAxisCommonParam* data = d ? d->GetAxisCommParameter() : nullptr;
        if (data == nullptr)
            return;
        BYTE local[kCommonBlockSize];
        std::memcpy(local, block, sizeof local);
        const auto received = std::make_unique<CLumoAxisCommonParam>(local);
        lines.push_back(HeaderLine(IDS_VERIFY_HEADER_COMMON, d->GetModuleName(), label, 0));
        data->Compare(received.get(), lines);
    }
}

// ---- project serialisation ------------------------------------------------------------------

void CLumoDuzozEvadModuleFactory::Serialize(CArchive& ar) {
    m_docs.Serialize(ar);
}

void CLumoDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) {
    m_docs.SerializeSelected(config, ar, kind);
}

void CLumoDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind,
                                                               int axis, int bWithType, int version) {
    m_docs.ExportImport(ar, moduleName, kind, axis, bWithType, version);
}
