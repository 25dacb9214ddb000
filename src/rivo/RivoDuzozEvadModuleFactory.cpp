/*
 * Serves the tool as the entry point for one module family, passing most calls to m_docs, which
 * holds the registered documents. A document has to come in through SetDLLDocPointer before the
 * look-ups, transfers, serialisation or import can reach it. What is particular to the family is
 * given as small lambdas and as CRivoBlocks, from which Transfers takes the block sizes, packing
 * and comparing for PLC traffic. The last shared-data list is kept here as well, one for the whole
 * factory. The Nembo import walks the document lists itself.
 */
#include "rivo/RivoDuzozEvadModuleFactory.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ModuleConfig.h"
#include "foundation/FamilyTransfers.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "rivo/NemboParameterFile.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/views/RivoProfileDataView.h"

namespace {

constexpr UINT IDS_AXIS_NAMES = 15190;
constexpr UINT IDS_NOT_NEMBO_FILE = 15293;

// A verify header names its axis from the module's list of axis names.
struct CRivoBlocks {
    static constexpr int kBasicSize = static_cast<int>(sizeof(StructRivoAxisBasicParam));
    static constexpr int kCommonSize = CRivoCommonParam::kBlockSize;
    static constexpr int kProfileSize = static_cast<int>(sizeof(StructRivoAxisProfileData));
    // These sizes are the ones GetParamSize can report and the transfers work with, so a change in
    // a structure's layout stops the build here instead of shifting PLC data.
    static_assert(kBasicSize == 84 && kCommonSize == 44 && kProfileSize == 8000);
    static constexpr UINT kVerifyHeaderCommon = 15290;
    static constexpr UINT kVerifyHeaderBasic = 15291;
    static constexpr UINT kVerifyHeaderProfile = 15292;

    static CString AxisArg(int axis) { return CRivoDuzozEvadModuleFactory::GetAxisName(axis); }

    // Records of this family need no adjusting from their document before they are packed, so the
    // hook is empty.
    static void PrepareBasic(CRivoAxisBasicParam&, const CRivoBasicParamDoc&) {}
    static const BYTE* PackBasic(const CRivoAxisBasicParam& rec) {
        return registry::PackedAs<StructRivoAxisBasicParam>(rec);
    }
    static const BYTE* PackCommon(const CRivoCommonParam& data) {
        return registry::PackedAs<StructRivoCommonParam>(data);
    }
    // The profile supplies its own PLC block, so its bytes are handed out directly, without
    // PackedAs.
    static const BYTE* PackProfile(const CRivoAxisProfileData& data) { return data.GetPLCBlock()->bytes; }

    static std::unique_ptr<CRivoAxisBasicParam> ReceiveBasic(const void* block) {
        return registry::ReceiveAs<CRivoAxisBasicParam, StructRivoAxisBasicParam>(block);
    }
    static std::unique_ptr<CRivoCommonParam> ReceiveCommon(const void* block) {
        return registry::ReceiveAs<CRivoCommonParam, StructRivoCommonParam>(block);
    }
    // The 8000-byte profile goes through ReceiveOnHeap, while the 84-byte and 44-byte blocks use
    // ReceiveAs.
    static std::unique_ptr<CRivoAxisProfileData> ReceiveProfile(const void* block) {
        return registry::ReceiveOnHeap<CRivoAxisProfileData, StructRivoAxisProfileData>(block);
    }

    static void TakeBasic(CRivoAxisBasicParam& rec, const CRivoAxisBasicParam& received) {
        rec.Copy(received);
    }
    static void CompareBasic(const CRivoAxisBasicParam& rec, int axis, const CRivoAxisBasicParam* received,
                             std::vector<CString>& lines, const CRivoBasicParamDoc&) {
        rec.Compare(axis, received, lines);
    }
};

using Transfers = registry::CFamilyTransfers<
    registry::CFamilyDocuments<CRivoBasicParamDoc, CRivoCommParamDoc, CRivoProfileDataDoc>, CRivoBlocks>;

} // namespace

CRivoDuzozEvadModuleFactory::CRivoDuzozEvadModuleFactory() {
    Initialize();
}

CRivoDuzozEvadModuleFactory::CRivoDuzozEvadModuleFactory(const CRivoDuzozEvadModuleFactory& other) = default;

CRivoDuzozEvadModuleFactory&
CRivoDuzozEvadModuleFactory::operator=(const CRivoDuzozEvadModuleFactory& other) = default;

// The dialog was given this factory when shown, so it goes first, while the document lists are
// still filled.
CRivoDuzozEvadModuleFactory::~CRivoDuzozEvadModuleFactory() {
    m_simulationDlg.Reset();
    Initialize();
}

void CRivoDuzozEvadModuleFactory::Initialize() {
    m_docs.Clear();
    m_sharedData.clear();
}

