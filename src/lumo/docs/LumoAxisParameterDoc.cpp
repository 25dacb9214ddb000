#include "lumo/docs/LumoAxisParameterDoc.h"

#include "gridkit/ScaleClasses.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ModuleConfig.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/GridPrintPages.h"
#include "gridkit/RoundDigits.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/docs/LumoLimitMath.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "mfc/ModuleState.h"

IMPLEMENT_DYNCREATE(CLumoAxisParameterDoc, CDocument)

namespace {

constexpr UINT kTitleSuffixId = 6244;
constexpr UINT kNoConfigVersion = 0x300;
constexpr UINT kNoConfigModuleType = 5;
constexpr UINT kModuleType256 = 256;

// The speed items whose validity the document keeps, in the order they are checked.
constexpr UINT kItemBias = 7;
constexpr UINT kItemLimit = 8;
constexpr UINT kItemManualHigh = 44;
constexpr UINT kItemManualLow = 45;
constexpr UINT kItemManual48 = 48;
constexpr UINT kItemOriginHigh = 50;
constexpr UINT kItemOriginLow = 51;
constexpr UINT kCheckedItems[] = {kItemBias,      kItemLimit,     kItemManualHigh, kItemOriginHigh,
                                  kItemManualLow, kItemOriginLow, kItemManual48};

// Kind 1 is the speed scale, kind 2 the position scale.
constexpr int kSpeedKind = 1;
constexpr int kPositionKind = 2;
constexpr int kWhichMin = 1;
constexpr int kWhichMax = 0;

constexpr double kRpmSpeedCap = 100000.0;

constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};

// The module's pulse-rate limit in pulses per second.
LONG PulseRateLimit(UINT moduleType) {
    if (moduleType == kModuleType256)
        return 2000000;
    return moduleType >= 10 ? 4000000 : 500000;
}

int AxisUnitOf(const CLumoAxisBasicParam& record) {
    return record.GetUnit() & 0xFFFF;
}

} // namespace

CLumoAxisParameterDoc::CLumoAxisParameterDoc()
    : m_hPrevResource(AfxGetResourceHandle()), m_allAxisSet(kAllAxisSetCount, 0) {
    std::fill(std::begin(m_nValidData), std::end(m_nValidData), 1);
    for (auto& axis : m_nValidItemData)
        std::fill(std::begin(axis), std::end(axis), 1);
    // The document's texts come from the resource library for as long as it lives.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CLumoAxisParameterDoc::~CLumoAxisParameterDoc() {
    ReleaseParamMemory();
    AfxSetResourceHandle(m_hPrevResource);
}

void CLumoAxisParameterDoc::SetInterfacePtr(CLumoDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    m_pConfig = config;
    if (config == nullptr)
        return;
    // A Lumo module has at most four axes; the flags have room for no more.
    const int axes = std::clamp(config->AxisNum, 0, kMaxAxes);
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
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const CString name = m_pConfig->GetModuleBasicInfo()->GetName();
    CString suffix;
    suffix.LoadString(kTitleSuffixId);
    SetTitle((name + "." + suffix).GetString());
    m_strModuleName = name;
}

void CLumoAxisParameterDoc::SetUpdateFlag(int modified, int axisUnitFlag) {
    SetModifiedFlag(modified);
    if (m_pConfig == nullptr)
        return;
    m_pConfig->GetModuleBasicInfo()->SetEditBit(modified);
    m_pConfig->SetAxisUnitEditBit(1, axisUnitFlag);
}

void CLumoAxisParameterDoc::ReleaseParamMemory() {
    m_copies.Release();
    delete m_pPrintGrid;
    m_pPrintGrid = nullptr;
}

UINT CLumoAxisParameterDoc::DataVersion() const {
    return m_pConfig ? static_cast<UINT>(m_pConfig->GetModuleBasicInfo()->GetVersion()) : kNoConfigVersion;
}

UINT CLumoAxisParameterDoc::GetModuleType() const {
    return m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleType() : kNoConfigModuleType;
}

void CLumoAxisParameterDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const UINT version = DataVersion();
    if (ar.IsStoring()) {
        m_copies.Commit();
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
        if (withType == 1) {
            WORD type = 0;
            ar >> type;
            if (type != GetModuleType()) {
                const WORD moduleClass =
                    m_pConfig ? m_pConfig->GetModuleBasicInfo()->GetModuleClassFromModuleType(type)
                              : static_cast<WORD>(0xFFFF);
                CopyLegacyData(ar, moduleClass, axis, version);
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

BOOL CLumoAxisParameterDoc::CopyLegacyData(CArchive& ar, WORD moduleClass, int axis, int version) {
    if (!ar.IsLoading() || !m_copies.Has())
        return FALSE;
    const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    if (record == nullptr || moduleClass > 2)
        return FALSE;
    try {
        if (moduleClass == 0) {
            LegacyBasicRecord0 raw;
            raw.Load(ar);
            TakeImportedAxis(axis, CLumoAxisBasicParam(&raw));
        } else if (moduleClass == 1) {
            LegacyBasicRecord1 raw;
            raw.Load(ar, static_cast<UINT>(version));
            TakeImportedAxis(axis, CLumoAxisBasicParam(&raw));
        } else {
            TakeImportedAxis(axis, ReadOwnRecord(ar, *record, static_cast<UINT>(version)));
        }
    } catch (const CArchiveException&) {
        return FALSE;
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

void CLumoAxisParameterDoc::SetAxisParameterData(CLumoMultiAxisBasicParam* data) {
    if (data != nullptr && m_copies.Has())
        m_copies.Working()->CopyFrom(*data);
}

void CLumoAxisParameterDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
    UpdateAllViews(nullptr, 0, nullptr);
}

int CLumoAxisParameterDoc::ItemFlag(int axis, UINT item) const {
    if (axis < 0 || axis >= kMaxAxes || item >= kItemFlagCount)
        return 1;
    return m_nValidItemData[axis][item];
}

int CLumoAxisParameterDoc::GetValidDataFlag(int axis) {
    CheckSpeedLimitIfViewDisable();
    if (axis < 0 || axis >= kMaxAxes)
        return 0;
    bool valid = true;
    for (UINT item : kCheckedItems)
        valid = valid && ItemFlag(axis, item) == 1;
    m_nValidData[axis] = valid ? 1 : 0;
    return m_nValidData[axis];
}

void CLumoAxisParameterDoc::SetValidDataFlag(int axis, int flag) {
    if (axis >= 0 && axis < kMaxAxes)
        m_nValidData[axis] = flag;
}

void CLumoAxisParameterDoc::SetValidItemDataFlag(int axis, UINT item, int flag) {
    if (axis >= 0 && axis < kMaxAxes && item < kItemFlagCount)
        m_nValidItemData[axis][item] = flag;
}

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
        units.push_back(record ? static_cast<UINT>(record->GetUnit()) : 0u);
    }
    std::vector<CLumoAxisProfileDataDoc*> profiles;
    m_pFactory->GetProfileDocList(m_strModuleName, profiles);
    for (CLumoAxisProfileDataDoc* profile : profiles)
        if (profile)
            profile->UpdateAllProfileViews(units);
    if (m_pConfig)
        m_pConfig->SetAxisUnitEditBit(1, 1);
    return TRUE;
}

BOOL CLumoAxisParameterDoc::ParameterChanged(UINT axis) {
    if (m_pFactory == nullptr || m_pConfig == nullptr)
        return TRUE;
    CLumoAxisProfileDataDoc* profile = m_pFactory->GetAxisProfileDoc(m_strModuleName, axis);
    if (profile == nullptr)
        return FALSE;
    if (profile->GetFirstViewPosition() != nullptr)
        profile->UpdateAllViews(nullptr, 0, nullptr);
    profile->CheckSpeedLimitIfViewDisable();
    CheckSpeedLimitIfViewDisable();
    return TRUE;
}

// ---- Limits and unit conversion -------------------------------------------------------------

double CLumoAxisParameterDoc::GetMinMax(int kind, LONG& min, LONG& max, int unitCode, int which) {
    double lo = 0.0, hi = 0.0;
    if (kind == kSpeedKind) {
        scaleclass::ClassARange(static_cast<double>(static_cast<uint32_t>(min)),
                                static_cast<double>(static_cast<uint32_t>(max)), static_cast<DWORD>(unitCode),
                                lo, hi);
    } else if (kind == kPositionKind) {
        scaleclass::ClassBRange(static_cast<double>(min), static_cast<double>(max),
                                static_cast<DWORD>(unitCode) & 0xFFFF, lo, hi);
    } else {
        return 0.0;
    }
    return which == kWhichMin ? lo : hi;
}

double CLumoAxisParameterDoc::GetMinMaxExt(int kind, LONGLONG& min, LONGLONG& max, int unitCode, int which) {
    double lo = 0.0, hi = 0.0;
    if (kind == kSpeedKind) {
        scaleclass::ClassARange(static_cast<double>(static_cast<uint64_t>(min)),
                                static_cast<double>(static_cast<uint64_t>(max)), static_cast<DWORD>(unitCode),
                                lo, hi);
    } else if (kind == kPositionKind) {
        scaleclass::ClassBRange(static_cast<double>(min), static_cast<double>(max),
                                static_cast<DWORD>(unitCode), lo, hi);
    } else {
        return 0.0;
    }
    return which == kWhichMin ? lo : hi;
}

void CLumoAxisParameterDoc::MakeInteger(double& value, LONG& stored, int kind, int unitCode) {
    if (kind == kSpeedKind) {
        const double factor = scaleclass::ClassAFactor(HIWORD(unitCode), static_cast<DWORD>(unitCode));
        if (factor == 0.0) {
            stored = 0;
            return;
        }
        const double x = value * factor;
        uint32_t n = lumolimits::TruncToU32(x);
        if (factor != 1 && x - static_cast<double>(n) > 0.5 && n < std::numeric_limits<uint32_t>::max())
            ++n;
        stored = static_cast<LONG>(n);
    } else if (kind == kPositionKind) {
        const DWORD axisUnit = static_cast<DWORD>(unitCode) & 0xFFFF;
        if (axisUnit == 0) {
            stored = lumolimits::TruncToI32(value);
            return;
        }
        const double factor = scaleclass::ClassBFactor(axisUnit);
        if (factor == 0.0)
            return;
        const double x = value * factor;
        int32_t n = lumolimits::TruncToI32(x);
        // Nearest stored unit on both sides of zero; exactly half a unit goes toward zero.
        if (x - static_cast<double>(n) > 0.5 && n < std::numeric_limits<int32_t>::max())
            ++n;
        else if (static_cast<double>(n) - x > 0.5 && n > std::numeric_limits<int32_t>::min())
            --n;
        stored = n;
    }
}

// The highest speed an axis that is not a pulse axis can be given, in display units. The
// conversion runs in single precision as the module computes it.
double CLumoAxisParameterDoc::SpeedCeiling(const CLumoAxisBasicParam& record, LONG pulseRate) {
    const int axisUnit = AxisUnitOf(record);
    const uint32_t pulsesPerRev = static_cast<uint32_t>(record.GetPulsePerRev());
    const float N = static_cast<float>(pulsesPerRev);
    const float T = static_cast<float>(static_cast<uint32_t>(record.GetTravelPerRev()));
    const float P = lumolimits::PowerOfTen(record.GetUnitMultiplier());
    const float Lf = static_cast<float>(pulseRate);

    if (record.GetSpeedUnit() != 1) {
        if (pulsesPerRev == 0) {
            // Without pulses per revolution the pulse rate says nothing: the display cap stays.
            LONG top = static_cast<LONG>(std::numeric_limits<uint32_t>::max());
            return GetMinMax(kSpeedKind, top, top, axisUnit, kWhichMax);
        }
        const float v = 60.0f * T * P * Lf / N;
        LONG raw = lumolimits::TruncToI32(v / 100.0f);
        return GetMinMax(kSpeedKind, raw, raw, axisUnit, kWhichMax);
    }
    if (pulsesPerRev == 0)
        return kRpmSpeedCap;
    const float v = Lf * 600.0f / N;
    LONGLONG raw = lumolimits::TruncToI64(v * 10.0f);
    const double c = GetMinMaxExt(kSpeedKind, raw, raw, axisUnit, kWhichMax);
    const float t = (Lf * 60.0f) / N;
    const double ceiling = c >= t ? static_cast<double>(RoundDownDigits(t, 1)) : c;
    return std::min(ceiling, kRpmSpeedCap);
}

// The lowest bias speed of an axis that is not a pulse axis, in display units.
double CLumoAxisParameterDoc::BiasSpeedMinimum(const CLumoAxisBasicParam& record, UINT moduleType) {
    if (record.GetSpeedUnit() == 1)
        return 1.0;
    const int axisUnit = AxisUnitOf(record);
    LONG stored = 1;
    const uint32_t pulsesPerRev = static_cast<uint32_t>(record.GetPulsePerRev());
    // Module type 256 needs at least one stored unit of travel per pulse period; without pulses
    // per revolution that cannot be worked out and the minimum of one stored unit stays.
    if (moduleType == kModuleType256 && pulsesPerRev != 0) {
        const float N = static_cast<float>(pulsesPerRev);
        const float T = static_cast<float>(static_cast<uint32_t>(record.GetTravelPerRev()));
        const float P = lumolimits::PowerOfTen(record.GetUnitMultiplier());
        const float y = axisUnit == 1 ? 60.0f * T * P / (N * 1000.0f) : 60.0f * T * P / N;
        stored = static_cast<LONG>(lumolimits::TruncToU32(RoundUpDigits(y / 100.0f, 0)));
    }
    return GetMinMax(kSpeedKind, stored, stored, axisUnit, kWhichMin);
}

void CLumoAxisParameterDoc::GetMinMaxRange(UINT item, UINT axis, double& min, double& max) {
    if (!m_copies.Has())
        return;
    const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(static_cast<int>(axis));
    if (record == nullptr)
        return;
    const CLumoAxisBasicParam& r = *record;
    const UINT moduleType = GetModuleType();
    const LONG pulseRate = PulseRateLimit(moduleType);
    const int axisUnit = AxisUnitOf(r);
    const bool pulseAxis = axisUnit == 0;
    auto lower = [&](int value) {
        LONG v = value;
        return GetMinMax(kSpeedKind, v, v, axisUnit, kWhichMin);
    };
    auto upper = [&](int value) {
        LONG v = value;
        return GetMinMax(kSpeedKind, v, v, axisUnit, kWhichMax);
    };
    const double speedLimit = upper(r.GetSpeedLimit());

    double lo = 0.0, hi = 0.0;
    switch (item) {
    case kItemBias:
        if (pulseAxis) {
            lo = 1;
            hi = pulseRate;
        } else {
            hi = SpeedCeiling(r, pulseRate);
            lo = BiasSpeedMinimum(r, moduleType);
        }
        hi = std::min(hi, speedLimit);
        break;
    case kItemLimit:
        if (pulseAxis) {
            lo = 1;
            hi = pulseRate;
        } else {
            lo = lower(1);
            hi = SpeedCeiling(r, pulseRate);
        }
        lo = std::min(lo, hi);
        break;
    case kItemManualHigh:
    case kItemOriginHigh: {
        const int low = item == kItemManualHigh ? r.GetManualLowSpeed() : r.GetOriginLowSpeed();
        lo = std::max(lower(low), lower(r.GetBiasSpeed()));
        hi = pulseAxis ? speedLimit : SpeedCeiling(r, pulseRate);
        hi = std::min(hi, speedLimit);
        lo = std::min(lo, hi);
        break;
    }
    case kItemManualLow:
    case kItemOriginLow: {
        const int high = item == kItemManualLow ? r.GetManualHighSpeed() : r.GetOriginHighSpeed();
        lo = lower(r.GetBiasSpeed());
        hi = upper(high);
        hi = std::max(hi, lo);
        hi = std::min(hi, speedLimit);
        break;
    }
    case kItemManual48: {
        const int low = std::max(r.GetBiasSpeed(), 1);
        const int high = std::min(r.GetSpeedLimit(), 65535);
        lo = lower(low);
        hi = upper(high);
        lo = std::min(lo, hi);
        break;
    }
    default:
        return;
    }
    min = lo;
    max = hi;
}

void CLumoAxisParameterDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const bool type256 = GetModuleType() == kModuleType256;
    const int axes = std::min(GetTotalAxisNum(), kMaxAxes);
    for (int axis = 0; axis < axes; ++axis) {
        const CLumoAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
        if (record == nullptr)
            continue;
        const CLumoAxisBasicParam& r = *record;
        const int axisUnit = AxisUnitOf(r);
        auto stored = [&](double display) {
            LONG value = 0;
            MakeInteger(display, value, kSpeedKind, axisUnit);
            return value;
        };
        auto range = [&](UINT item, LONG& lo, LONG& hi) {
            double dlo = 0.0, dhi = 0.0;
            GetMinMaxRange(item, static_cast<UINT>(axis), dlo, dhi);
            lo = stored(dlo);
            hi = stored(dhi);
        };
        auto set = [&](UINT item, bool valid) { SetValidItemDataFlag(axis, item, valid ? 1 : 0); };
        LONG lo = 0, hi = 0;

        range(kItemBias, lo, hi);
        const int bias = r.GetBiasSpeed();
        set(kItemBias, type256 ? (lo <= bias && bias <= hi) : bias <= hi);

        range(kItemLimit, lo, hi);
        set(kItemLimit, r.GetSpeedLimit() <= hi);

        range(kItemManualHigh, lo, hi);
        set(kItemManualHigh, lo <= r.GetManualHighSpeed() && r.GetManualHighSpeed() <= hi);
        range(kItemOriginHigh, lo, hi);
        set(kItemOriginHigh, lo <= r.GetOriginHighSpeed() && r.GetOriginHighSpeed() <= hi);

        const DWORD uBias = static_cast<DWORD>(r.GetBiasSpeed());
        const DWORD uLimit = static_cast<DWORD>(r.GetSpeedLimit());
        const DWORD manualHigh = static_cast<DWORD>(r.GetManualHighSpeed());
        const DWORD manualLow = static_cast<DWORD>(r.GetManualLowSpeed());
        set(kItemManualLow, manualHigh >= manualLow && manualLow >= uBias && uLimit >= manualLow);
        const DWORD originHigh = static_cast<DWORD>(r.GetOriginHighSpeed());
        const DWORD originLow = static_cast<DWORD>(r.GetOriginLowSpeed());
        set(kItemOriginLow, originHigh >= originLow && originLow >= uBias && uLimit >= originLow);

        range(kItemManual48, lo, hi);
        set(kItemManual48, lo <= r.GetManualSpeed48() && r.GetManualSpeed48() <= hi);
    }
}

// ---- Printing ----------------------------------------------------------------------------------

void CLumoAxisParameterDoc::InitializePrinting() {
    delete m_pPrintGrid;
    m_pPrintGrid = nullptr;
    if (!m_copies.Has())
        return;
    m_pPrintGrid = new CLumoBasicParamGridWnd;
    m_pPrintGrid->SetOwnerWnd(nullptr);
    // The font (13129), the data and the hidden print window come with the grid's own set-up.
    m_pPrintGrid->SetShowAll(m_nParamView);
}

int CLumoAxisParameterDoc::GetPageCount(CDC* dc, CPrintInfo*, int, DWORD axisMask) {
    InitializePrinting();
    if (m_pPrintGrid == nullptr)
        return 0;
    m_nPrintScale = gridprint::ScreenPixelsPerInch();
    gridprint::SetPageLayout(*m_pPrintGrid, kPrintMargins);
    for (int axis = 0; axis < kMaxAxes; ++axis)
        if ((axisMask & (1u << axis)) == 0)
            m_pPrintGrid->HideCols(static_cast<ROWCOL>(axis + 2), static_cast<ROWCOL>(axis + 2), TRUE,
                                   nullptr, GX_UPDATENOW);
    return gridprint::CountPages(*m_pPrintGrid, dc);
}

void CLumoAxisParameterDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    if (m_pPrintGrid != nullptr)
        gridprint::PrintPage(*m_pPrintGrid, dc, info, kPrintMargins);
}

void CLumoAxisParameterDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    if (m_pPrintGrid == nullptr)
        return;
    m_pPrintGrid->OnGridEndPrinting(dc, info);
    delete m_pPrintGrid;
    m_pPrintGrid = nullptr;
}
