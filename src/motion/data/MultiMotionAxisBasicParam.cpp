/*
 * Holds one basic-parameter record for each axis of a module and moves them between raw blocks,
 * archives and one packed image. The record list does the counting, bounds and ownership work, and
 * the methods here supply what it lacks: how to make a default record, how to read or write one,
 * and how large a block is. Loading, cloning and packing all go through that list.
 */
#include "motion/data/MultiMotionAxisBasicParam.h"

#include <cstring>

namespace {

constexpr int kBasicSize = CMotionAxisBasicParam::kBlockSize;
// 40 records of 176 bytes make 7040; a change to either size stops the build here instead of
// shifting the image layout.
static_assert(CMultiMotionAxisBasicParam::kImageSize == 7040);

// One buffer serves every object of the class, so packing a second object overwrites the image of
// the first.
BYTE s_basicImage[CMultiMotionAxisBasicParam::kImageSize];

std::unique_ptr<CMotionAxisBasicParam> NewRecord() {
    return std::make_unique<CMotionAxisBasicParam>();
}

} // namespace

CMultiMotionAxisBasicParam::CMultiMotionAxisBasicParam() : m_list(kMaxAxisCount) {
    RebuildAxes();
}

CMultiMotionAxisBasicParam::CMultiMotionAxisBasicParam(const BYTE* blocks, int count) : m_list(count) {
    RebuildAxes();
    if (blocks == nullptr)
        return;
    // The bound is the list's own count, not the argument: a `count` of 50 leaves 40 records, and
    // the loop stops after block 39.
    for (int i = 0; i < m_list.Count(); ++i) {
        StructMotionAxisBasicParam block;
        // Copying into a local block means the source needs no alignment; record 2, for example,
        // starts at byte 352.
        std::memcpy(block.bytes, blocks + static_cast<size_t>(kBasicSize) * static_cast<size_t>(i),
                    sizeof block.bytes);
        m_list.At(i)->Copy(CMotionAxisBasicParam(&block));
    }
}

CMultiMotionAxisBasicParam::~CMultiMotionAxisBasicParam() = default;

void CMultiMotionAxisBasicParam::ClearAxes() {
    m_list.Clear();
}

void CMultiMotionAxisBasicParam::RebuildAxes() {
    m_list.Rebuild(NewRecord);
}

CMotionAxisBasicParam* CMultiMotionAxisBasicParam::GetAxis(int index) const {
    return m_list.At(index);
}

BOOL CMultiMotionAxisBasicParam::SetAxis(int index, const CMotionAxisBasicParam* src) {
    return m_list.CopyInto(index, src);
}

void CMultiMotionAxisBasicParam::SetAxisCount(int n) {
    m_list.SetCount(n);
}

void CMultiMotionAxisBasicParam::Copy(const CMultiMotionAxisBasicParam& src) {
    m_list.CopyFrom(src.m_list);
}

CMultiMotionAxisBasicParam& CMultiMotionAxisBasicParam::operator=(const CMultiMotionAxisBasicParam& src) {
    Copy(src);
    return *this;
}

CMultiMotionAxisBasicParam* CMultiMotionAxisBasicParam::Clone() const {
    auto* copy = new CMultiMotionAxisBasicParam;
    copy->SetAxisCount(GetAxisCount());
    copy->Copy(*this);
    return copy;
}

void CMultiMotionAxisBasicParam::Serialize(CArchive& ar, int version) {
    m_list.Serialize(ar, NewRecord, [&](CMotionAxisBasicParam& record) { record.Serialize(ar, version); });
}

void CMultiMotionAxisBasicParam::Serialize(CArchive& ar) {
    m_list.Serialize(ar, NewRecord, [&](CMotionAxisBasicParam& record) { record.Serialize(ar); });
}

BYTE* CMultiMotionAxisBasicParam::MakePLCImage() const {
    m_list.PackImage<StructMotionAxisBasicParam>(s_basicImage, kBasicSize);
    return s_basicImage;
}
