/*
 * Keeps the documents of an axis module family in a registry, m_docs, and answers the host's calls
 * for them: lookup, renaming, dialogs, PLC transfer and project files. Most methods only forward
 * to that registry or, for PLC blocks, to the Transfers template, which CAxisBlocks supplies with
 * block sizes and conversions. Work done here itself is mainly the moving of axis data after node
 * address changes, the adding of a default axis group and the choice of data versions. Documents
 * have to be registered through SetDLLDocPointer before the other calls can find them. The
 * registry, the shared data list and the simulation dialog are the state that the methods share.
 */
#include "axis/DuzozEvadModuleFactory.h"

#include <cstring>
#include <memory>

#include "ModuleConfig.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/dialogs/SimulationDlg.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/docs/AxisProfileDataDoc.h"
#include "axis/views/AxisProfileView.h"
#include "axisgroup/data/AxisGroup.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "foundation/FamilyTransfers.h"
#include "foundation/LibraryStartup.h"
#include "foundation/NodeAddressMove.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "mfc/ModuleState.h"

namespace {

// Handed to the registry by SetModuleConfig, so a newly selected config asks for all these redraws
// in one mask.
constexpr DWORD kConfigRedraw = REDRAW_PARAM_DOCS | REDRAW_PROFILE_DOCS | REDRAW_PROFILE_GRIDS | 0x20;

// The family's side of the transfer template: block sizes, header numbers and conversions between
// records and packed blocks. All of it is static, so no state is kept between transfers.
struct CAxisBlocks : registry::CNumberedAxes {
    static constexpr int kBasicSize = static_cast<int>(StructAxisBasicParam::kSize);
    static constexpr int kCommonSize = static_cast<int>(StructAxisCommonParam::kSize);
    static constexpr int kProfileSize = static_cast<int>(StructAxisProfileData::kSize);
    // The sizes are part of the PLC format. A member added to one of the packed structs stops the
    // build here before it can shift the data on the wire; 136 is also kBlockSize in
    // AxisBasicFields.h.
    static_assert(kBasicSize == 136 && kCommonSize == 20 && kProfileSize == 9600);
    static constexpr UINT kVerifyHeaderCommon = 13153;
    static constexpr UINT kVerifyHeaderBasic = 13154;
    static constexpr UINT kVerifyHeaderProfile = 13155;

    // Leaves the record as it is: this family changes nothing before packing.
    static void PrepareBasic(CAxisBasicParam&, const CAxisParameterDoc&) {}
    static const BYTE* PackBasic(const CAxisBasicParam& rec) {
        return registry::PackedAs<StructAxisBasicParam>(rec);
    }
    static const BYTE* PackCommon(const CAxisCommonParam& data) {
        return registry::PackedAs<StructAxisCommonParam>(data);
    }
    static const BYTE* PackProfile(const CAxisProfileData& data) {
        return registry::PackedAs<StructAxisProfileData>(data);
    }

    // The caller owns the decoded record. It is separate from the document's data, so it can be
    // compared or copied without touching the document.
    static std::unique_ptr<CAxisBasicParam> ReceiveBasic(const void* block) {
        return registry::ReceiveAs<CAxisBasicParam, StructAxisBasicParam>(block);
    }
    static std::unique_ptr<CAxisCommonParam> ReceiveCommon(const void* block) {
        return registry::ReceiveAs<CAxisCommonParam, StructAxisCommonParam>(block);
    }
    static std::unique_ptr<CAxisProfileData> ReceiveProfile(const void* block) {
        return registry::ReceiveOnHeap<CAxisProfileData, StructAxisProfileData>(block);
    }