// ---- registry -------------------------------------------------------------------------------

void CRivoDuzozEvadModuleFactory::DeInitialize() {
    // Calls ReleaseAll where Initialize calls Clear; the two are separate operations of m_docs and
    // not interchangeable by name alone.
    m_docs.ReleaseAll();
    m_sharedData.clear();
}

// Refuses a null document and kind 4 before anything is registered. A document whose class does
// not fit is refused too, and m_nLastKind then keeps its earlier value; any other outcome of
// Register counts as success.
BOOL CRivoDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis,
                                                   int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    using Registration = decltype(m_docs)::Registration;
    if (m_docs.Register(doc, config, axis, static_cast<UINT>(kind), this,
                        [](CRivoProfileDataDoc* d, const CRivoAxisBasicParam& record) {
                            // Gives a profile document the unit held in an axis's basic record, so
                            // the profile depends on the basic parameters for it.
                            d->SetAxisUnit(record.GetUnit());
                        }) == Registration::WrongClass)
        return FALSE;
    m_nLastKind = kind;
    return TRUE;
}

BOOL CRivoDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    return m_docs.SetConfig(this, config, bUpdate);
}

void CRivoDuzozEvadModuleFactory::UpdateConfigInfo() {
    m_docs.Rebind(this);
}

BOOL CRivoDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig* config, int bAll) {
    return m_docs.ClearConfig(this, config, bAll);
}

CModuleConfig* CRivoDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    return m_docs.FindConfig(moduleName);
}

CRivoBasicParamDoc* CRivoDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    return m_docs.FirstOf(m_docs.paramDocs, moduleName);
}

BOOL CRivoDuzozEvadModuleFactory::GetProfileDocList(CString moduleName,
                                                    std::vector<CRivoProfileDataDoc*>& docs) {
    return m_docs.ListOf(m_docs.profileDocs, moduleName, docs);
}

BOOL CRivoDuzozEvadModuleFactory::GetCommParamDocList(CString moduleName,
                                                      std::vector<CRivoCommParamDoc*>& docs) {
    return m_docs.ListOf(m_docs.commDocs, moduleName, docs);
}

CRivoProfileDataDoc* CRivoDuzozEvadModuleFactory::GetAxisProfileDoc(CString moduleName, int axis) {
    // The sign is tested before the cast, since -1 would turn into 4294967295 as an unsigned
    // index.
    return axis < 0 ? nullptr : m_docs.NthProfile(moduleName, static_cast<UINT>(axis));
}

CString CRivoDuzozEvadModuleFactory::GetAxisName(int axis) {
    // The guard has to be in place before the text is loaded, so that the string comes from this
    // module's resources. The names stand in one string split at line breaks: from "A\nB\nC", axis
    // 1 gives "B". A negative axis gives an empty name.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CStringTokenizer names(LoadResourceText(IDS_AXIS_NAMES), "\n", "");
    return axis < 0 ? CString() : names.GetAt(axis);
}

BOOL CRivoDuzozEvadModuleFactory::GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) {
    // The findings go into the list; the TRUE returned below says nothing about whether the data
    // is valid.
    m_docs.ValidInfo(moduleName, kind, m_nAxisLimit, list);
    return TRUE;
}

BOOL CRivoDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD flags) {
    m_docs.Redraw<CRivoProfileDataView>(flags);
    return TRUE;
}

CString CRivoDuzozEvadModuleFactory::GetDocTitle(CString moduleName, int axis, int kind) {
    return m_docs.Title(moduleName, axis, kind);
}

void CRivoDuzozEvadModuleFactory::GetModuleUnit(CString moduleName, std::vector<UINT>& units) {
    m_docs.ModuleUnits(moduleName, units,
                       [](const CRivoAxisBasicParam& rec) { return static_cast<UINT>(rec.GetUnit()); });
}

void CRivoDuzozEvadModuleFactory::SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>&,
                                                int) {
    // Replaces the whole stored list, whichever module is named, before the documents of that
    // module are given their values.
    m_sharedData = pairs;
    m_docs.ShareData(moduleName, m_sharedData, [](CRivoAxisBasicParam& rec, auto value) {
        // The record takes a 16-bit count, so only the low word is kept: 1000 stays 1000, while
        // 70000 arrives as 4464.
        rec.SetPulsePerRev(static_cast<WORD>(value & 0xFFFF));
    });
}

void CRivoDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&,
                                                int kind) {
    // For kind 10 the caller's list is left as it was. Otherwise it is overwritten with the last
    // list set, without regard to the module name.
    if (kind != 10)
        pairs = m_sharedData;
}

// Every call shows a fresh dialog for the named module.
void CRivoDuzozEvadModuleFactory::ShowDialog(CString moduleName, int, int) {
    m_simulationDlg.Show(this, moduleName);
}

