/*
 * Holds a module's axes as two parallel lists, positioning data and basic records, plus one common
 * record, and moves them to and from a single image or archive record. The axis count is kept
 * apart from the lists, because ClearAxes empties them and leaves it standing; code that walks the
 * lists after that goes by their sizes. Loading fills a second object and swaps its contents in at
 * the end. Packing writes to a static buffer that all objects share.
 */
#include "axis/data/MultiAxisData.h"

#include <algorithm>
#include <cstring>

#include "foundation/ListArchive.h"

namespace {

constexpr int kBasicSize = CAxisBasicParam::kBlockSize;
constexpr int kProfileSize = CAxisProfileData::kBlockSize;
constexpr int kCommonSize = CAxisCommonParam::kBlockSize;
static_assert(CMultiAxisData::kBasicOffset == 20);
// The basic blocks end at 20 + 8 * 136 = 1108, where the positioning data starts; its end is 1108
// + 8 * 9600 = 77908.
static_assert(CMultiAxisData::kProfileOffset == 1108);
static_assert(CMultiAxisData::kImageSize == 77908);

// With the legacy flag clear the module class is not looked at.
constexpr BOOL kOwnRecords = FALSE;
constexpr WORD kAnyModuleClass = 0;

BYTE s_moduleImage[CMultiAxisData::kImageSize];

int HeldToAxisLimit(int count) {
    return std::clamp(count, 0, CMultiAxisData::kMaxAxisCount);
}

// Copies a whole block out of the raw bytes, so the source must hold at least the size of Image
// from that position on.
template <class Image> Image ImageAt(const BYTE* bytes) {
    Image image;
    std::memcpy(image.bytes, bytes, sizeof image.bytes);
    return image;
}

template <class T> void ResizeTo(std::vector<std::unique_ptr<T>>& list, size_t size) {
    // Growing goes through make_unique because a plain resize would append null pointers, which
    // the copy and archive loops dereference. Shrinking can use resize: it destroys the records at
    // the end.
    while (list.size() < size)
        list.push_back(std::make_unique<T>());
    if (list.size() > size)
        list.resize(size);
}

} // namespace

CMultiAxisData::CMultiAxisData(int count) : m_nAxisCount(HeldToAxisLimit(count)) {
    RebuildAxes();
}

// The delegated constructor has already made default axes and a common record, so a NULL image can
// simply return and the loop has objects to copy into.
CMultiAxisData::CMultiAxisData(const BYTE* image, int count) : CMultiAxisData(count) {
    if (image == nullptr)
        return;
    for (int i = 0; i < m_nAxisCount; ++i) {
        // The 9600-byte block is large: build it on the heap.
        auto profile = std::make_unique<StructAxisProfileData>();
        std::memcpy(profile->bytes, image + kProfileOffset + kProfileSize * i, sizeof profile->bytes);
        m_profiles[i]->Copy(CAxisProfileData(profile.get()));
        const StructAxisBasicParam basic =
            ImageAt<StructAxisBasicParam>(image + kBasicOffset + kBasicSize * i);
        m_basics[i]->Copy(CAxisBasicParam(&basic));
    }
    const StructAxisCommonParam common = ImageAt<StructAxisCommonParam>(image + kCommonOffset);
    m_pCommon->Copy(CAxisCommonParam(&common));
}

CMultiAxisData::~CMultiAxisData() = default;

void CMultiAxisData::AppendAxis() {
    m_profiles.push_back(std::make_unique<CAxisProfileData>());
    m_basics.push_back(std::make_unique<CAxisBasicParam>());
}

void CMultiAxisData::RebuildAxes() {
    // Emptying first keeps the appended axes from being added to the old ones. The count must be
    // set before this runs, as it decides how many are made.
    ClearAxes();
    m_profiles.reserve(static_cast<size_t>(m_nAxisCount));
    m_basics.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i)
        AppendAxis();
    m_pCommon = std::make_unique<CAxisCommonParam>();
}

void CMultiAxisData::ClearAxes() {
    m_profiles.clear();
    m_basics.clear();
}

void CMultiAxisData::SetAxisCount(int n) {
    n = HeldToAxisLimit(n);
    if (n == m_nAxisCount)
        return;
    ResizeTo(m_profiles, static_cast<size_t>(n));
    ResizeTo(m_basics, static_cast<size_t>(n));
    // Stored last, so that an allocation that throws while the lists grow leaves the old count in
    // place.
    m_nAxisCount = n;
}

CAxisProfileData* CMultiAxisData::GetProfileData(int index) const {
    // The size test matters after ClearAxes, when an index can be below the count although the
    // list is empty.
    if (index < 0 || index >= m_nAxisCount || static_cast<size_t>(index) >= m_profiles.size())
        return nullptr;
    return m_profiles[static_cast<size_t>(index)].get();
}

