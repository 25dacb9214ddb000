/*
 * Keeps the step table of one axis and moves it as a whole to and from the PLC profile block and
 * the archive. The count and the vector are separate state: they agree after construction, a new
 * count or a load, but DeleteSteps empties the vector and leaves the count, so access checks both.
 * Loads build a new vector first and replace the table afterwards. Packing writes into one static
 * buffer shared by all tables, so its content lasts until the next pack.
 */
#include "lumo/data/LumoAxisProfileData.h"

#include <algorithm>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

namespace {

constexpr int kStepSize = CLumoAxisProfileStepData::kBlockSize;

BYTE s_profileBlock[CLumoAxisProfileData::kBlockSize];

// A count of -5 becomes 0 and 500 becomes 400.
int HeldToStepLimit(int count) {
    return std::clamp(count, 0, CLumoAxisProfileData::kMaxStepCount);
}

} // namespace

CLumoAxisProfileData::CLumoAxisProfileData() : m_nStepCount(kMaxStepCount) {
    CreateSteps();
}

CLumoAxisProfileData::CLumoAxisProfileData(const BYTE* block) : m_nStepCount(kMaxStepCount) {
    if (block == nullptr) {
        CreateSteps();
        return;
    }
    m_steps.reserve(kMaxStepCount);
    // The block must hold all 400 slots, as its length is not checked here: the last step, n =
    // 399, starts at byte 9576.
    for (int n = 0; n < kMaxStepCount; ++n)
        m_steps.emplace_back(block + kStepSize * n);
}

CLumoAxisProfileData::~CLumoAxisProfileData() {
    DeleteSteps();
}

void CLumoAxisProfileData::SetStepCount(int count) {
    count = HeldToStepLimit(count);
    // An unchanged count is not enough to return early: after DeleteSteps the count still stands
    // but the steps are gone and must be made again.
    if (count == m_nStepCount && !m_steps.empty())
        return;
    m_nStepCount = count;
    CreateSteps();
}

// The pointer leads into the vector, so it must not be kept across a call that rebuilds or reloads
// the steps.
CLumoAxisProfileStepData* CLumoAxisProfileData::GetStep(int index) const {
    if (index < 0 || index >= m_nStepCount || static_cast<size_t>(index) >= m_steps.size())
        return nullptr;
    // The table hands out its own steps for editing, as the grids and transfers expect.
    return const_cast<CLumoAxisProfileStepData*>(&m_steps[static_cast<size_t>(index)]);
}

BOOL CLumoAxisProfileData::SetStep(int index, const CLumoAxisProfileStepData& step) {
    CLumoAxisProfileStepData* target = GetStep(index);
    if (target == nullptr)
        return FALSE;
    target->CopyFrom(step);
    return TRUE;
}

void CLumoAxisProfileData::CopyFrom(const CLumoAxisProfileData& other) {
    // std::copy must not be given a destination that begins inside its own source range.
    if (&other == this)
        return;
    SetStepCount(other.m_nStepCount);
    // The count may exceed the steps actually held, so the copy is bounded by the two vector
    // sizes.
    const size_t common = std::min(m_steps.size(), other.m_steps.size());
    std::copy(other.m_steps.begin(), other.m_steps.begin() + static_cast<std::ptrdiff_t>(common),
              m_steps.begin());
}

CLumoAxisProfileData& CLumoAxisProfileData::operator=(const CLumoAxisProfileData& other) {
    CopyFrom(other);
    return *this;
}

CLumoAxisProfileData* CLumoAxisProfileData::Clone() const {
    CLumoAxisProfileData* copy = new CLumoAxisProfileData;
    copy->CopyFrom(*this);
    return copy;
}

BYTE* CLumoAxisProfileData::GetPLCImage() const {
    // A table of 2 steps fills bytes 0 to 47; the clearing makes the rest zero instead of leaving
    // steps of the table packed before.
    std::memset(s_profileBlock, 0, sizeof s_profileBlock);
    const size_t packed = std::min(m_steps.size(), static_cast<size_t>(kMaxStepCount));
    for (size_t n = 0; n < packed; ++n)
        m_steps[n].PackInto(s_profileBlock + kStepSize * n);
    return s_profileBlock;
}

void CLumoAxisProfileData::Serialize(CArchive& ar, int legacy, WORD moduleClass) {
    SerializeSteps(ar, legacy, moduleClass);
}

// The versioned step operation reads and writes the unversioned record.
void CLumoAxisProfileData::Serialize(CArchive& ar, int legacy, WORD moduleClass, UINT) {
    SerializeSteps(ar, legacy, moduleClass);
}

void CLumoAxisProfileData::SerializeSteps(CArchive& ar, int legacy, WORD moduleClass) {
    // The table's step records move through the archive together.
    const UINT recordSize = CLumoAxisProfileStepData::RecordSize();
    // Storing ignores the legacy flag and the module class: the table is written in its own record
    // format whatever the caller passes.
    if (ar.IsStoring()) {
        listarchive::StoreRecords(
            ar, m_steps, recordSize,
            [](const CLumoAxisProfileStepData& step, BYTE* record) { step.EncodeRecord(record); });
        return;
    }

    // Only module classes 0 and 1 have step records to convert; for another class the count
    // is read and no step follows.
    if (legacy != 0 && moduleClass != 0 && moduleClass != 1) {
        // The count is read before the table is cleared, so an exception here leaves the old steps
        // in place.
        listarchive::ReadCount(ar, kMaxStepCount);
        m_steps.clear();
        m_nStepCount = 0;
        return;
    }
    if (legacy == 0) {
        // The assignment happens after the whole load has returned, so a failure part way does not
        // touch m_steps.
        m_steps = listarchive::LoadRecords<CLumoAxisProfileStepData>(
            ar, kMaxStepCount, recordSize,
            [](std::vector<CLumoAxisProfileStepData>& steps, const BYTE* record) {
                steps.emplace_back().DecodeRecord(record);
            });
        m_nStepCount = static_cast<int>(m_steps.size());
        return;
    }
    std::vector<CLumoAxisProfileStepData> loaded = listarchive::LoadInPlace<CLumoAxisProfileStepData>(
        ar, kMaxStepCount, [&](std::vector<CLumoAxisProfileStepData>& steps) {
            // The record is declared anew for each step, so its bytes start at zero and a short
            // record cannot pick up values from the step before.
            if (moduleClass == 0) {
                CLumoAxisProfileStepData::LegacyRecord0 record;
                record.Load(ar);
                steps.emplace_back(&record);
            } else {
                CLumoAxisProfileStepData::LegacyRecord1 record;
                record.Load(ar);
                steps.emplace_back(&record);
            }
        });
    m_steps = std::move(loaded);
    // The count follows the steps really loaded, which keeps GetStep's two limits equal.
    m_nStepCount = static_cast<int>(m_steps.size());
}

BOOL CLumoAxisProfileData::Compare(int, const CLumoAxisProfileData* other,
                                   std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    verify::CompareSteps(m_steps, other->m_steps, lines, lumostep::kCountLineFormat,
                         lumostep::kNoDifferenceLine);
    return TRUE;
}

void CLumoAxisProfileData::CreateSteps() {
    // Without this, resize would keep the old values: going from 400 steps to 10 would leave the
    // first ten as they were instead of making them default.
    DeleteSteps();
    m_steps.resize(static_cast<size_t>(HeldToStepLimit(m_nStepCount)));
}

void CLumoAxisProfileData::DeleteSteps() {
    // GetStep returns NULL for every index from here until steps are made again.
    m_steps.clear();
}
