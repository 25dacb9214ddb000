// The Rivo basic-parameter grid, set up as its view or a print path sets it up, on the basic
// document of a module registered with the factory, and worked through the simulated user.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "RefusedNumbers.h"
#include "RivoModuleFixture.h"
#include "RivoTestSupport.h"
#include "foundation/ResourceText.h"
#include "gridkit/ComboBoxWnd.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/dialogs/RivoParamDetailDlg.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kFastRivoType;
using testsupport::kRed;
using testsupport::kRivoType;
using testsupport::kWhite;

// Holds one module, its view, the grid under test and the simulated user. The driver refers to the
// grid, and the grid is owned by the view, so they must be destroyed in the order driver, grid,
// view. The order of the members gives the same sequence.
class RivoBasicGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        // The version record is shared by the whole process and the column widths depend on it. It
        // is saved here, pinned to 10.0 and put back in TearDown.
        os = *GetOSVersionInfo();
        GetOSVersionInfo()->dwMajorVersion = 10;
        GetOSVersionInfo()->dwMinorVersion = 0;
    }
    void TearDown() override {
        // The driver goes first because it works on the grid.
        user.reset();
        grid.reset();
        *GetOSVersionInfo() = os;
        simuser::Reset();
    }

    // The module, the view's window and the grid as the basic-parameter view creates them.
    void Open(WORD type, int axes = 3) {
        module = std::make_unique<testsupport::RivoModule>("Rivo1", axes, type, 0x300);
        module->Register(factory);
        // A failing ASSERT leaves just this helper, not the test that called it, which then runs
        // on without a complete grid.
        ASSERT_TRUE(view.Create(nullptr, "basic", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        grid = std::make_unique<CRivoBasicParamGridWnd>();
        grid->SetOwner(&view, 0);
        // Owner and data are set before InitializeGrid, which already picks the current cell and
        // the highlighted column from the document's active axis.
        grid->SetParamData(module->param->GetAxisParameterData(), module->param.get());
        ASSERT_TRUE(grid->InitializeGrid(&view, FALSE));
        grid->SetShowAll(TRUE);
        auto* combo = new CComboBoxWnd(grid.get());
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529));
        combo->m_bFillWithChoiceList = TRUE;
        combo->m_bWantArrowKeys = TRUE;
        // The id must be the one the combo was created with, as cells name their control by it.
        grid->RegisterControl(52529, combo, FALSE, TRUE);
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Building the grid may leave traces, so the modified flag and the simulator's records are
        // cleared last. What a test then finds comes from its own actions.
        module->param->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    CRivoAxisBasicParam* Axis(int a) { return module->Axis(a); }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }
    // Starts at row 1, so the header row is not looked at.
    std::set<ROWCOL> HiddenRows() {
        std::set<ROWCOL> hidden;
        for (ROWCOL r = 1; r <= grid->GetRowCount(); ++r)
            if (grid->IsRowHidden(r))
                hidden.insert(r);
        return hidden;
    }
    // The status bar text for a range is a resource string followed by the bounds, which must be
    // spelled as the grid formats them.
    static CString Range(const char* bounds) { return LoadResourceText(13130) + " " + bounds; }

    OSVERSIONINFOEXW os{};
    CRivoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::RivoModule> module;
    CView view;
    std::unique_ptr<CRivoBasicParamGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ------------------------------------------------------------------ layout and row sets