    // Copies into the existing record and does not replace the object, so pointers to the
    // document's record stay valid.
    static void TakeBasic(CAxisBasicParam& rec, const CAxisBasicParam& received) { rec.Copy(received); }
    static void CompareBasic(const CAxisBasicParam& rec, int axis, const CAxisBasicParam* received,
                             std::vector<CString>& lines, const CAxisParameterDoc&) {
        rec.Compare(axis, received, lines);
    }
};

using Transfers = registry::CFamilyTransfers<
    registry::CFamilyDocuments<CAxisParameterDoc, CAxisCommParamDoc, CAxisProfileDataDoc>, CAxisBlocks>;

// Both the old name and the config pointer have to match, so a document of the same name under
// another config keeps its name. Call it while GetPrevName still gives the name that the documents
// carry.
template <class Doc>
void RenameBound(const std::vector<Doc*>& docs, const CString& prev, const CModuleConfig* config) {
    for (Doc* d : docs)
        if (d->GetModuleName() == prev && d->GetConfig() == config)
            d->UpdateModuleName();
}

} // namespace

CDuzozEvadModuleFactory::CDuzozEvadModuleFactory() {
    Initialize();
}

// Copies member by member. The document lists hold plain pointers, so both factories then refer to
// the same documents; none is cloned.
CDuzozEvadModuleFactory::CDuzozEvadModuleFactory(const CDuzozEvadModuleFactory& other) = default;

CDuzozEvadModuleFactory& CDuzozEvadModuleFactory::operator=(const CDuzozEvadModuleFactory& other) = default;

// The dialog was given this factory by Show, so it goes first, while the registry it may look into
// is still filled.
CDuzozEvadModuleFactory::~CDuzozEvadModuleFactory() {
    m_simulationDlg.Reset();
    Initialize();
}

// Drops the entries through Clear, whereas DeInitialize goes through ReleaseAll. The two registry
// calls are not interchangeable.
void CDuzozEvadModuleFactory::Initialize() {
    m_docs.Clear();
    m_sharedData.clear();
}

// ---- registry -------------------------------------------------------------------------------

void CDuzozEvadModuleFactory::DeInitialize() {
    m_docs.ReleaseAll();
    m_sharedData.clear();
}

// Kind 4 and a null document are refused before the registry is touched. Of the registry's answers
// only WrongClass counts as failure; any other result gives TRUE.
BOOL CDuzozEvadModuleFactory::SetDLLDocPointer(CDocument* doc, CModuleConfig* config, int axis, int kind) {
    if (doc == nullptr || kind == 4)
        return FALSE;
    using Registration = decltype(m_docs)::Registration;
    if (m_docs.Register(doc, config, axis, static_cast<UINT>(kind), this,
                        [](CAxisProfileDataDoc* d, const CAxisBasicParam& record) {
                            // A profile document shows its values in the units of the axis's basic
                            // record, so both units are taken over from there.
                            d->SetAxisUnit(static_cast<UINT>(record.GetUnit()));
                            d->SetAxisSpeedUnit(static_cast<UINT>(record.GetSpeedUnit()));
                        }) == Registration::WrongClass)
        return FALSE;
    // Reached only after a successful registration; a refused document leaves the last kind as it
    // was.
    m_nLastKind = kind;
    return TRUE;
}

BOOL CDuzozEvadModuleFactory::SetModuleConfig(CModuleConfig* config, int bUpdate) {
    return m_docs.SetConfigSelected(this, config, bUpdate, kConfigRedraw);
}

// Renaming renews only names and titles; the documents stay bound as they were.
void CDuzozEvadModuleFactory::UpdateConfigInfo() {
    // Goes through every registered config and matches each document against that config's own
    // previous name. No axis data moves here; that is left to UpdateSelectedConfigInfo.
    for (CModuleConfig* config : m_docs.configs) {
        const CString prev = config->GetModuleBasicInfo()->GetPrevName();
        RenameBound(m_docs.profileDocs, prev, config);
        RenameBound(m_docs.paramDocs, prev, config);
        RenameBound(m_docs.commDocs, prev, config);
    }
}

