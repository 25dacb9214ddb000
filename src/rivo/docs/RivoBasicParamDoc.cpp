/*
 * Keeps a module's basic parameters as a saved and a working copy, and checks, imports, exports
 * and prints them. Edits go to the working copy; storing commits it and writes the saved one,
 * while an import changes both. Limits are worked out in display units by GetMinMaxRange, turned
 * back into stored units by MakeInteger and compared with the stored values in
 * CheckSpeedLimitIfViewDisable, which leaves a flag per item in m_valid. Changes travel to the
 * profile and common parameter documents through the factory, so SetInterfacePtr has to be called
 * before they can be passed on.
 */
#include "rivo/docs/RivoBasicParamDoc.h"

#include <algorithm>
#include <cstdint>

#include "ModuleConfig.h"
#include "foundation/FieldTable.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ScaleClasses.h"
#include "foundation/StoredUnits.h"
#include "gridkit/GridPrintPages.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"

IMPLEMENT_DYNCREATE(CRivoBasicParamDoc, CDocument)

namespace {

constexpr int kSpeedKind = 1;
constexpr int kPositionKind = 2;
// GetMinMax tests for kWhichMin alone; another value gives the upper bound.
constexpr int kWhichMin = 1;
constexpr int kWhichMax = 0;

constexpr UINT kItemBias = 6;
constexpr UINT kItemLimit = 7;
constexpr UINT kItemHigh33 = 33;
constexpr UINT kItemLow34 = 34;
constexpr UINT kItemHigh38 = 38;
constexpr UINT kItemLow39 = 39;
constexpr UINT kItemSpeed41 = 41;
constexpr UINT kCheckedItems[] = {kItemBias,   kItemLimit, kItemHigh33, kItemLow34,
                                  kItemHigh38, kItemLow39, kItemSpeed41};

// Top pulse rates in stored speed units: module types from 7 on run faster.
constexpr WORD kFastModuleType = 7;
constexpr LONG kPulseRate = 200000;
constexpr LONG kFastPulseRate = 1000000;
// With the factors in MakeInteger both caps come to the same stored value: 2.0e7 * 100 and 2.0e6 *
// 1000 are 2,000,000,000, which still fits a signed 32-bit field.
constexpr double kMmSpeedCap = 2.0e7;
constexpr double kInchDegreeSpeedCap = 2.0e6;

// Raw record lengths of the other module classes, and the last byte their conversion reads.
constexpr UINT kClass1RecordSize = 262;
constexpr UINT kClass2RecordSize = 272;
constexpr UINT kClass1BytesUsed = 196;
constexpr UINT kClass2BytesUsed = 220;

constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};

// The bytes an export of the given data version leaves off the end of another class's record.
UINT LegacyShortfall(int version) {
    // The shortfall does not shrink steadily: it is 4 at 0x307, 8 again from 0x308 to 0x30F, and 4
    // at 0x310. Even the largest, 20, leaves 242 and 252 bytes of the two record kinds, more than
    // the 196 and 220 that are used.
    if (version < 0x304)
        return 20;
    if (version <= 0x305)
        return 12;
    if (version == 0x306)
        return 8;
    if (version == 0x307)
        return 4;
    if (version <= 0x30F)
        return 8;
    if (version == 0x310)
        return 4;
    return 0;
}

// Stored speeds are unsigned 32-bit fields: a value beyond them saturates rather than wraps,
// while a negative one stays negative so that it is seen as out of range.
LONG SpeedToStored(int64_t n) {
    // The clamp has to come before the cast, or 4294967296 would turn into 0. A speed of
    // 3,000,000,000 keeps its bits and reads as -1294967296 in a LONG, so readers cast it back to
    // unsigned.
    n = std::clamp<int64_t>(n, INT32_MIN, UINT32_MAX);
    return static_cast<LONG>(static_cast<uint32_t>(n));
}

double SpeedCap(int unit) {
    return unit == 1 ? kMmSpeedCap : kInchDegreeSpeedCap;
}

} // namespace

