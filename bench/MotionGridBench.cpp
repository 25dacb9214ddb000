// Composing one screen of the Motion basic-parameter grid of a 40-axis module through the kit
// (ComposeStyleRowCol reaching the grid's cell contract through GetStyleRowCol) against a flat
// copy of the same texts.
//
// The screen is the header row and the 26 item rows by the row-header column, the label column
// and the 40 axis columns: 27 x 42 cells. The axes differ in unit and values, so the cells show
// pulses, millimetres and rpm, default and changed values.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "RatioReporter.h"
#include "TovanDuzozEvad.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicParamGridWnd.h"

namespace {

constexpr int kAxes = 40;
constexpr UINT kGridId = 30003;
constexpr UINT kViewFont = 13122;

class MotionScreen {
  public:
    MotionScreen() {
        m_config.AxisNum = kAxes;
        CModuleBasicInfo* info = m_config.GetModuleBasicInfo();
        info->SetName("MOTION_01");
        m_doc.reset(
            static_cast<CMotionAxisParameterDoc*>(RUNTIME_CLASS(CMotionAxisParameterDoc)->CreateObject()));
        m_doc->SetInterfacePtr(nullptr, &m_config);
        CMultiMotionAxisBasicParam* axes = m_doc->GetAxisParameterData();
        for (int a = 0; a < kAxes; ++a) {
            CMotionAxisBasicParam* axis = axes->GetAxis(a);
            axis->SetUnit(static_cast<DWORD>(a % 2));
            axis->SetSpeedUnit(a % 4 == 3 ? 1 : 0);
            axis->SetSpeedLimit(1000.0 + 25.25 * a);
            axis->SetHighSpeed(500.0 + a);
            axis->SetSoftUpperLimit(100000.5 + a);
        }

        m_host.Create(nullptr, "Motion", WS_OVERLAPPED, CRect(0, 0, 1280, 620), nullptr, 0);
        m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 620), &m_host, kGridId);
        m_grid.SetOwner(nullptr); // 40 axis columns, host mode 0
        m_grid.SetFontResourceId(kViewFont);
        m_grid.SetParamData(axes, m_doc.get());
        m_grid.InitGrid(&m_host, FALSE);

        for (ROWCOL r = 0; r <= m_grid.GetRowCount(); ++r)
            for (ROWCOL c = 0; c <= m_grid.GetColCount(); ++c) {
                CGXStyle style;
                m_grid.ComposeStyleRowCol(r, c, &style);
                m_cells.emplace_back(r, c);
                m_texts.push_back(style.GetValue());
            }
    }

    CMotionBasicParamGridWnd& Grid() { return m_grid; }
    const std::vector<std::pair<ROWCOL, ROWCOL>>& Cells() const { return m_cells; }
    const std::vector<CString>& Texts() const { return m_texts; }

  private:
    CModuleConfig m_config;
    std::unique_ptr<CMotionAxisParameterDoc> m_doc;
    CFrameWnd m_host;
    CMotionBasicParamGridWnd m_grid;
    std::vector<std::pair<ROWCOL, ROWCOL>> m_cells;
    std::vector<CString> m_texts;
};

} // namespace

void RegisterMotionGridBenchmarks(CRatioReporter& ratios) {
    const std::string name = "MotionComposeScreen/26x42", baseline = name + "/copy_texts";
    auto screen = std::make_shared<std::unique_ptr<MotionScreen>>();
    auto get = [screen]() -> MotionScreen& {
        if (!*screen)
            *screen = std::make_unique<MotionScreen>();
        return **screen;
    };

    benchmark::RegisterBenchmark(name.c_str(), [get](benchmark::State& state) {
        MotionScreen& s = get();
        for (auto _ : state)
            for (const auto& [row, col] : s.Cells()) {
                CGXStyle style;
                s.Grid().ComposeStyleRowCol(row, col, &style);
                benchmark::DoNotOptimize(style);
            }
        state.counters["cells"] = static_cast<double>(s.Cells().size());
    })->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark(baseline.c_str(), [get](benchmark::State& state) {
        MotionScreen& s = get();
        for (auto _ : state) {
            std::vector<CString> copy(s.Texts());
            benchmark::DoNotOptimize(copy.data());
        }
        state.counters["cells"] = static_cast<double>(s.Texts().size());
    })->Unit(benchmark::kMicrosecond);

    ratios.AddTimeRatio(name, baseline, 0.0);
}