// Every move of the call is planned before any data change, and applied from snapshots, so
// that drives that swapped node addresses swap their axes' data. Basic parameters move with
// exactly the positioning data they belong to.
void CDuzozEvadModuleFactory::UpdateSelectedConfigInfo(CModuleConfig* config) {
    if (config == nullptr)
        return;
    const CString prev = config->GetModuleBasicInfo()->GetPrevName();
    RenameBound(m_docs.profileDocs, prev, config);
    RenameBound(m_docs.paramDocs, prev, config);
    RenameBound(m_docs.commDocs, prev, config);
    // Other modules are finished after the renaming; only this kind has its axis data follow the
    // node addresses.
    if (!config->IsStdDizAzuzModule())
        return;

    // The documents were renamed above, so from here on they are looked up by the new name; prev
    // would no longer find them after a real change.
    const CString name = config->GetModuleBasicInfo()->GetName();
    // Null means that no document matches axis, config and name, or that the matching one has no
    // data. The callbacks below use the result without a check, so they rely on the planned moves
    // naming only axes with data.
    const auto profileOf = [&](int axis) -> CAxisProfileData* {
        for (CAxisProfileDataDoc* d : m_docs.profileDocs)
            if (d->GetProfileAxis() == static_cast<WORD>(axis) && d->GetConfig() == config &&
                d->GetModuleName() == name)
                return d->GetAxisProfileData();
        return nullptr;
    };
    // Only axes whose document has data are offered to the planning.
    std::vector<int> axes;
    for (CAxisProfileDataDoc* d : m_docs.profileDocs)
        if (d->GetModuleName() == name && d->GetConfig() == config && d->GetAxisProfileData() != nullptr)
            axes.push_back(d->GetProfileAxis());
    // The last argument tells the planner whether an axis has data to give. If no move results,
    // the basic parameters stay as they are too, since they follow the same list.
    const std::vector<nodemove::CAxisMove> moves =
        nodemove::CollectMoves(config, axes, [&](int source) { return profileOf(source) != nullptr; });
    if (moves.empty())
        return;

    using ProfileShot = std::unique_ptr<CAxisProfileData>;
    // The callbacks clone a source, reset a source to defaults and write a clone to its target.
    // For the swap 1 to 2 and 2 to 1, writing axis 2 directly would destroy the data that axis 1
    // still needs; the clones keep both.
    nodemove::Apply<ProfileShot>(
        moves, [&](int source) { return ProfileShot(profileOf(source)->Clone()); },
        [&](int source) { profileOf(source)->Copy(CAxisProfileData()); },
        [&](int target, const ProfileShot& shot) { profileOf(target)->Copy(*shot); });

    for (CAxisParameterDoc* d : m_docs.paramDocs) {
        if (d->GetModuleName() != name || d->GetConfig() != config)
            continue;
        CMultiAxisBasicParam* data = d->GetAxisParameterData();
        if (data == nullptr)
            continue;
        std::vector<nodemove::CAxisMove> basicMoves;
        // A parameter document may lack some of the axes. A move is kept only if both ends exist
        // in it, which the unchecked GetAxis calls in the callbacks below require.
        for (const nodemove::CAxisMove& m : moves)
            if (data->GetAxis(m.target) != nullptr && data->GetAxis(m.source) != nullptr)
                basicMoves.push_back(m);
        using BasicShot = std::unique_ptr<CAxisBasicParam>;
        nodemove::Apply<BasicShot>(
            basicMoves, [&](int source) { return BasicShot(data->GetAxis(source)->Clone()); },
            [&](int source) {
                // The blank record gets the config's module type before it overwrites the source
                // axis; a bare default record would not know which module it belongs to.
                CAxisBasicParam fresh;
                fresh.SetModuleType(config->GetModuleType(), TRUE);
                data->GetAxis(source)->Copy(fresh);
            },
            [&](int target, const BasicShot& shot) { data->GetAxis(target)->Copy(*shot); });
    }
}

BOOL CDuzozEvadModuleFactory::ClearModuleConfig(CModuleConfig* config, int bAll) {
    return m_docs.ClearConfig(this, config, bAll);
}

CModuleConfig* CDuzozEvadModuleFactory::FindConfigPtr(CString moduleName) {
    return m_docs.FindConfig(moduleName);
}

CAxisParameterDoc* CDuzozEvadModuleFactory::GetAxisParamDoc(CString moduleName) {
    return m_docs.FirstOf(m_docs.paramDocs, moduleName);
}