TEST_F(RivoBasicGridTest, ANewModuleShowsItsDefaults) {
    Open(kFastRivoType);
    // One row per item and four columns: column 1 holds the labels and columns 2 to 4 the axes, so
    // a column is the zero-based axis index plus 2. Column 0 and row 0 are headers.
    EXPECT_EQ(grid->GetRowCount(), 52u);
    EXPECT_EQ(grid->GetColCount(), 4u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 11900);
    EXPECT_EQ(grid->GetParent(), &view);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_TRUE(HiddenRows().empty());
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(52), 19);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");

    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13173));
    EXPECT_EQ(user->ShownText(0, 2), "Axis 1");
    EXPECT_EQ(user->ShownText(0, 4), "Axis 3");
    EXPECT_EQ(user->ShownText(7, 0), "Basic parameters");
    EXPECT_EQ(user->ShownText(7, 1), "Speed limit");
    EXPECT_EQ(user->Style(44, 1).GetControl(), 52523);
    EXPECT_EQ(user->Style(44, 1).GetChoiceList(), "Input 44");

    EXPECT_EQ(user->ShownText(1, 2), "pls");
    EXPECT_EQ(user->ShownText(2, 2), "20000 pls");
    EXPECT_EQ(user->ShownText(7, 2), "100000 pls/s");
    EXPECT_EQ(user->ShownText(8, 2), "500 ms");
    EXPECT_EQ(user->ShownText(12, 2), "2147483647 pls");
    EXPECT_EQ(user->ShownText(26, 2), "50 %");
    // A new axis differs from the reference only in inputs 42, 43 and 46.
    for (ROWCOL c = 2; c <= 4; ++c)
        for (ROWCOL r = 1; r <= 52; ++r) {
            // These three inputs are 1 in a new axis, and blue text marks a valid value that
            // differs from its reference.
            const bool marked = r == 42 || r == 43 || r == 46;
            EXPECT_EQ(user->TextColor(r, c) == kBlue, marked) << "row " << r << " column " << c;
        }
    // Travel per revolution cannot be edited on a pulse axis.
    EXPECT_FALSE(user->Style(3, 2).GetEnabled());
    // The first three characters of the choice list name the entry that stores 0. A new axis has 1
    // here, so the cell leaves its reference value and turns blue.
    ASSERT_TRUE(user->EnterText(30, 2, user->Style(30, 2).GetChoiceList().Left(3)));
    EXPECT_EQ(Axis(0)->GetOriginSelect30(), 0);
    EXPECT_EQ(user->TextColor(30, 2), kBlue);
}