CRivoBasicParamDoc::CRivoBasicParamDoc()
    : m_hPrevResource(AfxGetResourceHandle()), m_allAxisSet(kAllAxisSetCount, 0) {
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoBasicParamDoc::~CRivoBasicParamDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoBasicParamDoc::SetInterfacePtr(CRivoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    if (config == nullptr)
        return;
    // A Rivo module has at most three axes; the flags have room for no more.
    const int axes = std::clamp(config->AxisNum, 0, kMaxAxes);
    // With the count unchanged the copies need no resizing.
    if (axes == m_nTotalAxisNum)
        return;
    m_nTotalAxisNum = axes;
    // Both copies get the same number of axes, since an import looks up the same axis in each.
    // Without copies the count is just remembered.
    if (m_copies.Has()) {
        m_copies.Saved()->SetAxisNum(axes);
        m_copies.Working()->SetAxisNum(axes);
    }
}

void CRivoBasicParamDoc::SetModuleName(CString name) {
    m_strModuleName = name;
}

void CRivoBasicParamDoc::UpdateModuleName() {
    if (m_pConfig == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    // The part after the last point of the title is kept and the module name put before it:
    // "A.B.Basic" becomes "New.Basic". A title without a point is kept whole, so "Basic" also
    // becomes "New.Basic".
    const std::string title = GetTitle().GetString();
    const size_t point = title.rfind('.');
    const std::string kind = point == std::string::npos ? title : title.substr(point + 1);
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    SetTitle((std::string(name.GetString()) + "." + kind).c_str());
    m_strModuleName = name;
}

void CRivoBasicParamDoc::SetUpdateFlag(int modified, int axisUnitFlag) {
    // The document's own flag is set even without a configuration; with one, the module's edit bit
    // and the axis unit bit follow it.
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return;
    m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
    m_pConfig->SetAxisUnitEditBit(1, axisUnitFlag);
}

void CRivoBasicParamDoc::ReleaseParamMemory() {
    // From here on WorkingAxis returns NULL and Serialize does nothing, so methods that go through
    // them must cope with missing data.
    m_copies.Release();
    m_print.Release();
}

void CRivoBasicParamDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    if (ar.IsStoring()) {
        // Edits are made in the working copy but the archive gets the saved one, so the commit has
        // to come first.
        m_copies.Commit();
        m_copies.Saved()->Serialize(ar);
        return;
    }
    m_copies.LoadWhole([&](CRivoMultiAxisBasicParam& loaded) { loaded.Serialize(ar); });
}

// Returns NULL when there are no copies. The record belongs to the working copy and must not be
// kept beyond a release.
CRivoAxisBasicParam* CRivoBasicParamDoc::WorkingAxis(int axis) const {
    return m_copies.Has() ? m_copies.Working()->GetAxis(axis) : nullptr;
}

// An imported axis is saved data: the factory clears the modified state after an import, so
// answering "No" to a later save question must not take the import back.
void CRivoBasicParamDoc::TakeImportedAxis(int axis, const CRivoAxisBasicParam& imported) {
    // The copies must exist at this point; the import methods make sure of it by testing
    // WorkingAxis first.
    if (CRivoAxisBasicParam* saved = m_copies.Saved()->GetAxis(axis))
        saved->Copy(imported);
    if (CRivoAxisBasicParam* working = m_copies.Working()->GetAxis(axis))
        working->Copy(imported);
}

// Writes or reads a single axis. An export starts straight with the record, while an import with
// withType equal to 1 expects a module type in front of it. The type decides whether the record
// has this module's own layout or has to be converted from another class. An archive exception is
// not caught here: it goes to the caller before ParameterChanged is reached.
void CRivoBasicParamDoc::SerializeFileExportImport(CArchive& ar, int axis, int withType, int version) {
    if (axis < 0 || axis >= m_nTotalAxisNum)
        return;
    CRivoAxisBasicParam* record = WorkingAxis(axis);
    if (record == nullptr)
        return;
    if (ar.IsStoring()) {
        record->Serialize(ar);
    } else if (withType == 1) {
        WORD type = 0;
        ar >> type;
        if (type == static_cast<WORD>(GetModuleType())) {
            ImportOwnAxis(ar, axis);
        } else {
            // Without a configuration the class cannot be looked up; 0xFFFF is above 2, so
            // ImportLegacyAxis refuses it before reading the record.
            const WORD moduleClass = m_pConfig
                                         ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type)
                                         : static_cast<WORD>(0xFFFF);
            if (!ImportLegacyAxis(ar, moduleClass, axis, version))
                return;
        }
    } else {
        ImportOwnAxis(ar, axis);
    }
    ParameterChanged(static_cast<UINT>(axis));
}

