/*
 * Holds one axis group's coordinate and kinematics values in two field tables, one of words and
 * one of doubles, and moves them between a packed block, an archive and other objects. A block is
 * unpacked over defaults, and a load fills a second object before this one changes. Group number,
 * unit and name lie outside the tables: the archive record and the copy constructor carry them,
 * while Copy, assignment and the packed block do not. The range lookup stands apart, and no setter
 * consults it.
 */
#include "axisgroup/data/AxisGroupCoordiParam.h"

#include <cstring>

#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"

namespace {

// The gap between 1.0 and the next double, used as a lower bound that shuts out zero and negative
// values. With kMax, the largest finite double, -kMax to kMax admits every finite value.
constexpr double kEps = 2.220446049250313e-16;
constexpr double kMax = 1.7976931348623157e+308;
constexpr DWORD kNoGroup = 0x55AA;

StructAxisCoordinateParam g_packBuffer;

} // namespace

// clang-format off
const AxisGroupCoordiParamRange AxisGroupCoordiParamRangeTable[kAxisGroupCoordiParamRangeRows] = {
    {2, 11, kEps, kMax, 180},
    {2, 12, kEps, kMax, 500},
    {2, 13, kEps, kMax, 120},
    {2, 14, kEps, kMax, 40},
    {0, 26, -kMax, kMax, 0},
    {0, 27, -kMax, kMax, 0},
    {0, 28, -kMax, kMax, 0},
    {0, 29, -360, 360, 0},
    {0, 30, -360, 360, 0},
    {0, 31, -360, 360, 0},
    {0, 15, -kMax, kMax, 0},
    {0, 16, -kMax, kMax, 0},
    {0, 17, -kMax, kMax, 0},
    {0, 20, -kMax, kMax, 170},
    {0, 21, -kMax, kMax, -170},
    {0, 22, -kMax, kMax, 170},
    {0, 23, -kMax, kMax, -170},
    {0, 24, -kMax, kMax, -380},
    {0, 25, -kMax, kMax, -580},
    {1, 20, -kMax, kMax, 170},
    {1, 21, -kMax, kMax, -380},
    {1, 22, -kMax, kMax, -580},
    {2, 20, kEps, kMax, 380},
    {2, 21, kEps, kMax, 150},
    {2, 22, kEps, kMax, 45},
    {2, 23, kEps, kMax, 245},
    {2, 24, kEps, kMax, 172},
    {3, 20, kEps, kMax, 170},
    {3, 21, kEps, kMax, 0},
    {3, 22, -kMax, kMax, -380},
    {3, 23, -kMax, kMax, -580},
    {3, 24, -360, 360, 45},
    {3, 25, -360, 360, -45},
};
// clang-format on

BOOL GetAxisGroupCoordiParamRange(DWORD selector, DWORD item, double* min, double* max, double* def) {
    // Both keys must match, because an item number recurs under several selectors: item 22
    // defaults to 170 under selector 0, -580 under 1, 45 under 2 and -380 under 3.
    for (const AxisGroupCoordiParamRange& row : AxisGroupCoordiParamRangeTable) {
        if (row.item != item || row.selector != selector)
            continue;
        if (min != nullptr)
            *min = row.minimum;
        if (max != nullptr)
            *max = row.maximum;
        if (def != nullptr)
            *def = row.def;
        return TRUE;
    }
    return FALSE;
}

// Checked at compile time: a word placed past the block's end or onto another word stops the build
// instead of corrupting data when packed.
static_assert(fieldtable::FieldValues<axiscoordi::WordTraits>::AllFit(axiscoordi::kBlockSize) &&
                  fieldtable::FieldValues<axiscoordi::WordTraits>::NoneCollide(),
              "the words fit the block");
static_assert(fieldtable::FieldValues<axiscoordi::RealTraits>::AllFit(240) &&
                  fieldtable::FieldValues<axiscoordi::RealTraits>::NoneCollide(),
              "the doubles end at byte 240");

CAxisGroupCoordiParam::CAxisGroupCoordiParam() {
    ClearData();
}

