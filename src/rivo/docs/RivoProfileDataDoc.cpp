/*
 * Keeps one axis's step table together with its step count, and carries both between archives, the
 * print grid and the views. A record is the count followed by the table, in the module's own
 * layout or, on loading, in that of another module class. The config supplies the count on
 * SetInterfacePtr, on a rename and on Serialize when storing, while a load takes it from the
 * record. Unit and speed limit come from the basic parameter document, found by module name, so
 * config, factory and name must be set before they can be looked up.
 */
#include "rivo/docs/RivoProfileDataDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/Exception.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoProfileDataDoc, CDocument)

namespace {

constexpr UINT kAxisNames = 15190;
constexpr WORD kOwnLayout = 0;
constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};

// The comparison is unsigned, so a huge count comes out as kMaxSteps and cannot turn negative in
// the cast to LONG.
LONG StepsOf(CModuleConfig& config) {
    return static_cast<LONG>(
        std::min<UINT>(config.GetModuleBasicInfo()->GetProfileStep(), CRivoProfileDataDoc::kMaxSteps));
}

} // namespace

CRivoProfileDataDoc::CRivoProfileDataDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    // Every step starts as valid. The speed check writes flags only up to the step count, while
    // GetValidDataFlag reads the whole array, so the entries beyond need a value from here.
    std::fill(std::begin(m_nValidStep), std::end(m_nValidStep), 1);
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoProfileDataDoc::~CRivoProfileDataDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoProfileDataDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    if (config != nullptr)
        SetAxisStepNum(StepsOf(*config));
}

void CRivoProfileDataDoc::SetModuelName(CString name) {
    m_strModuleName = name;
}

// Rebuilds the title as name, axis and kind: for an axis text "X" and the name "Press",
// "Old.X.Profile" becomes "Press.X.Profile". Only the part after the last dot is kept; the axis
// text is looked up again from the profile axis.
void CRivoProfileDataDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString& title = GetTitle();
    const int dot = title.ReverseFind('.');
    const CString kind = dot >= 0 ? title.Mid(dot + 1) : title;
    const CString names = LoadResourceText(kAxisNames);
    CStringTokenizer axisNames(names, "\n", "");
    const CString axisName = axisNames.GetAt(GetProfileAxis());
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + axisName + "." + kind).GetString());
    m_strModuleName = name;
    // The count is taken again before the views update, so that they redraw with the config's
    // present number of steps.
    SetAxisStepNum(StepsOf(*m_pConfig));
    UpdateAllViews(nullptr, 0, nullptr);
}

void CRivoProfileDataDoc::SetUpdateFlag(int modified) {
    SetModifiedFlag(modified);
    if (m_pConfig != nullptr)
        m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
}

// The print grid goes too: it shows the working copy.
void CRivoProfileDataDoc::ReleaseParamMemory() {
    m_print.Release();
    m_copies.Release();
}

// The count goes out as a fixed 32-bit value ahead of the table, the order in which ReadRecord
// takes them back.
void CRivoProfileDataDoc::WriteRecord(CArchive& ar) {
    ar << static_cast<int32_t>(m_nAxisStepNum);
    m_copies.Commit();
    m_copies.Saved()->Serialize(ar, 0, kOwnLayout);
}

void CRivoProfileDataDoc::ReadRecord(CArchive& ar, int legacy, WORD moduleClass) {
    int32_t steps = 0;
    ar >> steps;
    // The step table replaces the saved one whole; the count follows only a table read whole.
    m_copies.LoadWhole([&](CRivoAxisProfileData& loaded) { loaded.Serialize(ar, legacy, moduleClass); });
    // The count from the archive is clamped: with a maximum of 400, a stored 900 becomes 400 and a
    // stored -5 becomes 0.
    SetAxisStepNum(steps);
}

void CRivoProfileDataDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        // The config's count overrides the one held, so a count loaded earlier is not written back
        // if the config differs.
        if (m_pConfig != nullptr)
            SetAxisStepNum(StepsOf(*m_pConfig));
        WriteRecord(ar);
    } else {
        ReadRecord(ar, 0, kOwnLayout);
    }
}

void CRivoProfileDataDoc::SerializeFileExportImport(CArchive& ar, int withType, int /*version*/) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring() || withType != 1) {
        Serialize(ar);
        return;
    }
    WORD type = 0;
    ar >> type;
    // Without a config the type cannot be translated to a class, so the record is read in the
    // module's own layout.
    if (m_pConfig == nullptr || type == m_pConfig->GetModuleBasicInfo()->GetModuleType()) {
        ReadRecord(ar, 0, kOwnLayout);
        return;
    }
    const WORD moduleClass = m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type);
    // Class 0 is the own layout and clears the legacy argument; any other class, such as 2, sets
    // it to 1 and is passed on to the table's Serialize.
    ReadRecord(ar, moduleClass != kOwnLayout ? 1 : 0, moduleClass);
}

