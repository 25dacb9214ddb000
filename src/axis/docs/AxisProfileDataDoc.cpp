/*
 * Holds the positioning steps of one axis as a working and a saved copy, and moves them to and
 * from archives, views and a hidden print grid. The module configuration supplies the name, the
 * step number and the record version; the factory leads by name to the basic-parameter document,
 * whose axis record gives the units and the speed limit. SetInterfacePtr therefore has to run
 * before units, validity or typed imports mean anything. Loads read the step count first, then the
 * step record, and take the count over once the record is in. After ReleaseParamMemory the members
 * that need the data do nothing or answer with an empty result.
 */
#include "axis/docs/AxisProfileDataDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/grids/ProfileGridWnd.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CAxisProfileDataDoc, CDocument)

namespace {

constexpr UINT kTitleId = 6243;
constexpr UINT kAxisTitleId = 13131;
constexpr UINT kNoConfigVersion = 0x300;
constexpr UINT kFirstVersioned = 0x304;
constexpr WORD kOwnModuleClass = 1;
constexpr int kMaxAxes = 8;
constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};
constexpr UINT kPrintFontText = 13129;

// The class numbers 0, 1 and 2 pass; 1 is this document's own layout, and the others are read in
// legacy mode by ReadSteps.
bool HasStepLayout(WORD moduleClass) {
    return moduleClass <= 2;
}

// A count from outside input decides how many steps follow: one outside 0 .. 400 fails the
// load before anything changes.
LONG ReadStepCount(CArchive& ar) {
    return static_cast<LONG>(listarchive::ReadCount(ar, CAxisProfileDataDoc::kMaxSteps));
}

// The version argument goes along from 0x304 on, the same threshold that the storing branch of
// Serialize uses. A record of version 0x300 thus takes the short call on both sides.
void ReadSteps(CArchive& ar, CAxisProfileData& target, WORD moduleClass, UINT version) {
    const BOOL legacy = moduleClass != kOwnModuleClass;
    if (version >= kFirstVersioned)
        target.Serialize(ar, legacy, moduleClass, static_cast<int>(version));
    else
        target.Serialize(ar, legacy, moduleClass);
}

} // namespace

// The initialiser notes the current resource handle before the body replaces it, and the
// destructor sets that value again; assigning it after the switch would lose the earlier handle.
CAxisProfileDataDoc::CAxisProfileDataDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    // GetValidDataFlag looks at all 400 flags, while the speed check writes just those below the
    // step number. With 50 steps, entries 50 to 399 rely on the TRUE given here.
    std::fill(std::begin(m_bValidStep), std::end(m_bValidStep), TRUE);
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CAxisProfileDataDoc::~CAxisProfileDataDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

// ---- Registration and names --------------------------------------------------------------------

void CAxisProfileDataDoc::SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    // Both pointers are kept without being owned. A null configuration leaves the step number,
    // axis count and title as they were.
    m_pFactory = factory;
    m_pConfig = config;
    if (config == nullptr)
        return;
    // The comparison is unsigned and comes before the cast to LONG, so a huge count ends at 400
    // and cannot turn negative.
    SetAxisStepNum(static_cast<LONG>(
        std::min<UINT>(config->GetModuleBasicInfo()->GetProfileStep(), static_cast<UINT>(kMaxSteps))));
    m_nAxisNum = std::clamp(config->AxisNum, 0, kMaxAxes);
    UpdateModuleName();
}

void CAxisProfileDataDoc::SetModuelName(CString name) {
    m_strModuleName = name;
}

// Builds the title as name, axis text and kind joined by dots, then takes the step number from the
// configuration again and refreshes the views. Call it after the module's name or the profile axis
// changes.
void CAxisProfileDataDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    // LoadString searches the current resource handle, so the resource library has to be selected
    // while the two texts are loaded.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CString axisFormat;
    axisFormat.LoadString(kAxisTitleId);
    // Axes count from 0 in the data and from 1 in the title: axis 0 is shown as 1.
    const CString axisText = formatcheck::Format(axisFormat, static_cast<int>(GetProfileAxis()) + 1);
    CString kind;
    kind.LoadString(kTitleId);
    CModuleBasicInfo* info = m_pConfig->GetModuleBasicInfo();
    const CString name = info->GetName();
    SetTitle((name + "." + axisText + "." + kind).GetString());
    m_strModuleName = name;
    SetAxisStepNum(static_cast<LONG>(std::min<UINT>(info->GetProfileStep(), static_cast<UINT>(kMaxSteps))));
    UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisProfileDataDoc::SetAxisStepNum(LONG steps) {
    m_nStepNum = std::clamp<LONG>(steps, 0, kMaxSteps);
}

