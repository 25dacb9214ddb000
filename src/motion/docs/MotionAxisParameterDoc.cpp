/*
 * Manages the basic parameters of every axis in a working and a saved copy, and judges three speed
 * values whose limits depend on one another. Range queries and validity checks read the working
 * copy; a changed parameter triggers a new check of all axes, and the results land in the flag
 * table that GetValidDataFlag sums up. Saving commits the working copy first, and loading fits the
 * stored list to the module's axis count. Printing needs GetPageCount before DoPrint, because it
 * builds the hidden grid. The conversions at the end use no document state.
 */
#include "motion/docs/MotionAxisParameterDoc.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ModuleConfig.h"
#include "foundation/StoredUnits.h"

IMPLEMENT_DYNCREATE(CMotionAxisParameterDoc, CDocument)

namespace {

constexpr UINT kTitleId = 6244;
constexpr gridprint::Margins kPrintMargins = {30, 0, 90, 0};
constexpr UINT kPrintFontText = 13129;
constexpr int kNoConfigModuleType = 15;

constexpr UINT kItemSpeedLimit = 5;
constexpr UINT kItemHighSpeed = 22;
constexpr UINT kItemLowSpeed = 23;
// These are the items the validity check visits for each axis and the ones GetValidDataFlag adds
// up; a new checked item also needs a case in GetItemRange and in ItemValue.
constexpr std::array<UINT, 3> kCheckedItems = {kItemSpeedLimit, kItemHighSpeed, kItemLowSpeed};

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kRpmCap = 100000.0;
constexpr double kMinutes = 60.0;

// Item 5's range: a speed limit in rpm ends at the display cap, one in the axis unit at the
// largest double. Without pulses per revolution there is nothing to divide by and the cap holds.
void SpeedLimitRange(const CMotionAxisBasicParam& axis, double& min, double& max) {
    min = 1.0;
    if (axis.GetUnit() == 0) {
        max = kLargest;
        return;
    }
    const double m = kLargest;
    // The cast to DWORD makes the pulse count unsigned, so a 32-bit pattern with its top bit set
    // counts as a large positive number and not as a negative one.
    const double p = static_cast<double>(static_cast<DWORD>(axis.GetPulsePerRev()));
    if (axis.GetSpeedUnit() == 1) {
        // The product with the largest double overflows to infinity, and the std::min that follows
        // brings it back to the cap: any nonzero pulse count therefore ends at 100000.
        max = p != 0.0 ? m * kMinutes / p : kRpmCap;
        max = std::min(max, kRpmCap);
    } else {
        // A travel of 0 makes the whole product 0 and so the maximum 0; a positive travel large
        // enough to overflow is brought back to the largest double below.
        max = p != 0.0 ? kMinutes * axis.GetTravelPerRev() * m / p : kLargest;
        max = std::min(max, kLargest);
    }
    // Keeps the range ordered when the maximum falls below 1: with a travel of 0 the result is 0
    // to 0.
    if (min > max)
        min = max;
}

double ItemValue(const CMotionAxisBasicParam& axis, UINT item) {
    switch (item) {
    case kItemSpeedLimit:
        return axis.GetSpeedLimit();
    case kItemHighSpeed:
        return axis.GetHighSpeed();
    default:
        return axis.GetLowSpeed();
    }
}

// 2 to the 63rd is exact as a double, while the largest LONGLONG is not, so the upper bound is
// tested with a strict less-than against this value.
constexpr double kTwoTo63 = 9223372036854775808.0;

} // namespace

CMotionAxisParameterDoc::CMotionAxisParameterDoc() : CModuleDocument(kTitleId) {}

CMotionAxisParameterDoc::~CMotionAxisParameterDoc() {
    ReleaseParamMemory();
}

void CMotionAxisParameterDoc::ReleaseParamMemory() {
    // The print grid shows the working copy: it goes with it.
    m_print.Release();
    m_copies.Release();
}

// ---- Registration and names ---------------------------------------------------------------------

void CMotionAxisParameterDoc::SetInterfacePtr(CMotionDuzozEvadModuleFactory* factory, CModuleConfig* config) {
    m_pFactory = factory;
    if (config != nullptr) {
        // The flags and the lists hold no more than 40 axes.
        const int axes = std::clamp(config->AxisNum, 0, kMaxAxes);
        // Both copies are resized together so that they keep the same axis count. An AxisNum of 48
        // gives 40 axes and a negative one gives none; an unchanged count leaves the lists alone.
        if (m_nTotalAxisNum != axes) {
            m_nTotalAxisNum = axes;
            m_copies.ChangeBoth([axes](CMultiMotionAxisBasicParam& list) { list.SetAxisCount(axes); });
        }
    }
    SetConfig(config);
}

int CMotionAxisParameterDoc::GetModuleType() const {
    CModuleConfig* config = GetConfig();
    return config ? config->GetModuleBasicInfo()->GetModuleType() : kNoConfigModuleType;
}

