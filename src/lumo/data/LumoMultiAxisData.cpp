/*
 * Joins the basic record and step profile of up to four axes with one common record, and copies,
 * archives or packs them as a unit. Two parallel lists hold the per-axis parts, and index i in
 * both means the same axis, so they have to grow and shrink together. The common record exists
 * from construction on and does not depend on the axis count. A load builds a complete second
 * object and swaps its contents in, whereas CopyFrom writes into the records already held.
 */
#include "lumo/data/LumoMultiAxisData.h"

#include <algorithm>
#include <cstring>

#include "foundation/ListArchive.h"

namespace {

constexpr int kBasicSize = CLumoAxisBasicParam::kBlockSize;
constexpr int kProfileSize = CLumoAxisProfileData::kBlockSize;
// The offsets follow from the block sizes of three other classes: 12, then 12 + 4 * 140 = 572,
// then 572 + 4 * 9600 = 38972. If one of those sizes changes, the build stops here instead of the
// image layout shifting unnoticed.
static_assert(CLumoMultiAxisData::kBasicOffset == 12);
static_assert(CLumoMultiAxisData::kProfileOffset == 572);
static_assert(CLumoMultiAxisData::kImageSize == 38972);

// The family's own profile records, not another module class's.
constexpr int kNoLegacy = 0;
constexpr WORD kOwnModuleClass = 2;

// Shared by all objects of the class; the next GetPLCImage call on any of them overwrites it.
BYTE s_moduleImage[CLumoMultiAxisData::kImageSize];

int HeldToAxisLimit(int count) {
    return std::clamp(count, 0, CLumoMultiAxisData::kMaxAxisCount);
}

} // namespace

CLumoMultiAxisData::CLumoMultiAxisData(int count) : m_nAxisCount(HeldToAxisLimit(count)) {
    CreateAxes();
}

// Block positions are fixed for four axes whatever the count is. With one axis the profile still
// starts at 572, so the image must reach byte 10171, and with no axes the common block is still
// read.
CLumoMultiAxisData::CLumoMultiAxisData(const BYTE* image, int count) : m_nAxisCount(HeldToAxisLimit(count)) {
    if (image == nullptr) {
        CreateAxes();
        return;
    }
    // Each record is made straight from its block: a fresh record from a block equals a
    // default one with the block's values copied in.
    m_profiles.reserve(static_cast<size_t>(m_nAxisCount));
    m_axes.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i) {
        m_profiles.push_back(
            std::make_unique<CLumoAxisProfileData>(image + kProfileOffset + kProfileSize * i));
        m_axes.push_back(std::make_unique<CLumoAxisBasicParam>(image + kBasicOffset + kBasicSize * i));
    }
    m_pCommon = std::make_unique<CLumoAxisCommonParam>(image + kCommonOffset);
}

CLumoMultiAxisData::CLumoMultiAxisData(listarchive::ToBeLoaded loading, int count)
    : m_nAxisCount(HeldToAxisLimit(count)) {
    m_profiles.reserve(static_cast<size_t>(m_nAxisCount));
    m_axes.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i) {
        // The tag yields a profile without steps, which spares making 400 default steps only for
        // the load to replace them.
        m_profiles.push_back(std::make_unique<CLumoAxisProfileData>(loading));
        m_axes.push_back(std::make_unique<CLumoAxisBasicParam>());
    }
    m_pCommon = std::make_unique<CLumoAxisCommonParam>();
}

CLumoMultiAxisData::~CLumoMultiAxisData() {
    m_pCommon.reset();
    DeleteAxes();
}

// Adds to both lists so that their lengths stay equal; SetAxisCount relies on this, because its
// loop watches m_axes alone. The count is left to the caller.
void CLumoMultiAxisData::AppendAxis() {
    m_profiles.push_back(std::make_unique<CLumoAxisProfileData>());
    m_axes.push_back(std::make_unique<CLumoAxisBasicParam>());
}

void CLumoMultiAxisData::SetAxisCount(int count) {
    count = HeldToAxisLimit(count);
    if (count == m_nAxisCount)
        return;
    const size_t wanted = static_cast<size_t>(count);
    while (m_axes.size() < wanted)
        AppendAxis();
    if (m_axes.size() > wanted) {
        m_profiles.resize(wanted);
        m_axes.resize(wanted);
    }
    // Set last: if an allocation above throws, the old count still bounds GetAxis and GetProfile.
    m_nAxisCount = count;
}

CLumoAxisBasicParam* CLumoMultiAxisData::GetAxis(int axis) const {
    if (axis < 0 || axis >= m_nAxisCount || static_cast<size_t>(axis) >= m_axes.size())
        return nullptr;
    return m_axes[axis].get();
}

CLumoAxisProfileData* CLumoMultiAxisData::GetProfile(int axis) const {
    if (axis < 0 || axis >= m_nAxisCount || static_cast<size_t>(axis) >= m_profiles.size())
        return nullptr;
    return m_profiles[axis].get();
}

