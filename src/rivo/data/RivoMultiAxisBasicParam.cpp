/*
 * Owns a resizable list of axis parameter objects, held as raw pointers that this class creates
 * and deletes. The stored axis count has to match the length of the list, so the operations that
 * resize or reload the list bring both into step. Loading and copying give this object axes of its
 * own, never pointers shared with another list.
 */
#include "rivo/data/RivoMultiAxisBasicParam.h"

#include <memory>

#include "foundation/ListArchive.h"

CRivoMultiAxisBasicParam::CRivoMultiAxisBasicParam() : m_axisCount(3) {
    AllocAxes();
}

CRivoMultiAxisBasicParam::CRivoMultiAxisBasicParam(StructNemboAxisBasicParam* slots, int count)
    : m_axisCount(count < 0 ? 0 : count) {
    // Sizes the list from m_axisCount, which the initializer has already raised to 0 if the count
    // was negative.
    AllocAxes();
    // With null slots the axes stay at their defaults; otherwise slots must point to at least
    // count consecutive records.
    for (int i = 0; i < m_axisCount && slots != nullptr; ++i) {
        const CRivoAxisBasicParam axis(slots + i);
        *m_axes[static_cast<size_t>(i)] = axis;
    }
}

CRivoMultiAxisBasicParam::~CRivoMultiAxisBasicParam() {
    DeleteAllAxes();
}

void CRivoMultiAxisBasicParam::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        listarchive::Store(ar, m_axes, [&ar](CRivoAxisBasicParam* axis) { axis->Serialize(ar); });
        return;
    }
    // Records of their own first, so that a list that ends early leaves this one as it was.
    auto loaded = listarchive::Load<std::unique_ptr<CRivoAxisBasicParam>>(ar, kMaxAxes, [](CArchive& in) {
        auto axis = std::make_unique<CRivoAxisBasicParam>();
        axis->Serialize(in);
        return axis;
    });
    // Reached only after the whole list has loaded. Pointers obtained earlier from GetAxis are
    // invalid from here on.
    DeleteAllAxes();
    for (auto& axis : loaded)
        m_axes.push_back(axis.release());
    m_axisCount = static_cast<int>(m_axes.size());
}

CRivoAxisBasicParam* CRivoMultiAxisBasicParam::GetAxis(int index) const {
    if (m_axes.empty() || index < 0 || index >= m_axisCount || static_cast<size_t>(index) >= m_axes.size())
        return nullptr;
    return m_axes[static_cast<size_t>(index)];
}

int CRivoMultiAxisBasicParam::GetAxisNum() const {
    return m_axisCount;
}

// Grows or shrinks at the end only, so the axes that remain keep their values and addresses. Going
// from 3 to 5 appends two default axes; going from 5 to 2 deletes the last three.
int CRivoMultiAxisBasicParam::SetAxisNum(int count) {
    if (count < 0)
        count = 0;
    while (static_cast<int>(m_axes.size()) < count)
        m_axes.push_back(new CRivoAxisBasicParam);
    while (static_cast<int>(m_axes.size()) > count) {
        delete m_axes.back();
        m_axes.pop_back();
    }
    m_axisCount = count;
    return count;
}

void CRivoMultiAxisBasicParam::Copy(const CRivoMultiAxisBasicParam& other) {
    if (&other == this)
        return;
    // Equal lengths are needed first, because the loop indexes both lists with the same i.
    SetAxisNum(other.m_axisCount);
    for (size_t i = 0; i < m_axes.size(); ++i)
        m_axes[i]->Copy(*other.m_axes[i]);
}

// The caller owns the returned object and must delete it.
CRivoMultiAxisBasicParam* CRivoMultiAxisBasicParam::Clone() const {
    CRivoMultiAxisBasicParam* clone = new CRivoMultiAxisBasicParam;
    clone->SetAxisNum(m_axisCount);
    clone->Copy(*this);
    return clone;
}

void CRivoMultiAxisBasicParam::AllocAxes() {
    DeleteAllAxes();
    m_axes.reserve(static_cast<size_t>(m_axisCount));
    for (int i = 0; i < m_axisCount; ++i)
        m_axes.push_back(new CRivoAxisBasicParam);
}

// Leaves m_axisCount unchanged, so a caller must refill the list or set the count afterwards.
void CRivoMultiAxisBasicParam::DeleteAllAxes() {
    for (CRivoAxisBasicParam* axis : m_axes)
        delete axis;
    m_axes.clear();
}
