/*
 * Keeps the basic parameters of a module's axes in a working and a saved copy and carries them
 * between archives, grids and the profile documents. Editing, limits, export and printing use the
 * working copy; storing commits it first and writes the saved one, while an import replaces the
 * axis in both. After a change, the speed items are checked again through CLumoAxisLimits and the
 * results kept as flags per axis. SetInterfacePtr supplies the factory and configuration; without
 * them fallback values apply and other documents are not notified. Once the data are released, the
 * operations on them do nothing.
 */
#include "lumo/docs/LumoAxisParameterDoc.h"

#include <algorithm>

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"
#include "lumo/docs/LumoAxisLimits.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisParameterDoc, CDocument)

namespace {

constexpr UINT kTitleSuffixId = 6244;
constexpr UINT kNoConfigVersion = 0x300;
// Used as the module type while no configuration is set; being below 10, it gives the limits a
// pulse rate of 500000.
constexpr UINT kNoConfigModuleType = 5;
constexpr UINT kPrintFontText = 13129;

// The speed items whose validity the document keeps, in the order they are checked.
constexpr const auto& kCheckedItems = CLumoAxisLimits::kCheckedItems;

constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};

} // namespace

// The initializer list reads the current resource handle before the body replaces it, so the
// destructor can put the earlier one back.
CLumoAxisParameterDoc::CLumoAxisParameterDoc()
    : m_hPrevResource(AfxGetResourceHandle()), m_allAxisSet(kAllAxisSetCount, 0) {
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CLumoAxisParameterDoc::~CLumoAxisParameterDoc() {
    // The data and the print grid go while the document's resource library is still the current
    // one; the earlier handle returns afterwards.
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

// Both pointers are stored even when NULL, but a NULL configuration leaves the axis count, title
// and module name as they were.
void CLumoAxisParameterDoc::SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    if (config == nullptr)
        return;
    // A Lumo module has at most four axes; the flags have room for no more.
    const int axes = std::clamp(config->AxisNum, 0, kMaxAxes);
    // The count starts at kMaxAxes, so a configured 6 is clamped to 4 and changes nothing, while 2
    // resizes the data. Both copies are resized together so that they hold the same axes.
    if (m_nTotalAxisNum != axes) {
        m_nTotalAxisNum = axes;
        if (m_copies.Has()) {
            m_copies.Saved()->SetAxisCount(axes);
            m_copies.Working()->SetAxisCount(axes);
        }
    }
    UpdateModuleName();
}

void CLumoAxisParameterDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

void CLumoAxisParameterDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    // The suffix text must be loaded from the resource library, whichever handle happens to be
    // current when this is called.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    CString suffix;
    suffix.LoadString(kTitleSuffixId);
    SetTitle((name + "." + suffix).GetString());
    // This name is also the key by which the factory finds the module's profile documents, so it
    // has to follow a renaming along with the title.
    m_strModuleName = name;
}

// The document's modified flag and the module's edit bit move together, for setting as well as
// clearing. The axis-unit bit has its own argument, so an ordinary edit need not report a unit
// change.
void CLumoAxisParameterDoc::SetUpdateFlag(int modified, int axisUnitFlag) {
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return;
    m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
    m_pConfig->SetAxisUnitEditBit(1, axisUnitFlag);
}

// The print grid was given the working copy, so the two are released together.
void CLumoAxisParameterDoc::ReleaseParamMemory() {
    m_copies.Release();
    m_print.Release();
}

UINT CLumoAxisParameterDoc::DataVersion() const {
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

UINT CLumoAxisParameterDoc::GetModuleType() const {
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleType() : kNoConfigModuleType;
}

// Once the data are released, the archive is neither read nor written.
void CLumoAxisParameterDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const UINT version = DataVersion();
    if (ar.IsStoring()) {
        // The saved copy is what gets written, so the working values must be committed first or
        // the file would receive the earlier ones.
        m_copies.Commit();
        // Versions below kFirstVersioned use the overload without a version number. Loading below
        // makes the same choice from the same DataVersion, and the two must stay alike for a file
        // to be read back in the layout it was written in.
        if (version >= CLumoAxisBasicParam::kFirstVersioned)
            m_copies.Saved()->Serialize(ar, static_cast<int>(version));
        else
            m_copies.Saved()->Serialize(ar);
        return;
    }
    // The record carries its axis list whole.
    m_copies.LoadWhole([&](CLumoMultiAxisBasicParam& loaded) {
        if (version >= CLumoAxisBasicParam::kFirstVersioned)
            loaded.Serialize(ar, static_cast<int>(version));
        else
            loaded.Serialize(ar);
    });
}