TEST_F(RivoBasicGridTest, TheActiveAxisStartsCurrentAndHighlighted) {
    module = std::make_unique<testsupport::RivoModule>("Rivo1", 3, kFastRivoType, 0x300);
    module->Register(factory);
    ASSERT_TRUE(view.Create(nullptr, "basic", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
    // The active axis counts from 0: axis 1 selects column 1 + 2 = 3 at row 1. Axis 3 would need
    // column 5, which does not exist, so the highlight falls back to 0. A new grid is built in
    // each pass because the active axis is taken up during initialization.
    for (int active : {1, 3}) {
        module->param->SetActiveAxisNum(active);
        CRivoBasicParamGridWnd g;
        g.SetOwner(&view, 0);
        g.SetParamData(module->param->GetAxisParameterData(), module->param.get());
        ASSERT_TRUE(g.InitializeGrid(&view, FALSE));
        LONG col = -1;
        g.GetHighlightCol(col);
        ROWCOL r = 0, c = 0;
        const BOOL current = g.GetCurrentCell(r, c);
        if (active == 1) {
            EXPECT_EQ(col, 3);
            EXPECT_TRUE(current);
            EXPECT_EQ(r, 1u);
            EXPECT_EQ(c, 3u);
        } else {
            EXPECT_EQ(col, 0) << "no column for a fourth axis: nothing highlighted";
        }
    }
}

TEST_F(RivoBasicGridTest, TheSimpleRowSetClosesItsPagesOnRows8And18) {
    Open(kFastRivoType);
    grid->SetShowAll(FALSE);
    // The reduced set hides 18 of the 52 rows and so leaves 34.
    EXPECT_EQ(HiddenRows(),
              (std::set<ROWCOL>{9, 10, 11, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 32, 35, 37}));
    EXPECT_EQ(52u - HiddenRows().size(), 34u);
    // The line that closes a page must sit on its last visible row. With rows 9 to 11 hidden it
    // moves up from row 11 to row 8, and it goes back once they are shown again.
    for (ROWCOL r : {8u, 18u, 41u}) {
        EXPECT_TRUE(user->Style(r, 1).GetIncludeBorders(gxBorderBottom)) << r;
        EXPECT_TRUE(user->Style(r, 2).GetIncludeBorders(gxBorderBottom)) << r;
    }
    grid->SetShowAll(TRUE);
    EXPECT_TRUE(HiddenRows().empty());
    EXPECT_FALSE(user->Style(8, 2).GetIncludeBorders(gxBorderBottom));
    EXPECT_TRUE(user->Style(11, 2).GetIncludeBorders(gxBorderBottom));
}

TEST_F(RivoBasicGridTest, ColumnWidthsFollowTheSystemVersion) {
    struct Case {
        DWORD major, minor;
        int label0, label1, axis;
    };
    // Of these versions, 6.1 alone gets columns that are 10 narrower; 6.0 and 10.0 share the wider
    // set. The grid gets no parameter data here, as the widths do not need it.
    for (const Case& c : {Case{6, 1, 95, 195, 175}, Case{6, 0, 105, 205, 185}, Case{10, 0, 105, 205, 185}}) {
        GetOSVersionInfo()->dwMajorVersion = c.major;
        GetOSVersionInfo()->dwMinorVersion = c.minor;
        CRivoBasicParamGridWnd g;
        g.SetOwner(&view, 0);
        // The view is created in the first pass and reused after that, since the left side is then
        // true.
        ASSERT_TRUE(view.GetSafeHwnd() ||
                    view.Create(nullptr, "basic", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        ASSERT_TRUE(g.InitializeGrid(&view, FALSE));
        EXPECT_EQ(g.GetColWidth(0), c.label0) << c.major << "." << c.minor;
        EXPECT_EQ(g.GetColWidth(1), c.label1);
        for (ROWCOL col = 2; col <= 4; ++col)
            EXPECT_EQ(g.GetColWidth(col), c.axis);
    }
}

TEST_F(RivoBasicGridTest, RowsOf46And52AreOneCellForTheModule) {
    Open(kFastRivoType, 2);
    for (ROWCOL r : {46u, 52u}) {
        // The joined cell covers the columns of the module's axes, here 2 and 3, and not the
        // unused column 4. A value entered in it is stored in both axes.
        CGXRange covered;
        ASSERT_NE(grid->GetCoveredCellsRowCol(r, 2, covered), nullptr) << r;
        EXPECT_EQ(covered.left, 2u);
        EXPECT_EQ(covered.right, 3u);
        EXPECT_EQ(user->Style(r, 2).GetHorizontalAlignment(), DT_CENTER);
    }
    ASSERT_TRUE(user->EnterText(52, 2, "Negative logic"));
    EXPECT_EQ(Axis(0)->GetInputSelect(52), 0u);
    EXPECT_EQ(Axis(1)->GetInputSelect(52), 0u);
    // The third column lies beyond the module's axes.
    module->param->SetModifiedFlag(FALSE);
    EXPECT_EQ(user->ShownText(7, 4), "");
    EXPECT_FALSE(user->Style(7, 4).GetEnabled());
    EXPECT_FALSE(grid->StoreCellText(7, 4, "5"));
    EXPECT_FALSE(module->param->IsModified());
}

// ------------------------------------------------------------------ cells and stores

TEST_F(RivoBasicGridTest, AnAxisInMmScalesItsSpeedsAndTravel) {
    Open(kFastRivoType);
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    EXPECT_EQ(Axis(0)->GetUnit(), 1);
    EXPECT_TRUE(module->param->IsModified());
    EXPECT_EQ(user->ShownText(7, 2), "1000.00 mm/m");
    EXPECT_EQ(user->ShownText(3, 2), "2000.0 um");
    EXPECT_TRUE(user->Style(3, 2).GetEnabled());
    EXPECT_FALSE(user->Style(3, 2).GetReadOnly());
    EXPECT_EQ(user->ShownText(7, 3), "100000 pls/s") << "the other axes stay in pulses";

    // Lengths are stored in tenths, so 1500.5 becomes 15005.
    ASSERT_TRUE(user->EnterText(3, 2, "1500.5"));
    EXPECT_EQ(Axis(0)->GetLengthPerRev(), 15005);
    // In tenths this is -12.6, which is stored as -13; cutting off the fraction would give -12.
    ASSERT_TRUE(user->EnterText(12, 2, "-1.26"));
    EXPECT_EQ(Axis(0)->GetUpperLimit(), -13) << "a negative position rounds to nearest";
}

TEST_F(RivoBasicGridTest, Row27FollowsRow28) {
    Open(kFastRivoType);
    // The stored 2 is kept while row 28 is off. The cell just shows its first entry and is
    // disabled, and the 2 appears again once row 28 is on.
    Axis(0)->SetExtSelect27(2);
    EXPECT_EQ(user->ShownText(27, 2), "Selection 0") << "row 28 off shows the first entry";
    EXPECT_FALSE(user->Style(27, 2).GetEnabled());
    ASSERT_TRUE(user->EnterText(28, 2, "On"));
    EXPECT_EQ(user->ShownText(27, 2), "Selection 2");
    EXPECT_TRUE(user->Style(27, 2).GetEnabled());
    EXPECT_EQ(user->Interior(27, 2), kWhite);
}

TEST_F(RivoBasicGridTest, ATickedInputReachesEveryAxis) {
    Open(kFastRivoType);
    ASSERT_TRUE(user->EnterText(44, 3, "Positive logic"));
    EXPECT_EQ(Axis(1)->GetInputSelect(44), 1u);
    EXPECT_EQ(Axis(0)->GetInputSelect(44), 0u) << "unticked, one axis";

    // The tick in column 1 is kept in the document per row. While it is set, a value entered for
    // one axis is stored in all three.
    ASSERT_TRUE(user->Click(44, 1));
    EXPECT_EQ(module->param->GetAllAxisSet(44), 1);
    EXPECT_EQ(user->Value(44, 1), "1");
    ASSERT_TRUE(user->EnterText(44, 2, "Positive logic"));
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(Axis(a)->GetInputSelect(44), 1u) << a;

    // Space on the box toggles it back; row 46 has no box to toggle.
    ASSERT_TRUE(user->Click(44, 1));
    EXPECT_EQ(module->param->GetAllAxisSet(44), 0);
    // From here, up and left lead to the box of row 44, so the space key acts on that one.
    ASSERT_TRUE(user->Click(45, 2));
    user->PressKey(VK_UP);
    user->PressKey(VK_LEFT);
    user->PressKey(VK_SPACE);
    EXPECT_EQ(module->param->GetAllAxisSet(44), 1);
    EXPECT_EQ(module->param->GetAllAxisSet(46), 0);
}

// A text outside the choice list is refused and the unit stays as it was. The header row and the
// label column take no values at all.
TEST_F(RivoBasicGridTest, AChoiceNotInItsListStoresNothing) {
    Open(kFastRivoType);
    EXPECT_FALSE(grid->StoreItemText(Axis(0), 1, 2, "furlong"));
    EXPECT_EQ(Axis(0)->GetUnit(), 0);
    EXPECT_FALSE(grid->StoreCellText(0, 2, "mm"));
    EXPECT_FALSE(grid->StoreCellText(5, 1, "x"));
}

// ------------------------------------------------------------------ ranges and validity

TEST_F(RivoBasicGridTest, SpeedLimitRangesFollowTheModuleAndTheMechanics) {
    Open(kFastRivoType);
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("1 - 1000000"));
    // The type is changed while the grid is open, and the next click already shows the new bound,
    // so the range is worked out anew and not kept from the setup.
    module->config.GetModuleBasicInfo()->SetModuleType(kRivoType);
    ASSERT_TRUE(user->Click(7, 3));
    EXPECT_EQ(simuser::StatusBarText(), Range("1 - 200000"));
    // In single precision the top speed of 20000 pulses and 20000 per revolution is
    // 59999996, 599999 stored.
    module->config.GetModuleBasicInfo()->SetModuleType(kFastRivoType);
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 5999.99"));
}

TEST_F(RivoBasicGridTest, RangesByRow) {
    Open(kFastRivoType);
    Axis(0)->SetLowerLimit(-500);
    Axis(0)->SetUpperLimit(800);
    struct Case {
        ROWCOL row;
        const char* bounds; // nullptr: no range, an empty status text
    };
    // Some bounds come from other fields of the same axis. The upper limit may not go below the
    // lower one (-500), nor the lower above the upper (800). Row 33 runs from the low speed 500 to
    // the speed limit 100000, and row 34 ends at the high speed 5000.
    for (const Case& c :
         {Case{2, "1 - 65535"}, Case{8, "0 - 65535"}, Case{12, "-500 - 2147483647"},
          Case{13, "-2147483648 - 800"}, Case{26, "1 - 100"}, Case{27, nullptr}, Case{37, "0 - 50000"},
          Case{41, "1 - 65535"}, Case{33, "500 - 100000"}, Case{34, "1 - 5000"}}) {
        ASSERT_TRUE(user->Click(c.row, 2));
        EXPECT_EQ(simuser::StatusBarText(), c.bounds ? Range(c.bounds) : CString()) << "row " << c.row;
    }
    // Out of range an edit is refused and a paste skipped.
    EXPECT_FALSE(grid->PasteTextRowCol(26, 2, "101", 0, nullptr));
    EXPECT_EQ(Axis(0)->GetExtPercent26(), 50);
}

TEST_F(RivoBasicGridTest, ALowSpeedAboveItsHighSpeedIsMarkedAndFlagged) {
    Open(kFastRivoType);
    // 6000 is above the default high speed of 5000. The cell turns white on red, which takes
    // precedence over the blue for a changed value, and the valid flag of this axis drops to 0
    // while the first axis keeps its normal colours.
    Axis(1)->SetLowSpeed34(6000);
    EXPECT_EQ(user->TextColor(34, 3), kWhite);
    EXPECT_EQ(user->Interior(34, 3), kRed);
    EXPECT_EQ(module->param->GetValidDataFlag(1), 0);
    EXPECT_EQ(user->Interior(34, 2), kWhite);
    EXPECT_NE(user->TextColor(34, 2), kBlue);

    // 700 lies within 1 to 5000, so the red goes, but it is not the default 500.
    Axis(1)->SetLowSpeed34(700);
    EXPECT_EQ(user->Interior(34, 3), kWhite);
    EXPECT_EQ(user->TextColor(34, 3), kBlue) << "valid but off its reference";
}

TEST_F(RivoBasicGridTest, ABrokenMechanicsGivesTheDisplayCap) {
    Open(kFastRivoType);
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    // With no pulses per revolution a top speed cannot be worked out, and the range ends at a
    // fixed cap instead.
    Axis(0)->SetPulsePerRev(0);
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 20000000.00"));
    // Restored first, so that the multiplier of 60 is the one remaining cause of the cap. Row 6 is
    // not capped this way and ends at 1000.00.
    Axis(0)->SetPulsePerRev(20000);
    Axis(0)->SetUnitMulti(60);
    ASSERT_TRUE(user->Click(6, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 1000.00"));
    ASSERT_TRUE(user->Click(7, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 20000000.00"));
}

// ------------------------------------------------------------------ events and commands

TEST_F(RivoBasicGridTest, PastingThreeColumnsAtTheSecondAxisChangesNothing) {
    Open(kFastRivoType);
    // Three tab-separated values starting at column 3 would reach column 5, one past the last. The
    // paste is refused as a whole with a single message, so even the values that would fit are not
    // stored. The 5 is the length of the text.
    EXPECT_FALSE(grid->PasteTextFromBuffer("1\t2\t3", 5, CGXRange(2, 3)));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(Axis(1)->GetPulsePerRev(), 20000);
    EXPECT_FALSE(module->param->IsModified());
}

TEST_F(RivoBasicGridTest, ContextMenus) {
    Open(kFastRivoType);
    // The clicks that open no menu come first, because the simulator collects the menus and the
    // later checks count them from an empty list. Parameter cells and the label column open
    // different menus.
    ASSERT_TRUE(user->RightClick(1, 2));
    ASSERT_TRUE(user->RightClick(0, 3));
    EXPECT_TRUE(simuser::MenusTracked().empty()) << "no menu on row 1 or the header of an axis";
    ASSERT_TRUE(user->RightClick(2, 2));
    ASSERT_TRUE(user->RightClick(5, 1));
    ASSERT_EQ(simuser::MenusTracked().size(), 2u);
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, 6000u);
    EXPECT_EQ(simuser::MenusTracked()[0].flags, TPM_RIGHTBUTTON);
    EXPECT_EQ(simuser::MenusTracked()[1].menuId, 6008u);
}

TEST_F(RivoBasicGridTest, KeysMoveWithinTheAxisColumn) {
    Open(kFastRivoType);
    ASSERT_TRUE(user->Click(5, 2));
    // End stops at row 50 although the grid has 52 rows. Return goes on down to row 52 and stays
    // there.
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 50u);
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    ASSERT_TRUE(user->Click(51, 3));
    LONG col = 0;
    grid->GetHighlightCol(col);
    EXPECT_EQ(col, 3);
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 52u);
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 52u) << "the last row keeps the current cell";
}

TEST_F(RivoBasicGridTest, TwoWheelNotchesDownScrollThreeRowsEach) {
    Open(kFastRivoType);
    const ROWCOL top = grid->GetTopRow();
    // Windows counts 120 per wheel notch, negative towards the user. Two notches of three rows
    // move the top row by 6.
    user->TurnWheel(-120);
    user->TurnWheel(-120);
    EXPECT_EQ(grid->GetTopRow(), top + 6);
}

TEST_F(RivoBasicGridTest, DeleteResetsTheSelectedCells) {
    Open(kFastRivoType);
    Axis(0)->SetPulsePerRev(4000);
    Axis(0)->SetSpeedLimit(900);
    ASSERT_TRUE(user->Click(2, 2));
    // Extends the selection from row 2 to row 7 in one column, so that both changed values lie
    // inside it. Delete writes the defaults back instead of emptying the cells.
    ASSERT_TRUE(user->ShiftClick(7, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Axis(0)->GetPulsePerRev(), 20000);
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 100000u);
}

// ------------------------------------------------------------------ without document, printing

TEST_F(RivoBasicGridTest, AGridWithoutDocumentKeepsItsOwnFlags) {
    Open(kFastRivoType);
    CRivoMultiAxisBasicParam copy;
    CRivoBasicParamGridWnd g;
    g.SetOwner(nullptr, 0);
    g.SetParamData(module->param->GetAxisParameterData(), nullptr);
    // Without a parent and with TRUE as the second argument the grid stays invisible, uses rows of
    // 16 instead of 19 and takes another text for the header of column 1.
    ASSERT_TRUE(g.InitializeGrid(nullptr, TRUE));
    EXPECT_FALSE(g.IsWindowVisible());
    EXPECT_EQ(g.GetRowHeight(1), 16);
    EXPECT_EQ(g.GetColHeaderText(1), LoadResourceText(13028));
    // With no document to hold it, the tick is kept in the grid itself and the module's document
    // does not see it. It still spreads a stored value to the three axes, since the grid writes
    // straight into the parameter data.
    EXPECT_TRUE(g.SetAllAxisItem(44, 1));
    EXPECT_EQ(g.GetAllAxisItem(44), 1);
    EXPECT_EQ(module->param->GetAllAxisSet(44), 0);
    EXPECT_TRUE(g.StoreCellText(44, 2, "Positive logic"));
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(Axis(a)->GetInputSelect(44), 1u) << a;
    EXPECT_TRUE(g.StoreCellText(7, 2, "5000"));
    EXPECT_FALSE(module->param->IsModified()) << "no document is told";
}

TEST_F(RivoBasicGridTest, TheDetailDialogsGridShowsOnePageOfOneAxis) {
    // The dialog and the data are declared before the grid, so they outlive it.
    CRivoParamDetailDlg dialog(nullptr);
    dialog.SetEditData(nullptr, 3);
    CRivoMultiAxisBasicParam copy;
    CRivoBasicParamGridWnd g;
    // A dialog as owner switches the host mode to 1. The second argument gives the module type,
    // which the speed ranges need when no document can supply it.
    g.SetOwner(&dialog, kRivoType);
    EXPECT_EQ(g.GetHostMode(), 1);
    g.SetParamData(&copy, nullptr);
    ASSERT_TRUE(g.InitializeGrid(nullptr, TRUE));
    EXPECT_EQ(g.GetColCount(), 4u);
    EXPECT_EQ(g.GetColWidth(1), 205);
    EXPECT_EQ(g.GetColWidth(4), 175);
    // The axis number counts from 1 here, so axis 3 is column 4. Other axis columns and the rows
    // outside 12 to 28 are hidden, and the current cell moves to the first row of the section.
    g.ShowParamSection(3, 12, 28);
    for (ROWCOL c = 2; c <= 4; ++c)
        EXPECT_EQ(g.IsColHidden(c), c != 4) << c;
    for (ROWCOL r = 1; r <= 52; ++r)
        EXPECT_EQ(g.IsRowHidden(r), r < 12 || r > 28) << r;
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(g.GetCurrentCell(r, c));
    EXPECT_EQ(r, 12u);
    EXPECT_EQ(c, 4u);
    // Without document the speed ranges take the module type the dialog gave.
    double min = 0, max = 0;
    BOOL reject = TRUE;
    EXPECT_TRUE(g.GetCellRange(7, 4, &min, &max, &reject));
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 200000.0);
    simuser::CGridDriver(g).RightClick(2, 4);
    EXPECT_TRUE(simuser::MenusTracked().empty()) << "no menu in the dialog";
}

TEST_F(RivoBasicGridTest, ReleasedDataLeaveTheCellsEmpty) {
    Open(kFastRivoType);
    // The grid was given its data in Open and has to notice that they are gone: cells read empty
    // and stores are refused.
    module->param->ReleaseParamMemory();
    EXPECT_EQ(user->ShownText(7, 2), "");
    EXPECT_FALSE(grid->StoreCellText(7, 2, "5"));
    // The start values differ from the expected ones, which shows that the minimum and the reject
    // flag are written even though the call returns FALSE.
    double min = -1, max = -1;
    BOOL reject = TRUE;
    EXPECT_FALSE(grid->GetCellRange(7, 2, &min, &max, &reject));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(reject, FALSE);
}

} // namespace

TEST_F(RivoBasicGridTest, NoNumberCellTakesATextThatIsNotAPlainNumberOfItsKind) {
    Open(6);
    // Taken before the first text is tried, so the later check gets the document as it was before
    // both helpers ran.
    const testsupport::DataBytes bytes = testsupport::DocumentBytes(module->param.get());
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->param.get(), testsupport::NonFiniteTexts());
    // Row 2 stands for the whole-number cells. The lambda reads the axis again at each call, so it
    // sees what was stored, and 1000 is the plain number used beside the refused texts.
    testsupport::ExpectWholeNumberCell(
        *grid, *user, 2, 2, bytes, [&] { return double(module->Axis(0)->GetPulsePerRev()); }, "1000", 1000.0);
}
