/*
 * Keeps the basic-parameter records of a module in one list object, which does the counting,
 * copying, archiving and packing. The code here supplies what depends on the record: how one is
 * made, how it is read and how large its block is. New and loaded records pass through NewRecord,
 * while records from an image are built from their blocks first and typed afterwards.
 */
#include "axis/data/MultiAxisBasicParam.h"

#include <cstring>

namespace {

constexpr int kBasicSize = CAxisBasicParam::kBlockSize;
static_assert(CMultiAxisBasicParam::kImageSize == 1088);

// One buffer serves all objects of the class, so packing a second module overwrites the first
// one's image.
BYTE s_basicImage[CMultiAxisBasicParam::kImageSize];

std::unique_ptr<CAxisBasicParam> NewRecord(int bDefaults, int moduleType) {
    auto record = std::make_unique<CAxisBasicParam>();
    record->SetModuleType(moduleType, bDefaults);
    return record;
}

std::unique_ptr<CAxisBasicParam> NewLoadedRecord() {
    return NewRecord(TRUE, CMultiAxisBasicParam::kDefaultModuleType);
}

} // namespace

CMultiAxisBasicParam::CMultiAxisBasicParam() : m_list(kMaxAxisCount) {
    RebuildAxes(TRUE, kDefaultModuleType);
}

CMultiAxisBasicParam::CMultiAxisBasicParam(const BYTE* image, int count) : m_list(count) {
    if (image == nullptr) {
        RebuildAxes(TRUE, kDefaultModuleType);
        return;
    }
    // Each record is made from its block and takes the list's module type, as a default
    // record into which the block's record is copied: the defaults of that type are fields
    // the block carries.
    int axis = 0;
    // The counter moves on with each record made, so the third record is copied from byte 136 * 2
    // = 272.
    m_list.Rebuild([&] {
        StructAxisBasicParam block;
        std::memcpy(block.bytes, image + kBasicSize * axis++, sizeof block.bytes);
        auto record = std::make_unique<CAxisBasicParam>(&block);
        // FALSE keeps the values just read from the block; TRUE would put the type's defaults over
        // them.
        record->SetModuleType(kDefaultModuleType, FALSE);
        return record;
    });
}

CMultiAxisBasicParam::~CMultiAxisBasicParam() = default;

void CMultiAxisBasicParam::RebuildAxes(int bDefaults, int moduleType) {
    m_list.Rebuild([&] { return NewRecord(bDefaults, moduleType); });
}

void CMultiAxisBasicParam::ClearAxes() {
    m_list.Clear();
}

void CMultiAxisBasicParam::SetAxisCount(int n) {
    m_list.SetCount(n);
}

CAxisBasicParam* CMultiAxisBasicParam::GetAxis(int index) const {
    return m_list.At(index);
}

BOOL CMultiAxisBasicParam::SetAxis(int index, const CAxisBasicParam* src) {
    return m_list.CopyInto(index, src);
}

void CMultiAxisBasicParam::Copy(const CMultiAxisBasicParam& src) {
    m_list.CopyFrom(src.m_list);
}

CMultiAxisBasicParam& CMultiAxisBasicParam::operator=(const CMultiAxisBasicParam& src) {
    Copy(src);
    return *this;
}

CMultiAxisBasicParam* CMultiAxisBasicParam::Clone() const {
    auto* copy = new CMultiAxisBasicParam;
    copy->SetAxisCount(GetAxisCount());
    copy->Copy(*this);
    return copy;
}

void CMultiAxisBasicParam::Serialize(CArchive& ar) {
    m_list.Serialize(ar, NewLoadedRecord, [&](CAxisBasicParam& record) { record.Serialize(ar); });
}

void CMultiAxisBasicParam::Serialize(CArchive& ar, int version) {
    // Only the records are told the version. The list is called as in the unversioned form, so the
    // count is stored alike in both.
    m_list.Serialize(ar, NewLoadedRecord, [&](CAxisBasicParam& record) { record.Serialize(ar, version); });
}

BYTE* CMultiAxisBasicParam::MakePLCImage() const {
    m_list.PackImage<StructAxisBasicParam>(s_basicImage, kBasicSize);
    return s_basicImage;
}