// ---- Data ---------------------------------------------------------------------------------------

void CMotionAxisParameterDoc::SetActiveAxisNum(int& axis) {
    m_nActiveAxis = axis;
    // A null sender leaves no view out, so the view that made the change is updated too.
    UpdateAllViews(nullptr, 0, nullptr);
}

void CMotionAxisParameterDoc::SetUpdateFlag(int bModified, int bAxisUnit) {
    if (SetModifiedAndEditBit(bModified))
        GetConfig()->SetAxisUnitEditBit(1, bAxisUnit);
}

// ---- Change notifications -----------------------------------------------------------------------

BOOL CMotionAxisParameterDoc::AxisUnitChanged() {
    if (m_pFactory == nullptr)
        return FALSE;
    if (GetConfig() != nullptr)
        GetConfig()->SetAxisUnitEditBit(1, 1);
    return TRUE;
}

BOOL CMotionAxisParameterDoc::ParameterChanged(UINT) {
    // The axis argument is not used: the check goes over all axes, and without a factory or
    // configuration the flags stay as they were.
    if (m_pFactory != nullptr && GetConfig() != nullptr)
        CheckSpeedLimitIfViewDisable();
    return TRUE;
}

// ---- Ranges and validity ------------------------------------------------------------------------

void CMotionAxisParameterDoc::GetMinMaxRange(UINT item, UINT axis, double& min, double& max) {
    min = 0.0;
    max = 0.0;
    // The comparison is unsigned, so a negative axis passed as UINT becomes a huge number and
    // fails it. With the data released the axis count is 0, and every axis yields the range 0 to
    // 0.
    const CMotionAxisBasicParam* record = m_copies.Has() && axis < static_cast<UINT>(GetTotalAxisNum())
                                              ? m_copies.Working()->GetAxis(static_cast<int>(axis))
                                              : nullptr;
    if (record != nullptr)
        GetItemRange(*record, item, min, max);
}

void CMotionAxisParameterDoc::GetItemRange(const CMotionAxisBasicParam& record, UINT item, double& min,
                                           double& max) {
    min = 0.0;
    max = 0.0;
    switch (item) {
    case kItemSpeedLimit:
        SpeedLimitRange(record, min, max);
        break;
    case kItemHighSpeed:
        // High speed lies between low speed and the speed limit. With a low speed of 5000 and a
        // limit of 3000 the range shrinks to 3000 to 3000, so the limit wins.
        min = record.GetLowSpeed();
        max = record.GetSpeedLimit();
        if (min > max)
            min = max;
        break;
    case kItemLowSpeed:
        min = 1.0;
        // The upper end is the smaller of high speed and speed limit: a high speed of 2000 under a
        // limit of 1500 gives 1 to 1500.
        max = record.GetHighSpeed();
        if (max > record.GetSpeedLimit())
            max = record.GetSpeedLimit();
        break;
    default:
        break;
    }
}

void CMotionAxisParameterDoc::CheckSpeedLimitIfViewDisable() {
    if (!m_copies.Has())
        return;
    const int axes = std::min(GetTotalAxisNum(), kMaxAxes);
    for (int a = 0; a < axes; ++a) {
        const CMotionAxisBasicParam* record = m_copies.Working()->GetAxis(a);
        if (record == nullptr)
            continue;
        for (UINT item : kCheckedItems) {
            double min = 0.0, max = 0.0;
            GetMinMaxRange(item, static_cast<UINT>(a), min, max);
            const double value = ItemValue(*record, item);
            // Flag 1 means the value is within its range, both ends included. With a limit of
            // 3000, a high speed of 3500 and a low speed of 100, only high speed gets 0, since its
            // range is 100 to 3000.
            m_valid.SetItem(a, item, min > value || value > max ? 0 : 1);
        }
    }
}

int CMotionAxisParameterDoc::GetValidDataFlag(int axis) {
    // The flags are computed anew before the sum, so it reflects the current working values;
    // results set by hand for the three checked items are overwritten for every axis that has a
    // record.
    CheckSpeedLimitIfViewDisable();
    return m_valid.SumUp(axis, kCheckedItems);
}

// ---- Serialisation ------------------------------------------------------------------------------

void CMotionAxisParameterDoc::Serialize(CArchive& ar) {
    if (!m_copies.Has())
        return;
    const int version = static_cast<int>(DataVersion());
    if (ar.IsStoring()) {
        // The saved copy is what gets written, so the working values have to be committed to it
        // first.
        m_copies.Commit();
        m_copies.Saved()->Serialize(ar, version);
        return;
    }
    // A project of another axis count is read whole; the module's axes are what the copies hold.
    m_copies.LoadWhole([&](CMultiMotionAxisBasicParam& loaded) {
        loaded.Serialize(ar, version);
        // This must follow the read, which sets the count to the stored one. A project of 32 axes
        // in a module of 40 gains 8 default records; one of 40 in a module of 8 loses the last 32.
        loaded.SetAxisCount(m_nTotalAxisNum);
    });
}

