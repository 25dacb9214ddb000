// One screen of a grid composed through the kit (ComposeStyleRowCol reaching the cell contract
// through GetStyleRowCol) against a flat copy of the same texts, registered as `name` and its
// baseline `name/copy_texts`. A screen is a CScreenCells with a Grid(); it is made on the first run, after
// the library has loaded.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "grid/GridKit.h"

// The cells a screen composes and the texts its baseline copies.
class CScreenCells {
  public:
    const std::vector<std::pair<ROWCOL, ROWCOL>>& Cells() const { return m_cells; }
    const std::vector<CString>& Texts() const { return m_texts; }

  protected:
    void Add(ROWCOL row, ROWCOL col, const CString& text) {
        m_cells.emplace_back(row, col);
        m_texts.push_back(text);
    }

  private:
    std::vector<std::pair<ROWCOL, ROWCOL>> m_cells;
    std::vector<CString> m_texts;
};

template <class Screen, class Make>
void RegisterComposeScreen(CRatioReporter& ratios, const std::string& name, Make make) {
    const std::string baseline = name + "/copy_texts";
    auto screen = std::make_shared<std::unique_ptr<Screen>>();
    auto get = [screen, make]() -> Screen& {
        if (!*screen)
            *screen = make();
        return **screen;
    };

    benchmark::RegisterBenchmark(name.c_str(), [get](benchmark::State& state) {
        Screen& s = get();
        for (auto _ : state)
            for (const auto& [row, col] : s.Cells()) {
                CGXStyle style;
                s.Grid().ComposeStyleRowCol(row, col, &style);
                benchmark::DoNotOptimize(style);
            }
        state.counters["cells"] = static_cast<double>(s.Cells().size());
    })->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark(baseline.c_str(), [get](benchmark::State& state) {
        Screen& s = get();
        for (auto _ : state) {
            std::vector<CString> copy(s.Texts());
            benchmark::DoNotOptimize(copy.data());
        }
        state.counters["cells"] = static_cast<double>(s.Texts().size());
    })->Unit(benchmark::kMicrosecond);

    ratios.AddTimeRatio(name, baseline, 0.0);
}