// Exports or imports one axis. An export writes the working record, unsaved edits included, in the
// layout of the document's own version; an import goes by the version the caller passes.
void CLumoAxisParameterDoc::SerializeFileExportImport(CArchive& ar, int axis, int withType, int version) {
    if (axis < 0 || axis >= kMaxAxes || !m_copies.Has())
        return;
    CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    if (record == nullptr)
        return;
    if (ar.IsStoring()) {
        const UINT own = DataVersion();
        if (own >= CLumoAxisBasicParam::kFirstVersioned)
            record->Serialize(ar, own);
        else
            record->Serialize(ar);
    } else {
        // The type word is read here, but the storing branch writes none and does not look at
        // withType.
        if (withType == 1) {
            WORD type = 0;
            ar >> type;
            if (type != GetModuleType()) {
                // Without a configuration the class cannot be looked up. The 0xFFFF is above 2, so
                // ImportLegacyAxis refuses it before reading any of the record.
                const WORD moduleClass =
                    m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type)
                              : static_cast<WORD>(0xFFFF);
                ImportLegacyAxis(ar, moduleClass, axis, version);
                // ImportLegacyAxis has already called ParameterChanged when it took the record, so
                // the call at the end is skipped.
                return;
            }
        }
        TakeImportedAxis(axis, ReadOwnRecord(ar, *record, static_cast<UINT>(version)));
    }
    ParameterChanged(static_cast<UINT>(axis));
}

// Read into a copy of the axis, so that a record that ends early leaves the axis as it was.
CLumoAxisBasicParam CLumoAxisParameterDoc::ReadOwnRecord(CArchive& ar, const CLumoAxisBasicParam& current,
                                                         UINT version) {
    // Starting from the current record means that a field the read does not set keeps the axis's
    // present value.
    CLumoAxisBasicParam loaded;
    loaded.CopyFrom(current);
    if (version >= CLumoAxisBasicParam::kFirstVersioned)
        loaded.Serialize(ar, version);
    else
        loaded.Serialize(ar);
    return loaded;
}

// An imported axis is saved data: the factory clears the modified state after an import, so
// answering "No" to a later save question must not take the import back.
void CLumoAxisParameterDoc::TakeImportedAxis(int axis, const CLumoAxisBasicParam& imported) {
    if (CLumoAxisBasicParam* saved = m_copies.Saved()->GetAxis(axis))
        saved->CopyFrom(imported);
    if (CLumoAxisBasicParam* working = m_copies.Working()->GetAxis(axis))
        working->CopyFrom(imported);
}

// Turns an archive exception into FALSE. SerializeFileExportImport calls ImportLegacyAxis directly
// instead, so its caller sees the exception; exceptions of other types pass through here too.
BOOL CLumoAxisParameterDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version) {
    try {
        return ImportLegacyAxis(ar, moduleClass, axis, version);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

BOOL CLumoAxisParameterDoc::ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version) {
    if (!ar.IsLoading() || !m_copies.Has())
        return FALSE;
    const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    // Every refusal comes before the first read, so the archive position is unchanged when FALSE
    // is returned.
    if (record == nullptr || moduleClass > 2)
        return FALSE;
    if (moduleClass == 0) {
        LegacyBasicRecord0 raw;
        // Load fills a local record, and the axis is replaced only after it has finished. That
        // order, kept in all three branches, is what leaves the data intact when the archive ends
        // early.
        raw.Load(ar);
        TakeImportedAxis(axis, CLumoAxisBasicParam(&raw));
    } else if (moduleClass == 1) {
        LegacyBasicRecord1 raw;
        raw.Load(ar, static_cast<UINT>(version));
        TakeImportedAxis(axis, CLumoAxisBasicParam(&raw));
    } else {
        // Class 2 shares this document's own record layout, so it needs no conversion.
        TakeImportedAxis(axis, ReadOwnRecord(ar, *record, static_cast<UINT>(version)));
    }
    ParameterChanged(static_cast<UINT>(axis));
    return TRUE;
}

BOOL CLumoAxisParameterDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CLumoAxisParameterDoc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

// Copies the values into the working copy only. The saved copy keeps its values, and the modified
// flag is not touched, so marking the document is up to the caller.
void CLumoAxisParameterDoc::SetAxisParameterData(CLumoMultiAxisBasicParam* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->CopyFrom(*data);
}

void CLumoAxisParameterDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
    UpdateAllViews(nullptr, 0, nullptr);
}

// Asking for the flag first checks all axes again, so a value set earlier by hand for one of the
// checked items is overwritten before the sum is taken.
int CLumoAxisParameterDoc::GetValidDataFlag(int axis) {
    CheckSpeedLimitIfViewDisable();
    return m_valid.SumUp(axis, kCheckedItems);
}

void CLumoAxisParameterDoc::SetValidDataFlag(int axis, int flag) {
    m_valid.SetAxis(axis, flag);
}

void CLumoAxisParameterDoc::SetValidItemDataFlag(int axis, UINT item, int flag) {
    m_valid.SetItem(axis, item, flag);
}

// Valid items run from 0 to 70; anything above reads as 0, and SetAllAxisSet ignores it while
// still returning TRUE.
int CLumoAxisParameterDoc::GetAllAxisSet(UINT item) const {
    return item < m_allAxisSet.size() ? m_allAxisSet[item] : 0;
}

