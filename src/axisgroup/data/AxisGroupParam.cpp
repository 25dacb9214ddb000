/*
 * Stores one axis group's settings and owns a separately allocated coordinate object, which every
 * constructor creates and the destructor deletes. The settings travel in three forms: the packed
 * block, the versioned archive record and the shorter export record. Both loaders read into a deep
 * copy and commit it through Take, so an exception part-way leaves the group unchanged. Copy moves
 * plain settings alone; code that needs the coordinates too must handle them itself.
 */
#include "axisgroup/data/AxisGroupParam.h"

#include <cstring>
#include <memory>

#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "foundation/VerifyLines.h"
#include "mfc/Exception.h"

namespace {

constexpr UINT kNameFormat = 19222;
constexpr UINT kSpeedLimitLabel = 19164;
constexpr UINT kCountFormat = 19406;
constexpr UINT kNoDifference = 19407;
constexpr UINT kNoGroupText = 19408;

StructAxisGroupParam g_packBuffer;

// Members from kMappedFirst to kMappedLast are stored in the block raised by kMappedShift:
// kMappedFirst is packed as kMappedFirst + kMappedShift, and MemberFromBlock takes the shift off
// again. Other values pass unchanged. Archives hold the unshifted member.
BYTE MemberToBlock(BYTE value) {
    return value >= axisgroup::kMappedFirst && value <= axisgroup::kMappedLast
               ? static_cast<BYTE>(value + axisgroup::kMappedShift)
               : value;
}

BYTE MemberFromBlock(BYTE value) {
    return value >= axisgroup::kMappedFirst + axisgroup::kMappedShift &&
                   value <= axisgroup::kMappedLast + axisgroup::kMappedShift
               ? static_cast<BYTE>(value - axisgroup::kMappedShift)
               : value;
}

bool ValidMember(int index) {
    return index >= 0 && index < axisgroup::kMemberCount;
}

} // namespace

CAxisGroupParam::CAxisGroupParam() : m_pCoordiParam(new CAxisGroupCoordiParam()) {}

// Delegating creates the coordinate object first, which ClearData dereferences.
CAxisGroupParam::CAxisGroupParam(const StructAxisGroupParam* block) : CAxisGroupParam() {
    if (block == nullptr)
        return;
    const BYTE* bytes = block->bytes;
    ClearData();
    // Only the first member byte decides. ClearData has just set the axis count to 0, so with the
    // enable flag also 0 the group fails both conditions of IsValidAxisGroup.
    if (bytes[axisgroup::kMemberOffset] > axisgroup::kMemberByteMax) {
        m_GroupEnable = 0;
        return;
    }
    m_GroupIndex = blockfield::Read(bytes, axisgroup::kGroupIndexPlace);
    // ClearData left 0 and the count is not read from the block; without this line even an enabled
    // group would be invalid.
    m_AxisCount = axisgroup::kAxisCountDefault;
    m_SpeedLimit = blockfield::ReadF64(bytes, axisgroup::kSpeedLimitPlace);
    for (int i = 0; i < axisgroup::kMemberCount; ++i)
        m_AxisSetting[i] = MemberFromBlock(bytes[axisgroup::kMemberOffset + i]);
    m_GroupEnable = static_cast<DWORD>(blockfield::Read(bytes, axisgroup::kEnablePlace));
}

// The new group needs a coordinate object of its own, since each destructor deletes the one it
// holds. Unlike Copy, this also carries the name, m_AxisUnitMulti, m_PulsePerRev and
// m_LengthPerRev.
CAxisGroupParam::CAxisGroupParam(const CAxisGroupParam& other)
    : IAxisGroup(), m_AxisCount(other.m_AxisCount), m_GroupIndex(other.m_GroupIndex),
      m_GroupUnit(other.m_GroupUnit), m_GroupSpdUnit(other.m_GroupSpdUnit), m_SpeedLimit(other.m_SpeedLimit),
      m_InpSel(other.m_InpSel), m_AxisUnitMulti(other.m_AxisUnitMulti), m_PulsePerRev(other.m_PulsePerRev),
      m_LengthPerRev(other.m_LengthPerRev), m_Name(other.m_Name), m_GroupEnable(other.m_GroupEnable),
      m_pCoordiParam(new CAxisGroupCoordiParam(*other.m_pCoordiParam)) {
    std::memcpy(m_AxisSetting, other.m_AxisSetting, sizeof m_AxisSetting);
}

CAxisGroupParam& CAxisGroupParam::operator=(const CAxisGroupParam& other) {
    Copy(other);
    return *this;
}

CAxisGroupParam::~CAxisGroupParam() {
    delete m_pCoordiParam;
    m_pCoordiParam = nullptr;
}

