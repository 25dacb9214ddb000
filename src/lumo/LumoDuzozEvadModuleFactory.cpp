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

using registry::Contains;
using registry::CopyBlockOut;
using registry::FindRegistered;
using registry::RemoveBound;
using registry::SerializeWithTitle;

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
    m_configs.clear();
    m_commDocs.clear();
    m_paramDocs.clear();
    m_profileDocs.clear();
    m_sharedData.clear();
}

// ---- registry -------------------------------------------------------------------------------

void CLumoDuzozEvadModuleFactory::DeInitialize() {
    for (CLumoAxisParameterDoc* d : m_paramDocs)
        d->ReleaseParamMemory();
    for (CLumoAxisProfileDataDoc* d : m_profileDocs)
        d->ReleaseParamMemory();
    for (CLumoAxisCommParamDoc* d : m_commDocs)
        d->ReleaseParamMemory();
    m_configs.clear();
    m_commDocs.clear();
    m_profileDocs.clear();
    m_paramDocs.clear();
    m_sharedData.clear();
}

BOOL CLumoDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis,
                                                   int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    const CString name = config ? config->GetModuleBasicInfo()->GetName() : CString();
    if (kind == PARAM_KIND_BASIC) {
        auto* d = dynamic_cast<CLumoAxisParameterDoc*>(doc);
        if (d && !Contains(m_paramDocs, d)) {
            m_paramDocs.push_back(d);
            d->SetInterfacePtr(this, config);
            d->SetModuleName(name);
        }
    } else if (kind == PARAM_KIND_COMMON) {
        auto* d = dynamic_cast<CLumoAxisCommParamDoc*>(doc);
        if (d && !Contains(m_commDocs, d)) {
            m_commDocs.push_back(d);
            d->SetInterfacePtr(this, config);
            d->SetModuleName(name);
        }
    } else if (kind == PARAM_KIND_PROFILE) {
        auto* d = dynamic_cast<CLumoAxisProfileDataDoc*>(doc);
        if (d) {
            if (!Contains(m_profileDocs, d)) {
                m_profileDocs.push_back(d);
                d->SetInterfacePtr(this, config);
                int profileAxis = axis;
                d->SetProfileAxis(profileAxis);
                d->SetModuelName(name);
            }
            for (CLumoAxisParameterDoc* p : m_paramDocs) {
                if (p->GetModuleName() != name || p->GetConfig() != config)
                    continue;
                CLumoMultiAxisBasicParam* data = p->GetAxisParameterData();
                if (CLumoAxisBasicParam* rec = data ? data->GetAxis(axis) : nullptr) {
                    d->SetAxisUnit(static_cast<UINT>(rec->GetUnit()) & 0xFFFF);
                    d->SetAxisSpeedUnit(static_cast<UINT>(rec->GetSpeedUnit()) & 0xFFFF);
                }
                break;
            }
        }
    }
    m_nLastKind = kind;
    return TRUE;
}

BOOL CLumoDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    if (bUpdate == 0) {
        if (config && std::find(m_configs.begin(), m_configs.end(), config) == m_configs.end())
            m_configs.push_back(config);
        return TRUE;
    }
    UpdateConfigInfo();
    ReDrawUpdatedViews(REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS | REDRAW_PROFILE_GRIDS);
    return TRUE;
}

void CLumoDuzozEvadModuleFactory::UpdateConfigInfo() {
    for (CModuleConfig* config : m_configs) {
        const CString prev = config->GetModuleBasicInfo()->GetPrevName();
        for (CLumoAxisProfileDataDoc* d : m_profileDocs) {
            if (d->GetModuleName() != prev || d->GetConfig() != config)
                continue;
            d->UpdateModuleName();
            d->SetInterfacePtr(this, config);
            if (static_cast<int>(d->GetProfileAxis()) + 1 > config->AxisNum) {
                // The axis left the module: its window goes with it.
                POSITION pos = d->GetFirstViewPosition();
                if (CView* view = pos ? d->GetNextView(pos) : nullptr)
                    if (CWnd* frame = view->GetParentFrame())
                        frame->DestroyWindow();
            }
        }
        for (CLumoAxisParameterDoc* d : m_paramDocs)
            if (d->GetModuleName() == prev && d->GetConfig() == config) {
                d->UpdateModuleName();
                d->SetInterfacePtr(this, config);
            }
        for (CLumoAxisCommParamDoc* d : m_commDocs)
            if (d->GetModuleName() == prev && d->GetConfig() == config) {
                d->UpdateModuleName();
                d->SetInterfacePtr(this, config);
            }
    }
}

BOOL CLumoDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig* config, int bAll) {
    if (bAll == 1) {
        DeInitialize();
        return m_configs.empty() && m_profileDocs.empty() && m_paramDocs.empty() && m_commDocs.empty();
    }
    if (m_configs.empty())
        return FALSE;
    auto it = std::find(m_configs.begin(), m_configs.end(), config);
    if (it == m_configs.end())
        return TRUE;
    m_configs.erase(it);
    const CString name = config->GetModuleBasicInfo()->GetName();
    RemoveBound(m_profileDocs, name, config);
    RemoveBound(m_paramDocs, name, config);
    RemoveBound(m_commDocs, name, config);
    return TRUE;
}