// ---- Data and units ----------------------------------------------------------------------------

void CAxisProfileDataDoc::SetAxisProfileData(CAxisProfileData* data) {
    // The steps are copied into the working copy and the pointer is not kept. A null pointer or
    // released data make this a no-op.
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*data);
}

CAxisParameterDoc* CAxisProfileDataDoc::GetBasicParamDocPtr() {
    if (m_pConfig == nullptr || m_pFactory == nullptr)
        return nullptr;
    // Looked up by module name on every call, so a renamed module or a replaced document is picked
    // up; callers must expect null.
    m_pBasicDoc = m_pFactory->GetAxisParamDoc(m_pConfig->GetModuleBasicInfo()->GetName());
    return m_pBasicDoc;
}

namespace {

// Tolerates a missing document as well as a document whose data are released, so callers test just
// the record.
const CAxisBasicParam* AxisRecord(CAxisParameterDoc* basic, WORD axis) {
    const CMultiAxisBasicParam* data = basic ? basic->GetAxisParameterData() : nullptr;
    return data ? data->GetAxis(axis) : nullptr;
}

} // namespace

// The low 16 bits of the record's unit are the axis unit; the grid may keep a whole unit code.
void CAxisProfileDataDoc::RefreshUnits() {
    // Without a record the kept units stay, which lets values given through SetAxisUnit and
    // SetAxisSpeedUnit stand.
    if (const CAxisBasicParam* record = AxisRecord(GetBasicParamDocPtr(), GetProfileAxis())) {
        m_nAxisUnit = static_cast<UINT>(record->GetUnit()) & 0xFFFFu;
        m_nSpeedUnit = static_cast<UINT>(record->GetSpeedUnit());
    }
}

UINT CAxisProfileDataDoc::GetAxisUnit() {
    RefreshUnits();
    // RefreshUnits has cut the axis unit to its low word if a record was found, so the speed unit
    // fits above it: axis unit 1 and speed unit 1 give 0x00010001.
    m_nAxisUnit |= m_nSpeedUnit << 16;
    return m_nAxisUnit;
}

UINT CAxisProfileDataDoc::GetAxisSpeedUnit() {
    if (const CAxisBasicParam* record = AxisRecord(GetBasicParamDocPtr(), GetProfileAxis()))
        m_nSpeedUnit = static_cast<UINT>(record->GetSpeedUnit());
    return m_nSpeedUnit;
}

BOOL CAxisProfileDataDoc::UpdateAllProfileViews(std::vector<DWORD>& units) {
    const size_t axis = GetProfileAxis();
    // The list is indexed by axis. An empty one resets the unit to 0, while one too short for this
    // axis, such as two entries for axis 3, leaves the unit alone; the views are refreshed in each
    // case.
    if (units.empty())
        m_nAxisUnit = 0;
    else if (axis < units.size())
        m_nAxisUnit = units[axis];
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}

// The document's modified flag and the module's edit bit change together, so both show the same
// state.
void CAxisProfileDataDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig)
        m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
}

// The print grid goes too: it shows the working copy.
void CAxisProfileDataDoc::ReleaseParamMemory() {
    // The print grid was given a pointer to the working copy, so it has to go before the copies
    // do.
    m_print.Release();
    m_copies.Release();
}

// ---- Validity ----------------------------------------------------------------------------------

void CAxisProfileDataDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const CAxisBasicParam* record = AxisRecord(GetBasicParamDocPtr(), GetProfileAxis());
    if (record == nullptr)
        return;
    // Limit and step speeds are compared as stored, unsigned. With a limit of 6000000 a step at
    // 6000000 is valid and one at 6000001 is not.
    const DWORD limit = static_cast<DWORD>(record->GetSpeedLimit());
    const CAxisProfileData* steps = m_copies.Working();
    const int last = std::min<LONG>(m_nStepNum, kMaxSteps);
    for (int i = 0; i < last; ++i) {
        const CAxisProfileStepData* step = steps->GetStep(i);
        // A step the table does not hold counts as valid.
        m_bValidStep[i] = step == nullptr || step->GetStepSpeed() <= limit ? TRUE : FALSE;
    }
}

