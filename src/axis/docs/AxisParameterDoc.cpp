/*
 * Manages the basic parameters of an Axis module's axes: working and saved copies, archive and
 * import paths, validity flags and printing. SetInterfacePtr ties the document to a module and
 * fits the axis list to it, so it comes before work that depends on the module's type or axis
 * count. Serialize handles the whole list, while file import handles one axis and ends in
 * ParameterChanged, which refreshes the module's profile document and rechecks the speeds.
 * CheckSpeedLimitIfViewDisable puts the results of CAxisLimits into m_valid, and GetValidDataFlag
 * runs it before summing them up.
 */
#include "axis/docs/AxisParameterDoc.h"

#include <algorithm>
#include <vector>

#include "ModuleConfig.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisBasicLegacy.h"
#include "axis/docs/AxisLimits.h"
#include "axis/docs/AxisProfileDataDoc.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "foundation/LibraryStartup.h"
#include "foundation/LimitConversions.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CAxisParameterDoc, CDocument)

namespace {

constexpr UINT kTitleSuffixId = 6244;
constexpr int kNoConfigModuleType = CMultiAxisBasicParam::kDefaultModuleType;
constexpr UINT kFirstVersioned = 0x304;
constexpr WORD kLegacyClass0 = 0;
constexpr WORD kLegacyClass2 = 2;
// Marks a type whose class cannot be looked up because the document has no module;
// ImportLegacyAxis turns it down before reading anything.
constexpr WORD kNoClass = 0xFFFF;

constexpr const auto& kCheckedItems = CAxisLimits::kCheckedItems;

constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};
constexpr UINT kPrintFontText = 13129;

void SerializeRecord(CArchive& ar, CAxisBasicParam& record, UINT version) {
    if (version >= kFirstVersioned)
        record.Serialize(ar, static_cast<int>(version));
    else
        record.Serialize(ar);
}

} // namespace

CAxisParameterDoc::CAxisParameterDoc() : CModuleDocument(kTitleSuffixId) {}

CAxisParameterDoc::~CAxisParameterDoc() {
    ReleaseParamMemory();
}

// ---- Registration and names ---------------------------------------------------------------------

void CAxisParameterDoc::SetInterfacePtr(CDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    // The new config is compared with the one still registered, so SetConfig has to stay at the
    // end of this method. Passing the same config again skips the rebuild and keeps the axis data
    // as they are.
    if (config != GetConfig() && config != nullptr && m_copies.Has()) {
        m_copies.Saved()->RebuildAxes(TRUE, config->GetModuleType());
        m_copies.Working()->RebuildAxes(TRUE, config->GetModuleType());
    }
    if (config != nullptr) {
        // An Axis module has at most eight axes; the flags have room for no more.
        const int axes = std::clamp(config->AxisNum, 0, kMaxAxes);
        if (m_nTotalAxisNum != axes) {
            m_nTotalAxisNum = axes;
            // Both copies get the new count together, so an axis index means the same in the
            // working and the saved list.
            m_copies.ChangeBoth([axes](CMultiAxisBasicParam& list) { list.SetAxisCount(axes); });
        }
    }
    SetConfig(config);
}

int CAxisParameterDoc::GetModuleType() const {
    // Without a module the type falls back to the default one, and the module tests below answer
    // FALSE.
    return GetConfig() ? GetConfig()->GetModuleBasicInfo()->GetModuleType() : kNoConfigModuleType;
}

BOOL CAxisParameterDoc::IsStdDizAzuzModule() const {
    return GetConfig() ? GetConfig()->IsStdDizAzuzModule() : FALSE;
}

BOOL CAxisParameterDoc::IsBoskStdDizAzuzModule() const {
    return GetConfig() ? GetConfig()->IsBoskStdDizAzuzModule() : FALSE;
}

BOOL CAxisParameterDoc::IsNoneStdDizAzuzModule() const {
    return GetConfig() ? GetConfig()->IsNoneStdDizAzuzModule() : FALSE;
}

BOOL CAxisParameterDoc::IsMotionModule() const {
    return GetConfig() ? GetConfig()->IsMotionModule() : FALSE;
}

// ---- Data ---------------------------------------------------------------------------------------

void CAxisParameterDoc::SetAxisParameterData(CMultiAxisBasicParam* data) {
    // Only the working copy changes; the saved one keeps its values until a commit.
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*data);
}

void CAxisParameterDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
    UpdateAllViews(nullptr, 0, nullptr);
}

void CAxisParameterDoc::SetUpdateFlag(int modified, int axisUnitFlag) {
    // The axis-unit edit bit is passed on only when SetModifiedAndEditBit returns true.
    if (SetModifiedAndEditBit(modified))
        GetConfig()->SetAxisUnitEditBit(1, axisUnitFlag);
}

void CAxisParameterDoc::ReleaseParamMemory() {
    m_copies.Release();
    m_print.Release();
}