CAxisProfileDataDoc* CDuzozEvadModuleFactory::GetAxisProfileDoc(CString moduleName) {
    return m_docs.FirstOf(m_docs.profileDocs, moduleName);
}

BOOL CDuzozEvadModuleFactory::GetProfileDocList(CString moduleName, std::vector<CAxisProfileDataDoc*>& docs) {
    return m_docs.ListOf(m_docs.profileDocs, moduleName, docs);
}

// Matches by axis and config pointer and leaves the name out, so it also finds a document that
// still carries the old module name. Returns null if there is none.
CAxisProfileDataDoc* CDuzozEvadModuleFactory::FindPrevProfileDocument(int axis, CModuleConfig* config) {
    for (CAxisProfileDataDoc* d : m_docs.profileDocs)
        if (d->GetProfileAxis() == static_cast<WORD>(axis) && d->GetConfig() == config)
            return d;
    return nullptr;
}

// The outcome is in the list; the return value is TRUE whatever was found.
BOOL CDuzozEvadModuleFactory::GetDataValidInfo(CString moduleName, UINT kind, CValidInfoList& list) {
    m_docs.ValidInfo(moduleName, kind, m_nAxisLimit, list);
    return TRUE;
}

// The profile grids' redraw reaches a profile document's grid through its first view.
BOOL CDuzozEvadModuleFactory::ReDrawUpdatedViews(DWORD flags) {
    m_docs.Redraw<CAxisProfileView>(flags);
    return TRUE;
}

CString CDuzozEvadModuleFactory::GetDocTitle(CString moduleName, int axis, int kind) {
    return m_docs.Title(moduleName, axis, kind);
}

// Each entry packs two units: the unit in the low 16 bits, the speed unit above. Unit 2 with speed
// unit 1 gives 0x00010002. The mask keeps a larger unit value out of the upper half.
void CDuzozEvadModuleFactory::GetModuleUnit(CString moduleName, std::vector<UINT>& units) {
    m_docs.ModuleUnits(moduleName, units, [](const CAxisBasicParam& rec) {
        return (static_cast<UINT>(rec.GetUnit()) & 0xFFFFu) | (static_cast<UINT>(rec.GetSpeedUnit()) << 16);
    });
}

void CDuzozEvadModuleFactory::SetSharedData(CString moduleName, CSharedDataList& pairs, std::vector<int>&,
                                            int mode) {
    // Any other mode leaves both the stored list and the records untouched.
    if (mode != 0 && mode != 1)
        return;
    // The new list replaces the stored one as a whole, and GetSharedData later returns it for any
    // module name.
    m_sharedData = pairs;
    m_docs.ShareData(moduleName, m_sharedData,
                     [](CAxisBasicParam& rec, auto value) { rec.SetPulsePerRev(static_cast<int>(value)); });
}

void CDuzozEvadModuleFactory::GetSharedData(CString, CSharedDataList& pairs, std::vector<int>&, int) {
    pairs = m_sharedData;
}

// Kind 7 adds a default group under the lowest free number; a module without an axis-group
// document, or with all numbers in use, gets none.
void CDuzozEvadModuleFactory::ShowDialog(CString moduleName, int, int kind) {
    if (kind == PARAM_KIND_AXIS_GROUP) {
        CModuleConfig* config = FindConfigPtr(moduleName);
        // Each step passes a null on, so an unknown module, one without a group document and one
        // without group data all end at the same check.
        CAxisGroupParameterDoc* groupDoc = config ? config->GetAxisGroupDoc() : nullptr;
        CAxisGroupManager* groups = groupDoc ? groupDoc->GetAxisGroupData() : nullptr;
        if (groups == nullptr)
            return;
        const int number = groups->GetPasteGroupNo();
        if (number == AXIS_GROUP_NONE)
            return;
        auto group = std::make_unique<CAxisGroupParam>();
        group->SetGroupIndex(number);
        // AddGroup takes ownership only when it succeeds. After a success release() prevents a
        // second delete; after a failure the unique_ptr frees the group.
        if (groups->AddGroup(group.get()))
            group.release();
        return;
    }
    // Every kind other than the axis group opens the simulation dialog.
    m_simulationDlg.Show(this, moduleName);
}

