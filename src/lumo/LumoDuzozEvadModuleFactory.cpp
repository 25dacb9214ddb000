/*
 * Answers the tool's calls for the Lumo family by passing the registry work to m_docs, which holds
 * configurations and documents, and keeps the last shared data beside it. Registration comes
 * first: SetModuleConfig and SetDLLDocPointer hand over configurations and documents, and lookups,
 * transfers and serialisation then work on what m_docs holds. PLC blocks go through Transfers,
 * which joins the family's document types with CLumoBlocks, the block sizes and the functions that
 * pack, receive, take and compare records. Printing, dialogs and project information have no
 * action here.
 */
#include "lumo/LumoDuzozEvadModuleFactory.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ModuleConfig.h"
#include "foundation/FamilyTransfers.h"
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

// A record packs and compares under the module type of its document.
struct CLumoBlocks : registry::CNumberedAxes {
    static constexpr int kBasicSize = CLumoAxisBasicParam::kBlockSize;
    static constexpr int kCommonSize = CLumoAxisCommonParam::kBlockSize;
    static constexpr int kProfileSize = CLumoAxisProfileData::kBlockSize;
    static constexpr UINT kVerifyHeaderCommon = 13153;
    static constexpr UINT kVerifyHeaderBasic = 13154;
    static constexpr UINT kVerifyHeaderProfile = 13155;

    // The module type decides which fields own bits 7 and 8 of the last block word, and PackBasic
    // is given no document to ask, so the type has to be in the record before its image is taken.
    static void PrepareBasic(CLumoAxisBasicParam& rec, const CLumoAxisParameterDoc& d) {
        rec.SetModuleType(d.GetModuleType());
    }
    static const BYTE* PackBasic(const CLumoAxisBasicParam& rec) { return rec.GetPLCImage(); }
    static const BYTE* PackCommon(const CLumoAxisCommonParam& data) { return data.GetPLCImage(); }
    static const BYTE* PackProfile(const CLumoAxisProfileData& data) { return data.GetPLCImage(); }

    // `block` must hold at least kBasicSize bytes. The record is built from a local copy, so its
    // constructor never touches the caller's const buffer.
    static std::unique_ptr<CLumoAxisBasicParam> ReceiveBasic(const void* block) {
        BYTE local[kBasicSize];
        std::memcpy(local, block, sizeof local);
        return std::make_unique<CLumoAxisBasicParam>(local);
    }
    static std::unique_ptr<CLumoAxisCommonParam> ReceiveCommon(const void* block) {
        BYTE local[kCommonSize];
        std::memcpy(local, block, sizeof local);
        return std::make_unique<CLumoAxisCommonParam>(local);
    }
    static std::unique_ptr<CLumoAxisProfileData> ReceiveProfile(const void* block) {
        std::vector<BYTE> local(static_cast<const BYTE*>(block),
                                static_cast<const BYTE*>(block) + kProfileSize);
        return std::make_unique<CLumoAxisProfileData>(local.data());
    }

    // The received values are copied into the existing record instead of replacing it, so
    // references to that record stay valid.
    static void TakeBasic(CLumoAxisBasicParam& rec, const CLumoAxisBasicParam& received) {
        rec.CopyFrom(received);
    }
    // The type goes in as well because the report differs by it: items 66 and 67 are left out for
    // type 256, items 69 and 70 for the others.
    static void CompareBasic(CLumoAxisBasicParam& rec, int axis, const CLumoAxisBasicParam* received,
                             std::vector<CString>& lines, const CLumoAxisParameterDoc& d) {
        rec.Compare(axis, received, lines, d.GetModuleType());
    }
};

using Transfers = registry::CFamilyTransfers<
    registry::CFamilyDocuments<CLumoAxisParameterDoc, CLumoAxisCommParamDoc, CLumoAxisProfileDataDoc>,
    CLumoBlocks>;

} // namespace

CLumoDuzozEvadModuleFactory::CLumoDuzozEvadModuleFactory() {
    // Only m_docs and m_sharedData are touched; m_nLastKind and m_nAxisLimit get their start
    // values in the class, and a later Initialize leaves them as they are.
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
    // Kind 4 is turned away like a null document, before m_nLastKind changes.
    if (doc == nullptr || kind == 4)
        return FALSE;
    // A document of another class registers nothing; the tool is still told TRUE.
    m_docs.Register(doc, config, axis, static_cast<UINT>(kind), this,
                    [](CLumoAxisProfileDataDoc* d, const CLumoAxisBasicParam& record) {
                        // The mask keeps the low 16 bits, so a stored 0x10002 is passed on as 2.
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
    m_docs.ModuleUnits(moduleName, units, [](const CLumoAxisBasicParam& rec) {
        // One number per record: the unit in the low half, the speed unit in the high half. Unit 2
        // with speed unit 1 gives 0x10002.
        return static_cast<UINT>(rec.GetUnit()) | (static_cast<UINT>(rec.GetSpeedUnit()) << 16);
    });
}

void CLumoDuzozEvadModuleFactory::SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>&,
                                                int kind) {
    // Other kinds change neither the stored list nor a record.
    if (kind != 0 && kind != 1)
        return;
    // The whole list is replaced, not merged, and it is stored before sharing because ShareData is
    // given the stored copy. An empty list therefore clears the earlier pairs.
    m_sharedData = pairs;
    m_docs.ShareData(moduleName, m_sharedData, [](CLumoAxisBasicParam& rec, auto value) {
        rec.SetPulsePerRev(static_cast<int>(value));
    });
}

void CLumoDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&,
                                                int kind) {
    // Kind 10 leaves the caller's list as it was; for other kinds it is overwritten, with an empty
    // list when nothing was shared yet. The module name plays no part, so a module also gets pairs
    // that were set for another one.
    if (kind != 10)
        pairs = m_sharedData;
}

LONG CLumoDuzozEvadModuleFactory::GetDataVersion(int kind, DWORD code) {
    if (kind != PARAM_KIND_BASIC)
        return 0x300;
    // The numbers recur in kArchiveOrder of LumoAxisBasicFields.h, where a version decides which
    // fields are in the record: code 234 gives 0x304, at which ExtPosition22 and ExtChoice23 join.
    // A code not listed gets 0x300, below the first versioned field.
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

// From here to SerializeForConvertNemboFile the calls have no effect in this family: outputs stay
// as the caller left them, and the project calls answer FALSE.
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
    return Transfers::ParamSize(kind);
}

BOOL CLumoDuzozEvadModuleFactory::GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int) {
    return Transfers::Get(m_docs, kind, doc, buffer, axis);
}

BOOL CLumoDuzozEvadModuleFactory::SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int) {
    return Transfers::Set(m_docs, kind, doc, block, axis);
}

void CLumoDuzozEvadModuleFactory::Verify(UINT kind, CDocument* doc, void* const block, int axis, int,
                                         std::vector<CString>& lines, CString label) {
    // Without a block `lines` stays untouched.
    if (block == nullptr)
        return;
    // The guard has to be a named local: it then lives to the end of the function and covers the
    // building of the report lines, whose labels are given as ids.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    Transfers::Verify(m_docs, kind, doc, block, axis, lines, label);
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