CModuleConfig* CLumoDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    for (CModuleConfig* c : m_configs)
        if (c->GetModuleBasicInfo()->GetName() == moduleName)
            return c;
    return nullptr;
}

CLumoAxisParameterDoc* CLumoDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    for (CLumoAxisParameterDoc* d : m_paramDocs)
        if (d->GetModuleName() == moduleName)
            return d;
    return nullptr;
}

int CLumoDuzozEvadModuleFactory::GetProfileDocList(CString moduleName,
                                                   std::vector<CLumoAxisProfileDataDoc*>& list) {
    if (m_profileDocs.empty())
        return FALSE;
    list.clear();
    for (CLumoAxisProfileDataDoc* d : m_profileDocs)
        if (d->GetModuleName() == moduleName)
            list.push_back(d);
    return TRUE;
}

// Counted among the module's own profile documents, so another module's document that was
// registered in between is never handed out.
CLumoAxisProfileDataDoc* CLumoDuzozEvadModuleFactory::GetAxisProfileDoc(CString moduleName, UINT axis) {
    UINT index = 0;
    for (CLumoAxisProfileDataDoc* d : m_profileDocs) {
        if (d->GetModuleName() != moduleName)
            continue;
        if (index == axis)
            return d;
        ++index;
    }
    return nullptr;
}

BOOL CLumoDuzozEvadModuleFactory::GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) {
    if (kind == PARAM_KIND_BASIC) {
        for (CLumoAxisParameterDoc* d : m_paramDocs)
            if (d->GetModuleName() == moduleName)
                for (int axis = 0; axis < m_nAxisLimit; ++axis)
                    list.emplace_back(d->GetValidDataFlag(axis), axis);
    } else if (kind == PARAM_KIND_PROFILE) {
        for (CLumoAxisProfileDataDoc* d : m_profileDocs)
            if (d->GetModuleName() == moduleName)
                list.emplace_back(d->GetValidDataFlag(),
                                  static_cast<int>(static_cast<WORD>(d->GetProfileAxis())));
    }
    return TRUE;
}

BOOL CLumoDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD flags) {
    LPARAM hint = 0;
    if ((flags & REDRAW_HINT_MASK) == REDRAW_HINT_MASK) {
        hint = 1;
        flags -= REDRAW_HINT_MASK;
    }
    if (flags & REDRAW_PARAM_DOCS)
        for (CLumoAxisParameterDoc* d : m_paramDocs) {
            d->UpdateAllViews(nullptr, hint, nullptr);
            d->SetUpdateFlag(0, 1);
        }
    if (flags & REDRAW_COMM_DOCS)
        for (CLumoAxisCommParamDoc* d : m_commDocs) {
            d->UpdateAllViews(nullptr, 0, nullptr);
            d->SetUpdateFlag(0);
        }
    for (CLumoAxisProfileDataDoc* d : m_profileDocs) {
        if (flags & REDRAW_PROFILE_DOCS) {
            d->UpdateAllViews(nullptr, 0, nullptr);
            d->SetUpdateFlag(0);
        }
        if (flags & REDRAW_PROFILE_GRIDS) {
            POSITION pos = d->GetFirstViewPosition();
            CView* view = pos ? d->GetNextView(pos) : nullptr;
            if (view && view->IsKindOf(RUNTIME_CLASS(CLumoAxisProfileView)))
                static_cast<CLumoAxisProfileView*>(view)->RedrawGridWindow();
        }
    }
    return TRUE;
}

