// A project of each family as the tool holds one: two modules with their configurations and
// documents, registered with the family's factory, built with the tests' module fixtures. A
// fuzz input sets the first module's type, axis count and data version, so that the readers
// take every branch those select:
//   flags bits 1..3  the first module's type, from the family's table
//   flags bits 4..5  its axis count, from the family's table
// The second module is one the host program writes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "AxisModuleFixture.h"
#include "FuzzInput.h"
#include "LumoModuleFixture.h"
#include "MotionModuleFixture.h"
#include "RivoModuleFixture.h"
#include "TovanDuzozEvad.h"
#include "testing/SimulatedUser.h"

namespace fuzzproject {

// The library loaded as the tool loads it, once for the whole run: an application object with
// a main window, the entry routine attached, the resource texts found beside the library.
inline void StartLibrary() {
    struct State {
        CWinApp app{"Tovan"};
        CFrameWnd mainWnd;
        State() {
            mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1280, 1024), nullptr, 0);
            app.m_pMainWnd = &mainWnd;
            DllMain(resources::CreateModule("TovanDuzozEvad"), DLL_PROCESS_ATTACH, nullptr);
            InitializeNetNemboDuzozEvadDll();
        }
    };
    static State* state = new State; // kept to the end of the process, as the tool keeps the library
    (void)state;
}

struct ModuleSpec {
    const char* name;
    int axes;
    WORD type;
    int version;
};

// Each family's modules. The types cover the family's own, the host program's and the module
// classes an export names (Rivo types below 0x100, Lumo from 0x100, Axis from 0x200, and the
// class-1 types 14..17, 257 and 258); the axis counts run to the family's limit.
struct Lumo {
    using Factory = CLumoDuzozEvadModuleFactory;
    using Module = testsupport::LumoModule;
    static constexpr WORD kTypes[8] = {13, 256, 0x105, 0x1FF, 0x200, 0x2A0, 0, 0xFFFF};
    static constexpr int kAxes[4] = {1, 2, 3, 4};
    static constexpr ModuleSpec kFirst = {"LUMO_A", 4, 13, 0x317};
    static constexpr ModuleSpec kSecond = {"LUMO_B", 2, 256, 0x455};
};
struct Rivo {
    using Factory = CRivoDuzozEvadModuleFactory;
    using Module = testsupport::RivoModule;
    static constexpr WORD kTypes[8] = {6, 7, 13, 14, 256, 0x200, 0, 0xFFFF};
    static constexpr int kAxes[4] = {1, 2, 3, 3};
    static constexpr ModuleSpec kFirst = {"RIVO_A", 3, 6, 0x300};
    static constexpr ModuleSpec kSecond = {"RIVO_B", 2, 7, 0x300};
};
struct Axis {
    using Factory = CDuzozEvadModuleFactory;
    using Module = testsupport::AxisModule;
    static constexpr WORD kTypes[8] = {257, 258, 0x200, 0x2A0, 13, 256, 0, 0xFFFF};
    static constexpr int kAxes[4] = {1, 2, 4, 8};
    static constexpr ModuleSpec kFirst = {"AXIS_A", 8, 257, 0x315};
    static constexpr ModuleSpec kSecond = {"AXIS_B", 2, 258, 0x315};
};
struct Motion {
    using Factory = CMotionDuzozEvadModuleFactory;
    using Module = testsupport::MotionModule;
    static constexpr WORD kTypes[8] = {16, 14, 17, 257, 0x200, 256, 0, 0xFFFF};
    static constexpr int kAxes[4] = {1, 2, 8, 40};
    static constexpr ModuleSpec kFirst = {"MOTION_A", 8, 16, 0x454};
    static constexpr ModuleSpec kSecond = {"MOTION_B", 2, 16, 0x454};
};

// The first module's spec as the input sets it.
template <class F> ModuleSpec FirstSpec(const fuzzinput::Input& in) {
    ModuleSpec spec = F::kFirst;
    spec.type = F::kTypes[(in.flags >> 1) & 7];
    spec.axes = F::kAxes[(in.flags >> 4) & 3];
    spec.version = static_cast<int>(in.version);
    return spec;
}

