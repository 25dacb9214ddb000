// Types and pastes arbitrary text into every family grid of a registered module, as a person
// at the keyboard does: each view opened on its document as the tool opens it, then a cell
// clicked, the text typed and a key pressed, or the text pasted over the cell. The grids'
// range checks, value parsing and stores, and the documents behind them, run as they do for
// the user; whatever a cell stores is no failure here, only a crash, a sanitizer report, a
// leak or a hang.
//
// The selector picks the family (selector % 4), then the grid of that family and the action.
// Flags byte (after the header bits of FuzzInput.h): bits 1..5 set up the first module
// (FuzzProjects.h), bits 6..7 the axis whose profile is shown. The payload starts with the
// cell's row (2 bytes) and column (1 byte), then the key pressed (1 byte); the rest is the text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "FuzzProjects.h"
#include "OpenedView.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ComParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/grids/LumoComParamGridWnd.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "motion/grids/MotionComParamGridWnd.h"
#include "motion/grids/MotionPositionDataGridWnd.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoCommParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using fuzzinput::Input;

enum class Action { Typed, TypedThenKey, Pasted };

// What a person types into one cell: every key checks the whole text, so typing takes time in
// the square of the text's length, and longer texts only slow the run down. A paste of many lines spreads
// over the grid, so it is held to a few kilobytes.
constexpr size_t kMaxTyped = 256;
constexpr size_t kMaxPasted = 4096;

CString Text(const Input& in, size_t most) {
    return CString(std::string(reinterpret_cast<const char*>(in.data), std::min(in.size, most)).c_str());
}

// A view opened on its document, which it leaves when it goes.
template <class View> struct OpenView {
    CDocument* doc;
    std::unique_ptr<View> view;
    explicit OpenView(CDocument* d) : doc(d), view(testsupport::OpenViewOn<View>(d)) {}
    ~OpenView() {
        if (view != nullptr)
            doc->RemoveView(view.get());
    }
    OpenView(const OpenView&) = delete;
    OpenView& operator=(const OpenView&) = delete;
};

template <class View> void Edit(CDocument* doc, Input in, Action action) {
    const OpenView<View> open(doc);
    if (open.view == nullptr || open.view->GetGrid() == nullptr)
        return;
    CGXGridWnd& grid = *open.view->GetGrid();
    simuser::CGridDriver user(grid);
    const ROWCOL rows = grid.GetRowCount(), cols = grid.GetColCount();
    const ROWCOL row = fuzzinput::TakeBytes(in, 2) % (rows + 1);
    const ROWCOL col = fuzzinput::TakeBytes(in, 1) % (cols + 1);
    const uint32_t key = fuzzinput::TakeBytes(in, 1);
    static constexpr UINT kKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB,  VK_DELETE,
                                     VK_BACK,   VK_F2,     VK_DOWN, VK_RIGHT};
    switch (action) {
    case Action::Typed:
        user.EnterText(row, col, Text(in, kMaxTyped));
        break;
    case Action::TypedThenKey:
        if (!user.Click(row, col))
            return;
        user.TypeText(Text(in, kMaxTyped));
        user.PressKey(kKeys[key % 8]);
        user.PressKey(VK_RETURN);
        break;
    case Action::Pasted:
        user.PasteText(row, col, Text(in, kMaxPasted));
        break;
    }
}

// The views of a family's three grids: basic parameters, common parameters, one axis's profile.
template <class F> struct Views;
template <> struct Views<fuzzproject::Lumo> {
    using Basic = CLumoAxisBasicParamView;
    using Common = CLumoAxisComParamView;
    using Profile = CLumoAxisProfileView;
};
template <> struct Views<fuzzproject::Rivo> {
    using Basic = CRivoBasicParamView;
    using Common = CRivoCommParamView;
    using Profile = CRivoProfileDataView;
};
template <> struct Views<fuzzproject::Axis> {
    using Basic = CAxisBasicParamView;
    using Common = CAxisComParamView;
    using Profile = CAxisProfileView;
};

template <class F> constexpr int kGridCount = 3;
template <> constexpr int kGridCount<fuzzproject::Motion> = 4;

template <class F> void EditGrid(fuzzproject::Project<F>& p, int pick, int axis, const Input& in, Action a) {
    auto& m = p.first;
    if (pick == 0)
        Edit<typename Views<F>::Basic>(m.param.get(), in, a);
    else if (pick == 1)
        Edit<typename Views<F>::Common>(m.common.get(), in, a);
    else
        Edit<typename Views<F>::Profile>(m.profiles[static_cast<size_t>(axis) % m.profiles.size()].get(), in,
                                         a);
}
void EditGrid(fuzzproject::Project<fuzzproject::Motion>& p, int pick, int, const Input& in, Action a) {
    auto& m = p.first;
    if (pick == 0) {
        Edit<CMotionAxisBasicParamView>(m.param.get(), in, a);
    } else if (pick == 1) {
        Edit<CMotionAxisComParamView>(m.common.get(), in, a);
    } else if (pick == 2) {
        Edit<CMotionPositionDataView>(m.positions.get(), in, a);
    } else {
        // Two groups added as the tool's group dialog adds them, so that the grid has groups.
        for (int g = 0; g < 2; ++g)
            p.tool.ShowDialog(m.Name(), 0, PARAM_KIND_AXIS_GROUP);
        Edit<CAxisGroupParamView>(m.groups.get(), in, a);
    }
}

template <class F> void EditFamily(const Input& in, unsigned rest) {
    fuzzproject::Project<F> p(in);
    const int pick = static_cast<int>(rest % kGridCount<F>);
    const auto action = static_cast<Action>((rest / kGridCount<F>) % 3);
    EditGrid(p, pick, (in.flags >> 6) & 3, in, action);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    fuzzproject::StartLibrary();
    const unsigned rest = in.selector / 4u;
    switch (in.selector % 4) {
    case 0:
        EditFamily<fuzzproject::Lumo>(in, rest);
        break;
    case 1:
        EditFamily<fuzzproject::Rivo>(in, rest);
        break;
    case 2:
        EditFamily<fuzzproject::Axis>(in, rest);
        break;
    default:
        EditFamily<fuzzproject::Motion>(in, rest);
        break;
    }
    return 0;
}