// Works in both directions, and storing writes the own layout whatever class is named. On loading,
// a record that ends early gives FALSE and leaves the step count unchanged.
BOOL CRivoProfileDataDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int /*version*/) {
    if (!m_copies.Has())
        return FALSE;
    if (ar.IsStoring()) {
        WriteRecord(ar);
        return TRUE;
    }
    try {
        ReadRecord(ar, moduleClass != kOwnLayout ? 1 : 0, moduleClass);
    } catch (const CArchiveException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CRivoProfileDataDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

BOOL CRivoProfileDataDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

// ---- Printing ----------------------------------------------------------------------------------

// A grid left over from an earlier print goes first; released data give no grid to print.
void CRivoProfileDataDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CRivoProfileDataGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitializeGrid(nullptr, TRUE);
        // Passes on the view mode, which is 1 unless SetProfileView has changed it.
        grid.SetShowAll(m_nProfileView);
    });
}

// Builds the grid that DoPrint uses, so it or InitializePrinting has to come before the first
// page.
int CRivoProfileDataDoc::GetPageCount(CDC* dc, CPrintInfo*, int) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    InitializePrinting();
    return m_print.CountPages(dc, kPrintMargins);
}

// The caller's info goes through as it is, so its current page selects what prints.
void CRivoProfileDataDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CRivoProfileDataDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}

// ---- Steps, units and speed limits -------------------------------------------------------------

void CRivoProfileDataDoc::SetAxisStepNum(LONG steps) {
    // The speed check uses this count as its bound when it writes m_nValidStep, which has
    // kMaxSteps entries; the clamp keeps those writes inside the array.
    m_nAxisStepNum = std::clamp<LONG>(steps, 0, kMaxSteps);
}

// Copies the table into the working copy only; the step count stays as it is.
void CRivoProfileDataDoc::SetAxisProfileData(CRivoAxisProfileData* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*data);
}

CRivoBasicParamDoc* CRivoProfileDataDoc::GetBasicParamDocPtr() {
    if (m_pConfig == nullptr || m_pFactory == nullptr)
        return nullptr;
    return m_pFactory->GetAxisParamDoc(m_strModuleName);
}

// Null if any link is absent: config, factory, basic document, its data or the axis's record.
const CRivoAxisBasicParam* CRivoProfileDataDoc::AxisBasicParam() {
    CRivoBasicParamDoc* basic = GetBasicParamDocPtr();
    const CRivoMultiAxisBasicParam* data = basic ? basic->GetAxisParameterData() : nullptr;
    return data ? data->GetAxis(GetProfileAxis()) : nullptr;
}

// With basic data present, the axis's record decides, and an axis without a record gives 0. With
// no basic data, the last known unit is returned, which may come from SetAxisUnit or
// UpdateAllProfileViews.
UINT CRivoProfileDataDoc::GetAxisUnit() {
    CRivoBasicParamDoc* basic = GetBasicParamDocPtr();
    const CRivoMultiAxisBasicParam* data = basic ? basic->GetAxisParameterData() : nullptr;
    if (data != nullptr) {
        const CRivoAxisBasicParam* record = data->GetAxis(GetProfileAxis());
        m_nAxisUnit = record ? record->GetUnit() : 0;
    }
    return m_nAxisUnit;
}

BOOL CRivoProfileDataDoc::UpdateAllProfileViews(std::vector<DWORD>& units) {
    const size_t axis = GetProfileAxis();
    // The list is indexed by axis; with three units, axis 3 is past the end and gets 0.
    m_nAxisUnit = axis < units.size() ? units[axis] : 0;
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}

// Flags steps of the working copy against the axis's speed limit. Without a basic record there is
// no limit to compare with, and the flags keep their earlier values.
void CRivoProfileDataDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const CRivoAxisBasicParam* record = AxisBasicParam();
    if (record == nullptr)
        return;
    const DWORD limit = record->GetSpeedLimit();
    const CRivoAxisProfileData* steps = m_copies.Working();
    for (LONG i = 0; i < m_nAxisStepNum; ++i) {
        const CRivoAxisProfileStepData* step = steps->GetStep(static_cast<int>(i));
        // A speed equal to the limit passes: with a limit of 1000, 1000 gives 1 and 1001 gives 0.
        // A step the table does not return counts as valid.
        m_nValidStep[i] = step && step->GetSpeed() > limit ? 0 : 1;
    }
}

// Runs the check first, so edits to the steps or the limit since the last call count; a single
// step flagged 0 makes the result FALSE.
int CRivoProfileDataDoc::GetValidDataFlag() {
    CheckSpeedLimitIfViewDisable();
    return std::all_of(std::begin(m_nValidStep), std::end(m_nValidStep), [](int flag) { return flag != 0; })
               ? TRUE
               : FALSE;
}