// Read into a copy of the axis, so that a record that ends early leaves the axis as it was.
void CRivoBasicParamDoc::ImportOwnAxis(CArchive& ar, int axis) {
    // WorkingAxis is not tested here, so callers have to check the axis beforehand.
    CRivoAxisBasicParam loaded(*WorkingAxis(axis));
    loaded.Serialize(ar);
    TakeImportedAxis(axis, loaded);
}

BOOL CRivoBasicParamDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version) {
    // An archive exception, such as a record that ends early, becomes FALSE here; exceptions of
    // other types pass through.
    try {
        return ImportLegacyAxis(ar, moduleClass, axis, version);
    } catch (const CArchiveException&) {
        return FALSE;
    }
}

BOOL CRivoBasicParamDoc::ImportLegacyAxis(CArchive& ar, WORD moduleClass, int axis, int version) {
    // Refused before a byte is read, so the archive position and the axis stay as they were.
    if (!ar.IsLoading() || WorkingAxis(axis) == nullptr || moduleClass > 2)
        return FALSE;
    const UINT shortfall = LegacyShortfall(version);
    // Class 0 has the same record layout as this document and is read directly, without the
    // shortfall. The other two are read as raw bytes and converted by the CRivoAxisBasicParam
    // constructor for their structure.
    if (moduleClass == 0) {
        ImportOwnAxis(ar, axis);
    } else if (moduleClass == 1) {
        StructBasicParamClass1 raw;
        // The count follows the version: at 0x306 a class 1 record takes 262 - 8 = 254 bytes from
        // the archive.
        fieldtable::LoadLegacyBytes(ar, raw.bytes, kClass1RecordSize - shortfall, kClass1BytesUsed);
        TakeImportedAxis(axis, CRivoAxisBasicParam(&raw));
    } else {
        StructBasicParamClass2 raw;
        fieldtable::LoadLegacyBytes(ar, raw.bytes, kClass2RecordSize - shortfall, kClass2BytesUsed);
        TakeImportedAxis(axis, CRivoAxisBasicParam(&raw));
    }
    ParameterChanged(static_cast<UINT>(axis));
    return TRUE;
}

BOOL CRivoBasicParamDoc::SaveModified() {
    return m_copies.SaveModified(*this);
}

BOOL CRivoBasicParamDoc::OnNewDocument() {
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

void CRivoBasicParamDoc::SetAxisParameterData(CRivoMultiAxisBasicParam* data) {
    // The saved copy is left alone, so the new values are unsaved edits. The data are copied and
    // stay with the caller.
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->Copy(*data);
}

int CRivoBasicParamDoc::GetModuleType() const {
    // Without a configuration the type is 0, which makes TopSpeed use the lower pulse rate.
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleType() : 0;
}

void CRivoBasicParamDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
    UpdateAllViews(nullptr, 0, nullptr);
}

void CRivoBasicParamDoc::SetValidDataFlag(int axis, int flag) {
    m_valid.SetAxis(axis, flag);
}

void CRivoBasicParamDoc::SetValidItemDataFlag(int axis, UINT item, int flag) {
    m_valid.SetItem(axis, item, flag);
}

int CRivoBasicParamDoc::GetValidDataFlag(int axis) {
    // The flags are worked out afresh before they are summed up, so the answer fits the present
    // parameters and not an earlier check.
    CheckSpeedLimitIfViewDisable();
    return m_valid.SumUp(axis, kCheckedItems);
}

int CRivoBasicParamDoc::GetAllAxisSet(UINT item) const {
    return item < m_allAxisSet.size() ? m_allAxisSet[item] : 0;
}

BOOL CRivoBasicParamDoc::SetAllAxisSet(UINT item, int flag) {
    // An item beyond the table is ignored, yet the result is still TRUE; GetAllAxisSet reads such
    // an item as 0.
    if (item < m_allAxisSet.size())
        m_allAxisSet[item] = flag;
    return TRUE;
}

// ---- Ranges, validity and unit conversion ----------------------------------------------------

