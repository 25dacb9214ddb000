// Project store and load through the factory's Serialize, against a memcpy of the archive's
// bytes, and the heap a loaded project takes against the size of its archive, for projects of
// Lumo, Axis and Motion modules.
#include <malloc.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "FamilyBenchProjects.h"
#include "HeapCounter.h"
#include "LumoBenchProject.h"
#include "RatioReporter.h"

namespace {

constexpr int kMemoryModules = 64;
constexpr double kStoreLoadTarget = 8.0;

using MakeProject = std::function<std::unique_ptr<CBenchProject>(int modules, bool filled)>;

struct Family {
    // Between the benchmark's name and the module count: "" for Lumo, "Axis/", "Motion/".
    std::string infix;
    MakeProject make;
    std::vector<int> moduleCounts;
    // The memory line's target, 0 for none: for Lumo and Axis the ratio they had before the
    // load paths were reworked, not to be exceeded.
    double memoryTarget;
};

// Projects are built on first use and kept for every benchmark of the same size.
class ProjectCache {
  public:
    explicit ProjectCache(MakeProject make) : m_make(std::move(make)) {}

    CBenchProject& Source(int modules) {
        auto& p = m_sources[modules];
        if (!p)
            p = m_make(modules, true);
        return *p;
    }
    const std::vector<BYTE>& Archive(int modules) {
        auto& bytes = m_archives[modules];
        if (bytes.empty())
            bytes = Stored(Source(modules));
        return bytes;
    }
    // A project of default documents that has loaded the archive once; null when what it
    // stores again differs from what it loaded.
    CBenchProject* Loaded(int modules) {
        auto& p = m_loaded[modules];
        if (!p) {
            p = m_make(modules, false);
            CMemFile file;
            const std::vector<BYTE>& bytes = Archive(modules);
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            p->Load(file);
            m_loadedSame[modules] = Stored(*p) == bytes;
        }
        return m_loadedSame[modules] ? p.get() : nullptr;
    }
    std::unique_ptr<CBenchProject> Make(int modules) { return m_make(modules, false); }

  private:
    static std::vector<BYTE> Stored(CBenchProject& project) {
        CMemFile file;
        project.Store(file);
        std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    }

