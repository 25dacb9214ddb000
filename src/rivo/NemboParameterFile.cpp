#include "rivo/NemboParameterFile.h"

#include <cstring>

CNemboParameterFile::CNemboParameterFile() {
    std::memset(m_basic, 0, sizeof m_basic);
    std::memset(&m_common, 0, sizeof m_common);
    std::memset(m_steps, 0, sizeof m_steps);
}

BOOL CNemboParameterFile::Read(const BYTE*, size_t) {
    return FALSE;
}

BOOL CNemboParameterFile::Read(HANDLE) {
    return FALSE;
}

const StructNemboAxisProfileData* CNemboParameterFile::GetSteps(int axis) const {
    return axis >= 0 && axis < kAxisCount ? &m_steps[axis] : nullptr;
}
