// The benchmark program: loads the library the way the tool does, runs the benchmarks and
// prints the ratio of each figure to its baseline from the same run.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "RatioReporter.h"
#include "TovanDuzozEvad.h"

namespace {

class CBenchApp : public CWinApp {
  public:
    CBenchApp() : CWinApp("Tovan") {}
};

// Short runs, repeated, so that the whole set takes well under a minute and the median of
// each stands against a busy machine; flags given on the command line come later and win.
char kMinTime[] = "--benchmark_min_time=0.1";
char kRepetitions[] = "--benchmark_repetitions=5";
char kAggregatesOnly[] = "--benchmark_report_aggregates_only=true";

// A tool that has opened a project keeps the heap it grew. One large block made and given back
// raises the allocator's thresholds as that does (blocks up to its size come from the heap, and
// the heap is not trimmed below twice that), so that no benchmark pays for pages the allocator
// happened to hand back between two iterations; the `fresh` lines hand them back on purpose.
void GrowHeapAsATool() {
    constexpr size_t kLargest = size_t{30} << 20;
    void* block = std::malloc(kLargest);
    std::free(block);
}

int Run(int argc, char** argv) {
    std::vector<char*> args{argv[0], kMinTime, kRepetitions, kAggregatesOnly};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    CBenchApp app;
    CFrameWnd mainWnd;
    mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1280, 1024), nullptr, 0);
    app.m_pMainWnd = &mainWnd;
    HINSTANCE library = resources::CreateModule("TovanDuzozEvad");
    if (!DllMain(library, DLL_PROCESS_ATTACH, nullptr)) {
        std::fprintf(stderr, "The library did not load.\n");
        return 1;
    }
    InitializeNetNemboDuzozEvadDll();
    if (GetResourceUtil()->GetResourceHandle() == nullptr) {
        std::fprintf(stderr, "The resource library was not found.\n");
        return 1;
    }

    GrowHeapAsATool();
    CRatioReporter reporter;
    RegisterProjectBenchmarks(reporter);
    RegisterBlockBenchmarks(reporter);
    RegisterGridBenchmarks(reporter);
    RegisterMotionGridBenchmarks(reporter);
    RegisterMotionPositionBenchmarks(reporter);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The benchmarks hold projects and grids; they go before the library does.
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Shutdown();

    DllMain(library, DLL_PROCESS_DETACH, nullptr);
    resources::FreeModule(library);
    app.m_pMainWnd = nullptr;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const CException& e) {
        std::fprintf(stderr, "error: %s\n", e.GetMessageText().GetString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
    }
    return 1;
}
