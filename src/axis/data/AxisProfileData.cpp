/*
 * Keeps the positioning steps of one axis as a list of values and moves that list whole through
 * the PLC block, the archive and the verify report. The step count and the list are separate
 * state: a changed count rebuilds the list, but a load replaces the list and leaves the count
 * alone. Packing, storing and comparing follow the held list, while access by index must satisfy
 * both. Packing shares one static block among all tables.
 */
#include "axis/data/AxisProfileData.h"

#include <algorithm>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

namespace {

constexpr int kStepSize = CAxisProfileStepData::kBlockSize;
// This is 400 steps of 24 bytes: step 399 starts at byte 9576 and ends exactly at 9600.
static_assert(CAxisProfileData::kBlockSize == 9600);

StructAxisProfileData s_profileBlock;

// A count of 500 becomes 400 and a count of -3 becomes 0.
int HeldToStepLimit(int count) {
    return std::clamp(count, 0, CAxisProfileData::kMaxStepCount);
}

} // namespace

CAxisProfileData::CAxisProfileData() : m_nStepCount(kMaxStepCount) {
    CreateSteps();
}

CAxisProfileData::CAxisProfileData(const StructAxisProfileData* block) : m_nStepCount(kMaxStepCount) {
    if (block == nullptr) {
        CreateSteps();
        return;
    }
    m_steps.reserve(kMaxStepCount);
    for (int i = 0; i < kMaxStepCount; ++i) {
        StructAxisProfileStep step;
        std::memcpy(step.bytes, block->bytes + kStepSize * i, sizeof step.bytes);
        m_steps.emplace_back(&step);
    }
}

CAxisProfileData::~CAxisProfileData() = default;

void CAxisProfileData::SetStepCount(int count) {
    count = HeldToStepLimit(count);
    // The test for an empty list matters after a load that held no steps: the count may still be
    // 400, and SetStepCount(400) must then create the steps.
    if (count == m_nStepCount && !m_steps.empty())
        return;
    m_nStepCount = count;
    CreateSteps();
}

// The pointer leads into the vector, so it must not be kept across a changed step count, a Copy or
// a load, which replace the elements.
CAxisProfileStepData* CAxisProfileData::GetStep(int index) const {
    // After a load of 10 steps with the count at 400, index 10 passes the count test and is
    // stopped by the size test. With a count of 5 and 10 held steps, index 7 gives NULL although
    // that step is still stored and packed.
    if (index < 0 || index >= m_nStepCount || static_cast<size_t>(index) >= m_steps.size())
        return nullptr;
    // The table hands out its own steps for editing, as the grids and transfers expect.
    return const_cast<CAxisProfileStepData*>(&m_steps[static_cast<size_t>(index)]);
}

BOOL CAxisProfileData::SetStep(int index, const CAxisProfileStepData& step) {
    CAxisProfileStepData* target = GetStep(index);
    if (target == nullptr)
        return FALSE;
    target->Copy(step);
    return TRUE;
}

void CAxisProfileData::Copy(const CAxisProfileData& src) {
    if (&src == this)
        return;
    m_nStepCount = src.m_nStepCount;
    m_steps = src.m_steps;
}

CAxisProfileData& CAxisProfileData::operator=(const CAxisProfileData& other) {
    Copy(other);
    return *this;
}

CAxisProfileData* CAxisProfileData::Clone() const {
    CAxisProfileData* copy = new CAxisProfileData;
    copy->Copy(*this);
    return copy;
}

CAxisProfileData::operator StructAxisProfileData*() const {
    std::memset(s_profileBlock.bytes, 0, sizeof s_profileBlock.bytes);
    // The held steps decide how much is packed, not m_nStepCount. With 10 steps held, bytes 0 to
    // 239 are filled and the rest stay zero.
    const size_t packed = std::min(m_steps.size(), static_cast<size_t>(kMaxStepCount));
    for (size_t i = 0; i < packed; ++i)
        m_steps[i].PackInto(s_profileBlock.bytes + kStepSize * i);
    return &s_profileBlock;
}

void CAxisProfileData::Serialize(CArchive& ar, BOOL bLegacy, WORD moduleClass) {
    Serialize(ar, bLegacy, moduleClass, 0);
}

// The step record is the same at every data version.
void CAxisProfileData::Serialize(CArchive& ar, BOOL bLegacy, WORD moduleClass, int) {
    // The table's step records move through the archive together.
    const UINT recordSize = CAxisProfileStepData::RecordSize();
    if (ar.IsStoring()) {
        // Storing ignores bLegacy and moduleClass, so steps converted from a class 0 record are
        // written back as 58-byte records.
        listarchive::StoreRecords(
            ar, m_steps, recordSize,
            [](const CAxisProfileStepData& step, BYTE* record) { step.EncodeRecord(record); });
        return;
    }
    // Only module classes 0 and 2 have step records to convert; for another class the number
    // is read and no step follows.
    if (bLegacy && moduleClass != 0 && moduleClass != 2) {
        // The count is read before the list is cleared, so a number out of range throws while the
        // table still has its steps.
        listarchive::ReadCount(ar, kMaxStepCount);
        m_steps.clear();
        return;
    }
    if (!bLegacy) {
        m_steps = listarchive::LoadRecords<CAxisProfileStepData>(
            ar, kMaxStepCount, recordSize, [](std::vector<CAxisProfileStepData>& steps, const BYTE* record) {
                steps.emplace_back().DecodeRecord(record);
            });
        return;
    }
    // Only classes 0 and 2 get this far, so the else branch below means class 2. Steps gather in a
    // separate list, and an exception from a record's Load leaves m_steps untouched.
    std::vector<CAxisProfileStepData> loaded = listarchive::LoadInPlace<CAxisProfileStepData>(
        ar, kMaxStepCount, [&](std::vector<CAxisProfileStepData>& steps) {
            if (moduleClass == 0) {
                CAxisProfileStepData::StructProfileStepClass0 record;
                record.Load(ar);
                steps.emplace_back(&record);
            } else {
                CAxisProfileStepData::StructProfileStepClass2 record;
                record.Load(ar);
                steps.emplace_back(&record);
            }
        });
    m_steps = std::move(loaded);
}

BOOL CAxisProfileData::Compare(int, const CAxisProfileData* module, std::vector<CString>& lines) const {
    if (module == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    verify::CompareSteps(m_steps, module->m_steps, lines, axisstep::kCountLineFormat,
                         axisstep::kNoDifferenceLine);
    return TRUE;
}

void CAxisProfileData::CreateSteps() {
    // Without the clear, resize would keep the existing steps and add default ones only beyond
    // them.
    m_steps.clear();
    m_steps.resize(static_cast<size_t>(HeldToStepLimit(m_nStepCount)));
}