CAxisGroupCoordiParam::CAxisGroupCoordiParam(const StructAxisCoordinateParam* block) {
    // Defaults go in before the test, so a NULL block still gives a complete object. Unpack then
    // overwrites the table values alone, leaving number and unit 0 and the name empty.
    ClearData();
    if (block == nullptr)
        return;
    m_words.Unpack(block->bytes);
    m_reals.Unpack(block->bytes);
}

CAxisGroupCoordiParam::CAxisGroupCoordiParam(const CAxisGroupCoordiParam& other)
    : m_GroupIndex(other.m_GroupIndex), m_GroupUnit(other.m_GroupUnit), m_Name(other.m_Name) {
    m_words.CopyFrom(other.m_words);
    m_reals.CopyFrom(other.m_reals);
}

CAxisGroupCoordiParam& CAxisGroupCoordiParam::operator=(const CAxisGroupCoordiParam& other) {
    Copy(other);
    return *this;
}

CAxisGroupCoordiParam::~CAxisGroupCoordiParam() = default;

void CAxisGroupCoordiParam::Serialize(CArchive& ar, int version) {
    // Returns for loading and storing alike, so an older archive neither gains nor loses bytes
    // here. Import and Export have no such test; their callers must know that the record belongs
    // there.
    if (version < axiscoordi::kVersionRecord)
        return;
    if (ar.IsLoading())
        Import(ar, version);
    else
        Export(ar, version);
}

void CAxisGroupCoordiParam::Import(CArchive& ar, int) {
    CAxisGroupCoordiParam read(*this);
    read.m_words.Serialize(ar, false, 0);
    read.m_reals.Serialize(ar, false, 0);
    // The order must stay that of Export: words, doubles, name, number, unit. The last three are
    // then assigned one by one, because Copy moves only the tables.
    ar >> read.m_Name >> read.m_GroupIndex >> read.m_GroupUnit;
    m_GroupIndex = read.m_GroupIndex;
    m_GroupUnit = read.m_GroupUnit;
    m_Name = read.m_Name;
    Copy(read);
}

void CAxisGroupCoordiParam::Export(CArchive& ar, int) {
    m_words.Serialize(ar, false, 0);
    m_reals.Serialize(ar, false, 0);
    ar << m_Name << m_GroupIndex << m_GroupUnit;
}

void CAxisGroupCoordiParam::Copy(const CAxisGroupCoordiParam& other) {
    if (&other == this)
        return;
    m_words.CopyFrom(other.m_words);
    m_reals.CopyFrom(other.m_reals);
}

CAxisGroupCoordiParam* CAxisGroupCoordiParam::Clone() const {
    CAxisGroupCoordiParam* copy = new CAxisGroupCoordiParam();
    copy->Copy(*this);
    return copy;
}

BOOL CAxisGroupCoordiParam::ClearData() {
    m_Name.Empty();
    m_GroupIndex = 0;
    m_GroupUnit = 0;
    m_words.SetDefaults();
    m_reals.SetDefaults();
    return TRUE;
}

// The kinematics parameters (which 0) describe the user's machine whatever the kinematics type,
// so a change of type keeps them; only the workspace limits follow their type.
void CAxisGroupCoordiParam::SetToDefaultParam(int which, int type) {
    // `type` indexes the defaults table, so both its ends are tested first. The stored workspace
    // type word does not change here; a caller that switches type also calls SetWorkSpaceType.
    if (which != 1 || type < 0 || type >= axiscoordi::kWorkSpaceTypeCount)
        return;
    for (int i = 0; i < axiscoordi::kWorkSpaceDefaultCount; ++i)
        SetWorkSpaceParam(i, axiscoordi::kWorkSpaceDefaults[type][i]);
}

CString CAxisGroupCoordiParam::GetName() {
    CString number;
    // Widened before the addition: 2147483647 gives 2147483648 instead of overflowing an int.
    // Number 0 gives " 1" and 11 gives "12".
    number.Format("%2lld", static_cast<long long>(m_GroupIndex) + 1); // an archived number is unchecked
    m_Name = formatcheck::Format(LoadResourceText(axiscoordi::kNameFormat), number);
    return m_Name;
}