void CMotionAxisParameterDoc::SerializeFileExportImport(CArchive& ar, int axis, int bWithType, int version) {
    if (!m_copies.Has() || axis < 0 || axis >= GetTotalAxisNum())
        return;
    CMotionAxisBasicParam* record = m_copies.Working()->GetAxis(axis);
    if (record == nullptr)
        return;
    if (ar.IsStoring()) {
        record->Serialize(ar, static_cast<int>(DataVersion()));
    } else {
        if (bWithType == 1) {
            WORD type = 0;
            // The type is read only to move past it, so that the record starts at the right byte;
            // it is not compared with the module's own type.
            ar >> type;
        }
        // Fields an older record does not carry keep the axis's values; a record that ends
        // early changes nothing.
        CMotionAxisBasicParam loaded;
        loaded.Copy(*record);
        loaded.Serialize(ar, version);
        record->Copy(loaded);
    }
    // Runs after an export as well as an import, and brings the validity flags up to date with the
    // working copy.
    ParameterChanged(static_cast<UINT>(axis));
}

// ---- Printing -----------------------------------------------------------------------------------

void CMotionAxisParameterDoc::InitializePrinting() {
    m_print.Make(m_copies.Has(), [&](CMotionBasicParamGridWnd& grid) {
        grid.SetOwner(nullptr);
        grid.SetFontResourceId(kPrintFontText);
        grid.SetParamData(m_copies.Working(), this);
        grid.InitGrid(nullptr, TRUE);
        grid.SetShowAll(m_nParamView);
    });
}

int CMotionAxisParameterDoc::GetPageCount(CDC* dc, CPrintInfo*, int, ULONGLONG axisMask) {
    // The grid has to exist before its pages can be counted; DoPrint and EndPrint then work on
    // this same print object.
    InitializePrinting();
    return m_print.CountAxisPages(dc, kPrintMargins, axisMask, kMaxAxes);
}

void CMotionAxisParameterDoc::DoPrint(CDC* dc, CPrintInfo* info, int) {
    m_print.PrintPage(dc, info, kPrintMargins);
}

void CMotionAxisParameterDoc::EndPrint(CDC* dc, CPrintInfo* info) {
    m_print.End(dc, info);
}

// ---- 64-bit conversions -------------------------------------------------------------------------

void CMotionAxisParameterDoc::MakeIntegerEx(double& value, LONGLONG& out, int scaleClass, int unit) {
    // Zero doubles as the mark for an unsupported pair of unit and scale class, which leaves `out`
    // untouched. Unit 2 with class 2, for example, turns 1.5 into 150000.
    double factor = 0.0;
    if (unit == 0 && (scaleClass == 1 || scaleClass == 2))
        factor = 1.0;
    else if (unit == 1 && (scaleClass == 1 || scaleClass == 2))
        factor = 10.0;
    else if ((unit == 2 || unit == 3) && scaleClass == 1)
        factor = 1000.0;
    else if ((unit == 2 || unit == 3) && scaleClass == 2)
        factor = 100000.0;
    if (factor == 0.0)
        return;
    const double x = value * factor;
    // NaN fails both comparisons and leaves `out` too.
    if (!(x >= -kTwoTo63 && x < kTwoTo63))
        return;
    // Scaled values are rounded because the product can fall just short of a whole number: 1.005
    // times 1000 comes out slightly below 1005, and truncation would store 1004. With factor 1 the
    // fraction is dropped, so 2.9 becomes 2.
    out = factor == 1.0 ? storedunits::TruncToI64(x) : storedunits::RoundToI64(x);
}

// Speeds come back as they are stored (those of inch and degree capped), positions divided by
// their unit's factor.
double CMotionAxisParameterDoc::GetMinMaxEx(int scaleClass, LONGLONG& min, LONGLONG& max, int unit,
                                            int bMin) {
    // Zero marks a pair with no conversion, for which the method returns 0 whichever end is asked
    // for.
    double divisor = 0.0;
    double cap = kLargest;
    if (scaleClass == 1 && unit >= 0 && unit <= 3) {
        divisor = 1.0;
        if (unit >= 2)
            cap = 2000000.0;
    } else if (scaleClass == 2 && unit == 0) {
        divisor = 1.0;
    } else if (scaleClass == 2 && unit == 1) {
        divisor = 10.0;
    } else if (scaleClass == 2 && (unit == 2 || unit == 3)) {
        divisor = 100000.0;
    }
    if (divisor == 0.0)
        return 0.0;
    // Only a `bMin` of exactly 1 asks for the lower end, which is never capped; any other value
    // gives the upper end.
    if (bMin == 1)
        return static_cast<double>(min) / divisor;
    // For class 2 and unit 2, a maximum of 150000 gives 1.5. For class 1 and unit 3, a maximum of
    // 3000000 is held to 2000000.
    return std::min(static_cast<double>(max) / divisor, cap);
}