    MakeProject m_make;
    std::map<int, std::unique_ptr<CBenchProject>> m_sources;
    std::map<int, std::unique_ptr<CBenchProject>> m_loaded;
    std::map<int, bool> m_loadedSame;
    std::map<int, std::vector<BYTE>> m_archives;
};

void WriteInto(CMemFile& file, const std::vector<BYTE>& bytes) {
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
}

void SetArchiveCounters(benchmark::State& state, const std::vector<BYTE>& bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["archive_bytes"] = static_cast<double>(bytes.size());
}

// A memcpy of the archive's bytes, beside the benchmark it is the baseline of.
std::string RegisterMemcpy(const std::string& measured, const std::shared_ptr<ProjectCache>& cache,
                           int modules) {
    const std::string name = measured + "/memcpy";
    benchmark::RegisterBenchmark(name.c_str(), [cache, modules](benchmark::State& state) {
        const std::vector<BYTE>& bytes = cache->Archive(modules);
        std::vector<BYTE> copy(bytes.size());
        for (auto _ : state) {
            std::memcpy(copy.data(), bytes.data(), bytes.size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }
        SetArchiveCounters(state, bytes);
    })->Unit(benchmark::kMillisecond);
    return name;
}

// Counted from before the fresh factory and documents are made until the load is done.
void MeasureLoadMemory(benchmark::State& state, ProjectCache& cache) {
    const std::vector<BYTE>& bytes = cache.Archive(kMemoryModules);
    CMemFile file;
    WriteInto(file, bytes);
    heapcount::Window window;
    for (auto _ : state) {
        heapcount::Start();
        std::unique_ptr<CBenchProject> fresh = cache.Make(kMemoryModules);
        fresh->Load(file);
        window = heapcount::Stop();
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["archive_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_bytes"] = static_cast<double>(window.peak);
    state.counters["retained_bytes"] = static_cast<double>(window.net);
}

void RegisterFamily(CRatioReporter& ratios, const Family& family) {
    auto cache = std::make_shared<ProjectCache>(family.make);
    for (const int n : family.moduleCounts) {
        const std::string count = family.infix + std::to_string(n);
        const std::string store = "ProjectStore/" + count, load = "ProjectLoad/" + count;

        // The tool's file is buffered and written once: one memory file takes every store.
        benchmark::RegisterBenchmark(store.c_str(), [cache, n](benchmark::State& state) {
            CBenchProject& project = cache->Source(n);
            const std::vector<BYTE>& bytes = cache->Archive(n);
            CMemFile file;
            project.Store(file);
            for (auto _ : state) {
                file.SeekToBegin();
                project.Store(file);
                benchmark::DoNotOptimize(file.GetLength());
            }
            SetArchiveCounters(state, bytes);
        })->Unit(benchmark::kMillisecond);

        benchmark::RegisterBenchmark(load.c_str(), [cache, n](benchmark::State& state) {
            const std::vector<BYTE>& bytes = cache->Archive(n);
            CBenchProject* loaded = cache->Loaded(n);
            if (loaded == nullptr) {
                state.SkipWithError("the loaded project differs from the saved one");
                return;
            }
            CMemFile file;
            WriteInto(file, bytes);
            for (auto _ : state) {
                loaded->Load(file);
                benchmark::ClobberMemory();
            }
            SetArchiveCounters(state, bytes);
        })->Unit(benchmark::kMillisecond);

        const double target = n == 64 ? kStoreLoadTarget : 0.0;
        const std::string storeBaseline = RegisterMemcpy(store, cache, n);
        ratios.AddTimeRatio(store, storeBaseline, target);
        ratios.AddTimeRatio(load, RegisterMemcpy(load, cache, n), target);

        // A new memory file for every store, in pages the allocator has just given back to the
        // system, as after the heap shrank.
        if (family.infix.empty() && n == 64) {
            const std::string fresh = store + "/fresh";
            benchmark::RegisterBenchmark(fresh.c_str(), [cache, n](benchmark::State& state) {
                CBenchProject& project = cache->Source(n);
                const std::vector<BYTE>& bytes = cache->Archive(n);
                for (auto _ : state) {
                    state.PauseTiming();
                    malloc_trim(0);
                    state.ResumeTiming();
                    CMemFile file;
                    project.Store(file);
                    benchmark::DoNotOptimize(file.GetLength());
                }
                SetArchiveCounters(state, bytes);
            })->Unit(benchmark::kMillisecond);
            ratios.AddTimeRatio(fresh, storeBaseline, 0.0);
        }
    }

    const std::string memory = "ProjectMemory/" + family.infix + std::to_string(kMemoryModules);
    benchmark::RegisterBenchmark(memory.c_str(),
                                 [cache](benchmark::State& state) { MeasureLoadMemory(state, *cache); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    ratios.AddCounterRatio(memory, "peak_bytes", "archive_bytes", family.memoryTarget);
    ratios.AddCounterRatio(memory, "retained_bytes", "archive_bytes", 0.0);
}

} // namespace

void RegisterProjectBenchmarks(CRatioReporter& ratios) {
    const Family families[] = {
        {"",
         [](int modules, bool filled) -> std::unique_ptr<CBenchProject> {
             return std::make_unique<CLumoBenchProject>(modules, filled);
         },
         {1, 8, 64},
         2.872},
        {"Axis/",
         [](int modules, bool filled) -> std::unique_ptr<CBenchProject> {
             return std::make_unique<CAxisBenchProject>(modules, filled);
         },
         {64},
         2.856},
        {"Motion/",
         [](int modules, bool filled) -> std::unique_ptr<CBenchProject> {
             return std::make_unique<CMotionBenchProject>(modules, filled);
         },
         {64},
         3.0},
    };
    for (const Family& family : families)
        RegisterFamily(ratios, family);
}