int CAxisGroupCoordiParam::GetPrintProperty(int) {
    return 1;
}

void CAxisGroupCoordiParam::SetPrintProperty(int, int) {}

BOOL CAxisGroupCoordiParam::SetGroupIndex(int number) {
    m_GroupIndex = number;
    return TRUE;
}

// The arrays share one table of doubles, so an index beyond `count` would address something
// outside its own array. With a count of 3, indexes 0 to 2 are read, while -1 and 3 give 0.0, the
// same answer as a stored zero.
double CAxisGroupCoordiParam::Real(int first, int count, int i) const {
    return i >= 0 && i < count ? m_reals.Get(first + i) : 0.0;
}

// Stores the value as given; applying the limits of the range table is left to the caller.
void CAxisGroupCoordiParam::SetReal(int first, int count, int i, double v) {
    if (i >= 0 && i < count)
        m_reals.Set(first + i, v);
}

double CAxisGroupCoordiParam::GetPCSTrans(int i) const {
    return Real(axiscoordi::PCSTrans, axiscoordi::kPCSTransCount, i);
}
void CAxisGroupCoordiParam::SetPCSTrans(int i, double v) {
    SetReal(axiscoordi::PCSTrans, axiscoordi::kPCSTransCount, i, v);
}
double CAxisGroupCoordiParam::GetPCSRot(int i) const {
    return Real(axiscoordi::PCSRot, axiscoordi::kPCSRotCount, i);
}
void CAxisGroupCoordiParam::SetPCSRot(int i, double v) {
    SetReal(axiscoordi::PCSRot, axiscoordi::kPCSRotCount, i, v);
}
double CAxisGroupCoordiParam::GetKinParam(int i) const {
    return Real(axiscoordi::KinParam, axiscoordi::kKinParamCount, i);
}
void CAxisGroupCoordiParam::SetKinParam(int i, double v) {
    SetReal(axiscoordi::KinParam, axiscoordi::kKinParamCount, i, v);
}
double CAxisGroupCoordiParam::GetToolOffset(int i) const {
    return Real(axiscoordi::ToolOffset, axiscoordi::kToolOffsetCount, i);
}
void CAxisGroupCoordiParam::SetToolOffset(int i, double v) {
    SetReal(axiscoordi::ToolOffset, axiscoordi::kToolOffsetCount, i, v);
}
double CAxisGroupCoordiParam::GetWorkSpaceParam(int i) const {
    return Real(axiscoordi::WorkSpaceParam, axiscoordi::kWorkSpaceParamCount, i);
}
void CAxisGroupCoordiParam::SetWorkSpaceParam(int i, double v) {
    SetReal(axiscoordi::WorkSpaceParam, axiscoordi::kWorkSpaceParamCount, i, v);
}

CAxisGroupCoordiParam::operator StructAxisCoordinateParam*() const {
    // Clears what an earlier pack left and any byte that no field covers. Every object shares the
    // buffer, so one result must be copied out before the next conversion.
    std::memset(g_packBuffer.bytes, 0, sizeof g_packBuffer.bytes);
    m_words.Pack(g_packBuffer.bytes);
    m_reals.Pack(g_packBuffer.bytes);
    return &g_packBuffer;
}

BOOL CAxisGroupCoordiParam::Compare(int, CAxisGroupCoordiParam* other, std::vector<CString>& lines) {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    lines.push_back(LoadResourceText(axiscoordi::kNoDifferenceLine));
    lines.push_back(CString());
    return TRUE;
}

CString CAxisGroupCoordiParam::MakeCompareMsgFormat(DWORD selector1, DWORD selector2, double value1,
                                                    double value2, int kind) const {
    // Formats one side. The kNoGroup test comes first and overrides `kind`. Kinds 2 to 4 drop the
    // decimals under selector 0 only, so kind 2 with selectors 0 and 1 and the value 2.7 twice
    // gives "3 vs. 2.7". A kind outside 1 to 4 leaves the side empty.
    const auto side = [kind](DWORD selector, double value) {
        CString text;
        if (selector == kNoGroup)
            text = LoadResourceText(axiscoordi::kNoGroupText);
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
