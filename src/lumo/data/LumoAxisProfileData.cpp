#include "lumo/data/LumoAxisProfileData.h"

#include <algorithm>
#include <cstring>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/VerifyLines.h"

namespace {

constexpr int kStepSize = CLumoAxisProfileStepData::kBlockSize;

BYTE s_profileBlock[CLumoAxisProfileData::kBlockSize];

int HeldToStepLimit(int count) {
    return std::clamp(count, 0, CLumoAxisProfileData::kMaxStepCount);
}

} // namespace

CLumoAxisProfileData::CLumoAxisProfileData() : m_nStepCount(kMaxStepCount) {
    CreateSteps();
}

CLumoAxisProfileData::CLumoAxisProfileData(const BYTE* block) : CLumoAxisProfileData() {
    if (block == nullptr)
        return;
    for (int n = 0; n < kMaxStepCount; ++n)
        m_steps[n]->CopyFrom(CLumoAxisProfileStepData(block + kStepSize * n));
}

CLumoAxisProfileData::~CLumoAxisProfileData() {
    DeleteSteps();
}

void CLumoAxisProfileData::SetStepCount(int count) {
    count = HeldToStepLimit(count);
    if (count == m_nStepCount && !m_steps.empty())
        return;
    m_nStepCount = count;
    CreateSteps();
}

CLumoAxisProfileStepData* CLumoAxisProfileData::GetStep(int index) const {
    if (index < 0 || index >= m_nStepCount || static_cast<size_t>(index) >= m_steps.size())
        return nullptr;
    return m_steps[index].get();
}

BOOL CLumoAxisProfileData::SetStep(int index, const CLumoAxisProfileStepData& step) {
    CLumoAxisProfileStepData* target = GetStep(index);
    if (target == nullptr)
        return FALSE;
    target->CopyFrom(step);
    return TRUE;
}

void CLumoAxisProfileData::CopyFrom(const CLumoAxisProfileData& other) {
    if (&other == this)
        return;
    SetStepCount(other.m_nStepCount);
    const size_t common = std::min(m_steps.size(), other.m_steps.size());
    for (size_t i = 0; i < common; ++i)
        m_steps[i]->CopyFrom(*other.m_steps[i]);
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
    std::memset(s_profileBlock, 0, sizeof s_profileBlock);
    const size_t packed = std::min(m_steps.size(), static_cast<size_t>(kMaxStepCount));
    for (size_t n = 0; n < packed; ++n)
        std::memcpy(s_profileBlock + kStepSize * n, m_steps[n]->GetPLCImage(), kStepSize);
    return s_profileBlock;
}

void CLumoAxisProfileData::Serialize(CArchive& ar, int legacy, WORD moduleClass) {
    SerializeSteps(ar, legacy, moduleClass, false, 0);
}

void CLumoAxisProfileData::Serialize(CArchive& ar, int legacy, WORD moduleClass, UINT version) {
    SerializeSteps(ar, legacy, moduleClass, true, version);
}

void CLumoAxisProfileData::SerializeSteps(CArchive& ar, int legacy, WORD moduleClass, bool versioned,
                                          UINT version) {
    if (ar.IsStoring()) {
        // The list's length, which equals the count except after DeleteSteps: a record never
        // claims more steps than follow it.
        ar << static_cast<int>(m_steps.size());
        for (const auto& step : m_steps) {
            if (versioned)
                step->Serialize(ar, version);
            else
                step->Serialize(ar);
        }
        return;
    }

    int count;
    ar >> count;
    // The count from the file decides how many records follow; refuse it before making any.
    if (count < 0 || count > kMaxStepCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // Only module classes 0 and 1 have step records to convert.
    const bool readsRecords = legacy == 0 || moduleClass == 0 || moduleClass == 1;
    std::vector<std::unique_ptr<CLumoAxisProfileStepData>> loaded;
    if (readsRecords)
        loaded.reserve(static_cast<size_t>(count));
    for (int i = 0; readsRecords && i < count; ++i) {
        auto step = std::make_unique<CLumoAxisProfileStepData>();
        if (legacy == 0) {
            if (versioned)
                step->Serialize(ar, version);
            else
                step->Serialize(ar);
        } else if (moduleClass == 0) {
            CLumoAxisProfileStepData::LegacyRecord0 record;
            record.Load(ar);
            step->CopyFrom(CLumoAxisProfileStepData(&record));
        } else {
            CLumoAxisProfileStepData::LegacyRecord1 record;
            record.Load(ar);
            step->CopyFrom(CLumoAxisProfileStepData(&record));
        }
        loaded.push_back(std::move(step));
    }
    DeleteSteps();
    m_steps = std::move(loaded);
    m_nStepCount = static_cast<int>(m_steps.size());
}

BOOL CLumoAxisProfileData::Compare(int, const CLumoAxisProfileData* other,
                                   std::vector<CString>& lines) const {
    if (other == nullptr)
        return FALSE;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    int count = 0;
    const size_t pairs = std::min(m_steps.size(), other->m_steps.size());
    for (size_t i = 0; i < pairs; ++i) {
        std::vector<CString> stepLines;
        if (!m_steps[i]->Compare(static_cast<int>(i) + 1, other->m_steps[i].get(), stepLines)) {
            lines.insert(lines.end(), stepLines.begin(), stepLines.end());
            ++count;
        }
    }
    verify::CloseSection(lines, count, lumostep::kCountLineFormat, lumostep::kNoDifferenceLine);
    return TRUE;
}

void CLumoAxisProfileData::CreateSteps() {
    DeleteSteps();
    m_steps.reserve(static_cast<size_t>(m_nStepCount));
    for (int i = 0; i < m_nStepCount; ++i)
        m_steps.push_back(std::make_unique<CLumoAxisProfileStepData>());
}

void CLumoAxisProfileData::DeleteSteps() {
    m_steps.clear();
}