CString CLumoDuzozEvadModuleFactory::GetDocTitle(CString moduleName, int axis, int kind) {
    if (kind == PARAM_KIND_PROFILE) {
        for (CLumoAxisProfileDataDoc* d : m_profileDocs)
            if (static_cast<WORD>(d->GetProfileAxis()) == static_cast<WORD>(axis) &&
                d->GetModuleName() == moduleName)
                return d->GetTitle();
    } else if (kind == PARAM_KIND_BASIC) {
        if (CLumoAxisParameterDoc* d = GetAxisParamDoc(moduleName))
            return d->GetTitle();
    } else if (kind == PARAM_KIND_COMMON) {
        for (CLumoAxisCommParamDoc* d : m_commDocs)
            if (d->GetModuleName() == moduleName)
                return d->GetTitle();
    }
    return CString();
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
        CLumoAxisBasicParam* rec = FindAxisRecord(m_paramDocs, doc, axis, d);
        if (rec == nullptr)
            return FALSE;
        rec->SetModuleType(d->GetModuleType());
        CopyBlockOut(rec->GetPLCImage(), kBasicBlockSize, buffer);
        return TRUE;
    }
    if (kind == PARAM_KIND_COMMON) {
        CLumoAxisCommParamDoc* d = FindRegistered(m_commDocs, doc);
        CLumoAxisCommonParam* data = d ? d->GetAxisCommParameter() : nullptr;
        if (data == nullptr)
            return FALSE;
        CopyBlockOut(data->GetPLCImage(), kCommonBlockSize, buffer);
        return TRUE;
    }
    if (kind == PARAM_KIND_PROFILE) {
        CLumoAxisProfileDataDoc* d = FindRegistered(m_profileDocs, doc);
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
        CLumoAxisBasicParam* rec = FindAxisRecord(m_paramDocs, doc, axis, d);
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
        CLumoAxisCommParamDoc* d = FindRegistered(m_commDocs, doc);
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
        CLumoAxisProfileDataDoc* d = FindRegistered(m_profileDocs, doc);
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
        CLumoAxisBasicParam* rec = FindAxisRecord(m_paramDocs, doc, axis, d);
        if (rec == nullptr)
            return;
        BYTE local[kBasicBlockSize];
        std::memcpy(local, block, sizeof local);
        const auto received = std::make_unique<CLumoAxisBasicParam>(local);
        lines.push_back(HeaderLine(IDS_VERIFY_HEADER_BASIC, d->GetModuleName(), label, axis + 1));
        rec->Compare(axis, received.get(), lines, d->GetModuleType());
    } else if (kind == PARAM_KIND_PROFILE) {
        CLumoAxisProfileDataDoc* d = FindRegistered(m_profileDocs, doc);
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
        CLumoAxisCommParamDoc* d = FindRegistered(m_commDocs, doc);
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

namespace {

void ClearParam(CLumoAxisParameterDoc* d) {
    d->SetUpdateFlag(0, 1);
}
template <class Doc> void ClearOther(Doc* d) {
    d->SetUpdateFlag(0);
}

// Loading clears each document as it is read. Storing clears none until every document is
// written and the archive's buffer has reached the file, so that a store that fails part-way
// leaves every document and edit bit as it was.
template <class Doc, class Clear>
void SerializeEach(CArchive& ar, const std::vector<Doc*>& docs, Clear clear) {
    for (Doc* d : docs)
        SerializeWithTitle(ar, d, [&](Doc* p) {
            if (ar.IsLoading())
                clear(p);
        });
}

template <class Doc, class Clear> void ClearStored(CArchive& ar, const std::vector<Doc*>& docs, Clear clear) {
    if (ar.IsStoring())
        for (Doc* d : docs)
            clear(d);
}

template <class Doc> std::vector<Doc*> OfConfig(const std::vector<Doc*>& docs, const CModuleConfig* config) {
    std::vector<Doc*> selected;
    for (Doc* d : docs)
        if (d->GetConfig() == config)
            selected.push_back(d);
    return selected;
}

} // namespace

void CLumoDuzozEvadModuleFactory::Serialize(CArchive& ar) {
    SerializeEach(ar, m_paramDocs, ClearParam);
    SerializeEach(ar, m_profileDocs, ClearOther<CLumoAxisProfileDataDoc>);
    SerializeEach(ar, m_commDocs, ClearOther<CLumoAxisCommParamDoc>);
    if (ar.IsStoring())
        ar.Flush();
    ClearStored(ar, m_paramDocs, ClearParam);
    ClearStored(ar, m_profileDocs, ClearOther<CLumoAxisProfileDataDoc>);
    ClearStored(ar, m_commDocs, ClearOther<CLumoAxisCommParamDoc>);
}

void CLumoDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) {
    const auto run = [&](const auto& docs, auto clear) {
        SerializeEach(ar, docs, clear);
        if (ar.IsStoring())
            ar.Flush();
        ClearStored(ar, docs, clear);
    };
    if (kind == PARAM_KIND_BASIC)
        run(OfConfig(m_paramDocs, config), ClearParam);
    else if (kind == PARAM_KIND_PROFILE)
        run(OfConfig(m_profileDocs, config), ClearOther<CLumoAxisProfileDataDoc>);
    else if (kind == PARAM_KIND_COMMON)
        run(OfConfig(m_commDocs, config), ClearOther<CLumoAxisCommParamDoc>);
}

void CLumoDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind,
                                                               int axis, int bWithType, int version) {
    CDocument* done = nullptr;
    if (kind == PARAM_KIND_BASIC) {
        if (CLumoAxisParameterDoc* d = GetAxisParamDoc(moduleName)) {
            d->SerializeFileExportImport(ar, axis, bWithType, version);
            d->SetUpdateFlag(0, 1);
            done = d;
        }
    } else if (kind == PARAM_KIND_PROFILE) {
        for (CLumoAxisProfileDataDoc* d : m_profileDocs)
            if (static_cast<WORD>(d->GetProfileAxis()) == static_cast<WORD>(axis) &&
                d->GetModuleName() == moduleName) {
                d->SerializeFileExportImport(ar, bWithType, version);
                d->SetUpdateFlag(0);
                done = d;
                break;
            }
    } else if (kind == PARAM_KIND_COMMON) {
        for (CLumoAxisCommParamDoc* d : m_commDocs)
            if (d->GetModuleName() == moduleName) {
                d->SerializeFileExportImport(ar, bWithType, version);
                d->SetUpdateFlag(0);
                done = d;
                break;
            }
    }
    if (done && ar.IsLoading())
        done->UpdateAllViews(nullptr, 0, nullptr);
}