// ---- Validity -----------------------------------------------------------------------------------

void CAxisParameterDoc::SetValidDataFlag(int axis, int flag) {
    m_valid.SetAxis(axis, flag);
}

void CAxisParameterDoc::SetValidItemDataFlag(int axis, UINT item, int flag) {
    m_valid.SetItem(axis, item, flag);
}

BOOL CAxisParameterDoc::GetValidDataFlag(int axis) {
    // The flags are worked out afresh on each query, so the answer reflects the current working
    // copy even if no view has reported a change.
    CheckSpeedLimitIfViewDisable();
    return m_valid.SumUp(axis, kCheckedItems);
}

// ---- Change notifications -----------------------------------------------------------------------

BOOL CAxisParameterDoc::AxisUnitChanged() {
    if (m_pFactory == nullptr)
        return FALSE;
    std::vector<DWORD> units;
    for (int axis = 0; axis < GetTotalAxisNum(); ++axis) {
        const CAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
        // A missing record still adds an entry, 0, because the receivers get the units by
        // position: entry 2 has to belong to axis index 2.
        units.push_back(record ? static_cast<DWORD>(record->GetUnit()) : 0u);
    }
    // Profile documents are looked up by module name, and the document's own name serves when no
    // module is set.
    const CString name = GetConfig() ? GetConfig()->GetModuleBasicInfo()->GetName() : GetModuleName();
    std::vector<CAxisProfileDataDoc*> profiles;
    m_pFactory->GetProfileDocList(name, profiles);
    for (CAxisProfileDataDoc* profile : profiles)
        if (profile != nullptr)
            profile->UpdateAllProfileViews(units);
    if (GetConfig() != nullptr)
        GetConfig()->SetAxisUnitEditBit(1, 1);
    return TRUE;
}

// Returns FALSE only when the factory has no profile document for the module, and then neither
// speed check runs. Without a factory or a module there is nothing to notify, which counts as
// success. The argument is not used.
BOOL CAxisParameterDoc::ParameterChanged(UINT) {
    if (m_pFactory == nullptr || GetConfig() == nullptr)
        return TRUE;
    CAxisProfileDataDoc* profile =
        m_pFactory->GetAxisProfileDoc(GetConfig()->GetModuleBasicInfo()->GetName());
    if (profile == nullptr)
        return FALSE;
    // Views are refreshed only if the profile has one open, but its speed check runs either way,
    // so its validity does not depend on a view being open.
    if (profile->GetFirstViewPosition() != nullptr)
        profile->UpdateAllViews(nullptr, 0, nullptr);
    profile->CheckSpeedLimitIfViewDisable();
    CheckSpeedLimitIfViewDisable();
    return TRUE;
}

// ---- Serialisation ------------------------------------------------------------------------------

void CAxisParameterDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const UINT version = DataVersion();
    if (ar.IsStoring()) {
        // The saved copy is what gets written, so the working copy has to be committed first. This
        // differs from the one-axis export, which writes the working record directly and commits
        // nothing.
        m_copies.Commit();
        if (version >= kFirstVersioned)
            m_copies.Saved()->Serialize(ar, static_cast<int>(version));
        else
            m_copies.Saved()->Serialize(ar);
        return;
    }
    // The record carries its axis list whole.
    m_copies.LoadWhole([&](CMultiAxisBasicParam& loaded) {
        if (version >= kFirstVersioned)
            loaded.Serialize(ar, static_cast<int>(version));
        else
            loaded.Serialize(ar);
    });
}

void CAxisParameterDoc::SerializeFileExportImport(CArchive& ar, int axis, int withType, int version) {
    if (!m_copies.Has())
        return;
    CAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    if (record == nullptr)
        return;
    if (ar.IsStoring()) {
        SerializeRecord(ar, *record, DataVersion());
    } else {
        // A typed import starts with a type word. If it matches this module's type, reading goes
        // on below with the record itself; otherwise ImportLegacyAxis reads it by class. That
        // method calls ParameterChanged itself, hence the early return.
        if (withType == 1) {
            WORD type = 0;
            ar >> type;
            if (type != GetModuleType()) {
                const WORD moduleClass =
                    GetConfig() ? GetConfig()->GetModuleBasicInfo()->GetModuleClassFromModuleType(type)
                                : kNoClass;
                ImportLegacyAxis(ar, moduleClass, axis, version);
                return;
            }
        }
        // Reading goes into a temporary copy of the record, so an archive exception on the way
        // leaves both document copies unchanged.
        CAxisBasicParam loaded(*record);
        SerializeRecord(ar, loaded, static_cast<UINT>(version));
        TakeImportedAxis(axis, loaded);
    }
    ParameterChanged(static_cast<UINT>(axis));
}