// The check runs first so that the answer reflects the current steps and limit, even if no view
// has updated the flags.
BOOL CAxisProfileDataDoc::GetValidDataFlag() {
    CheckSpeedLimitIfViewDisable();
    return std::all_of(std::begin(m_bValidStep), std::end(m_bValidStep),
                       [](BOOL flag) { return flag != FALSE; })
               ? TRUE
               : FALSE;
}

// ---- Serialisation -----------------------------------------------------------------------------

UINT CAxisProfileDataDoc::DataVersion() const {
    // Without a configuration the version is 0x300, which is below 0x304 and so selects the record
    // calls without a version argument.
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

void CAxisProfileDataDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const UINT version = DataVersion();
    if (ar.IsStoring()) {
        // The count has to precede the record, because loading reads it first.
        ar << static_cast<int>(m_nStepNum);
        // The saved copy is what gets written, so the working edits must be committed to it
        // beforehand.
        m_copies.Commit();
        if (version >= kFirstVersioned)
            m_copies.Saved()->Serialize(ar, FALSE, kOwnModuleClass, static_cast<int>(version));
        else
            m_copies.Saved()->Serialize(ar, FALSE, kOwnModuleClass);
        return;
    }
    // Kept in a local until the record has loaded: an exception on the way leaves m_nStepNum
    // matching the old steps.
    const LONG steps = ReadStepCount(ar);
    // The record carries its step list whole.
    m_copies.LoadWhole([&](CAxisProfileData& loaded) { ReadSteps(ar, loaded, kOwnModuleClass, version); });
    m_nStepNum = steps;
}

// The leading type word is read just when loading with withType equal to 1; storing writes no such
// word here.
void CAxisProfileDataDoc::SerializeFileExportImport(CArchive& ar, int withType, int version) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring() || withType != 1) {
        Serialize(ar);
        return;
    }
    WORD type = 0;
    ar >> type;
    // Without its module the document cannot tell its own records from another class's, and a
    // class without steps has nothing to give: the import fails rather than empty the profile.
    if (m_pConfig == nullptr)
        AfxThrowArchiveException(CArchiveException::genericException);
    CModuleBasicInfo* info = m_pConfig->GetModuleBasicInfo();
    if (type == info->GetModuleType()) {
        Serialize(ar);
        return;
    }
    if (!ImportLegacy(ar, info->GetModuleClassFromModuleType(type), static_cast<UINT>(version)))
        AfxThrowArchiveException(CArchiveException::badClass);
}

BOOL CAxisProfileDataDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int version) {
    if (!m_copies.Has())
        return FALSE;
    if (ar.IsStoring()) {
        Serialize(ar);
        return TRUE;
    }
    // Just CArchiveException turns into FALSE; other exceptions travel on to the caller.
    try {
        return ImportLegacy(ar, moduleClass, static_cast<UINT>(version));
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

// Lets the archive's exception through; FALSE, with nothing read, for a class without steps.
BOOL CAxisProfileDataDoc::ImportLegacy(CArchive& ar, WORD moduleClass, UINT version) {
    if (!HasStepLayout(moduleClass))
        return FALSE;
    const LONG steps = ReadStepCount(ar);
    m_copies.LoadWhole([&](CAxisProfileData& loaded) { ReadSteps(ar, loaded, moduleClass, version); });
    m_nStepNum = steps;
    return TRUE;
}

BOOL CAxisProfileDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CAxisProfileDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// ---- Printing ----------------------------------------------------------------------------------

void CAxisProfileDataDoc::InitializePrinting() {
    // The grid shows the working copy through this document, so it has to be set up again after
    // the data are released.
    m_print.Make(m_copies.Has(), [&](CProfileGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(m_nProfileView);
    });
}

int CAxisProfileDataDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    // Sets the grid up before counting; DoPrint relies on that grid and does not create one
    // itself.
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

void CAxisProfileDataDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    // The margins must equal those of GetPageCount, or the pages would break at other rows than
    // were counted.
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CAxisProfileDataDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