CAxisBasicParam* CMultiAxisData::GetBasicParam(int index) const {
    if (index < 0 || index >= m_nAxisCount || static_cast<size_t>(index) >= m_basics.size())
        return nullptr;
    return m_basics[static_cast<size_t>(index)].get();
}

BOOL CMultiAxisData::SetProfileData(int index, const CAxisProfileData* data) {
    CAxisProfileData* target = GetProfileData(index);
    if (target == nullptr || data == nullptr)
        return FALSE;
    target->Copy(*data);
    return TRUE;
}

BOOL CMultiAxisData::SetBasicParam(int index, const CAxisBasicParam* param) {
    CAxisBasicParam* target = GetBasicParam(index);
    if (target == nullptr || param == nullptr)
        return FALSE;
    target->Copy(*param);
    return TRUE;
}

BOOL CMultiAxisData::SetCommonParam(const CAxisCommonParam* common) {
    if (common == nullptr)
        return FALSE;
    m_pCommon->Copy(*common);
    return TRUE;
}

void CMultiAxisData::Copy(const CMultiAxisData& other) {
    if (&other == this)
        return;
    // Sized by the other object's lists and not by its count, so a cleared source gives a cleared
    // copy that still carries the count.
    ResizeTo(m_profiles, other.m_profiles.size());
    ResizeTo(m_basics, other.m_basics.size());
    m_nAxisCount = other.m_nAxisCount;
    for (size_t i = 0; i < m_profiles.size(); ++i)
        m_profiles[i]->Copy(*other.m_profiles[i]);
    for (size_t i = 0; i < m_basics.size(); ++i)
        m_basics[i]->Copy(*other.m_basics[i]);
    m_pCommon->Copy(*other.m_pCommon);
}

CMultiAxisData& CMultiAxisData::operator=(const CMultiAxisData& other) {
    Copy(other);
    return *this;
}

CMultiAxisData* CMultiAxisData::Clone() const {
    CMultiAxisData* copy = new CMultiAxisData(m_nAxisCount);
    copy->Copy(*this);
    return copy;
}

void CMultiAxisData::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        // Read into an object of its own, so that a record that fails part-way changes nothing.
        CMultiAxisData loaded(listarchive::ReadCount(ar, kMaxAxisCount));
        loaded.SerializeParts(ar);
        // Nothing in this object has changed up to here. The swaps hand the old records to the
        // local object, which deletes them when it goes out of scope.
        m_nAxisCount = loaded.m_nAxisCount;
        m_basics.swap(loaded.m_basics);
        m_profiles.swap(loaded.m_profiles);
        m_pCommon.swap(loaded.m_pCommon);
        return;
    }
    // After ClearAxes the lists are shorter than the count: a record never claims more axes
    // than follow it.
    ar << static_cast<int>(std::min(m_profiles.size(), m_basics.size()));
    SerializeParts(ar);
}

// Serves both directions, so the order is fixed here once: all positioning data, all basic
// records, then the common record. When loading, the lists already have the stored count's length,
// because the object was constructed with it.
void CMultiAxisData::SerializeParts(CArchive& ar) {
    const size_t axes = std::min(m_profiles.size(), m_basics.size());
    for (size_t i = 0; i < axes; ++i)
        m_profiles[i]->Serialize(ar, kOwnRecords, kAnyModuleClass);
    for (size_t i = 0; i < axes; ++i)
        m_basics[i]->Serialize(ar);
    m_pCommon->Serialize(ar);
}

BYTE* CMultiAxisData::MakePLCImage() const {
    // Clears what an earlier pack left, so that axes not held come out as zero.
    std::memset(s_moduleImage, 0, sizeof s_moduleImage);
    const size_t profiles = std::min(m_profiles.size(), static_cast<size_t>(kMaxAxisCount));
    for (size_t i = 0; i < profiles; ++i) {
        // The assignment runs the record's own conversion to a block pointer. The bytes are copied
        // out before the next record is converted.
        const StructAxisProfileData* block = *m_profiles[i];
        std::memcpy(s_moduleImage + kProfileOffset + kProfileSize * i, block->bytes, kProfileSize);
    }
    const size_t basics = std::min(m_basics.size(), static_cast<size_t>(kMaxAxisCount));
    for (size_t i = 0; i < basics; ++i) {
        const StructAxisBasicParam* block = *m_basics[i];
        std::memcpy(s_moduleImage + kBasicOffset + kBasicSize * i, block->bytes, kBasicSize);
    }
    const StructAxisCommonParam* common = *m_pCommon;
    std::memcpy(s_moduleImage + kCommonOffset, common->bytes, kCommonSize);
    return s_moduleImage;
}
