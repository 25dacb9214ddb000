/*
 * Holds a module's axis-group data for its views, the archive and the printer. Edits go to the
 * working container of m_copies; storing commits them and writes the saved one, with the layout
 * chosen by the module's data version. The grid reports the validity of each item back while it
 * draws, and the speed limit is checked here as well for groups no view has drawn. Printing builds
 * a separate hidden grid over the working container: GetPageCount creates it and fixes the scale,
 * and DoPrint uses both.
 */
#include "axisgroup/docs/AxisGroupParameterDoc.h"

#include <cfloat>
#include <cstdint>

#include "ModuleConfig.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ScaleClasses.h"
#include "foundation/StoredUnits.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CAxisGroupParameterDoc, CDocument)

namespace {

// The kind text after the module name in the document's title.
constexpr UINT kTitleKindText = 19220;
// The data version of a document without a module.
constexpr int kVersionWithoutModule = 0x402;
constexpr int kModuleTypeWithoutModule = 16;
constexpr UINT kSpeedLimitItem = 8;

bool IsGroupNumber(int group) {
    return group >= 0 && group < CAxisGroupParameterDoc::kGroupCount;
}
// Items count from 1 while m_nValidItem counts from 0. Item 0 has to be refused, since item - 1
// would wrap round to a huge index.
bool IsItem(UINT item) {
    return item >= 1 && item <= static_cast<UINT>(CAxisGroupParameterDoc::kItemCount);
}

} // namespace

