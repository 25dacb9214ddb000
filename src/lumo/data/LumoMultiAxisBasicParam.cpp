/*
 * Keeps up to four per-axis records as separately allocated objects and moves them between memory,
 * an archive and one contiguous byte image. The axis count and the record list are separate state:
 * SetAxisCount and a load bring them into step, while DeleteAxes empties the list alone, so loops
 * and lookups test the list's length too. Copying assigns into existing records, but a load
 * replaces them, which ends the life of pointers obtained earlier from GetAxis.
 */
#include "lumo/data/LumoMultiAxisBasicParam.h"

#include <algorithm>
#include <cstring>

#include "foundation/ListArchive.h"

namespace {

// One buffer serves all objects of the class, so a returned image holds only until the next
// GetPLCImage call on any of them.
BYTE s_basicImage[CLumoMultiAxisBasicParam::kImageSize];

int HeldToAxisLimit(int count) {
    return std::clamp(count, 0, CLumoMultiAxisBasicParam::kMaxAxisCount);
}

} // namespace

CLumoMultiAxisBasicParam::CLumoMultiAxisBasicParam() : m_nAxisCount(kMaxAxisCount) {
    CreateAxes();
}

// The image's length is not checked: the caller must supply 140 bytes for each axis read, so a
// count of 3 reads bytes 0 to 419.
CLumoMultiAxisBasicParam::CLumoMultiAxisBasicParam(const BYTE* image, int count)
    : m_nAxisCount(HeldToAxisLimit(count)) {
    if (image == nullptr) {
        CreateAxes();
        return;
    }
    // A record made from its block equals a default one into which that record was copied.
    m_axes.reserve(static_cast<size_t>(m_nAxisCount));
    for (int i = 0; i < m_nAxisCount; ++i)
        m_axes.push_back(std::make_unique<CLumoAxisBasicParam>(image + CLumoAxisBasicParam::kBlockSize * i));
}

CLumoMultiAxisBasicParam::~CLumoMultiAxisBasicParam() {
    DeleteAxes();
}

void CLumoMultiAxisBasicParam::SetAxisCount(int count) {
    count = HeldToAxisLimit(count);
    const size_t wanted = static_cast<size_t>(count);
    // Comparing the list's length, not the old count, also refills a list that DeleteAxes emptied
    // while the count stayed the same.
    while (m_axes.size() < wanted)
        m_axes.push_back(std::make_unique<CLumoAxisBasicParam>());
    while (m_axes.size() > wanted)
        m_axes.pop_back();
    m_nAxisCount = count;
}

CLumoAxisBasicParam* CLumoMultiAxisBasicParam::GetAxis(int axis) const {
    if (m_axes.empty() || axis < 0 || axis >= m_nAxisCount || static_cast<size_t>(axis) >= m_axes.size())
        return nullptr;
    return m_axes[axis].get();
}

BOOL CLumoMultiAxisBasicParam::SetAxis(int axis, const CLumoAxisBasicParam& param) {
    CLumoAxisBasicParam* record = GetAxis(axis);
    if (record == nullptr)
        return FALSE;
    *record = param;
    return TRUE;
}

void CLumoMultiAxisBasicParam::CopyFrom(const CLumoMultiAxisBasicParam& other) {
    if (&other == this)
        return;
    // Matching the count first gives each source record a target; if the source's list is shorter
    // than its count, the remaining targets keep their values.
    SetAxisCount(other.m_nAxisCount);
    for (size_t i = 0; i < m_axes.size() && i < other.m_axes.size(); ++i)
        *m_axes[i] = *other.m_axes[i];
}

CLumoMultiAxisBasicParam& CLumoMultiAxisBasicParam::operator=(const CLumoMultiAxisBasicParam& other) {
    CopyFrom(other);
    return *this;
}

CLumoMultiAxisBasicParam* CLumoMultiAxisBasicParam::Clone() const {
    auto* copy = new CLumoMultiAxisBasicParam;
    copy->SetAxisCount(m_nAxisCount);
    copy->CopyFrom(*this);
    return copy;
}

void CLumoMultiAxisBasicParam::Serialize(CArchive& ar) {
    SerializeAxes(ar, false, 0);
}

void CLumoMultiAxisBasicParam::Serialize(CArchive& ar, int version) {
    SerializeAxes(ar, true, static_cast<UINT>(version));
}

void CLumoMultiAxisBasicParam::SerializeAxes(CArchive& ar, bool versioned, UINT version) {
    const auto serializeOne = [&](CLumoAxisBasicParam& axis) {
        if (versioned)
            axis.Serialize(ar, version);
        else
            axis.Serialize(ar);
    };
    if (ar.IsStoring()) {
        listarchive::Store(ar, m_axes,
                           [&](std::unique_ptr<CLumoAxisBasicParam>& axis) { serializeOne(*axis); });
        return;
    }
    // The records are read into a local list, so an exception part-way leaves the old records and
    // count untouched.
    auto loaded = listarchive::Load<std::unique_ptr<CLumoAxisBasicParam>>(ar, kMaxAxisCount, [&](CArchive&) {
        auto axis = std::make_unique<CLumoAxisBasicParam>();
        serializeOne(*axis);
        return axis;
    });
    m_axes = std::move(loaded);
    m_nAxisCount = static_cast<int>(m_axes.size());
}

BYTE* CLumoMultiAxisBasicParam::GetPLCImage() const {
    // Clears what an earlier call left: with two axes, bytes 0 to 279 are filled below and 280 to
    // 559 must read as zero.
    std::memset(s_basicImage, 0, sizeof s_basicImage);
    for (size_t i = 0; i < m_axes.size() && i < static_cast<size_t>(kMaxAxisCount); ++i)
        std::memcpy(s_basicImage + CLumoAxisBasicParam::kBlockSize * i, m_axes[i]->GetPLCImage(),
                    CLumoAxisBasicParam::kBlockSize);
    return s_basicImage;
}

void CLumoMultiAxisBasicParam::CreateAxes() {
    DeleteAxes();
    const int count = HeldToAxisLimit(m_nAxisCount);
    m_axes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m_axes.push_back(std::make_unique<CLumoAxisBasicParam>());
}

void CLumoMultiAxisBasicParam::DeleteAxes() {
    m_axes.clear();
}