// The module's own part the tool adds to its configuration: an Axis module's drives, a Motion
// module's symbol service (which checks every typed position).
template <class F> struct ModuleServices {
    explicit ModuleServices(typename F::Module&) {}
};
template <> struct ModuleServices<Axis> {
    CSlaveManager slaves;
    explicit ModuleServices(Axis::Module& m) {
        for (int a = 0; a < m.config.AxisNum; ++a)
            slaves.AddRealAxis(a + 1, 0, a + 1, a + 1);
        m.config.SetStdDizAzuzModule(TRUE);
        m.config.SetSlaveManager(&slaves);
    }
};
template <> struct ModuleServices<Motion> {
    CMotionInterfaceForChild symbols;
    explicit ModuleServices(Motion::Module& m) { m.config.SetInterfaceForChild(&symbols); }
};

// One module with its services, set up and registered as the host program does it.
template <class F> struct RegisteredModule {
    typename F::Module module;
    ModuleServices<F> services{module};

    RegisteredModule(const ModuleSpec& spec, CAbstractParamInterface& tool)
        : module(spec.name, spec.axes, spec.type, spec.version) {
        module.config.GetModuleBasicInfo()->SetProfileStep(400);
        module.Register(tool);
    }
};

// The factory with the host program's project: the first module as the input sets it, the
// second as the host program writes it.
template <class F> struct Project {
    typename F::Factory factory;
    CAbstractParamInterface& tool = factory;
    RegisteredModule<F> firstModule;
    RegisteredModule<F> secondModule;
    typename F::Module& first = firstModule.module;
    typename F::Module& second = secondModule.module;

    explicit Project(const fuzzinput::Input& in)
        : firstModule(FirstSpec<F>(in), factory), secondModule(F::kSecond, factory) {}
    // What the run showed and sent (message boxes, messages to the main window, the status bar)
    // goes with the project, so that no record grows from one input to the next.
    ~Project() {
        tool.ClearModuleConfig(nullptr, 1);
        simuser::Reset();
    }
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
};

// The first module's documents, each with the kind it is exported and selected under; then the
// document a PLC block of a kind goes to (the profile of `axis`; a Motion module's groups take
// kinds 7 and 8, its position table 218).
struct KindDocument {
    UINT kind;
    CDocument* doc;
};
template <class P, class C, class Pr>
std::vector<KindDocument> ExportDocuments(testsupport::FamilyModule<P, C, Pr>& m, int axis) {
    return {{PARAM_KIND_BASIC, m.param.get()},
            {PARAM_KIND_PROFILE, m.profiles[static_cast<size_t>(axis) % m.profiles.size()].get()},
            {PARAM_KIND_COMMON, m.common.get()}};
}
inline std::vector<KindDocument> ExportDocuments(testsupport::MotionModule& m, int) {
    // Kind 8 names the position table in a project's and an export's records.
    return {{PARAM_KIND_BASIC, m.param.get()},
            {PARAM_KIND_COMMON, m.common.get()},
            {PARAM_KIND_AXIS_GROUP, m.groups.get()},
            {PARAM_KIND_AXIS_GROUP_COORDI, m.positions.get()}};
}
template <class P, class C, class Pr>
std::vector<KindDocument> BlockDocuments(testsupport::FamilyModule<P, C, Pr>& m, int axis) {
    return ExportDocuments(m, axis);
}
inline std::vector<KindDocument> BlockDocuments(testsupport::MotionModule& m, int) {
    return {{PARAM_KIND_BASIC, m.param.get()},
            {PARAM_KIND_COMMON, m.common.get()},
            {PARAM_KIND_AXIS_GROUP, m.groups.get()},
            {PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get()},
            {PARAM_KIND_POSITION_DATA, m.positions.get()}};
}

} // namespace fuzzproject
