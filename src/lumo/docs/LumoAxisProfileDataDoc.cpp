/*
 * Moves one axis's step table between archives, grid and printer, and checks its speeds against
 * the limit in the axis's basic parameters. Archive loads fill the table through
 * m_copies.LoadWhole and take over the step count only once that call has returned, so an
 * exception on the way leaves the old count. Units and speed limit are looked up through the
 * factory by module name, so SetInterfacePtr and a matching name must come before those calls.
 * Printing builds a grid over the working copy first and then counts and prints pages from it.
 */
#include "lumo/docs/LumoAxisProfileDataDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisProfileDataDoc, CDocument)

namespace {

constexpr UINT kAxisTitleId = 13131;
constexpr UINT kPrintFontId = 13129;
constexpr UINT kNoConfigVersion = 0x300;
constexpr WORD kOwnModuleClass = 2;
// Lies above every class HasLayout accepts, so an import without a config stops before it reads
// the record.
constexpr WORD kNoModuleClass = 0xFFFF;
constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};

// WORD is unsigned, so this one test admits exactly the classes 0, 1 and 2.
bool HasLayout(WORD moduleClass) {
    return moduleClass <= kOwnModuleClass;
}

} // namespace

CLumoAxisProfileDataDoc::CLumoAxisProfileDataDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    // GetValidDataFlag tests the whole array while the speed check writes only the first
    // m_nStepNum flags, so the rest must start out valid.
    std::fill(std::begin(m_nValidStep), std::end(m_nValidStep), 1);
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CLumoAxisProfileDataDoc::~CLumoAxisProfileDataDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

// Neither pointer is owned. Without a config the step count and axis number keep their values, 50
// and 4 at first.
void CLumoAxisProfileDataDoc::SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    if (config == nullptr)
        return;
    // The cap is applied while the value is still unsigned: 0xFFFFFFFF gives 400, whereas cast to
    // LONG first it would be negative and end up as 0.
    SetAxisStepNum(
        static_cast<LONG>(std::min<UINT>(config->GetModuleBasicInfo()->GetProfileStep(), kMaxSteps)));
    m_nAxisNum = config->AxisNum;
}

void CLumoAxisProfileDataDoc::SetModuelName(CString name) {
    m_strModuleName = name;
}

// Rebuilds the title as module name, axis text and the old title's last part, so "A.B.C" keeps
// only "C" of the old text.
void CLumoAxisProfileDataDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString& title = GetTitle();
    const int dot = title.ReverseFind('.');
    const CString last = dot >= 0 ? title.Mid(dot + 1) : title;
    CString axisFormat;
    axisFormat.LoadString(kAxisTitleId);
    const CString axisText = formatcheck::Format(axisFormat, m_nProfileAxis + 1);
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + axisText + "." + last).GetString());
    // GetBasicParamDocPtr looks the parameters up by this name, so it has to follow a rename.
    m_strModuleName = name;
    SetAxisStepNum(
        static_cast<LONG>(std::min<UINT>(m_pConfig->GetModuleBasicInfo()->GetProfileStep(), kMaxSteps)));
    UpdateAllViews(nullptr, 0, nullptr);
}

void CLumoAxisProfileDataDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig)
        m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
}

// The print grid goes too: it shows the working copy.
void CLumoAxisProfileDataDoc::ReleaseParamMemory() {
    m_copies.Release();
    m_print.Release();
}

UINT CLumoAxisProfileDataDoc::DataVersion() const {
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

void CLumoAxisProfileDataDoc::SetAxisStepNum(LONG steps) {
    m_nStepNum = std::clamp<LONG>(steps, 0, kMaxSteps);
}

int CLumoAxisProfileDataDoc::ReadStepCount(CArchive& ar) {
    return listarchive::ReadCount(ar, kMaxSteps);
}

// The version decides which Serialize overload reads the record, so it must be the version the
// record was written with.
void CLumoAxisProfileDataDoc::ReadProfile(CArchive& ar, CLumoAxisProfileData& target, int legacy,
                                          WORD moduleClass, UINT version) {
    if (version >= CLumoAxisProfileData::kFirstVersioned)
        target.Serialize(ar, legacy, moduleClass, version);
    else
        target.Serialize(ar, legacy, moduleClass);
}

// Count first, then the record, in both directions. Once the copies are released, nothing is read
// or written.
void CLumoAxisProfileDataDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const UINT version = DataVersion();
    if (ar.IsStoring()) {
        ar << m_nStepNum;
        // The record is written from the saved copy, so the commit has to come before it.
        m_copies.Commit();
        if (version >= CLumoAxisProfileData::kFirstVersioned)
            m_copies.Saved()->Serialize(ar, 0, kOwnModuleClass, version);
        else
            m_copies.Saved()->Serialize(ar, 0, kOwnModuleClass);
        return;
    }
    const int steps = ReadStepCount(ar);
    // The record carries its step list whole.
    m_copies.LoadWhole(
        [&](CLumoAxisProfileData& loaded) { ReadProfile(ar, loaded, 0, kOwnModuleClass, version); });
    m_nStepNum = steps;
}

