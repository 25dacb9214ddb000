#include "axis/data/MultiAxisBasicParam.h"

#include <algorithm>
#include <cstring>

#include "foundation/ListArchive.h"

namespace {

constexpr int kBasicSize = CAxisBasicParam::kBlockSize;
static_assert(CMultiAxisBasicParam::kImageSize == 1088);

BYTE s_basicImage[CMultiAxisBasicParam::kImageSize];

int HeldToAxisLimit(int count) {
    return std::clamp(count, 0, CMultiAxisBasicParam::kMaxAxisCount);
}

std::unique_ptr<CAxisBasicParam> NewRecord(int bDefaults, int moduleType) {
    auto record = std::make_unique<CAxisBasicParam>();
    record->SetModuleType(moduleType, bDefaults);
    return record;
}

} // namespace

CMultiAxisBasicParam::CMultiAxisBasicParam() : m_nAxisCount(kMaxAxisCount) {
    RebuildAxes(TRUE, kDefaultModuleType);
}

CMultiAxisBasicParam::CMultiAxisBasicParam(const BYTE* image, int count)
    : m_nAxisCount(HeldToAxisLimit(count)) {
    RebuildAxes(TRUE, kDefaultModuleType);
    if (image == nullptr)
        return;
    for (int i = 0; i < m_nAxisCount; ++i) {
        StructAxisBasicParam block;
        std::memcpy(block.bytes, image + kBasicSize * i, sizeof block.bytes);
        m_axes[i]->Copy(CAxisBasicParam(&block));
    }
}

CMultiAxisBasicParam::~CMultiAxisBasicParam() = default;

void CMultiAxisBasicParam::RebuildAxes(int bDefaults, int moduleType) {
    ClearAxes();
    m_axes.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i)
        m_axes.push_back(NewRecord(bDefaults, moduleType));
}

void CMultiAxisBasicParam::ClearAxes() {
    m_axes.clear();
}

void CMultiAxisBasicParam::SetAxisCount(int n) {
    n = HeldToAxisLimit(n);
    if (n == m_nAxisCount)
        return;
    const size_t wanted = static_cast<size_t>(n);
    while (m_axes.size() < wanted)
        m_axes.push_back(std::make_unique<CAxisBasicParam>());
    if (m_axes.size() > wanted)
        m_axes.resize(wanted);
    m_nAxisCount = n;
}

CAxisBasicParam* CMultiAxisBasicParam::GetAxis(int index) const {
    if (index < 0 || index >= m_nAxisCount || static_cast<size_t>(index) >= m_axes.size())
        return nullptr;
    return m_axes[static_cast<size_t>(index)].get();
}

BOOL CMultiAxisBasicParam::SetAxis(int index, const CAxisBasicParam* param) {
    CAxisBasicParam* record = GetAxis(index);
    if (record == nullptr || param == nullptr)
        return FALSE;
    record->Copy(*param);
    return TRUE;
}

void CMultiAxisBasicParam::Copy(const CMultiAxisBasicParam& src) {
    if (&src == this)
        return;
    const size_t records = src.m_axes.size();
    while (m_axes.size() < records)
        m_axes.push_back(std::make_unique<CAxisBasicParam>());
    if (m_axes.size() > records)
        m_axes.resize(records);
    m_nAxisCount = src.m_nAxisCount;
    for (size_t i = 0; i < records; ++i)
        m_axes[i]->Copy(*src.m_axes[i]);
}

CMultiAxisBasicParam& CMultiAxisBasicParam::operator=(const CMultiAxisBasicParam& src) {
    Copy(src);
    return *this;
}

CMultiAxisBasicParam* CMultiAxisBasicParam::Clone() const {
    auto* copy = new CMultiAxisBasicParam;
    copy->SetAxisCount(m_nAxisCount);
    copy->Copy(*this);
    return copy;
}

void CMultiAxisBasicParam::Serialize(CArchive& ar) {
    SerializeAxes(ar, false, 0);
}

void CMultiAxisBasicParam::Serialize(CArchive& ar, int version) {
    SerializeAxes(ar, true, version);
}

void CMultiAxisBasicParam::SerializeAxes(CArchive& ar, bool versioned, int version) {
    const auto serializeOne = [&](CAxisBasicParam& record) {
        if (versioned)
            record.Serialize(ar, version);
        else
            record.Serialize(ar);
    };
    if (ar.IsStoring()) {
        listarchive::Store(ar, m_axes,
                           [&](std::unique_ptr<CAxisBasicParam>& record) { serializeOne(*record); });
        return;
    }
    auto loaded = listarchive::Load<std::unique_ptr<CAxisBasicParam>>(ar, kMaxAxisCount, [&](CArchive&) {
        auto record = NewRecord(TRUE, kDefaultModuleType);
        serializeOne(*record);
        return record;
    });
    m_axes = std::move(loaded);
    m_nAxisCount = static_cast<int>(m_axes.size());
}

BYTE* CMultiAxisBasicParam::MakePLCImage() const {
    std::memset(s_basicImage, 0, sizeof s_basicImage);
    const size_t packed = std::min(m_axes.size(), static_cast<size_t>(kMaxAxisCount));
    for (size_t i = 0; i < packed; ++i) {
        const StructAxisBasicParam* block = *m_axes[i];
        std::memcpy(s_basicImage + kBasicSize * i, block->bytes, kBasicSize);
    }
    return s_basicImage;
}
