// A Motion module as the tool sets it up: its configuration and its three documents, each
// given the configuration as the factory gives it. Free of GoogleTest, so that the host
// program builds the same modules as the tests.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "ModuleConfig.h"
#include "ModuleFixture.h"
#include "motion/docs/MotionAxisCommParamDoc.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/docs/MotionPositionDataDoc.h"

namespace testsupport {

// A little-endian IEEE double at a byte offset of a test's buffer.
inline double DoubleAt(const std::vector<BYTE>& b, size_t offset) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | b.at(offset + i);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
inline void PutDouble(std::vector<BYTE>& b, size_t offset, double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof v);
    for (int i = 0; i < 8; ++i)
        b.at(offset + i) = static_cast<BYTE>(bits >> (8 * i));
}

struct MotionModule {
    CModuleConfig config;
    std::unique_ptr<CMotionAxisParameterDoc> param{CreateDocument<CMotionAxisParameterDoc>()};
    std::unique_ptr<CMotionAxisCommParamDoc> common{CreateDocument<CMotionAxisCommParamDoc>()};
    std::unique_ptr<CMotionPositionDataDoc> positions{CreateDocument<CMotionPositionDataDoc>()};

    MotionModule(const char* name, int axes, WORD type, int version) {
        config.AxisNum = axes;
        Info()->SetName(name);
        Info()->SetModuleType(type);
        Info()->SetVersion(version);
    }

    // The factory's part in registration, without a factory.
    void Attach() {
        param->SetInterfacePtr(nullptr, &config);
        common->SetInterfacePtr(nullptr, &config);
        positions->SetInterfacePtr(nullptr, &config);
    }

    CModuleBasicInfo* Info() { return config.GetModuleBasicInfo(); }
    CMotionAxisBasicParam* Axis(int a) { return param->GetAxisParameterData()->GetAxis(a); }
};

} // namespace testsupport