CString CAxisGroupParam::GetName() {
    // Archived numbers are taken unchecked, so the largest one must not overflow here.
    CString number;
    number.Format("%2lld", static_cast<long long>(m_GroupIndex) + 1);
    m_Name = formatcheck::Format(LoadResourceText(kNameFormat), number);
    return m_Name;
}

int CAxisGroupParam::GetPrintProperty(int) {
    return 1;
}

void CAxisGroupParam::SetPrintProperty(int, int) {}

int CAxisGroupParam::GetGroupIndex() {
    return m_GroupIndex;
}

void CAxisGroupParam::Copy(const CAxisGroupParam& other) {
    m_GroupIndex = other.m_GroupIndex;
    m_GroupUnit = other.m_GroupUnit;
    m_SpeedLimit = other.m_SpeedLimit;
    m_InpSel = other.m_InpSel;
    m_GroupSpdUnit = other.m_GroupSpdUnit;
    for (int i = 0; i < axisgroup::kMemberCount; ++i)
        m_AxisSetting[i] = other.m_AxisSetting[i];
    m_AxisCount = other.m_AxisCount;
    m_GroupEnable = other.m_GroupEnable;
}

CAxisGroupParam* CAxisGroupParam::Clone() const {
    CAxisGroupParam* clone = new CAxisGroupParam();
    clone->Copy(*this);
    return clone;
}

BOOL CAxisGroupParam::SetGroupIndex(int number) {
    // Enabling is a side effect: a caller that wants a numbered but disabled group must clear the
    // flag afterwards.
    m_GroupEnable = 1;
    m_GroupIndex = number;
    m_pCoordiParam->SetGroupIndex(number);
    return TRUE;
}

BOOL CAxisGroupParam::IsValidAxisGroup() const {
    // Tests the stored count, not GetAxisCount, which returns a constant. A default group has
    // count 4 but flag 0, so SetGroupIndex makes it valid; after ClearData the count is 0 and
    // enabling alone is not enough.
    return m_AxisCount >= 2 && m_AxisCount <= 4 && m_GroupEnable == 1;
}

int CAxisGroupParam::GetAxisCount() const {
    return axisgroup::kAxisCountDefault;
}

BOOL CAxisGroupParam::AddAxis(UINT) {
    return TRUE;
}

BOOL CAxisGroupParam::ClearData() {
    m_AxisCount = 0;
    m_GroupIndex = 0;
    m_GroupUnit = 0;
    m_SpeedLimit = axisgroup::kSpeedLimitDefault;
    m_InpSel = 0;
    m_GroupSpdUnit = 0;
    m_AxisUnitMulti = 0;
    m_PulsePerRev = axisgroup::kPulsePerRevDefault;
    m_LengthPerRev = axisgroup::kLengthPerRevDefault;
    for (BYTE& member : m_AxisSetting)
        member = 0;
    // Cleared in place, so pointers obtained from GetAxisGroupCoordiParam stay valid.
    m_pCoordiParam->ClearData();
    return TRUE;
}

UINT CAxisGroupParam::GetAxisSetting(int index) const {
    return ValidMember(index) ? m_AxisSetting[index] : 0;
}

void CAxisGroupParam::SetAxisSetting(int index, BYTE value) {
    if (ValidMember(index))
        m_AxisSetting[index] = value;
}

// The old object is not deleted, so the caller must fetch it with GetAxisGroupCoordiParam before
// this call. `param` must come from new and belong to no other group, because the destructor
// deletes it.
void CAxisGroupParam::SetAxisGroupCoordiParam(CAxisGroupCoordiParam* param) {
    if (param != nullptr)
        m_pCoordiParam = param;
}

CAxisGroupParam::operator StructAxisGroupParam*() const {
    BYTE* bytes = g_packBuffer.bytes;
    // Only the enable flag, members, speed limit and number are written below; every other byte
    // stays 0.
    std::memset(bytes, 0, sizeof g_packBuffer.bytes);
    blockfield::Write(bytes, axisgroup::kEnablePlace, static_cast<int32_t>(m_GroupEnable));
    for (int i = 0; i < axisgroup::kMemberCount; ++i)
        bytes[axisgroup::kMemberOffset + i] = MemberToBlock(m_AxisSetting[i]);
    blockfield::WriteF64(bytes, axisgroup::kSpeedLimitPlace, m_SpeedLimit);
    blockfield::Write(bytes, axisgroup::kGroupIndexPlace, m_GroupIndex);
    return &g_packBuffer;
}