void CRivoDuzozEvadModuleFactory::SendToolBarCommand(int command) {
    // A command is dropped unless the dialog exists and has its profile page; the null test must
    // stay first because the second test uses the pointer.
    if (GetSimulationDlg() != nullptr && GetSimulationDlg()->HasProfilePage())
        GetSimulationDlg()->SendToolBarCommand(command);
}

LONG CRivoDuzozEvadModuleFactory::GetDataVersion(int, DWORD) {
    // One data version, 0x300, is reported for every argument.
    return 0x300;
}

BOOL CRivoDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    // No project information is taken or given in this family: both calls answer FALSE and leave
    // the caller's list alone.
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
void CRivoDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}

// ---- PLC transfer and verify ----------------------------------------------------------------

int CRivoDuzozEvadModuleFactory::GetParamSize(UINT kind, CDocument*) {
    // The size follows from the kind alone; the document plays no part.
    return Transfers::ParamSize(kind);
}

BOOL CRivoDuzozEvadModuleFactory::GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int) {
    return Transfers::Get(m_docs, kind, doc, buffer, axis);
}

BOOL CRivoDuzozEvadModuleFactory::SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int) {
    return Transfers::Set(m_docs, kind, doc, block, axis);
}

void CRivoDuzozEvadModuleFactory::Verify(UINT kind, CDocument* doc, void* const block, int axis, int,
                                         std::vector<CString>& lines, CString label) {
    // With no received block there is nothing to compare, so the lines stay as they are.
    if (block == nullptr)
        return;
    // Verify headers and axis names are resource strings, so the guard must last until
    // Transfers::Verify returns.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    Transfers::Verify(m_docs, kind, doc, block, axis, lines, label);
}

// ---- project serialisation ------------------------------------------------------------------

void CRivoDuzozEvadModuleFactory::Serialize(CArchive& ar) {
    m_docs.Serialize(ar);
}

void CRivoDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) {
    m_docs.SerializeSelected(config, ar, kind);
}

void CRivoDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind,
                                                               int axis, int bWithType, int version) {
    m_docs.ExportImport(ar, moduleName, kind, axis, bWithType, version);
}

// ---- Nembo import ---------------------------------------------------------------------------

// The whole file is read and recognised before any document changes; a file that is no Nembo
// file changes nothing and says so. The documents are not marked modified: their views follow
// at the tool's next redraw.
void CRivoDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*& file, CString moduleName, UINT&) {
    // The reader holds over 24000 bytes of parameters and steps, so it is put on the heap and not
    // the stack.
    const auto nembo = std::make_unique<CNemboParameterFile>();
    // Read starts at the beginning of the file wherever the handle stood, and leaves closing it to
    // the caller.
    if (!nembo->Read(static_cast<HANDLE>(file))) {
        // Needed for the message text below, which is loaded from this module's resources.
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        AfxMessageBox(LoadResourceText(IDS_NOT_NEMBO_FILE).GetString(), MB_ICONERROR);
        return;
    }
    for (CRivoBasicParamDoc* d : m_docs.paramDocs) {
        if (d->GetModuleName() != moduleName || d->GetAxisParameterData() == nullptr)
            continue;
        // Both framings give the module's own axes, never an axis it does not have.
        const int axes = std::clamp(d->GetTotalAxisNum(), 0, CNemboParameterFile::kAxisCount);
        // A module with two axes takes slots 0 and 1 and ignores the third; one with four axes
        // still gets just three, as the file holds no more.
        const auto imported = std::make_unique<CRivoMultiAxisBasicParam>(nembo->GetBasicSlots(), axes);
        // Copies into the object the document already has, here and in the loops below, so
        // pointers to that object stay valid. The temporary is gone after each round.
        d->GetAxisParameterData()->Copy(*imported);
    }
    for (CRivoProfileDataDoc* d : m_docs.profileDocs) {
        // Each profile document stands for one axis and takes that axis's table. GetSteps gives
        // NULL outside 0 to 2, so a document for axis 3 is passed over and keeps its steps.
        const StructNemboAxisProfileData* steps = nembo->GetSteps(d->GetProfileAxis());
        if (d->GetModuleName() != moduleName || steps == nullptr || d->GetAxisProfileData() == nullptr)
            continue;
        const auto imported = std::make_unique<CRivoAxisProfileData>(steps);
        d->GetAxisProfileData()->Copy(*imported);
    }
    for (CRivoCommParamDoc* d : m_docs.commDocs) {
        if (d->GetModuleName() != moduleName || d->GetAxisCommParameter() == nullptr)
            continue;
        // The common parameters exist once per file, so every matching document gets the same
        // block.
        const CRivoCommonParam imported(nembo->GetCommon());
        d->GetAxisCommParameter()->Copy(imported);
    }
}