// A leading type word is read only when loading with withType 1. A matching type then loads
// normally under the config's version; a different one is converted under the version passed in.
void CLumoAxisProfileDataDoc::SerializeFileExportImport(CArchive& ar, int withType, int version) {
    if (ar.IsLoading() && withType == 1) {
        WORD type = 0;
        ar >> type;
        if (m_pConfig == nullptr || type != m_pConfig->GetModuleBasicInfo()->GetModuleType()) {
            const WORD moduleClass = m_pConfig
                                         ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type)
                                         : kNoModuleClass;
            ImportLegacy(ar, moduleClass, version);
            return;
        }
    }
    Serialize(ar);
}

// The class and version matter only for loading. Exceptions other than CArchiveException still
// reach the caller.
BOOL CLumoAxisProfileDataDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int version) {
    if (ar.IsStoring()) {
        Serialize(ar);
        return TRUE;
    }
    try {
        return ImportLegacy(ar, moduleClass, version);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

BOOL CLumoAxisProfileDataDoc::ImportLegacy(CArchive& ar, WORD moduleClass, int version) {
    if (!m_copies.Has() || !HasLayout(moduleClass))
        return FALSE;
    const int steps = ReadStepCount(ar);
    // Classes 0 and 1 are read as legacy layouts, class 2 as the document's own.
    const int legacy = moduleClass == kOwnModuleClass ? 0 : 1;
    m_copies.LoadWhole([&](CLumoAxisProfileData& loaded) {
        ReadProfile(ar, loaded, legacy, moduleClass, static_cast<UINT>(version));
    });
    m_nStepNum = steps;
    return TRUE;
}

BOOL CLumoAxisProfileDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CLumoAxisProfileDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// Changes the working copy only; the saved copy stays as it was until a commit.
void CLumoAxisProfileDataDoc::SetAxisProfileData(CLumoAxisProfileData* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->CopyFrom(*data);
}

CLumoAxisParameterDoc* CLumoAxisProfileDataDoc::GetBasicParamDocPtr() {
    if (m_pConfig == nullptr || m_pFactory == nullptr)
        return nullptr;
    m_pBasicDoc = m_pFactory->GetAxisParamDoc(m_strModuleName);
    return m_pBasicDoc;
}

// If the document, its data or the axis record is missing, the last known units stay in force.
void CLumoAxisProfileDataDoc::RefreshUnits() {
    CLumoAxisParameterDoc* basic = GetBasicParamDocPtr();
    const CLumoMultiAxisBasicParam* data = basic ? basic->GetAxisParameterData() : nullptr;
    const CLumoAxisBasicParam* record = data ? data->GetAxis(GetProfileAxis()) : nullptr;
    if (record) {
        m_nAxisUnit = static_cast<UINT>(record->GetUnit());
        m_nSpeedUnit = static_cast<UINT>(record->GetSpeedUnit());
    }
}

UINT CLumoAxisProfileDataDoc::GetAxisUnit() {
    RefreshUnits();
    // The speed unit goes into the high 16 bits: axis unit 1 with speed unit 1 gives 0x10001.
    m_nAxisUnit |= m_nSpeedUnit << 16;
    return m_nAxisUnit;
}

UINT CLumoAxisProfileDataDoc::GetAxisSpeedUnit() {
    RefreshUnits();
    m_nAxisUnit |= m_nSpeedUnit << 16;
    return m_nSpeedUnit;
}

BOOL CLumoAxisProfileDataDoc::UpdateAllProfileViews(std::vector<UINT>& units) {
    const size_t axis = GetProfileAxis();
    m_nAxisUnit = axis < units.size() ? units[axis] : 0;
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}

// Compares as DWORD, so a negative stored speed counts as very large and fails. With a limit of
// 100000, a speed of 100000 passes and 100001 does not; a missing step passes.
void CLumoAxisProfileDataDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    CLumoAxisParameterDoc* basic = GetBasicParamDocPtr();
    const CLumoMultiAxisBasicParam* data = basic ? basic->GetAxisParameterData() : nullptr;
    const CLumoAxisBasicParam* record = data ? data->GetAxis(GetProfileAxis()) : nullptr;
    if (record == nullptr)
        return;
    const DWORD limit = static_cast<DWORD>(record->GetSpeedLimit());
    const CLumoAxisProfileData* steps = m_copies.Working();
    for (int i = 0; i < m_nStepNum; ++i) {
        const CLumoAxisProfileStepData* step = steps->GetStep(i);
        m_nValidStep[i] = step && static_cast<DWORD>(step->GetSpeed()) > limit ? 0 : 1;
    }
}

int CLumoAxisProfileDataDoc::GetValidDataFlag() {
    CheckSpeedLimitIfViewDisable();
    return std::all_of(std::begin(m_nValidStep), std::end(m_nValidStep), [](int flag) { return flag != 0; })
               ? 1
               : 0;
}

// ---- Printing ----------------------------------------------------------------------------------

void CLumoAxisProfileDataDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CLumoProfileGridWnd& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFontId);
        // The grid reads the working copy, so uncommitted edits are printed too.
        grid.SetGridData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(m_nProfileView);
    });
}

// Builds the grid that DoPrint later draws from, so it has to run first. Both use the same
// margins, which keeps the page count in step with the pages.
int CLumoAxisProfileDataDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

void CLumoAxisProfileDataDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CLumoAxisProfileDataDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
