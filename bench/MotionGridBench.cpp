// Composing one screen of the Motion basic-parameter grid of a 40-axis module through the kit
// (ComposeStyleRowCol reaching the grid's cell contract through GetStyleRowCol) against a flat
// copy of the same texts.
//
// The screen is the header row and the 26 item rows by the row-header column, the label column
// and the 40 axis columns: 27 x 42 cells. The axes differ in unit and values, so the cells show
// pulses, millimetres and rpm, default and changed values.
#include <memory>

#include "Benchmarks.h"
#include "ComposeScreenBench.h"
#include "TovanDuzozEvad.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicParamGridWnd.h"

namespace {

constexpr int kAxes = 40;
constexpr UINT kGridId = 30003;
constexpr UINT kViewFont = 13122;

class MotionScreen : public CScreenCells {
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
                Add(r, c, style.GetValue());
            }
    }

    CMotionBasicParamGridWnd& Grid() { return m_grid; }

  private:
    CModuleConfig m_config;
    std::unique_ptr<CMotionAxisParameterDoc> m_doc;
    CFrameWnd m_host;
    CMotionBasicParamGridWnd m_grid;
};

} // namespace

void RegisterMotionGridBenchmarks(CRatioReporter& ratios) {
    RegisterComposeScreen<MotionScreen>(ratios, "MotionComposeScreen/26x42",
                                        [] { return std::make_unique<MotionScreen>(); });
    // A screen of the Motion grid against the plain table grid of about as many cells on the
    // same kit: what the family's texts and styles cost over the kit's own composing.
    ratios.AddTimeRatio("MotionComposeScreen/26x42", "ComposeScreen/26x40", 3.0);
}
