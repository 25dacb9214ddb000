// The switches of the axis-column grid base, on a small grid of six item rows and two axes,
// under both settings of each: where Return stops, whether the grid or the kit handles Return
// in the label column and Space, and which header rows open no value-cell menu.
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "LoadedLibrary.h"
#include "gridkit/AxisColumnGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

constexpr ROWCOL kRows = 6;
constexpr ROWCOL kAllAxisRow = 5;

class CFakeAxisGrid : public CAxisColumnGridWnd {
  public:
    explicit CFakeAxisGrid(const Behaviour& behaviour) : CAxisColumnGridWnd(behaviour) {}

    void SetUpGrid() {
        Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 20000);
        Initialize();
        SetRowCount(kRows);
        SetColCount(3);
        RegisterCellControls(FALSE);
    }

    std::map<ROWCOL, int> flags;

    CString GetDefaultCellText(ROWCOL, ROWCOL) override { return "0"; }
    CString GetColHeaderText(ROWCOL) override { return CString(); }
    BOOL StoreCellText(ROWCOL, ROWCOL, const CString&) override { return TRUE; }
    BOOL ModifyCellStyle(CGXStyle&, const CString&, ROWCOL, ROWCOL) override { return TRUE; }
    BOOL GetCellRange(ROWCOL, ROWCOL, double*, double*, BOOL*) override { return FALSE; }

  protected:
    int AxisColumnCount() const override { return 2; }
    bool IsAllAxisRow(ROWCOL nRow) const override { return nRow == kAllAxisRow; }
    void StoreAllAxisFlag(ROWCOL nRow, int flag) override { flags[nRow] = flag; }
    ROWCOL EndKeyRow() const override { return kRows; }
    void StoreDefaultText(ROWCOL, ROWCOL, const CString&) override {}
    DWORD RangeUnitCode(ROWCOL) override { return 0; }
    int RangeTextKind(ROWCOL) const override { return 2; }
    void ShowRangeInDialog(double*, double*, DWORD, int) override {}
    CString GetAxisCellText(ROWCOL, ROWCOL) override { return "0"; }
    CString RowLabelText(ROWCOL) const override { return "Group,Label"; }
    bool IsGroupEndRow(ROWCOL) const override { return false; }
    ValueControl RowValueControl(ROWCOL, UINT&) const override { return kNumberControl; }
    int AllAxisFlag(ROWCOL nRow) const override {
        const auto it = flags.find(nRow);
        return it == flags.end() ? 0 : it->second;
    }
    void SetValidItemFlag(int, UINT, int) override {}
};

struct SwitchCase {
    const char* name;
    CAxisColumnGridWnd::Behaviour behaviour;
    ROWCOL lastRowMovedTo; // Return from the rows above stops here
    // The current row after Return on the all-axes box of row 5: the grid keeps a row at or
    // below the stop row, the kit moves down.
    ROWCOL rowAfterLabelReturn;
};

std::ostream& operator<<(std::ostream& os, const SwitchCase& c) {
    return os << c.name;
}

const SwitchCase kCases[] = {
    {"stop at 4, the grid handles the label column and Space, header row 0 quiet",
     {4, true, true, 0, 6000, 6008, "CView", false, true},
     4,
     5},
    {"stop at 5, the kit handles the label column and Space, rows 0 and 1 quiet",
     {5, false, false, 1, 6000, 6008, "CView", true, false},
     5,
     6},
};

class AxisColumnGridTest : public testing::TestWithParam<SwitchCase> {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        grid.SetUpGrid();
    }
    void TearDown() override { simuser::Reset(); }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user.GetCurrentCell(r, c);
        return r;
    }

    CFakeAxisGrid grid{GetParam().behaviour};
    simuser::CGridDriver user{grid};
};

TEST_P(AxisColumnGridTest, ReturnMovesDownUntilTheStopRow) {
    const ROWCOL stop = GetParam().lastRowMovedTo;
    ASSERT_TRUE(user.Click(stop - 1, 2));
    user.PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), stop);
    user.PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), stop) << "Return stays on the stop row";
    user.PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    user.PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), kRows);
}

TEST_P(AxisColumnGridTest, ReturnOnTheAllAxesBoxTogglesItAndMovesByWhoHandlesIt) {
    ASSERT_TRUE(user.Click(kAllAxisRow, 2));
    user.PressKey(VK_LEFT);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    ASSERT_EQ(c, 1u);
    user.PressKey(VK_RETURN);
    EXPECT_EQ(grid.flags[kAllAxisRow], 1);
    EXPECT_EQ(CurrentRow(), GetParam().rowAfterLabelReturn);
}

// Where Space acts as Return it ticks the box and moves as Return does; elsewhere the kit has
// it, and the box, the current cell and an open editor stay as they were.
TEST_P(AxisColumnGridTest, SpaceActsAsReturnOnlyWhereTheSwitchSaysSo) {
    const bool asReturn = GetParam().behaviour.spaceActsAsReturn;
    ASSERT_TRUE(user.Click(kAllAxisRow, 2));
    user.PressKey(VK_LEFT);
    user.PressKey(VK_SPACE);
    EXPECT_EQ(grid.flags[kAllAxisRow], asReturn ? 1 : 0);
    EXPECT_EQ(CurrentRow(), asReturn ? GetParam().rowAfterLabelReturn : kAllAxisRow);
    if (asReturn)
        return;
    ASSERT_TRUE(user.Click(2, 3));
    user.TypeText("12");
    ASSERT_TRUE(user.IsEditing());
    user.PressKey(VK_SPACE);
    EXPECT_EQ(CurrentRow(), 2u);
    EXPECT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditText(), "12");
}

TEST_P(AxisColumnGridTest, HeaderRowsUpToTheQuietRowOpenNoValueMenu) {
    const CAxisColumnGridWnd::Behaviour& b = GetParam().behaviour;
    ASSERT_TRUE(user.RightClick(b.lastRowWithoutCellMenu, 2));
    EXPECT_TRUE(simuser::MenusTracked().empty());
    ASSERT_TRUE(user.RightClick(b.lastRowWithoutCellMenu + 1, 2));
    ASSERT_TRUE(user.RightClick(2, 1));
    ASSERT_EQ(simuser::MenusTracked().size(), 2u);
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, b.cellMenu);
    EXPECT_EQ(simuser::MenusTracked()[1].menuId, b.labelMenu);
}

INSTANTIATE_TEST_SUITE_P(Switches, AxisColumnGridTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             return testsupport::CaseName(info.index, info.param.name);
                         });

} // namespace