void CAxisGroupParam::Serialize(CArchive& ar, int version) {
    if (ar.IsStoring()) {
        ar << m_GroupIndex;
        // The older layout keeps no members: it writes the count, a 0 and one more 0 per axis, so
        // a count of 2 puts 2, 0, 0, 0 after the number. The loader reads the zeros back and drops
        // them.
        if (version < axisgroup::kVersionMembers) {
            ar << m_AxisCount << 0;
            for (int i = 0; i < m_AxisCount; ++i)
                ar << 0;
            if (version >= axisgroup::kVersionUnits)
                ar << m_GroupUnit << m_SpeedLimit << m_InpSel << m_GroupSpdUnit;
            return;
        }
        for (BYTE member : m_AxisSetting)
            ar << member;
        ar << m_GroupUnit << m_SpeedLimit << m_InpSel << m_GroupSpdUnit << m_GroupEnable;
        if (version >= axisgroup::kVersionCoordinates)
            m_pCoordiParam->Serialize(ar, version);
        return;
    }

    // Read aside and taken whole, so that a record that ends early changes nothing.
    CAxisGroupParam read(*this);
    ar >> read.m_GroupIndex;
    if (version < axisgroup::kVersionMembers) {
        int dropped = 0;
        ar >> read.m_AxisCount >> dropped;
        // Checked before the loop it controls: a count of 5 throws here, ahead of Take, and this
        // group keeps its values.
        if (read.m_AxisCount < 0 || read.m_AxisCount > axisgroup::kMemberCount)
            AfxThrowArchiveException(CArchiveException::badIndex);
        for (int i = 0; i < read.m_AxisCount; ++i)
            ar >> dropped;
        if (version >= axisgroup::kVersionUnits)
            ar >> read.m_GroupUnit >> read.m_SpeedLimit >> read.m_InpSel >> read.m_GroupSpdUnit;
        // `read` began as a copy of this group, so without this its members would survive a record
        // that has none.
        for (BYTE& member : read.m_AxisSetting)
            member = 0;
    } else {
        for (BYTE& member : read.m_AxisSetting)
            ar >> member;
        ar >> read.m_GroupUnit >> read.m_SpeedLimit >> read.m_InpSel >> read.m_GroupSpdUnit >>
            read.m_GroupEnable;
        if (version >= axisgroup::kVersionCoordinates)
            read.m_pCoordiParam->Serialize(ar, version);
    }
    Take(read);
}

void CAxisGroupParam::Export(CArchive& ar, int version) {
    // Number, units and enable flag are not in this record, so an import keeps those of the
    // receiving group.
    for (BYTE member : m_AxisSetting)
        ar << member;
    ar << m_SpeedLimit;
    if (version >= axisgroup::kVersionCoordinates)
        m_pCoordiParam->Export(ar, version);
}

void CAxisGroupParam::Import(CArchive& ar, int version) {
    CAxisGroupParam read(*this);
    for (BYTE& member : read.m_AxisSetting)
        ar >> member;
    ar >> read.m_SpeedLimit;
    // The version is tested here because CAxisGroupCoordiParam::Import reads its record
    // regardless. The test must match the one in Export, or reading goes out of step.
    if (version >= axisgroup::kVersionCoordinates)
        read.m_pCoordiParam->Import(ar, version);
    Take(read);
}

void CAxisGroupParam::Take(CAxisGroupParam& read) {
    Copy(read);
    // The swap hands the old coordinate object to `read`, whose destructor deletes it when the
    // loader returns. A pointer obtained from GetAxisGroupCoordiParam before a load must not be
    // used after it.
    std::swap(m_pCoordiParam, read.m_pCoordiParam);
}

BOOL CAxisGroupParam::Compare(int, CAxisGroupParam* other, std::vector<CString>& lines) {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    int count = 0;
    // Written as a negated equality so that a NaN on either side counts as a difference.
    if (!(m_SpeedLimit == other->m_SpeedLimit)) {
        CString line("\t");
        line += LoadResourceText(kSpeedLimitLabel);
        line += ": ";
        // Kind 1 prints 15 significant digits, so a limit computed as 0.1 + 0.2 appears as 0.3.
        line += MakeCompareMsgFormat(0, 0, m_SpeedLimit, other->m_SpeedLimit, 1);
        lines.push_back(line);
        count = 1;
    }
    verify::CloseSection(lines, count, kCountFormat, kNoDifference);
    return TRUE;
}

CString CAxisGroupParam::MakeCompareMsgFormat(DWORD selector1, DWORD selector2, double value1, double value2,
                                              int kind) const {
    // Each side is judged by its own selector: with kind 3, selectors 0 and AXIS_GROUP_NONE and a
    // first value of 7.6, the result is "8 vs. " followed by the no-group text.
    const auto side = [kind](DWORD selector, double value) {
        CString text;
        if (selector == static_cast<DWORD>(AXIS_GROUP_NONE))
            text = LoadResourceText(kNoGroupText);
        else if (kind == 1)
            text.Format("%.15lg", value);
        else if (kind >= 2 && kind <= 4)
            text.Format(selector == 0 ? "%.0f" : "%.15lg", value);
        return text;
    };
    CString text = side(selector1, value1);
    text += " vs. ";
    text += side(selector2, value2);
    return text;
}