BOOL CLumoAxisParameterDoc::SetAllAxisSet(UINT item, int flag) {
    if (item < m_allAxisSet.size())
        m_allAxisSet[item] = flag;
    return TRUE;
}

BOOL CLumoAxisParameterDoc::AxisUnitChanged() {
    if (m_pFactory == nullptr || !m_copies.Has())
        return FALSE;
    std::vector<UINT> units;
    for (int axis = 0; axis < GetTotalAxisNum(); ++axis) {
        const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
        // An axis without a record contributes a 0, so that the position in the list remains the
        // axis number.
        units.push_back(record ? static_cast<UINT>(record->GetUnit()) : 0u);
    }
    std::vector<CLumoAxisProfileDataDoc*> profiles;
    m_pFactory->GetProfileDocList(m_strModuleName, profiles);
    // Every profile document of the module gets the whole list, not just the unit of one axis.
    for (CLumoAxisProfileDataDoc* profile : profiles)
        if (profile)
            profile->UpdateAllProfileViews(units);
    if (m_pConfig)
        m_pConfig->SetAxisUnitEditBit(1, 1);
    return TRUE;
}

// Passes a change of one axis on to its profile document and renews the validity flags of both
// documents. Without a factory or configuration there is nobody to tell, which counts as success;
// a missing profile document gives FALSE before any check is made.
BOOL CLumoAxisParameterDoc::ParameterChanged(UINT axis) {
    if (m_pFactory == nullptr || m_pConfig == nullptr)
        return TRUE;
    CLumoAxisProfileDataDoc* profile = m_pFactory->GetAxisProfileDoc(m_strModuleName, axis);
    if (profile == nullptr)
        return FALSE;
    if (profile->GetFirstViewPosition() != nullptr)
        profile->UpdateAllViews(nullptr, 0, nullptr);
    // The checks run whether or not a view is open, so the flags are current even when no grid is
    // there to renew them.
    profile->CheckSpeedLimitIfViewDisable();
    CheckSpeedLimitIfViewDisable();
    return TRUE;
}

// ---- Limits and unit conversion -------------------------------------------------------------

double CLumoAxisParameterDoc::GetMinMax(int kind, LONG& min, LONG& max, int unitCode, int which) {
    // The bounds are passed on by value, so despite the reference parameters the caller's
    // variables do not change.
    return CLumoAxisLimits::GetMinMax(kind, min, max, unitCode, which);
}

double CLumoAxisParameterDoc::GetMinMaxExt(int kind, LONGLONG& min, LONGLONG& max, int unitCode, int which) {
    return CLumoAxisLimits::GetMinMaxExt(kind, min, max, unitCode, which);
}

void CLumoAxisParameterDoc::MakeInteger(double& value, LONG& stored, int kind, int unitCode) {
    CLumoAxisLimits::MakeInteger(value, stored, kind, unitCode);
}

void CLumoAxisParameterDoc::GetMinMaxRange(UINT item, UINT axis, double& min, double& max) {
    // With the data released or the axis not held, min and max are left untouched, so callers need
    // to set them beforehand.
    if (!m_copies.Has())
        return;
    const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(static_cast<int>(axis));
    if (record == nullptr)
        return;
    CLumoAxisLimits::GetMinMaxRange(*record, GetModuleType(), item, min, max);
}

// Reads the working copy, so the flags describe unsaved edits as well.
void CLumoAxisParameterDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const UINT moduleType = GetModuleType();
    const int axes = std::min(GetTotalAxisNum(), kMaxAxes);
    for (int axis = 0; axis < axes; ++axis) {
        const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
        if (record == nullptr)
            continue;
        const auto valid = CLumoAxisLimits::CheckSpeedItems(*record, moduleType);
        // The result array and kCheckedItems run in parallel: index 2 is item 44, the manual high
        // speed. A change of order in one must be made in the other.
        for (int i = 0; i < CLumoAxisLimits::kCheckedItemCount; ++i)
            SetValidItemDataFlag(axis, kCheckedItems[i], valid[i] ? 1 : 0);
    }
}

// ---- Printing ----------------------------------------------------------------------------------

void CLumoAxisParameterDoc::InitializePrinting() {
    // The grid is filled from the working copy, so a printout shows edits that have not been
    // saved.
    m_print.Make(m_copies.Has(), [&](CLumoBasicParamGridWnd& grid) {
        grid.SetOwnerWnd(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        grid.SetGridData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(m_nParamView);
    });
}

int CLumoAxisParameterDoc::GetPageCount(CDC* dc, CPrintInfo*, int, DWORD axisMask) {
    // The grid is prepared here because counting needs it, and DoPrint does not create one itself.
    // Counting or InitializePrinting therefore has to come before the first page.
    InitializePrinting();
    return m_print.CountAxisPages(dc, kPrintMargins, axisMask, kMaxAxes);
}

void CLumoAxisParameterDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    // These must be the margins the pages were counted with, or the page breaks would no longer
    // match the count.
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CLumoAxisParameterDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