double CRivoBasicParamDoc::GetMinMax(int kind, LONG& low, LONG& high, int unit, int which) {
    double lo = 0.0, hi = 0.0;
    if (kind == kSpeedKind) {
        if (unit < 0 || unit > 3)
            return 0.0;
        // Stored speeds are unsigned although they arrive as LONG: without the cast to uint32_t,
        // -1 would count as a negative speed and not as 4294967295. Positions below are signed and
        // go in directly.
        scaleclass::ClassARange(static_cast<double>(static_cast<uint32_t>(low)),
                                static_cast<double>(static_cast<uint32_t>(high)), static_cast<DWORD>(unit),
                                lo, hi);
    } else if (kind == kPositionKind) {
        scaleclass::ClassBRange(static_cast<double>(low), static_cast<double>(high),
                                static_cast<DWORD>(unit) & 0xFFFF, lo, hi);
    } else {
        return 0.0;
    }
    return which == kWhichMin ? lo : hi;
}

// Goes the opposite way to GetMinMax, from a display value to a stored one. Speeds in unit 1 are
// scaled by 100 and in units 2 and 3 by 1000, with rounding: 0.29 * 100 is 28.999... in a double,
// and truncation would store 28 where 29 is meant. For an unknown kind or unit, or a position that
// cannot be converted, stored keeps its old value, so callers should set it first.
void CRivoBasicParamDoc::MakeInteger(double& value, LONG& stored, int kind, int unit) {
    if (kind == kSpeedKind) {
        if (unit == 0)
            stored = SpeedToStored(storedunits::TruncToI64(value));
        else if (unit == 1)
            stored = SpeedToStored(storedunits::RoundToI64(value * 100.0));
        else if (unit == 2 || unit == 3)
            stored = SpeedToStored(storedunits::RoundToI64(value * 1000.0));
    } else if (kind == kPositionKind) {
        int32_t n = 0;
        if (unit >= 0 && unit <= 3 && scaleclass::ClassBToStored(value, static_cast<DWORD>(unit), n))
            stored = n;
    }
}

double CRivoBasicParamDoc::SpeedLow(LONG stored, int unit) {
    // One stored value is passed as both ends of the range, so the result is that value's own
    // lower bound; SpeedHigh does the same for the upper one.
    return GetMinMax(kSpeedKind, stored, stored, unit, kWhichMin);
}

double CRivoBasicParamDoc::SpeedHigh(LONG stored, int unit) {
    return GetMinMax(kSpeedKind, stored, stored, unit, kWhichMax);
}

// The highest speed the pulse output allows for this axis, in display units. In unit 0 that is the
// pulse rate itself; otherwise the rate is converted through the length and pulses per revolution
// and then capped.
double CRivoBasicParamDoc::TopSpeed(const CRivoAxisBasicParam& r) {
    const LONG T = GetModuleType() < kFastModuleType ? kPulseRate : kFastPulseRate;
    const int unit = r.GetUnit();
    if (unit == 0)
        return T;
    LONG h = INT32_MAX;
    // Without pulses per revolution the mechanics set no ceiling: the unit's cap stays, as
    // for a quotient beyond the stored range.
    if (r.GetPulsePerRev() != 0) {
        const float p = storedunits::PowerOfTen(r.GetUnitMulti());
        // With a length of 1000, p = 1, T = 200000 and 2000 pulses, f is 6,000,000 and h becomes
        // 60000. The product is formed in float; in double the truncated ceiling could come out
        // differently and change which speeds count as valid.
        const float f = 60.0f * static_cast<float>(r.GetLengthPerRev()) * p * static_cast<float>(T) /
                        static_cast<float>(r.GetPulsePerRev());
        h = storedunits::TruncToI32(static_cast<double>(f) / 100.0);
    }
    return std::min(SpeedHigh(h, unit), SpeedCap(unit));
}