void CDuzozEvadModuleFactory::SendToolBarCommand(int command) {
    // The dialog object, its window and its circular page all have to exist; otherwise the command
    // is dropped silently.
    if (GetSimulationDlg() != nullptr && GetSimulationDlg()->GetSafeHwnd() != nullptr &&
        GetSimulationDlg()->HasCircularPage())
        GetSimulationDlg()->OnToolBarCommand(command);
}

// Only basic parameters have versions that depend on the code: 214 gives 0x306, while an unknown
// code falls back to 0x300. The values 0x304, 0x306, 0x310 and 0x311 also appear as `since` in
// kArchiveOrder, so a change here has to be checked against that table.
LONG CDuzozEvadModuleFactory::GetDataVersion(int kind, DWORD code) {
    if (kind != PARAM_KIND_BASIC)
        return 0x300;
    switch (code) {
    case 210:
        return 0x304;
    case 214:
        return 0x306;
    case 218:
        return 0x310;
    case 222:
        return 0x311;
    case 226:
        return 0x315;
    default:
        return 0x300;
    }
}

BOOL CDuzozEvadModuleFactory::SetProjectInfo(std::vector<CModuleConfig*>) {
    return FALSE;
}
BOOL CDuzozEvadModuleFactory::GetProjectInfo(std::vector<CModuleConfig*>&) {
    return FALSE;
}
void CDuzozEvadModuleFactory::PrintSettings() {}
void CDuzozEvadModuleFactory::EndPrint(CDC*, CPrintInfo*) {}
void CDuzozEvadModuleFactory::DoPrint(CDC*, CPrintInfo*, int) {}
// Reports one page whatever is asked, although DoPrint draws nothing.
int CDuzozEvadModuleFactory::GetPageCount(CDC*, CPrintInfo*, int) {
    return 1;
}
void CDuzozEvadModuleFactory::GetModuleStatus(CString, std::vector<CString>&, int) {}

// ---- PLC transfer and verify ----------------------------------------------------------------

int CDuzozEvadModuleFactory::GetParamSize(UINT kind, CDocument*) {
    return Transfers::ParamSize(kind);
}

// The trailing int is ignored, and so it is in SetPLCParam and Verify; the axis number alone picks
// the record.
BOOL CDuzozEvadModuleFactory::GetPLCParam(UINT kind, CDocument* doc, void* buffer, int axis, int) {
    return Transfers::Get(m_docs, kind, doc, buffer, axis);
}

BOOL CDuzozEvadModuleFactory::SetPLCParam(UINT kind, CDocument* doc, void* const block, int axis, int) {
    return Transfers::Set(m_docs, kind, doc, block, axis);
}

void CDuzozEvadModuleFactory::Verify(UINT kind, CDocument* doc, void* const block, int axis, int,
                                     std::vector<CString>& lines, CString label) {
    // Without a block there is nothing to compare; the report lines stay as the caller passed
    // them.
    if (block == nullptr)
        return;
    // Has to be a named local: the guard must live until Transfers::Verify has built its texts,
    // and an unnamed temporary would end before that call.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    Transfers::Verify(m_docs, kind, doc, block, axis, lines, label);
}

// ---- project serialisation ------------------------------------------------------------------

void CDuzozEvadModuleFactory::Serialize(CArchive& ar) {
    m_docs.Serialize(ar);
}

void CDuzozEvadModuleFactory::SerializeSelectedModule(CModuleConfig* config, CArchive& ar, int kind) {
    m_docs.SerializeSelected(config, ar, kind);
}

void CDuzozEvadModuleFactory::SerializeForFileExportImport(CArchive& ar, CString moduleName, int kind,
                                                           int axis, int bWithType, int version) {
    m_docs.ExportImport(ar, moduleName, kind, axis, bWithType, version);
}

// Does nothing; the pointer and the size passed by reference keep the caller's values.
void CDuzozEvadModuleFactory::SerializeForConvertNemboFile(void*&, CString, UINT&) {}
