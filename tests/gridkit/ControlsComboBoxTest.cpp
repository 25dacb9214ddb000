/*
 * Checks the drop-down list used as a cell control, above all which keys move the grid's current
 * cell and which work the list. SetUp registers one CComboBoxWnd under kChoice and gives that id
 * to the cells of row 2, so all three cells share the one list. The tests press keys through the
 * simulated user and then compare the current column, the list's selection and the cell's value.
 */
#include <gtest/gtest.h>

#include "grid/GridKit.h"
#include "gridkit/ComboBoxWnd.h"
#include "testing/GridDriver.h"

namespace {

constexpr WORD kChoice = 52529;

// A kit grid whose middle row holds choice cells, as a view sets up its drop-down list.
class ComboBoxWndTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.Create(nullptr, "view", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parent, 1));
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(3);
        combo = new CComboBoxWnd(&grid);
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, kChoice));
        ASSERT_TRUE(grid.RegisterControl(kChoice, combo, FALSE, TRUE));
        // The cells refer to the control by its id alone; the choices are one string with a line
        // feed between entries.
        grid.SetStyleRange(CGXRange(2, 1, 2, 3),
                           CGXStyle().SetControl(kChoice).SetChoiceList("pulse\nmm\ninch\ndegree"));
        grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetValue("mm"));
    }
    ROWCOL CurrentCol() {
        ROWCOL row = 0, col = 0;
        user.GetCurrentCell(row, col);
        // Left and right must stay in row 2. With no current cell the row would still be 0 and
        // fail here too.
        EXPECT_EQ(row, 2u);
        return col;
    }

    CWnd parent;
    CGXGridWnd grid;
    CComboBoxWnd* combo = nullptr;
    simuser::CGridDriver user{grid};
};

TEST_F(ComboBoxWndTest, CreatedAsTheViewsDropDownList) {
    EXPECT_EQ(combo->GetDlgCtrlID(), static_cast<int>(kChoice));
    // WS_VSCROLL (0x00200000) and CBS_DROPDOWNLIST (3) must both be set. The mask leaves other
    // style bits free, and comparing with the full value rejects a plain CBS_DROPDOWN, which is 2.
    EXPECT_EQ(combo->GetStyle() & 0x00200003U, 0x00200003U);
    EXPECT_EQ(combo->GetParent(), &grid);
}

TEST_F(ComboBoxWndTest, LeftAndRightMoveTheCurrentCellAndNeverReachTheList) {
    ASSERT_TRUE(user.Click(2, 2));
    EXPECT_EQ(user.EditText(), "mm");
    // A drop-down list that received the arrow keys would select a neighbour of "mm", so an
    // unchanged selection shows that the keys went past it.
    const int selected = combo->GetCurSel();
    user.PressKey(VK_LEFT);
    EXPECT_EQ(CurrentCol(), 1u);
    ASSERT_TRUE(user.Click(2, 2));
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(CurrentCol(), 3u);
    ASSERT_TRUE(user.Click(2, 2));
    EXPECT_EQ(combo->GetCurSel(), selected);
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(user.Value(2, 2), "mm");
    // At the first column there is nowhere to go, and the list still keeps the key.
    ASSERT_TRUE(user.Click(2, 1));
    const int first = combo->GetCurSel();
    user.PressKey(VK_LEFT);
    EXPECT_EQ(CurrentCol(), 1u);
    EXPECT_EQ(combo->GetCurSel(), first);
}

TEST_F(ComboBoxWndTest, OtherKeysGoToTheKitsComboBox) {
    ASSERT_TRUE(user.Click(2, 2));
    user.PressKey(VK_F4);
    EXPECT_TRUE(combo->GetDroppedState());
    // With the list dropped, down picks the next entry.
    user.PressKey(VK_DOWN);
    // The entries run pulse, mm, inch, degree, so one step down from "mm" is "inch". The current
    // cell must stay where it is, as the key belongs to the list.
    EXPECT_EQ(user.EditText(), "inch");
    EXPECT_EQ(CurrentCol(), 2u);
}

} // namespace
