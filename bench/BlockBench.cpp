// Pack and unpack of every Lumo block kind (GetPLCImage, then the block constructor) against
// a memcpy of the block's size, and the factory's Verify of a module against a block against
// a memcmp of the same bytes.
#include <malloc.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "LumoBenchProject.h"
#include "RatioReporter.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoAxisProfileStepData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisData.h"

namespace {

// The targets go to AddTimeRatio with a benchmark's name and its baseline's name. This one is the
// default of RegisterPackUnpack, so it holds for the kinds registered without a target of their
// own.
constexpr double kPackTarget = 10.0;
// A profile and a whole module place 400 and 1600 steps of seventeen fields each.
constexpr double kProfileTarget = 30.0;
constexpr double kWholeModuleTarget = 30.0;
// Used for the basic and common blocks in the no-difference case. The profile block takes the
// target below, and the every_bit_differs cases pass 0.0 instead.
constexpr double kVerifyTarget = 20.0;
constexpr double kVerifyProfileTarget = 30.0;
// The module and axis whose values the single records take.
constexpr int kModule = 5;
// The Verify cases use this axis too: the basic block is addressed by it, while the profile
// document is picked by it from the module's list.
constexpr int kAxis = 2;

// A memcpy of `size` bytes, beside the benchmark it is the baseline of.
std::string RegisterMemcpy(const std::string& measured, int size) {
    const std::string name = measured + "/memcpy";
    // The lambda runs after this function has returned, so it takes the size by value.
    benchmark::RegisterBenchmark(name.c_str(), [size](benchmark::State& state) {
        std::vector<BYTE> from(static_cast<size_t>(size)), to(static_cast<size_t>(size));
        // Writing a varying pattern touches the source pages before timing starts. The value wraps
        // at a byte: i = 36 gives 253, and i = 37 gives 260 - 256 = 4.
        for (size_t i = 0; i < from.size(); ++i)
            from[i] = static_cast<BYTE>(i * 7 + 1);
        for (auto _ : state) {
            std::memcpy(to.data(), from.data(), from.size());
            // Nothing reads the copied bytes, so this call and the next keep the compiler from
            // dropping the memcpy.
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        state.counters["bytes"] = static_cast<double>(size);
    });
    return name;
}

// `roundTrip` packs a record and makes a new one from the packed block.
template <class RoundTrip>
void RegisterPackUnpack(CRatioReporter& ratios, const std::string& kind, int size, RoundTrip roundTrip,
                        double target = kPackTarget) {
    const std::string name = "PackUnpack/" + kind;
    // The benchmark keeps its own copy of roundTrip, and with it the shared_ptr that the caller's
    // lambda captured, so the record outlives the registering function.
    benchmark::RegisterBenchmark(name.c_str(), [roundTrip](benchmark::State& state) {
        for (auto _ : state)
            roundTrip();
    });
    ratios.AddTimeRatio(name, RegisterMemcpy(name, size), target);
}

// The whole module made from its image, in memory the heap holds already, and in the `fresh`
// line in pages the allocator has just given back to the system (malloc_trim before each
// iteration), as after the heap shrank.
void RegisterWholeModule(CRatioReporter& ratios, const std::shared_ptr<CLumoMultiAxisData>& module) {
    const std::string name = "PackUnpack/WholeModule";
    auto roundTrip = [module] {
        // The image is packed anew on each call, and destroying the unpacked module at the end of
        // the lambda falls into the measured time as well.
        CLumoMultiAxisData unpacked(module->GetPLCImage(), CLumoMultiAxisData::kMaxAxisCount);
        benchmark::DoNotOptimize(unpacked);
    };
    benchmark::RegisterBenchmark(name.c_str(), [roundTrip](benchmark::State& state) {
        for (auto _ : state)
            roundTrip();
    });
    const std::string fresh = name + "/fresh";
    benchmark::RegisterBenchmark(fresh.c_str(), [roundTrip](benchmark::State& state) {
        for (auto _ : state) {
            // Pausing keeps malloc_trim itself out of the result, while the cost of getting pages
            // back from the system lands in the timed round trip.
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
            roundTrip();
        }
    });
    const std::string baseline = RegisterMemcpy(name, CLumoMultiAxisData::kImageSize);
    // Both lines are set against the same memcpy, so the gap between them shows what fresh pages
    // cost.
    ratios.AddTimeRatio(name, baseline, kWholeModuleTarget);
    ratios.AddTimeRatio(fresh, baseline, 0.0);
}

void FillProfile(CLumoAxisProfileData& profile, int axis) {
    for (int s = 0; s < profile.GetStepCount(); ++s)
        CLumoBenchProject::FillStep(*profile.GetStep(s), kModule, axis, s);
}

void RegisterPackUnpacks(CRatioReporter& ratios) {
    // Each record is filled once, at registration, and its lambda shares ownership of it, so
    // filling is not part of the measured time.
    auto basic = std::make_shared<CLumoAxisBasicParam>();
    CLumoBenchProject::FillAxis(*basic, kModule, kAxis);
    RegisterPackUnpack(ratios, "Basic", CLumoAxisBasicParam::kBlockSize, [basic] {
        CLumoAxisBasicParam unpacked(basic->GetPLCImage());
        benchmark::DoNotOptimize(unpacked);
    });

    auto axes = std::make_shared<CLumoMultiAxisBasicParam>();
    for (int a = 0; a < axes->GetAxisCount(); ++a)
        CLumoBenchProject::FillAxis(*axes->GetAxis(a), kModule, a);
    RegisterPackUnpack(ratios, "MultiAxisBasic", CLumoMultiAxisBasicParam::kImageSize, [axes] {
        CLumoMultiAxisBasicParam unpacked(axes->GetPLCImage(), CLumoMultiAxisBasicParam::kMaxAxisCount);
        benchmark::DoNotOptimize(unpacked);
    });

    auto common = std::make_shared<CLumoAxisCommonParam>();
    CLumoBenchProject::FillCommon(*common, kModule);
    RegisterPackUnpack(ratios, "Common", CLumoAxisCommonParam::kBlockSize, [common] {
        CLumoAxisCommonParam unpacked(common->GetPLCImage());
        benchmark::DoNotOptimize(unpacked);
    });

    auto step = std::make_shared<CLumoAxisProfileStepData>();
    CLumoBenchProject::FillStep(*step, kModule, kAxis, 123);
    RegisterPackUnpack(ratios, "Step", CLumoAxisProfileStepData::kBlockSize, [step] {
        CLumoAxisProfileStepData unpacked(step->GetPLCImage());
        benchmark::DoNotOptimize(unpacked);
    });

    auto profile = std::make_shared<CLumoAxisProfileData>();
    FillProfile(*profile, kAxis);
    RegisterPackUnpack(
        ratios, "Profile", CLumoAxisProfileData::kBlockSize,
        [profile] {
            CLumoAxisProfileData unpacked(profile->GetPLCImage());
            benchmark::DoNotOptimize(unpacked);
        },
        kProfileTarget);

    // Axes, profiles and the common block are filled before the module is registered, so the round
    // trip carries derived values in each part.
    auto module = std::make_shared<CLumoMultiAxisData>(CLumoMultiAxisData::kMaxAxisCount);
    for (int a = 0; a < module->GetAxisCount(); ++a) {
        CLumoBenchProject::FillAxis(*module->GetAxis(a), kModule, a);
        FillProfile(*module->GetProfile(a), a);
    }
    CLumoBenchProject::FillCommon(*module->GetCommon(), kModule);
    RegisterWholeModule(ratios, module);
}

// One filled module whose documents hold exactly what their blocks say, so that verifying a
// downloaded block finds no difference; its complement differs in every bit.
class VerifySet {
  public:
    // What it takes to replay one Verify call: the tool's arguments and the two buffers. doc is
    // not owned; it points into the project of the VerifySet, so a Case must not be used after
    // that set is gone.
    struct Case {
        UINT kind;
        CDocument* doc;
        int axis;
        std::vector<BYTE> same;
        std::vector<BYTE> differ;
        bool clean; // verifying `same` reported no difference
    };

    // The push order fixes the indexes: 0 is basic, 1 is common, 2 is profile. RegisterVerifies
    // relies on them to pick a case and to choose its target. The profile passes axis 0 because
    // its document was already selected by kAxis.
    VerifySet() : m_project(1, true) {
        CLumoBenchProject::Module& m = m_project.GetModule(0);
        m_cases.push_back(MakeCase(PARAM_KIND_BASIC, m.param.get(), kAxis));
        m_cases.push_back(MakeCase(PARAM_KIND_COMMON, m.common.get(), 0));
        m_cases.push_back(MakeCase(PARAM_KIND_PROFILE, m.profiles[kAxis].get(), 0));
    }

    CAbstractParamInterface& Tool() { return m_project.Tool(); }
    const Case& Get(size_t index) const { return m_cases[index]; }

  private:
    std::vector<BYTE> Download(UINT kind, CDocument* doc, int axis) {
        std::vector<BYTE> block(static_cast<size_t>(Tool().GetParamSize(kind, doc)));
        Tool().GetPLCParam(kind, doc, block.data(), axis, 0);
        return block;
    }

    Case MakeCase(UINT kind, CDocument* doc, int axis) {
        // Downloading, writing the block back and downloading again brings the document to what a
        // block can express. `same` is taken only after that; otherwise Verify could report
        // differences that come from packing alone.
        std::vector<BYTE> block = Download(kind, doc, axis);
        Tool().SetPLCParam(kind, doc, block.data(), axis, 0);
        Case c{kind, doc, axis, Download(kind, doc, axis), {}, false};
        c.differ = c.same;
        // Inverting each byte leaves no bit equal: 0x0F becomes 0xF0.
        for (BYTE& b : c.differ)
            b = static_cast<BYTE>(~b);
        std::vector<CString> lines;
        // Verify gets a scratch copy, so `same` stays as downloaded whatever the call does with
        // the buffer.
        std::vector<BYTE> probe = c.same;
        Tool().Verify(kind, doc, probe.data(), axis, 0, lines, "PLC");
        // The header, the no-difference line and the empty line.
        c.clean = lines.size() == 3;
        return c;
    }

    // Declared before m_cases, so it is ready when the cases are made from its documents and is
    // destroyed after them.
    CLumoBenchProject m_project;
    std::vector<Case> m_cases;
};

void RegisterVerifies(CRatioReporter& ratios) {
    // A shared slot for one VerifySet. The lambdas copy the outer pointer and so see the same set,
    // which the first benchmark to run builds outside its timed loop. Registering alone creates no
    // project.
    auto set = std::make_shared<std::unique_ptr<VerifySet>>();
    auto get = [set]() -> VerifySet& {
        if (!*set)
            *set = std::make_unique<VerifySet>();
        return **set;
    };
    struct Kind {
        const char* name;
        size_t index;
    };
    for (const Kind& k : {Kind{"Basic", 0}, Kind{"Common", 1}, Kind{"Profile", 2}}) {
        for (const bool differ : {false, true}) {
            const std::string suffix = differ ? "/every_bit_differs" : "/no_difference";
            const std::string name = std::string("Verify/") + k.name + suffix;
            const std::string baseline = name + "/memcmp";
            benchmark::RegisterBenchmark(name.c_str(), [get, k, differ](benchmark::State& state) {
                VerifySet& v = get();
                const VerifySet::Case& c = v.Get(k.index);
                if (!c.clean) {
                    state.SkipWithError("a downloaded block does not verify clean");
                    return;
                }
                std::vector<BYTE> block = differ ? c.differ : c.same;
                size_t count = 0;
                for (auto _ : state) {
                    // A new vector in each iteration keeps lines from piling up; building and
                    // freeing the lines is part of the timed work.
                    std::vector<CString> lines;
                    v.Tool().Verify(c.kind, c.doc, block.data(), c.axis, 0, lines, "PLC");
                    count = lines.size();
                    benchmark::DoNotOptimize(lines.data());
                }
                state.counters["lines"] = static_cast<double>(count);
            });
            benchmark::RegisterBenchmark(baseline.c_str(), [get, k, differ](benchmark::State& state) {
                const VerifySet::Case& c = get().Get(k.index);
                const std::vector<BYTE> project = c.same;
                const std::vector<BYTE> block = differ ? c.differ : c.same;
                for (auto _ : state) {
                    // Equal blocks must be read to the end, while inverted ones can be told apart
                    // at the first byte.
                    int result = std::memcmp(project.data(), block.data(), block.size());
                    benchmark::DoNotOptimize(result);
                    benchmark::ClobberMemory();
                }
            });
            const double target = k.index == 2 ? kVerifyProfileTarget : kVerifyTarget;
            ratios.AddTimeRatio(name, baseline, differ ? 0.0 : target);
        }
    }
}

} // namespace

void RegisterBlockBenchmarks(CRatioReporter& ratios) {
    RegisterPackUnpacks(ratios);
    RegisterVerifies(ratios);
}