BOOL CLumoMultiAxisData::SetAxis(int axis, const CLumoAxisBasicParam& param) {
    CLumoAxisBasicParam* target = GetAxis(axis);
    if (target == nullptr)
        return FALSE;
    target->CopyFrom(param);
    return TRUE;
}

BOOL CLumoMultiAxisData::SetProfile(int axis, const CLumoAxisProfileData& profile) {
    CLumoAxisProfileData* target = GetProfile(axis);
    if (target == nullptr)
        return FALSE;
    target->CopyFrom(profile);
    return TRUE;
}

// There is no axis to be out of range, and each constructor makes a common record that DeleteAxes
// leaves alone, so this cannot return FALSE.
BOOL CLumoMultiAxisData::SetCommon(const CLumoAxisCommonParam& common) {
    *m_pCommon = common;
    return TRUE;
}

void CLumoMultiAxisData::CopyFrom(const CLumoMultiAxisData& other) {
    if (&other == this)
        return;
    SetAxisCount(other.m_nAxisCount);
    // The lists can be shorter than the count after DeleteAxes on the source; targets without a
    // source record then keep their values.
    const size_t profiles = std::min(m_profiles.size(), other.m_profiles.size());
    for (size_t i = 0; i < profiles; ++i)
        m_profiles[i]->CopyFrom(*other.m_profiles[i]);
    const size_t axes = std::min(m_axes.size(), other.m_axes.size());
    for (size_t i = 0; i < axes; ++i)
        m_axes[i]->CopyFrom(*other.m_axes[i]);
    m_pCommon->CopyFrom(*other.m_pCommon);
}

CLumoMultiAxisData& CLumoMultiAxisData::operator=(const CLumoMultiAxisData& other) {
    CopyFrom(other);
    return *this;
}

CLumoMultiAxisData* CLumoMultiAxisData::Clone() const {
    // Starting with the same count lets the SetAxisCount call inside CopyFrom return at once,
    // leaving only values to copy.
    CLumoMultiAxisData* copy = new CLumoMultiAxisData(m_nAxisCount);
    copy->CopyFrom(*this);
    return copy;
}

void CLumoMultiAxisData::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        // Read into an object of its own, so that a record that fails part-way changes nothing.
        CLumoMultiAxisData loaded(listarchive::ToBeLoaded{}, listarchive::ReadCount(ar, kMaxAxisCount));
        loaded.SerializeParts(ar);
        // Reached only after the whole record was read. The swaps hand the old records to the
        // local object, which deletes them on return, so pointers taken earlier from GetAxis,
        // GetProfile or GetCommon no longer hold.
        m_nAxisCount = loaded.m_nAxisCount;
        m_axes.swap(loaded.m_axes);
        m_profiles.swap(loaded.m_profiles);
        m_pCommon.swap(loaded.m_pCommon);
        return;
    }
    // The lists' length, which equals the count except after DeleteAxes: a record never
    // claims more axes than follow it.
    ar << static_cast<int>(m_axes.size());
    SerializeParts(ar);
}

// One walk serves storing and loading, so the order of these steps is the archive format. The
// loops run over the list lengths, which is why a load must create its records from the stored
// count first.
void CLumoMultiAxisData::SerializeParts(CArchive& ar) {
    for (const auto& profile : m_profiles)
        profile->Serialize(ar, kNoLegacy, kOwnModuleClass);
    for (const auto& axis : m_axes)
        axis->Serialize(ar);
    m_pCommon->Serialize(ar);
}

BYTE* CLumoMultiAxisData::GetPLCImage() const {
    // Blocks of axes this object lacks would otherwise still show data from an earlier call.
    std::memset(s_moduleImage, 0, sizeof s_moduleImage);
    const size_t axes = std::min(m_axes.size(), static_cast<size_t>(kMaxAxisCount));
    for (size_t i = 0; i < std::min(m_profiles.size(), axes); ++i)
        std::memcpy(s_moduleImage + kProfileOffset + kProfileSize * i, m_profiles[i]->GetPLCImage(),
                    kProfileSize);
    for (size_t i = 0; i < axes; ++i)
        std::memcpy(s_moduleImage + kBasicOffset + kBasicSize * i, m_axes[i]->GetPLCImage(), kBasicSize);
    std::memcpy(s_moduleImage + kCommonOffset, m_pCommon->GetPLCImage(), CLumoAxisCommonParam::kBlockSize);
    return s_moduleImage;
}

// Reads m_nAxisCount, so the count must be set before the call. Existing records, the common one
// included, are destroyed, and pointers to them end here.
void CLumoMultiAxisData::CreateAxes() {
    DeleteAxes();
    m_profiles.reserve(static_cast<size_t>(m_nAxisCount));
    m_axes.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i)
        AppendAxis();
    m_pCommon = std::make_unique<CLumoAxisCommonParam>();
}

void CLumoMultiAxisData::DeleteAxes() {
    m_profiles.clear();
    m_axes.clear();
}