// Gives the limits of one speed item, which depend on the other speeds of the same axis. An
// unknown item or a missing axis leaves min and max untouched, so callers should initialise them.
void CRivoBasicParamDoc::GetMinMaxRange(UINT item, UINT axis, double& min, double& max) {
    // An axis above INT32_MAX would turn negative in the cast, so it is held at that value.
    const CRivoAxisBasicParam* record = WorkingAxis(static_cast<int>(std::min<UINT>(axis, INT32_MAX)));
    if (record == nullptr)
        return;
    const CRivoAxisBasicParam& r = *record;
    const int unit = r.GetUnit();
    const LONG B = static_cast<LONG>(r.GetBiasSpeed());
    const LONG L = static_cast<LONG>(r.GetSpeedLimit());
    const double limit = SpeedHigh(L, unit);
    double lo = 0.0, hi = 0.0;
    switch (item) {
    case kItemBias:
        // The lowest bias speed is one stored step, not zero; the highest is the smaller of the
        // mechanical ceiling and the axis's own speed limit.
        lo = SpeedLow(1, unit);
        hi = std::min(TopSpeed(r), limit);
        break;
    case kItemLimit:
        lo = SpeedLow(1, unit);
        hi = TopSpeed(r);
        // Keeps the range from turning inside out when the ceiling is below one stored step.
        lo = std::min(lo, hi);
        break;
    case kItemHigh33:
    case kItemHigh38: {
        const LONG low = static_cast<LONG>(item == kItemHigh33 ? r.GetLowSpeed34() : r.GetLowSpeed39());
        // In unit 0 the high speed may not go below its paired low speed or the bias speed; in the
        // other units the low speed plays no part here.
        lo = unit == 0 ? std::max(SpeedLow(low, unit), SpeedLow(B, unit))
                       : std::max(SpeedLow(1, unit), SpeedLow(B, unit));
        hi = unit == 0 ? limit : TopSpeed(r);
        hi = std::min(hi, limit);
        // A bias of 6000 with a limit of 5000 would give 6000 to 5000; the lower end is pulled
        // down, leaving 5000 to 5000.
        lo = std::min(lo, hi);
        break;
    }
    case kItemLow34:
    case kItemLow39: {
        const LONG high = static_cast<LONG>(item == kItemLow34 ? r.GetHighSpeed33() : r.GetHighSpeed38());
        lo = SpeedLow(B, unit);
        // A high speed of 200 under a bias of 300 would put the upper end below the lower; it is
        // lifted to the bias before the speed limit is applied.
        hi = std::max(SpeedHigh(high, unit), lo);
        hi = std::min(hi, limit);
        break;
    }
    case kItemSpeed41:
        // The lower end is at least 1 and the upper at most 65535, the largest 16-bit value: a
        // bias of 0 and a limit of 100000 give 1 to 65535 in stored units.
        lo = SpeedLow(std::max<LONG>(B, 1), unit);
        hi = SpeedHigh(std::min<LONG>(L, 65535), unit);
        lo = std::min(lo, hi);
        break;
    default:
        return;
    }
    min = lo;
    max = hi;
}

// Sets the validity flags of the checked speeds for the axes in use, from the working copy alone,
// so it needs no open view. An axis without a record keeps the flags it had.
void CRivoBasicParamDoc::CheckSpeedLimitIfViewDisable() {
    const int axes = std::min(m_nTotalAxisNum, kMaxAxes);
    for (int axis = 0; axis < axes; ++axis) {
        const CRivoAxisBasicParam* record = WorkingAxis(axis);
        if (record == nullptr)
            continue;
        const CRivoAxisBasicParam& r = *record;
        const int unit = r.GetUnit();
        // GetMinMaxRange answers in display units, so both ends are turned back into stored units
        // to be compared with the record's values. The zero starts cover an item that gets no
        // range.
        auto range = [&](UINT item, LONG& lo, LONG& hi) {
            double dlo = 0.0, dhi = 0.0;
            GetMinMaxRange(item, static_cast<UINT>(axis), dlo, dhi);
            MakeInteger(dlo, lo, kSpeedKind, unit);
            MakeInteger(dhi, hi, kSpeedKind, unit);
        };
        auto flag = [&](UINT item, bool valid) { SetValidItemDataFlag(axis, item, valid ? 1 : 0); };
        const LONG bias = static_cast<LONG>(r.GetBiasSpeed());
        const LONG limit = static_cast<LONG>(r.GetSpeedLimit());
        LONG lo = 0, hi = 0;

        range(kItemBias, lo, hi);
        // Bias speed and speed limit are tested against the upper end alone.
        flag(kItemBias, hi >= bias);
        range(kItemLimit, lo, hi);
        flag(kItemLimit, hi >= limit);
        range(kItemHigh38, lo, hi);
        const LONG high38 = static_cast<LONG>(r.GetHighSpeed38());
        flag(kItemHigh38, lo <= high38 && high38 <= hi);
        range(kItemHigh33, lo, hi);
        const LONG high33 = static_cast<LONG>(r.GetHighSpeed33());
        flag(kItemHigh33, lo <= high33 && high33 <= hi);

        const DWORD uBias = r.GetBiasSpeed();
        const DWORD uLimit = r.GetSpeedLimit();
        const DWORD low39 = r.GetLowSpeed39();
        // The low speeds are compared as unsigned stored values, without the detour through
        // display units. With a bias of 100, a low speed of 500 and a high speed of 400 the flag
        // becomes 0.
        flag(kItemLow39, uBias <= low39 && low39 <= r.GetHighSpeed38() && low39 <= uLimit);
        const DWORD low34 = r.GetLowSpeed34();
        flag(kItemLow34, uBias <= low34 && low34 <= r.GetHighSpeed33() && low34 <= uLimit);

        range(kItemSpeed41, lo, hi);
        const LONG speed41 = r.GetSpeed41();
        flag(kItemSpeed41, lo <= speed41 && speed41 <= hi);
    }
}

