// Project store and load through the factory's Serialize, against a memcpy of the archive's
// bytes, and the heap a loaded project takes against the size of its archive.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "HeapCounter.h"
#include "LumoBenchProject.h"
#include "RatioReporter.h"

namespace {

constexpr int kModuleCounts[] = {1, 8, 64};
constexpr int kMemoryModules = 64;
constexpr double kStoreLoadTarget = 8.0;
constexpr double kMemoryTarget = 2.0;

// Projects are built on first use and kept for every benchmark of the same size.
class ProjectCache {
  public:
    CLumoBenchProject& Source(int modules) {
        auto& p = m_sources[modules];
        if (!p)
            p = std::make_unique<CLumoBenchProject>(modules, true);
        return *p;
    }
    const std::vector<BYTE>& Archive(int modules) {
        auto& bytes = m_archives[modules];
        if (bytes.empty()) {
            CMemFile file;
            Source(modules).Store(file);
            bytes.resize(static_cast<size_t>(file.GetLength()));
            file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        }
        return bytes;
    }
    // A project of default documents that has loaded the archive once; null when what it
    // loaded differs from what was saved.
    CLumoBenchProject* Loaded(int modules) {
        auto& p = m_loaded[modules];
        if (!p) {
            p = std::make_unique<CLumoBenchProject>(modules, false);
            CMemFile file;
            const std::vector<BYTE>& bytes = Archive(modules);
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            p->Load(file);
            m_loadedSame[modules] = p->AllBlocks() == Source(modules).AllBlocks();
        }
        return m_loadedSame[modules] ? p.get() : nullptr;
    }

  private:
    std::map<int, std::unique_ptr<CLumoBenchProject>> m_sources;
    std::map<int, std::unique_ptr<CLumoBenchProject>> m_loaded;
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

std::string Name(const char* what, int modules) {
    return std::string(what) + "/" + std::to_string(modules);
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
        auto fresh = std::make_unique<CLumoBenchProject>(kMemoryModules, false);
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

} // namespace

void RegisterProjectBenchmarks(CRatioReporter& ratios) {
    auto cache = std::make_shared<ProjectCache>();
    for (const int n : kModuleCounts) {
        const std::string store = Name("ProjectStore", n), load = Name("ProjectLoad", n);

        benchmark::RegisterBenchmark(store.c_str(), [cache, n](benchmark::State& state) {
            CLumoBenchProject& project = cache->Source(n);
            const std::vector<BYTE>& bytes = cache->Archive(n);
            for (auto _ : state) {
                CMemFile file;
                project.Store(file);
                benchmark::DoNotOptimize(file.GetLength());
            }
            SetArchiveCounters(state, bytes);
        })->Unit(benchmark::kMillisecond);

        benchmark::RegisterBenchmark(load.c_str(), [cache, n](benchmark::State& state) {
            const std::vector<BYTE>& bytes = cache->Archive(n);
            CLumoBenchProject* loaded = cache->Loaded(n);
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
        ratios.AddTimeRatio(store, RegisterMemcpy(store, cache, n), target);
        ratios.AddTimeRatio(load, RegisterMemcpy(load, cache, n), target);
    }

    const std::string memory = Name("ProjectMemory", kMemoryModules);
    benchmark::RegisterBenchmark(memory.c_str(),
                                 [cache](benchmark::State& state) { MeasureLoadMemory(state, *cache); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    ratios.AddCounterRatio(memory, "peak_bytes", "archive_bytes", kMemoryTarget);
    ratios.AddCounterRatio(memory, "retained_bytes", "archive_bytes", 0.0);
}
