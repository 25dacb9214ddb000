// Composing one screen of the Motion position-data grid through the kit (ComposeStyleRowCol
// reaching the grid's cell contract) against a copy of the same texts from a vector.
//
// A screen is the header row and 40 rows by the five columns: rows 1 to 40, and rows 6361 to
// 6400 after the grid was scrolled to its end. The grid reads each cell from the position
// table when asked; nothing of the table is walked or copied for a screen.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "HostServices.h"
#include "ModuleConfig.h"
#include "RatioReporter.h"
#include "motion/data/MotionPositionData.h"
#include "motion/docs/MotionPositionDataDoc.h"
#include "motion/grids/MotionPositionDataGridWnd.h"

namespace {

constexpr ROWCOL kScreenRows = 40;
constexpr int kHeaderHeight = 26;
constexpr int kRowHeight = 19;

class PositionScreens {
  public:
    PositionScreens()
        : m_doc(static_cast<CMotionPositionDataDoc*>(RUNTIME_CLASS(CMotionPositionDataDoc)->CreateObject())) {
        m_config.AxisNum = 40;
        m_config.SetInterfaceForChild(&m_symbols);
        m_doc->SetInterfacePtr(nullptr, &m_config);
        CMotionPositionData* table = m_doc->GetPositionData();
        for (int i = 0; i < CMotionPositionData::kEntryCount; ++i)
            table->SetPosition(i, i % 7 == 0 ? 0.0 : i * 0.125 - 400.0);
        m_owner.Create(nullptr, "positions", WS_VISIBLE,
                       CRect(0, 0, 600, kHeaderHeight + static_cast<int>(kScreenRows) * kRowHeight), nullptr,
                       1);
        m_grid.SetOwner(&m_owner);
        m_grid.SetFontResourceId(13122);
        m_grid.SetParamData(table, m_doc.get());
        m_grid.InitGrid(&m_owner, FALSE);
    }
    ~PositionScreens() {
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
    }

    CMotionPositionDataGridWnd& Grid() { return m_grid; }

    // The cells of the screen whose first data row is `top`, and their texts.
    void Take(ROWCOL top, std::vector<std::pair<ROWCOL, ROWCOL>>& cells, std::vector<CString>& texts) {
        std::vector<ROWCOL> rows{0};
        for (ROWCOL r = top; r < top + kScreenRows; ++r)
            rows.push_back(r);
        for (ROWCOL r : rows)
            for (ROWCOL c = 0; c <= CMotionPositionDataGridWnd::kColCount; ++c) {
                cells.emplace_back(r, c);
                texts.push_back(m_grid.GetValueRowCol(r, c));
            }
    }

  private:
    CMotionInterfaceForChild m_symbols;
    CModuleConfig m_config;
    std::unique_ptr<CMotionPositionDataDoc> m_doc;
    CWnd m_owner;
    CMotionPositionDataGridWnd m_grid;
};

struct Screen {
    std::vector<std::pair<ROWCOL, ROWCOL>> cells;
    std::vector<CString> texts;
};

} // namespace

void RegisterMotionPositionBenchmarks(CRatioReporter& ratios) {
    auto screens = std::make_shared<std::unique_ptr<PositionScreens>>();
    auto get = [screens]() -> PositionScreens& {
        if (!*screens)
            *screens = std::make_unique<PositionScreens>();
        return **screens;
    };
    struct Shape {
        const char* name;
        ROWCOL top;
    };
    for (const Shape& shape : {Shape{"first", 1}, Shape{"last", CMotionPositionDataGridWnd::kRowCount}}) {
        const std::string name = std::string("MotionPositionScreen/") + shape.name;
        const std::string baseline = name + "/copy_texts";
        auto screen = std::make_shared<Screen>();
        // The grid scrolled as the user leaves it: to its top, or with the last row current.
        auto prepare = [get, screen, shape]() -> PositionScreens& {
            PositionScreens& s = get();
            if (screen->cells.empty()) {
                s.Grid().SetCurrentCell(shape.top, CMotionPositionDataGridWnd::kValueCol);
                s.Take(s.Grid().GetTopRow(), screen->cells, screen->texts);
            } else {
                s.Grid().SetTopRow(screen->cells[CMotionPositionDataGridWnd::kColCount + 1].first, 0);
            }
            return s;
        };

        benchmark::RegisterBenchmark(name.c_str(), [prepare, screen](benchmark::State& state) {
            PositionScreens& s = prepare();
            for (auto _ : state)
                for (const auto& [row, col] : screen->cells) {
                    CGXStyle style;
                    s.Grid().ComposeStyleRowCol(row, col, &style);
                    benchmark::DoNotOptimize(style);
                }
            state.counters["cells"] = static_cast<double>(screen->cells.size());
            state.counters["top_row"] =
                static_cast<double>(screen->cells[CMotionPositionDataGridWnd::kColCount + 1].first);
        })->Unit(benchmark::kMicrosecond);

        benchmark::RegisterBenchmark(baseline.c_str(), [prepare, screen](benchmark::State& state) {
            prepare();
            for (auto _ : state) {
                std::vector<CString> copy(screen->texts);
                benchmark::DoNotOptimize(copy.data());
            }
            state.counters["cells"] = static_cast<double>(screen->texts.size());
        })->Unit(benchmark::kMicrosecond);

        ratios.AddTimeRatio(name, baseline, 0.0);
    }
    ratios.AddTimeRatio("MotionPositionScreen/last", "MotionPositionScreen/first", 1.1);
}