// Hands the units of the axes, in axis order, to the profile and common parameter documents of
// this module, so that their views can show values in the new units. Without a factory there is
// nobody to tell, and the result is FALSE.
BOOL CRivoBasicParamDoc::AxisUnitChanged() {
    if (m_pFactory == nullptr)
        return FALSE;
    std::vector<DWORD> units;
    for (int axis = 0; axis < m_nTotalAxisNum; ++axis)
        if (const CRivoAxisBasicParam* record = WorkingAxis(axis))
            units.push_back(record->GetUnit());
    const CString name = CurrentModuleName();
    std::vector<CRivoProfileDataDoc*> profiles;
    m_pFactory->GetProfileDocList(name, profiles);
    for (CRivoProfileDataDoc* profile : profiles)
        if (profile != nullptr)
            profile->UpdateAllProfileViews(units);
    std::vector<CRivoCommParamDoc*> commons;
    m_pFactory->GetCommParamDocList(name, commons);
    for (CRivoCommParamDoc* common : commons)
        if (common != nullptr)
            common->UpdateAllCommParamViews(units);
    if (m_pConfig != nullptr)
        m_pConfig->SetAxisUnitEditBit(1, 1);
    return TRUE;
}

// Called after an axis's parameters have changed. It refreshes the axis's profile document, has
// the speed limits checked again and marks the data for transfer; it needs both the factory and
// the configuration.
BOOL CRivoBasicParamDoc::ParameterChanged(UINT axis) {
    if (m_pFactory == nullptr || m_pConfig == nullptr)
        return FALSE;
    if (axis <= static_cast<UINT>(INT32_MAX)) {
        CRivoProfileDataDoc* profile =
            m_pFactory->GetAxisProfileDoc(CurrentModuleName(), static_cast<int>(axis));
        if (profile != nullptr) {
            // The refresh needs an open view, while the limit checks after it run either way.
            if (profile->GetFirstViewPosition() != nullptr)
                profile->UpdateAllViews(nullptr, 0, nullptr);
            profile->CheckSpeedLimitIfViewDisable();
            CheckSpeedLimitIfViewDisable();
        }
    }
    // The transfer request lists the module's axes from 0 up, not just the changed one.
    std::vector<int> axes;
    for (int a = 0; a < m_nTotalAxisNum; ++a)
        axes.push_back(a);
    m_pConfig->SetTransferDataToDLL(1, 10, 5, 10, axes);
    return TRUE;
}

CString CRivoBasicParamDoc::CurrentModuleName() const {
    // The configuration's name wins over the remembered one, so a rename there takes effect before
    // UpdateModuleName has run.
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetName() : m_strModuleName;
}

// ---- Printing ----------------------------------------------------------------------------------

void CRivoBasicParamDoc::InitializePrinting() {
    // Released data leave nothing to print.
    m_print.Make(GetAxisParameterData() != nullptr, [&](CRivoBasicParamGridWnd& grid) {
        // The printing grid has no owner window and is made just for paper. It gets its data
        // before InitializeGrid, and the choice of shown rows comes after it.
        grid.SetOwner(nullptr, 0);
        grid.SetParamData(GetAxisParameterData(), this);
        grid.InitializeGrid(nullptr, TRUE);
        grid.SetShowAll(m_nParamView == 1);
    });
}

int CRivoBasicParamDoc::GetPageCount(CDC* dc, CPrintInfo*, int, DWORD axisMask) {
    // The printing grid is built here, so this has to run before DoPrint; EndPrint closes the
    // sequence.
    InitializePrinting();
    return m_print.CountAxisPages(dc, kPrintMargins, axisMask, kMaxAxes);
}

void CRivoBasicParamDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    // Uses the same margins as the page count; with others the pages would break elsewhere and the
    // count would no longer fit.
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CRivoBasicParamDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}