// An imported axis is saved data: the factory clears the modified state after an import, so
// answering "No" to a later save question must not take the import back.
void CAxisParameterDoc::TakeImportedAxis(int axis, const CAxisBasicParam& imported) {
    // Each copy is looked up separately, so an axis missing from one of them is skipped there and
    // still updated in the other.
    if (CAxisBasicParam* saved = m_copies.Saved()->GetAxis(axis))
        saved->Copy(imported);
    if (CAxisBasicParam* working = m_copies.Working()->GetAxis(axis))
        working->Copy(imported);
}

BOOL CAxisParameterDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version) {
    try {
        // Archive exceptions end in FALSE here, while a typed import through
        // SerializeFileExportImport lets them through to its caller.
        return ImportLegacyAxis(ar, moduleClass, axis, version);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

BOOL CAxisParameterDoc::ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version) {
    // These checks come before any read, so a refused call leaves the archive position where it
    // was. Storing is refused too: this path only loads.
    if (!ar.IsLoading() || !m_copies.Has())
        return FALSE;
    const CAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    if (record == nullptr || moduleClass == kNoClass)
        return FALSE;
    // Classes 0 and 2 are loaded into raw structures and converted by a constructor, and only
    // class 2 also depends on the version. Other classes are read as a normal record, starting
    // from the axis's present values.
    if (moduleClass == kLegacyClass0) {
        StructBasicParamClass0 raw;
        axisbasiclegacy::LoadClass0(ar, raw);
        TakeImportedAxis(axis, CAxisBasicParam(&raw));
    } else if (moduleClass == kLegacyClass2) {
        StructBasicParamClass2 raw;
        axisbasiclegacy::LoadClass2(ar, raw, version);
        TakeImportedAxis(axis, CAxisBasicParam(&raw));
    } else {
        CAxisBasicParam loaded(*record);
        SerializeRecord(ar, loaded, static_cast<UINT>(version));
        TakeImportedAxis(axis, loaded);
    }
    ParameterChanged(static_cast<UINT>(axis));
    return TRUE;
}

BOOL CAxisParameterDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

// ---- Printing -----------------------------------------------------------------------------------

void CAxisParameterDoc::InitializePrinting() {
    // The grid has no owner and reads the working copy, so unsaved edits are printed too.
    m_print.Make(m_copies.Has(), [&](CBasicParamGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(m_nParamView);
    });
}

int CAxisParameterDoc::GetPageCount(CDC* dc, CPrintInfo*, int, DWORD axisMask) {
    // Counting pages also builds the print grid, so it has to precede DoPrint. The mask and
    // kMaxAxes go along because the count is made per axis.
    InitializePrinting();
    return m_print.CountAxisPages(dc, kPrintMargins, axisMask, kMaxAxes);
}

void CAxisParameterDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CAxisParameterDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}

// ---- Limits and unit conversion -----------------------------------------------------------------

void CAxisParameterDoc::GetMinMaxRange(UINT item, UINT axis, double& min, double& max) {
    if (!m_copies.Has())
        return;
    // If the copies are released or the axis does not exist, min and max keep what the caller put
    // in, so callers should set them beforehand.
    const CAxisBasicParam* record = m_copies.Working()->GetAxis(static_cast<int>(axis));
    if (record != nullptr)
        CAxisLimits::GetMinMaxRange(*record, IsStdDizAzuzModule() != FALSE, item, min, max);
}

void CAxisParameterDoc::MakeInteger(double& value, LONG& stored, int kind, int unitCode) {
    limitconv::MakeInteger(value, stored, kind, unitCode);
}

double CAxisParameterDoc::GetMinMax(int kind, LONG& min, LONG& max, int unitCode, int which) {
    return limitconv::GetMinMax(kind, min, max, unitCode, which);
}

double CAxisParameterDoc::GetMinMaxExt(int kind, LONGLONG& min, LONGLONG& max, int unitCode, int which) {
    return limitconv::GetMinMaxExt(kind, min, max, unitCode, which, limitconv::PositionCode::kAxisUnit);
}

// Writes a flag for each checked item of each axis. The axis count is capped at kMaxAxes because
// the list may be longer than the flags have room for. An axis without a record is skipped and
// keeps its earlier flags.
void CAxisParameterDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const bool stdModule = IsStdDizAzuzModule() != FALSE;
    const int axes = std::min(m_copies.Working()->GetAxisCount(), kMaxAxes);
    for (int axis = 0; axis < axes; ++axis) {
        const CAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
        if (record == nullptr)
            continue;
        const auto valid = CAxisLimits::CheckSpeedItems(*record, stdModule);
        // The results come in the order of kCheckedItems, so index i names the item and its result
        // alike; changing one order without the other would put flags on the wrong items.
        for (int i = 0; i < CAxisLimits::kCheckedItemCount; ++i)
            SetValidItemDataFlag(axis, kCheckedItems[i], valid[i] ? 1 : 0);
    }
}