// The initializer reads the current resource handle before the body replaces it, so the destructor
// can put the former one back. Groups and items start out valid.
CAxisGroupParameterDoc::CAxisGroupParameterDoc() : m_hPrevResource(AfxGetResourceHandle()) {
    for (int g = 0; g < kGroupCount; ++g) {
        m_nValidGroup[g] = 1;
        for (int i = 0; i < kItemCount; ++i)
            m_nValidItem[g][i] = 1;
    }
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CAxisGroupParameterDoc::~CAxisGroupParameterDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

BOOL CAxisGroupParameterDoc::OnNewDocument() {
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

void CAxisGroupParameterDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    UpdateModuleName();
}

void CAxisGroupParameterDoc::UpdateModuleName() {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString kind = LoadResourceText(kTitleKindText);
    // Without module information both the title and the stored name stay as they were.
    if (m_pConfig == nullptr || m_pConfig->GetModuleBasicInfo() == nullptr)
        return;
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((name + "." + kind).GetString());
    m_strModuleName = name;
}

int CAxisGroupParameterDoc::GetModuleType() {
    if (m_pConfig == nullptr || m_pConfig->GetModuleBasicInfo() == nullptr)
        return kModuleTypeWithoutModule;
    return m_pConfig->GetModuleBasicInfo()->GetModuleType();
}

void CAxisGroupParameterDoc::ReleaseParamMemory() {
    m_copies.Release();
    delete m_pPrintGrid;
    m_pPrintGrid = nullptr;
}

void CAxisGroupParameterDoc::SetAxisGroupData(CAxisGroupManager* source) {
    // The contents are copied and the pointer is not kept. The saved container is not touched
    // here.
    if (source != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*source);
}

void CAxisGroupParameterDoc::SetActiveGroupNum(int& number) {
    m_nActiveGroup = number;
    // A null sender leaves no view out, so the view that made the change is updated too.
    UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisGroupParameterDoc::SetUpdateFlag(int modified, int axisUnitFlag) {
    // The document's own flag is set even without a configuration; the module's edit bit and the
    // axis-unit bit need one.
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return;
    if (CModuleBasicInfo* info = m_pConfig->GetModuleBasicInfo())
        info->SetEditBit(modified);
    m_pConfig->SetAxisUnitEditBit(1, axisUnitFlag);
}

// ---- Storage -----------------------------------------------------------------------------------

void CAxisGroupParameterDoc::Serialize(CArchive& ar) {
    // The version selects the record's layout, so a record has to be loaded under the same version
    // it was stored with.
    int version = kVersionWithoutModule;
    if (m_pConfig != nullptr && m_pConfig->GetModuleBasicInfo() != nullptr)
        version = m_pConfig->GetModuleBasicInfo()->GetVersion();
    if (!m_copies.Has()) {
        // Released data answer as an empty container, and the record still frames the archive.
        CAxisGroupManager empty;
        empty.Serialize(ar, version);
        return;
    }
    if (ar.IsStoring()) {
        // The saved container is the one written, so the working edits must be committed first or
        // the archive would get the older state.
        m_copies.Commit();
        m_copies.Saved()->Serialize(ar, version);
    } else {
        m_copies.LoadWhole([&](CAxisGroupManager& loaded) { loaded.Serialize(ar, version); });
    }
}

void CAxisGroupParameterDoc::SerializeFileExportImport(CArchive& ar, int position, int, int version) {
    // Position 16 passes this test although the last group is 15; the null test below settles
    // places that hold no group.
    if (position < 0 || position > kGroupCount || !m_copies.Has())
        return;
    CAxisGroupParam* group = m_copies.Working()->GetGroupData(position);
    if (group == nullptr)
        return;
    if (ar.IsLoading())
        group->Import(ar, version);
    else
        group->Export(ar, version);
    ParameterChanged(static_cast<UINT>(position));
}

BOOL CAxisGroupParameterDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

// ---- Ranges and validity -----------------------------------------------------------------------

void CAxisGroupParameterDoc::GetMinMaxRange(UINT item, UINT groupNumber, double& min, double& max) {
    const CAxisGroupManager* groups = m_copies.Working();
    // The group is looked up by its number, not by its place in the container. If there is none,
    // min and max keep what the caller put in, so callers should initialise both.
    CAxisGroupParam* group =
        groups != nullptr ? groups->GetGroupDataFromGroupCount(static_cast<int>(groupNumber)) : nullptr;
    if (group == nullptr)
        return;
    const CAxisGroupCoordiParam* coordi = group->GetAxisGroupCoordiParam();
    double def = 0.0;
    // The kinematic type selects the range of items 11 to 14 and the workspace type that of items
    // 20 to 25. The remaining coordinate items have one range and pass 0.
    if (item >= 11 && item <= 14) {
        GetAxisGroupCoordiParamRange(coordi->GetKinType(), item, &min, &max, &def);
    } else if ((item >= 15 && item <= 17) || (item >= 26 && item <= 31)) {
        GetAxisGroupCoordiParamRange(0, item, &min, &max, &def);
    } else if (item >= 20 && item <= 25) {
        const DWORD type = coordi->GetWorkSpaceType();
        GetAxisGroupCoordiParamRange(type, item, &min, &max, &def);
        auto wsp = [&](int i) { return coordi->GetWorkSpaceParam(i); };
        // Each upper workspace bound stays at or above its lower one.
        if (type == 0 || type == 3) {
            // Item 20 + i holds workspace parameter i. With parameter 0 at 500 and parameter 1 at
            // -200, item 20 may go down to -200 and item 21 up to 500.
            switch (item) {
            case 20:
                min = wsp(1);
                break;
            case 21:
                max = wsp(0);
                break;
            case 22:
                min = wsp(3);
                break;
            case 23:
                max = wsp(2);
                break;
            case 24:
                // The third pair is tied together in type 0 only; in type 3 items 24 and 25 keep
                // their table range.
                if (type == 0)
                    min = wsp(5);
                break;
            case 25:
                if (type == 0)
                    max = wsp(4);
                break;
            default:
                break;
            }
        } else if (type == 1) {
            // In type 1 the pair is parameters 1 and 2, so items 21 and 22 limit each other and
            // item 20 keeps its table range.
            if (item == 21)
                min = wsp(2);
            else if (item == 22)
                max = wsp(1);
        }
    } else {
        // DBL_MIN is the smallest positive normal number, not the most negative one, so this range
        // leaves out zero and everything below it.
        min = DBL_MIN;
        max = DBL_MAX;
    }
}

void CAxisGroupParameterDoc::SetValidDataFlag(int group, int flag) {
    if (IsGroupNumber(group))
        m_nValidGroup[group] = flag;
}

void CAxisGroupParameterDoc::SetValidItemDataFlag(int group, UINT item, int flag) {
    if (IsGroupNumber(group) && IsItem(item))
        m_nValidItem[group][item - 1] = flag;
}

int CAxisGroupParameterDoc::GetValidItemDataFlag(int group, UINT item) const {
    return IsGroupNumber(group) && IsItem(item) ? m_nValidItem[group][item - 1] : 0;
}

int CAxisGroupParameterDoc::GetValidDataFlag(int group) {
    // The speed-limit flags are refreshed first, because item 8 alone decides the group's flag.
    // The answer replaces whatever SetValidDataFlag stored.
    CheckSpeedLimitIfViewDisable();
    if (!IsGroupNumber(group))
        return 0;
    m_nValidGroup[group] = m_nValidItem[group][kSpeedLimitItem - 1] == 1 ? 1 : 0;
    return m_nValidGroup[group];
}

void CAxisGroupParameterDoc::CheckSpeedLimitIfViewDisable() {
    const CAxisGroupManager* groups = m_copies.Working();
    if (groups == nullptr)
        return;
    for (int i = 0; i < groups->GetGroupCount(); ++i) {
        CAxisGroupParam* group = groups->GetGroupData(i);
        // The loop runs over places in the container, but the flags are indexed by the group's own
        // number. Numbers without a group keep their former flag.
        const int n = group->GetGroupIndex();
        if (!IsGroupNumber(n))
            continue;
        double min = 0.0, max = 0.0;
        // For item 8 max is DBL_MAX, so a finite limit passes and infinity fails.
        GetMinMaxRange(kSpeedLimitItem, static_cast<UINT>(n), min, max);
        // A limit that is no number is in no range.
        m_nValidItem[n][kSpeedLimitItem - 1] = group->GetSpeedLimit() <= max ? 1 : 0;
    }
}

void CAxisGroupParameterDoc::MakeInteger(double& value, LONG& result, int kind, int unitCode) {
    const DWORD code = static_cast<DWORD>(unitCode);
    if (kind == 1) {
        const double factor = scaleclass::ClassAFactor(HIWORD(code), code);
        if (factor == 0.0)
            return;
        // Through a 64-bit number, of which the low 32 bits are kept.
        const int64_t n =
            factor == 1.0 ? storedunits::TruncToI64(value) : storedunits::RoundToI64(value * factor);
        // Stored speeds use all 32 bits: 3000000000 becomes the LONG -1294967296, which GetMinMax
        // reads back as unsigned.
        result = static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
    } else if (kind == 2) {
        // The conversion writes to a local, so the caller's result changes only when it succeeds.
        int32_t r = 0;
        if (scaleclass::ClassBToStored(value, LOWORD(code), r))
            result = r;
    }
}

double CAxisGroupParameterDoc::GetMinMax(int kind, LONG& min, LONG& max, DWORD unitCode, int which) {
    double lo = 0.0, hi = 0.0;
    if (kind == 1) {
        // Kind 1 bounds are unsigned, so a LONG of -1 stands for 4294967295. Kind 2 bounds below
        // keep their sign. A different kind answers 0 for both bounds.
        scaleclass::ClassARange(static_cast<double>(static_cast<uint32_t>(min)),
                                static_cast<double>(static_cast<uint32_t>(max)), unitCode, lo, hi);
    } else if (kind == 2) {
        scaleclass::ClassBRange(static_cast<double>(min), static_cast<double>(max), LOWORD(unitCode), lo, hi);
    }
    return which == 1 ? lo : hi;
}

// ---- Printing ----------------------------------------------------------------------------------

namespace {

constexpr gridprint::Margins kPrintMargins{30, 0, 90, 0};

} // namespace

void CAxisGroupParameterDoc::InitializePrinting() {
    delete m_pPrintGrid;
    m_pPrintGrid = nullptr;
    if (!m_copies.Has())
        return;
    m_pPrintGrid = new CAxisGroupParamGridWnd;
    // A null owner switches the grid to print mode, which InitializeGrid reads for its column
    // widths, so this has to come first.
    m_pPrintGrid->SetOwner(nullptr);
    m_pPrintGrid->SetParamData(m_copies.Working(), this);
    m_pPrintGrid->InitializeGrid(nullptr, TRUE);
    m_pPrintGrid->SetShowAll(m_nParamView);
}

int CAxisGroupParameterDoc::GetPageCount(CDC* dc, CPrintInfo*, int, DWORD groupMask) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // A fresh grid each time also drops the columns hidden for an earlier mask.
    InitializePrinting();
    if (m_pPrintGrid == nullptr)
        return 0;
    // The scale is kept for DoPrint, so the pages are drawn at the scale they were counted with.
    m_nPrintScale = gridprint::PrepareForPrinter(*m_pPrintGrid, dc, kPrintMargins);
    // Group i stands in column i + 2, behind the header and label columns. Mask 5 keeps columns 2
    // and 4. The hiding must precede CountPages, which would otherwise count columns that are not
    // printed.
    for (int i = 0; i < kGroupCount; ++i)
        if ((groupMask & (DWORD{1} << i)) == 0)
            m_pPrintGrid->HideCols(static_cast<ROWCOL>(i + 2), static_cast<ROWCOL>(i + 2), TRUE, nullptr,
                                   GX_INVALIDATE);
    return gridprint::CountPages(*m_pPrintGrid, dc);
}

void CAxisGroupParameterDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    // Without a preceding GetPageCount there is no grid, and nothing is drawn.
    if (m_pPrintGrid != nullptr)
        gridprint::PrintPage(*m_pPrintGrid, dc, info, kPrintMargins, m_nPrintScale);
}

void CAxisGroupParameterDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    gridprint::EndPrinting(m_pPrintGrid, dc, info);
}
