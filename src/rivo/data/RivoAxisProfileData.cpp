/*
 * Keeps the steps of one axis's profile in a vector with a count beside it, and moves them to and
 * from fixed-size blocks, archives and the verify report. A block holds kMaxStepCount steps, so an
 * object built from one has the full count, whereas SetStepNum and an archive can give fewer. The
 * count and the vector's size have to agree, so a change of count either rebuilds the steps or
 * sets both together. Packing for the PLC uses one static buffer shared by all profiles.
 */
#include "rivo/data/RivoAxisProfileData.h"

#include <algorithm>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ListArchive.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

namespace {

constexpr int kStepSize = rivostep::kBlockSize;

StructRivoAxisProfileData s_profileBlock;

static_assert(sizeof(StructRivoAxisProfileData) == CRivoAxisProfileData::kMaxStepCount * kStepSize);
static_assert(sizeof(StructNemboAxisProfileData) == CRivoAxisProfileData::kMaxStepCount * kStepSize);

int HeldToStepLimit(int count) {
    return std::clamp(count, 0, CRivoAxisProfileData::kMaxStepCount);
}

// Step n starts kStepSize * n bytes into PLC and Nembo blocks alike; the caller has to keep n
// below kMaxStepCount.
template <class Record> const Record* RecordAt(const BYTE* block, int n) {
    return reinterpret_cast<const Record*>(block + kStepSize * n);
}

} // namespace

CRivoAxisProfileData::CRivoAxisProfileData() : m_nStepNum(kMaxStepCount) {
    CreateSteps();
}

CRivoAxisProfileData::CRivoAxisProfileData(const StructRivoAxisProfileData* block)
    : m_nStepNum(kMaxStepCount) {
    if (block == nullptr) {
        CreateSteps();
        return;
    }
    m_steps.reserve(kMaxStepCount);
    for (int n = 0; n < kMaxStepCount; ++n)
        m_steps.emplace_back(RecordAt<StructRivoAxisProfileStep>(block->bytes, n));
}

CRivoAxisProfileData::CRivoAxisProfileData(const StructNemboAxisProfileData* block)
    : m_nStepNum(kMaxStepCount) {
    if (block == nullptr) {
        CreateSteps();
        return;
    }
    m_steps.reserve(kMaxStepCount);
    for (int n = 0; n < kMaxStepCount; ++n)
        m_steps.emplace_back(RecordAt<StructNemboAxisProfileStep>(block->bytes, n));
}

CRivoAxisProfileData::~CRivoAxisProfileData() = default;

// A count out of range is moved to the nearest limit, so -1 becomes 0. A new count rebuilds all
// steps with their defaults, even those that would still fit, while an unchanged count keeps
// existing steps.
void CRivoAxisProfileData::SetStepNum(int count) {
    count = HeldToStepLimit(count);
    if (count == m_nStepNum && !m_steps.empty())
        return;
    m_nStepNum = count;
    CreateSteps();
}

// The pointer refers into the vector and holds only until the steps are rebuilt or replaced, by a
// new count, a copy that changes the count or a load. An index outside the current count gives
// null.
CRivoAxisProfileStepData* CRivoAxisProfileData::GetStep(int index) const {
    if (index < 0 || index >= m_nStepNum || static_cast<size_t>(index) >= m_steps.size())
        return nullptr;
    // The profile hands out its own steps for editing, as the grid and the transfers expect.
    return const_cast<CRivoAxisProfileStepData*>(&m_steps[static_cast<size_t>(index)]);
}

void CRivoAxisProfileData::Copy(const CRivoAxisProfileData& other) {
    if (&other == this)
        return;
    SetStepNum(other.m_nStepNum);
    // SetStepNum has just sized this profile to the other's count; the minimum keeps the copy
    // inside both vectors should their sizes still differ.
    const size_t common = std::min(m_steps.size(), other.m_steps.size());
    std::copy(other.m_steps.begin(), other.m_steps.begin() + static_cast<std::ptrdiff_t>(common),
              m_steps.begin());
}

CRivoAxisProfileData& CRivoAxisProfileData::operator=(const CRivoAxisProfileData& other) {
    Copy(other);
    return *this;
}

StructRivoAxisProfileData* CRivoAxisProfileData::GetPLCBlock() const {
    // Steps beyond this profile's count go out as zeros instead of leftovers from a longer profile
    // packed earlier. The returned buffer holds until the next call on any profile.
    std::memset(s_profileBlock.bytes, 0, sizeof s_profileBlock.bytes);
    const size_t packed = std::min(m_steps.size(), static_cast<size_t>(kMaxStepCount));
    for (size_t n = 0; n < packed; ++n)
        m_steps[n].PackInto(s_profileBlock.bytes + kStepSize * n);
    return &s_profileBlock;
}

void CRivoAxisProfileData::Serialize(CArchive& ar, int legacy, WORD moduleClass) {
    if (ar.IsStoring()) {
        listarchive::Store(ar, m_steps, [&](CRivoAxisProfileStepData& step) { step.Serialize(ar); });
        return;
    }
    std::vector<CRivoAxisProfileStepData> loaded =
        listarchive::Load<CRivoAxisProfileStepData>(ar, kMaxStepCount, [&](CArchive& in) {
            if (legacy == 0) {
                CRivoAxisProfileStepData step;
                step.Serialize(in);
                return step;
            }
            // With legacy nonzero, class 1 is picked out by its number and any other moduleClass
            // is read as a class-2 record.
            if (moduleClass == 1) {
                StructProfileStepClass1 record;
                fieldtable::LoadLegacyBytes(in, record.bytes, sizeof record.bytes, sizeof record.bytes);
                return CRivoAxisProfileStepData(&record);
            }
            StructProfileStepClass2 record;
            fieldtable::LoadLegacyBytes(in, record.bytes, sizeof record.bytes, sizeof record.bytes);
            return CRivoAxisProfileStepData(&record);
        });
    // Loading went into a separate vector, so an archive exception on the way leaves the old steps
    // untouched. The count then follows the number of steps actually read.
    m_steps = std::move(loaded);
    m_nStepNum = static_cast<int>(m_steps.size());
}

BOOL CRivoAxisProfileData::Compare(int, const CRivoAxisProfileData* other,
                                   std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    verify::CompareSteps(m_steps, other->m_steps, lines, rivostep::kCountLineFormat,
                         rivostep::kNoDifferenceLine);
    return TRUE;
}

void CRivoAxisProfileData::CreateSteps() {
    // Without this, resize would keep the values of the steps that remain instead of resetting
    // them.
    m_steps.clear();
    m_steps.resize(static_cast<size_t>(HeldToStepLimit(m_nStepNum)));
}
