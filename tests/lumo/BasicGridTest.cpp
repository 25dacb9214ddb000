// The Lumo basic-parameter grid, set up as its view or a print path sets it up, on the basic
// document of a module registered with the factory, and worked through the simulated user.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "LumoTestTypes.h"
#include "RefusedNumbers.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "gridkit/ComboBoxWnd.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kType13;
using testsupport::kType256;
using testsupport::kWhite;

constexpr WORD kType5 = 5;
constexpr WORD kType10 = 10;

// Asks the system for the button colour at each call, so the expectation follows the desktop's
// colours instead of a fixed number.
COLORREF Grey() {
    return GetSysColor(COLOR_BTNFACE);
}

// Holds a module with its document, the view window, the grid and a driver that acts as the user.
// Open builds them for a module type and an axis count. Axis a is shown in column a + 2, because
// column 0 holds the group names and column 1 the labels.
class BasicGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        // The version record is shared and the grid's column widths depend on it. It is saved
        // here, set to 10.0 so that results do not vary with the machine, and put back in
        // TearDown.
        os = *GetOSVersionInfo();
        GetOSVersionInfo()->dwMajorVersion = 10;
        GetOSVersionInfo()->dwMinorVersion = 0;
    }
    void TearDown() override {
        // The driver refers to the grid and the grid is a child of the view, so they go in that
        // order while the view still exists.
        user.reset();
        grid.reset();
        *GetOSVersionInfo() = os;
        simuser::Reset();
    }

    // The module, the view's window and the grid as the basic-parameter view creates them.
    void Open(WORD type, int axes = 4) {
        // Follows the view's order: the module is registered first, then the grid gets its owner,
        // font and data before InitGrid builds it. The combo box and the driver come last, since
        // both need the finished grid.
        module = std::make_unique<testsupport::LumoModule>("Lumo1", axes, type, 0x300);
        module->Register(factory);
        ASSERT_TRUE(view.Create(nullptr, "basic", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
        grid = std::make_unique<CLumoBasicParamGridWnd>();
        grid->SetOwnerWnd(&view);
        grid->SetFontResourceId(13122);
        grid->SetGridData(module->param->GetAxisParameterData(), module->param.get());
        ASSERT_TRUE(grid->InitGrid(&view, FALSE));
        RegisterCombo();
        // Forgets what the set-up itself did to the modified flag and the simulated screen, so
        // that a test sees its own effects only.
        module->param->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    // Kept apart from Open because the test without a document builds its grid by hand and still
    // needs the list control and the driver. The number given to Create and RegisterControl has to
    // be the same.
    void RegisterCombo() {
        auto* combo = new CComboBoxWnd(grid.get());
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529));
        combo->m_bFillWithChoiceList = TRUE;
        combo->m_bWantArrowKeys = TRUE;
        grid->RegisterControl(52529, combo, FALSE, TRUE);
        user = std::make_unique<simuser::CGridDriver>(*grid);
    }
    CLumoAxisBasicParam* Axis(int a) { return module->Axis(a); }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }
    // Starts at row 1; the header row is left out.
    std::set<ROWCOL> HiddenRows() {
        std::set<ROWCOL> hidden;
        for (ROWCOL r = 1; r <= grid->GetRowCount(); ++r)
            if (grid->IsRowHidden(r))
                hidden.insert(r);
        return hidden;
    }
    // The status bar hint is a resource text, a space and the bounds as the cell would show them.
    static CString Range(const char* bounds) { return LoadResourceText(13130) + " " + bounds; }

    OSVERSIONINFOEXW os{};
    // Members are destroyed in reverse order, so the module goes before the factory it was
    // registered with, and the grid before its view.
    CLumoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::LumoModule> module;
    CView view;
    std::unique_ptr<CLumoBasicParamGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ------------------------------------------------------------------ layout and row sets

TEST_F(BasicGridTest, FourAxesOfType13) {
    Open(kType13);
    EXPECT_EQ(grid->GetRowCount(), 68u);
    EXPECT_EQ(grid->GetColCount(), 5u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 20000);
    EXPECT_EQ(grid->GetParent(), &view);
    EXPECT_TRUE(grid->IsWindowVisible());
    // Hidden even in the detailed row set: row 27 belongs to ExtValue27, which the module's block
    // does not carry, and row 31 shows an empty text.
    EXPECT_EQ(HiddenRows(), (std::set<ROWCOL>{27, 31}));
    EXPECT_EQ(grid->GetColWidth(0), 105);
    EXPECT_EQ(grid->GetColWidth(1), 205);
    for (ROWCOL c = 2; c <= 5; ++c)
        EXPECT_EQ(grid->GetColWidth(c), 185);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(68), 19);
    EXPECT_EQ(grid->GetFrozenCols(), 1u);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());

    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13173));
    // Column 3 is headed 2 because the axes are numbered from 1 and start in column 2.
    EXPECT_EQ(user->ShownText(0, 3), "2 " + LoadResourceText(13029));
    EXPECT_EQ(user->ShownText(1, 0), "Basic parameters");
    EXPECT_EQ(user->ShownText(1, 1), "Unit");
    EXPECT_EQ(user->ShownText(18, 1), "Basic value 18");
    EXPECT_EQ(user->ShownText(42, 1), "Extended choice 42");
    EXPECT_EQ(user->ShownText(43, 1), "Extended choice 43");
    // The boxes of the input rows carry their labels.
    EXPECT_EQ(user->Style(68, 1).GetChoiceList(), "Input 68");
    EXPECT_EQ(user->Style(68, 1).GetControl(), 52523);

    // A new pulse axis shows its defaults, none of them marked.
    EXPECT_EQ(user->ShownText(1, 2), "pls");
    EXPECT_EQ(user->ShownText(2, 2), "20000 pls");
    EXPECT_EQ(user->ShownText(3, 2), "20000 pls");
    EXPECT_EQ(user->ShownText(8, 2), "100000 pls/s");
    EXPECT_EQ(user->ShownText(9, 2), "500 ms");
    EXPECT_EQ(user->ShownText(20, 2), "2147483647 pls");
    EXPECT_EQ(user->ShownText(21, 2), "-2147483648 pls");
    EXPECT_EQ(user->ShownText(26, 2), "50 %");
    EXPECT_EQ(user->ShownText(42, 2), "Immediate");
    EXPECT_EQ(user->ShownText(58, 2), "Reverse");
    for (ROWCOL r = 1; r <= 68; ++r)
        EXPECT_NE(user->TextColor(r, 2), kBlue) << "row " << r;
    EXPECT_EQ(user->TextColor(1, 0), kBlue);
    EXPECT_FALSE(user->Style(2, 1).GetEnabled());

    // The view starts on the document's active axis, its header highlighted.
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 2u);
    LONG highlighted = 0;
    grid->GetHighlightCol(highlighted);
    EXPECT_EQ(highlighted, 2);
}

TEST_F(BasicGridTest, Type256HasSeventyRowsAndATimeInRow42) {
    Open(kType256);
    EXPECT_EQ(grid->GetRowCount(), 70u);
    // Type 256 swaps rows 66 and 67 for 69 and 70, the same exchange that the packed block makes
    // at bits 7 and 8.
    const std::set<ROWCOL> hidden{18, 19, 27, 31, 33, 35, 43, 64, 66, 67, 68};
    EXPECT_EQ(HiddenRows(), hidden);
    EXPECT_EQ(user->ShownText(42, 1), "Extended time 42");
    EXPECT_EQ(user->ShownText(42, 2), "500 ms");
    EXPECT_NE(user->TextColor(42, 2), kBlue);
    EXPECT_EQ(user->Style(42, 2).GetControl(), 5027);
    EXPECT_EQ(user->Style(69, 1).GetChoiceList(), "Input 69");
    EXPECT_EQ(user->ShownText(70, 2), "Positive logic");
    CGXRange covered;
    // The group name is one merged cell. Asking for a row inside it must give the whole span,
    // which has to reach the two extra rows, 59 to 70.
    ASSERT_NE(grid->GetCoveredCellsRowCol(60, 0, covered), nullptr);
    EXPECT_EQ(covered.top, 59u);
    EXPECT_EQ(covered.bottom, 70u);

    ASSERT_TRUE(user->Click(42, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("1 - 5000"));
    // Blue marks a value that differs from its default, here 700 against 500.
    Axis(0)->SetExtTime42(700);
    EXPECT_EQ(user->TextColor(42, 2), kBlue);

    // Going to the simple set and back must end at the type's own hidden rows. Simply unhiding
    // everything would bring up rows such as 18 and 43.
    grid->SetShowAll(FALSE);
    grid->SetShowAll(TRUE);
    EXPECT_EQ(HiddenRows(), hidden) << "the detailed set shows none of the rows type 256 has not";
}

TEST_F(BasicGridTest, TheSimpleSetHidesTheDetailRows) {
    Open(kType13);
    // The document's view flag and the grid's row set are separate settings, so the test changes
    // both, in both directions.
    module->param->SetParamView(0);
    grid->SetShowAll(FALSE);
    EXPECT_FALSE(grid->IsShowAll());
    const std::set<ROWCOL> simple{5,  10, 11, 12, 14, 15, 16, 24, 26, 27, 29, 31,
                                  32, 33, 34, 35, 38, 40, 41, 42, 54, 55, 56};
    EXPECT_EQ(HiddenRows(), simple);
    // The label header names the row set: text 13174 for the simple one, 13173 for the detailed
    // one.
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13174));
    module->param->SetParamView(1);
    grid->SetShowAll(TRUE);
    EXPECT_EQ(HiddenRows(), (std::set<ROWCOL>{27, 31}));
}

class BasicGridBorderTest : public BasicGridTest {
  protected:
    // Collects the rows with a line below them and checks on the way that the label column and the
    // first value column agree, or the line would break between them.
    std::set<ROWCOL> Bordered() {
        std::set<ROWCOL> rows;
        for (ROWCOL r = 1; r <= grid->GetRowCount(); ++r) {
            const CGXStyle label = user->Style(r, 1);
            const CGXStyle value = user->Style(r, 2);
            EXPECT_EQ(label.GetIncludeBorders(gxBorderBottom), value.GetIncludeBorders(gxBorderBottom)) << r;
            if (label.GetIncludeBorders(gxBorderBottom))
                rows.insert(r);
        }
        return rows;
    }
};

TEST_F(BasicGridBorderTest, GroupEndsOfType13) {
    Open(kType13);
    // The last rows of the five groups: basic, extended, manual, origin and input.
    EXPECT_EQ(Bordered(), (std::set<ROWCOL>{19, 43, 48, 58, 68}));
}

TEST_F(BasicGridBorderTest, GroupEndsOfType256ByRowSet) {
    Open(kType256);
    // Rows 18, 19 and 43 are hidden for this type, so the lines move up to 17 and 42, the last
    // rows of their groups still in view.
    EXPECT_EQ(Bordered(), (std::set<ROWCOL>{17, 42, 48, 58, 70}));
    grid->SetShowAll(FALSE);
    // The simple set ends the extended group earlier, so row 39 gains a line while row 42 keeps
    // its own.
    EXPECT_EQ(Bordered(), (std::set<ROWCOL>{17, 39, 42, 48, 58, 70}));
}

TEST_F(BasicGridTest, WindowsVersion61NarrowsTheColumns) {
    // Must come before Open, which builds the grid with its widths. Version 6.1 takes 10 off each
    // width checked here: 105 to 95, 205 to 195 and 185 to 175.
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    Open(kType13);
    EXPECT_EQ(grid->GetColWidth(0), 95);
    EXPECT_EQ(grid->GetColWidth(1), 195);
    EXPECT_EQ(grid->GetColWidth(2), 175);
}

TEST_F(BasicGridTest, AxesTheModuleHasNotAreGreyEmptyAndLocked) {
    // With two axes, columns 4 and 5 have nothing behind them. They keep their numbered headers
    // but show no values and accept none.
    Open(kType5, 2);
    for (ROWCOL c : {4u, 5u}) {
        EXPECT_EQ(user->ShownText(8, c), "");
        EXPECT_EQ(user->Interior(8, c), Grey());
        EXPECT_TRUE(user->Style(8, c).GetReadOnly());
        EXPECT_FALSE(user->Style(8, c).GetEnabled());
    }
    EXPECT_EQ(user->ShownText(0, 5), "4 " + LoadResourceText(13029));
    // The user cannot make such a cell current; a block the kit pastes there meets the range
    // 0 to 0 and stores nothing.
    ASSERT_TRUE(user->Click(2, 4));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 2u);
    // Neither the paste nor the direct store may mark the document as modified, as nothing was
    // written.
    EXPECT_FALSE(grid->PasteTextFromBuffer("5", 1, CGXRange(2, 4)));
    EXPECT_FALSE(module->param->IsModified());
    EXPECT_FALSE(grid->StoreCellText(2, 4, "5"));
    EXPECT_FALSE(module->param->IsModified());
}

TEST_F(BasicGridTest, APrintGridIsAHiddenChildOfTheDesktop) {
    module = std::make_unique<testsupport::LumoModule>("Lumo1", 4, kType13, 0x300);
    module->Register(factory);
    module->param->SetParamView(0);
    CLumoBasicParamGridWnd print;
    // A print grid has no owner window and passes TRUE to InitGrid, which makes it a hidden child
    // of the desktop. The simulated user is not needed; cell texts are read from the grid
    // directly.
    print.SetOwnerWnd(nullptr);
    print.SetFontResourceId(13129);
    print.SetGridData(module->param->GetAxisParameterData(), module->param.get());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    // The row set is not taken over by InitGrid alone in this path; the caller passes the
    // document's setting on, here the simple set.
    print.SetShowAll(module->param->GetParamView());
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_FALSE(print.IsWindowVisible());
    EXPECT_EQ(print.GetHostMode(), 0);
    EXPECT_EQ(print.GetColCount(), 5u);
    EXPECT_EQ(print.GetRowHeight(0), 20);
    EXPECT_EQ(print.GetRowHeight(1), 16);
    EXPECT_TRUE(print.IsRowHidden(5)) << "the document's simple row set";
    EXPECT_EQ(print.GetValueRowCol(2, 2), "20000 pls");
}

TEST_F(BasicGridTest, WithoutADocumentTheGridKeepsItsOwnFlagsAndModuleType) {
    ASSERT_TRUE(view.Create(nullptr, "basic", WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 1));
    CLumoMultiAxisBasicParam loose;
    grid = std::make_unique<CLumoBasicParamGridWnd>();
    // Without a document there is none to ask for the type, so it is given to the grid before
    // InitGrid. It steers the speed limits but not the number of rows.
    grid->SetModuleType(kType256);
    grid->SetOwnerWnd(&view);
    grid->SetGridData(&loose, nullptr);
    ASSERT_TRUE(grid->InitGrid(&view, FALSE));
    RegisterCombo();
    EXPECT_EQ(grid->GetRowCount(), 68u) << "the type-256 layout needs a document";
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13028));
    std::set<ROWCOL> bordered;
    for (ROWCOL r = 1; r <= 68; ++r)
        if (user->Style(r, 2).GetIncludeBorders(gxBorderBottom))
            bordered.insert(r);
    EXPECT_EQ(bordered, (std::set<ROWCOL>{48, 58}));
    // The speed rules take the module type given: a pulse axis of type 256 reaches 2000000.
    ASSERT_TRUE(user->Click(8, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("1 - 2000000"));

    ASSERT_TRUE(user->Click(63, 1));
    // The all-axes flag lives in the grid itself here. An entry in column 4 must still reach all
    // four axes of the loose data.
    EXPECT_EQ(grid->GetAllAxisSet(63), 1);
    ASSERT_TRUE(user->EnterText(63, 4, "Negative logic"));
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(loose.GetAxis(a)->GetIoItem(63), 1) << a;
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 68u);
}

TEST_F(BasicGridTest, OneParameterGroupOfOneAxis) {
    Open(kType13);
    // The first argument is the axis number counted from 1, so axis 2 means column 3. The other
    // axes and the rows outside 44-48 are hidden, and the current cell moves to the first row of
    // the group.
    grid->ShowParamGroup(2, 44, 48);
    for (ROWCOL c = 2; c <= 5; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c != 3) << c;
    for (ROWCOL r = 1; r <= 68; ++r)
        EXPECT_EQ(grid->IsRowHidden(r), r < 44 || r > 48) << r;
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 44u);
    EXPECT_EQ(c, 3u);
    grid->SelectCell(46, 3);
    EXPECT_EQ(CurrentRow(), 46u);
    EXPECT_EQ(simuser::StatusBarText(), Range("0 - 2147483647"));
}

TEST_F(BasicGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open(kType13);
    // After the release the labels still come up, since they do not depend on the data, while
    // values read as empty and a store is refused.
    module->param->ReleaseParamMemory();
    EXPECT_EQ(user->ShownText(2, 2), "");
    EXPECT_EQ(user->ShownText(2, 1), "Pulses per revolution");
    EXPECT_FALSE(grid->StoreCellText(2, 2, "5"));
}

// ------------------------------------------------------------------ units, texts and stores

TEST_F(BasicGridTest, Type10RpmThenMm) {
    Open(kType10);
    ASSERT_TRUE(user->EnterText(5, 2, "rpm"));
    EXPECT_EQ(Axis(0)->GetSpeedUnit(), 1);
    // The axis unit sits in the low word and rpm is 1 in the high word, so a pulse axis with rpm
    // speeds has code 0x10000. Choosing mm afterwards changes the low word and must leave the high
    // word alone.
    EXPECT_EQ(Axis(0)->GetUnit(), 0x10000);
    EXPECT_EQ(grid->GetUnitCode(2), 0x10000u);
    EXPECT_TRUE(module->param->IsModified());
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    EXPECT_EQ(Axis(0)->GetUnit(), 0x10001);
    EXPECT_EQ(grid->GetUnitCode(2), 0x10001u);
    EXPECT_EQ(user->ShownText(1, 2), "mm");
    // The stored 100000 is not converted, just read with one decimal as rpm.
    EXPECT_EQ(user->ShownText(8, 2), "10000.0 rpm");
    EXPECT_EQ(user->ShownText(3, 2), "2000.0 um");
    // The travel can be edited now that the axis is in mm; on a pulse axis the same cell is
    // locked.
    EXPECT_FALSE(user->Style(3, 2).GetReadOnly());
    EXPECT_TRUE(user->Style(3, 2).GetEnabled());
    // 4000000 pulses per second over 20000 pulses per revolution: 12000 rpm.
    ASSERT_TRUE(user->Click(8, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.1 - 12000.0"));

    std::array<BYTE, 140> block{};
    // The block carries the two units in separate fields: 1 << 2 is 4 and 1 << 6 is 0x40, together
    // 0x44. The high word of the unit code does not get into the two-bit field.
    ASSERT_TRUE(factory.GetPLCParam(PARAM_KIND_BASIC, module->param.get(), block.data(), 0, 0));
    EXPECT_EQ(block[52], 0x44) << "word A: Unit 1 in bits 2-3, SpeedUnit in bit 6";

    // Speed unit back to units per time: the high word goes, the axis unit stays.
    ASSERT_TRUE(user->EnterText(5, 2, "U"));
    EXPECT_EQ(Axis(0)->GetUnit(), 1);
    EXPECT_EQ(Axis(0)->GetSpeedUnit(), 0);
}

TEST_F(BasicGridTest, Type10InMm) {
    Open(kType10);
    ASSERT_TRUE(user->EnterText(1, 2, "mm"));
    EXPECT_EQ(Axis(0)->GetUnit(), 1);
    // The stored defaults, shown in mm, differ from the stored numbers and are marked.
    EXPECT_EQ(user->ShownText(7, 2), "0.01 mm/m");
    EXPECT_EQ(user->TextColor(7, 2), kBlue);
    EXPECT_EQ(user->ShownText(8, 2), "1000.00 mm/m");
    EXPECT_EQ(user->TextColor(8, 2), kBlue);
    EXPECT_EQ(user->ShownText(3, 2), "2000.0 um");
    EXPECT_NE(user->TextColor(3, 2), kBlue);
    // 60 x 20000 x 4000000 / 20000 in single precision is 239999984: stored 2399999.
    ASSERT_TRUE(user->Click(8, 2));
    // 239999984 / 100 is 2399999.84, cut to 2399999 and shown with two decimals. Exact arithmetic
    // would end at 24000.00, so a change to double precision would alter this limit.
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 23999.99"));

    ASSERT_TRUE(user->EnterText(8, 2, "1234.56"));
    // The text is stored as a whole number of hundredths, 123456 or 0x0001E240, which the block
    // then holds as 40 E2 01 00.
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 123456);
    EXPECT_EQ(user->ShownText(8, 2), "1234.56 mm/m");
    std::array<BYTE, 140> block{};
    ASSERT_TRUE(factory.GetPLCParam(PARAM_KIND_BASIC, module->param.get(), block.data(), 0, 0));
    EXPECT_EQ(block[0], 0x40);
    EXPECT_EQ(block[1], 0xE2);
    EXPECT_EQ(block[2], 0x01);
    EXPECT_EQ(block[3], 0x00);
    EXPECT_EQ(block[52], 0x04);
}

TEST_F(BasicGridTest, WithoutPulsesPerRevolutionTheCeilingIsTheUnitsCap) {
    Open(kType10);
    // The ceiling is worked out by dividing by the pulses per revolution. With 0 there that is
    // impossible, and the fixed cap of the unit applies: 20000000.00 for mm and 100000.0 for rpm.
    Axis(0)->SetPulsePerRev(0);
    Axis(0)->SetUnit(1);
    ASSERT_TRUE(user->Click(8, 2));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.01 - 20000000.00"));
    Axis(1)->SetPulsePerRev(0);
    Axis(1)->SetUnit(0x10001);
    // Set along with the unit code because direct setters bypass the grid, which keeps the two in
    // step when the user picks rpm.
    Axis(1)->SetSpeedUnit(1);
    ASSERT_TRUE(user->Click(8, 3));
    EXPECT_EQ(simuser::StatusBarText(), Range("0.1 - 100000.0"));
}

TEST_F(BasicGridTest, RowsThatStoreLittleOrNothing) {
    Open(kType13);
    // Row 27 shows 0 whatever is stored, and storing any number there succeeds but writes 0. So 99
    // reads as 0, and entering 55 leaves 0 behind.
    Axis(0)->SetExtValue27(99);
    EXPECT_EQ(grid->GetValueRowCol(27, 2), "0");
    EXPECT_TRUE(grid->StoreCellText(27, 2, "55"));
    EXPECT_EQ(Axis(0)->GetExtValue27(), 0);
    EXPECT_EQ(grid->GetValueRowCol(31, 2), "");
    EXPECT_TRUE(grid->StoreCellText(31, 2, "5"));
    double lo = 1.0, hi = 1.0;
    // Starts at 1 so that the later check can see the call reset it to 0, even though the row has
    // no range.
    BOOL reject = 1;
    EXPECT_FALSE(grid->GetCellRange(31, 2, &lo, &hi, &reject));
    EXPECT_EQ(reject, 0);

    // A choice that is not in the list stores nothing, but marks the document first.
    module->param->SetModifiedFlag(FALSE);
    EXPECT_FALSE(grid->StoreCellText(6, 2, "Mode Z"));
    EXPECT_EQ(Axis(0)->GetBasicChoice6(), 0);
    EXPECT_TRUE(module->param->IsModified());
    // A 16-bit row keeps the low 16 bits.
    EXPECT_TRUE(grid->StoreCellText(25, 2, "65537"));
    EXPECT_EQ(Axis(0)->GetExtTime25(), 1);

    // The label columns format with unit code 0 and leave the columns' codes.
    Axis(0)->SetUnit(1);
    EXPECT_EQ(grid->GetValueRowCol(1, 2), "mm");
    CLumoAxisBasicParam record;
    record.SetUnit(2);
    // This record is in unit 2, yet the label column shows its travel in pulses, because that
    // column formats with code 0. Row 1 still names the record's own unit.
    EXPECT_EQ(grid->GetValueText(&record, 3, 1), "20000 pls");
    EXPECT_EQ(grid->GetValueText(&record, 1, 0), "inch");
    EXPECT_EQ(grid->GetUnitCode(2), 1u);
    // Row 71 lies past the last row. The call reports success but keeps no flag, as the next line
    // shows.
    EXPECT_TRUE(grid->SetAllAxisSet(71, 1));
    EXPECT_EQ(grid->GetAllAxisSet(71), 0);
}

TEST_F(BasicGridTest, UnitTexts) {
    Open(kType13);
    // The first argument is 1 for speeds and 2 for positions. Speeds look at the high word first,
    // where 1 means rpm and 2 has no text; positions ignore it and take their unit from the low
    // word.
    EXPECT_EQ(grid->GetParamUnitText(1, 0x10001), "rpm");
    EXPECT_EQ(grid->GetParamUnitText(1, 0x20001), "");
    EXPECT_EQ(grid->GetParamUnitText(1, 3), "deg/m");
    EXPECT_EQ(grid->GetParamUnitText(2, 0x10001), "um");
    EXPECT_EQ(grid->GetParamUnitText(3, 0), "");
    // These kinds are numbered differently from those passed to GetParamUnitText: here a speed row
    // gives 0, a position row 1 and a plain number row 2.
    EXPECT_EQ(grid->GetRangeScaleKind(8), 0);
    EXPECT_EQ(grid->GetRangeScaleKind(55), 1);
    EXPECT_EQ(grid->GetRangeScaleKind(18), 2);
}

// ------------------------------------------------------------------ ranges and colours

TEST_F(BasicGridTest, StatusBarShowsTheRangeOfTheCell) {
    Open(kType5);
    struct Case {
        ROWCOL row;
        const char* bounds; // nullptr: no range
    };
    // Some bounds come from other fields of the axis. Row 7 ends at SpeedLimit 100000, and row 45
    // runs from BiasSpeed 1 to ManualHighSpeed 5000. Rows 6 and 1 are choices, and clicking them
    // must also clear the hint left by the row before.
    const Case cases[] = {
        {8, "1 - 500000"},    {7, "1 - 100000"}, {48, "1 - 65535"}, {18, "0 - 7"},
        {2, "1 - 200000000"}, {45, "1 - 5000"},  {6, nullptr},      {1, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(user->Click(c.row, 2)) << c.row;
        EXPECT_EQ(simuser::StatusBarText(), c.bounds ? Range(c.bounds) : CString()) << "row " << c.row;
    }
    // A click in the label columns starts no selection and leaves the hint.
    ASSERT_TRUE(user->Click(8, 1));
    EXPECT_EQ(CurrentRow(), 1u);
    EXPECT_EQ(simuser::StatusBarText(), CString());
}

TEST_F(BasicGridTest, ATypedSpeedAboveTheRangeIsRefused) {
    Open(kType5);
    ASSERT_TRUE(user->Click(8, 2));
    user->TypeText("600000");
    // The range is checked on leaving the cell, not while typing. 600000 is above the 500000
    // allowed for type 5, so one stop message appears and the old value stays.
    user->LeaveCell();
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 100000);
    EXPECT_FALSE(module->param->IsModified());

    ASSERT_TRUE(user->EnterText(8, 2, "400000"));
    EXPECT_EQ(Axis(0)->GetSpeedLimit(), 400000);
    EXPECT_TRUE(module->param->IsModified());
}

TEST_F(BasicGridTest, SpeedColoursOfType5) {
    Open(kType5, 3);
    CLumoAxisBasicParam* a = Axis(0);
    a->SetBiasSpeed(10);
    EXPECT_EQ(user->TextColor(7, 2), kBlue);
    EXPECT_EQ(user->Interior(7, 2), kWhite);

    // Out of range outranks changed: the cell turns white on red although the value also differs
    // from its default, which alone would make it blue on white.
    a->SetSpeedLimit(600000);
    EXPECT_EQ(user->TextColor(8, 2), kWhite);
    EXPECT_EQ(user->Interior(8, 2), kRed);
    // Brings the limit back before the next cases, which rely on the speeds below it.
    a->SetSpeedLimit(100000);

    struct Case {
        int low;
        bool valid;
    };
    // ManualHighSpeed 5000, BiasSpeed 10, SpeedLimit 100000; the bounds themselves are valid.
    for (const Case c : {Case{6000, false}, Case{0, false}, Case{5000, true}, Case{10, true}}) {
        a->SetManualLowSpeed(c.low);
        EXPECT_EQ(user->Interior(45, 2), c.valid ? kWhite : kRed) << c.low;
        EXPECT_EQ(user->TextColor(45, 2), c.valid ? kBlue : kWhite) << c.low;
    }

    // Pulse travel is locked; a missing axis is grey and read-only.
    EXPECT_EQ(user->Interior(3, 2), Grey());
    EXPECT_TRUE(user->Style(3, 2).GetReadOnly());
    EXPECT_EQ(user->Interior(3, 5), Grey());
    EXPECT_TRUE(user->Style(3, 5).GetReadOnly());
}

TEST_F(BasicGridTest, StylingASpeedTellsTheDocumentItsValidity) {
    Open(kType13);
    Axis(1)->SetManualHighSpeed(200000); // above SpeedLimit 100000
    // Called for its side effect: working out the cell's style also reports to the document
    // whether the speed is valid. Column 3 belongs to axis index 1, whose flag is read next.
    user->Style(44, 3);
    EXPECT_EQ(module->param->GetValidDataFlag(1), 0);
    Axis(1)->SetManualHighSpeed(5000);
    user->Style(44, 3);
    EXPECT_EQ(module->param->GetValidDataFlag(1), 1);
}

TEST_F(BasicGridTest, BiasSpeedOfType256HasAMinimumInMm) {
    Open(kType256);
    CLumoAxisBasicParam* a = Axis(0);
    a->SetUnit(1);
    a->SetTravelPerRev(200000000);
    // 60 x 200000000 / (20000 x 1000) = 600, / 100 = 6 stored units: 0.06 mm/m.
    ASSERT_TRUE(user->Click(7, 2));
    // The upper bound is the axis's SpeedLimit, 100000 stored units. The lower one replaces the
    // usual smallest speed of 0.01.
    EXPECT_EQ(simuser::StatusBarText(), Range("0.06 - 1000.00"));
    EXPECT_EQ(user->Interior(7, 2), kRed) << "BiasSpeed 1 lies below the type-256 minimum";
}

// ------------------------------------------------------------------ keys and mouse

TEST_F(BasicGridTest, EnterHomeAndEnd) {
    Open(kType13);
    ASSERT_TRUE(user->Click(65, 3));
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 66u);
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 67u);
    // Enter stops at row 67, while End still reaches row 68, so the two keys do not share a last
    // row.
    user->PressKey(VK_RETURN);
    EXPECT_EQ(CurrentRow(), 67u) << "Enter stays below row 66";
    user->PressKey(VK_HOME);
    EXPECT_EQ(CurrentRow(), 1u);
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 68u);

    // Enter while editing stores and moves down.
    ASSERT_TRUE(user->EnterText(9, 3, "700"));
    EXPECT_EQ(Axis(1)->GetAccTime(0), 700);
    EXPECT_EQ(CurrentRow(), 10u);
    // The highlighted header follows the current cell, so it is on column 3 after the edit there.
    LONG highlighted = 0;
    grid->GetHighlightCol(highlighted);
    EXPECT_EQ(highlighted, 3);
}

TEST_F(BasicGridTest, EndGoesToRow70ForType256) {
    Open(kType256);
    ASSERT_TRUE(user->Click(2, 2));
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 70u);
}

TEST_F(BasicGridTest, AllAxisSetBoxesStoreAnInputIntoEveryAxis) {
    Open(kType13);
    // With the box off, an entry changes its own axis alone. This is the contrast for the second
    // entry, made in column 3 with the box on, which must reach all four axes.
    ASSERT_TRUE(user->EnterText(60, 2, "Negative logic"));
    EXPECT_EQ(Axis(0)->GetIoItem(60), 1);
    EXPECT_EQ(Axis(1)->GetIoItem(60), 0);

    ASSERT_TRUE(user->Click(60, 1));
    EXPECT_EQ(module->param->GetAllAxisSet(60), 1);
    EXPECT_EQ(user->Value(60, 1), "1");
    ASSERT_TRUE(user->EnterText(60, 3, "Negative logic"));
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(Axis(a)->GetIoItem(60), 1) << a;
    ASSERT_TRUE(user->Click(60, 1));
    EXPECT_EQ(module->param->GetAllAxisSet(60), 0);

    // Space on the box toggles it too, and moves down.
    ASSERT_TRUE(user->Click(61, 2));
    // The box is reached by keyboard here: Left moves from the value in column 2 to the label cell
    // that carries it.
    user->PressKey(VK_LEFT);
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    ASSERT_EQ(c, 1u);
    user->PressKey(VK_SPACE);
    EXPECT_EQ(module->param->GetAllAxisSet(61), 1);
    EXPECT_EQ(CurrentRow(), 62u);
}

TEST_F(BasicGridTest, TwoWheelNotchesDownScrollThreeRowsEach) {
    Open(kType13);
    const ROWCOL top = grid->GetTopRow();
    // One wheel notch is a delta of 120, and a negative one scrolls down.
    user->TurnWheel(-120);
    user->TurnWheel(-120);
    EXPECT_EQ(grid->GetTopRow(), top + 6);
}

TEST_F(BasicGridTest, ContextMenus) {
    Open(kType13);
    ASSERT_TRUE(user->RightClick(0, 2));
    EXPECT_TRUE(simuser::MenusTracked().empty()) << "no menu on a value column's header";
    ASSERT_TRUE(user->RightClick(5, 1));
    ASSERT_TRUE(user->RightClick(5, 3));
    ASSERT_EQ(simuser::MenusTracked().size(), 2u);
    // The label column opens the row-set menu 6008, and a value cell opens the edit menu 6000. The
    // refused click on the header left no entry, so the indexes start with row 5.
    EXPECT_EQ(simuser::MenusTracked()[0].menuId, 6008u);
    EXPECT_EQ(simuser::MenusTracked()[1].menuId, 6000u);
    EXPECT_EQ(simuser::MenusTracked()[1].subMenu, 0);
    EXPECT_EQ(simuser::MenusTracked()[1].flags, TPM_RIGHTBUTTON);
    EXPECT_EQ(simuser::MenusTracked()[1].owner, AfxGetMainWnd());

    // A click on the label header opens the row-set menu below the cell.
    ASSERT_TRUE(user->Click(0, 1));
    ASSERT_EQ(simuser::MenusTracked().size(), 3u);
    const afxstandin::TrackedMenu& menu = simuser::MenusTracked()[2];
    EXPECT_EQ(menu.menuId, 6008u);
    // The cell rectangle is in the grid's client coordinates and the menu opens in screen
    // coordinates, so it is converted before its lower left corner is compared.
    CRect header = grid->CalcRectFromRowCol(0, 1);
    grid->ClientToScreen(&header);
    EXPECT_EQ(menu.point, CPoint(header.left, header.bottom));
    ASSERT_TRUE(user->DoubleClick(0, 1));
    EXPECT_EQ(simuser::MenusTracked().size(), 4u) << "the double click's first click only";
}

TEST_F(BasicGridTest, FocusFromAnotherWindowSkipsTheKitsFocusHandling) {
    Open(kType13);
    const int before = grid->GetFocusHandledCount();
    // WM_SETFOCUS carries the window that loses the focus. Neither a window other than the grid
    // nor a null handle may raise the kit's count.
    grid->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
    grid->SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(grid->GetFocusHandledCount(), before);
}

// ------------------------------------------------------------------ clear, copy and paste

TEST_F(BasicGridTest, DeleteClearsTheSelectionInOneUndoStep) {
    Open(kType13);
    Axis(0)->SetBiasSpeed(7);
    Axis(1)->SetSpeedLimit(9000);
    Axis(1)->SetAccTime(0, 1);
    ASSERT_TRUE(user->DragSelect(7, 2, 9, 3));
    // Delete puts the default into each selected cell, such as 1, 100000 and 500, rather than an
    // empty or zero value.
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Axis(0)->GetBiasSpeed(), 1);
    EXPECT_EQ(Axis(1)->GetSpeedLimit(), 100000);
    EXPECT_EQ(Axis(1)->GetAccTime(0), 500);
    EXPECT_TRUE(module->param->IsModified());
    // Six cells on two axes form a single step, so one Undo brings all three changed values back.
    // The direct setter calls above left no step of their own.
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(Axis(0)->GetBiasSpeed(), 7);
    EXPECT_EQ(Axis(1)->GetSpeedLimit(), 9000);
    EXPECT_EQ(Axis(1)->GetAccTime(0), 1);
}

TEST_F(BasicGridTest, ClearingAUnitColumnGoesBackToPulses) {
    Open(kType13);
    Axis(0)->SetUnit(1);
    Axis(0)->SetBiasSpeed(250); // 2.50 mm/m
    ASSERT_TRUE(user->DragSelect(1, 2, 7, 2));
    // The unit is cleared together with values that are shown in it. BiasSpeed must end at the
    // plain default 1 and read in pulses, not as 0.01 mm/m.
    ASSERT_TRUE(user->Clear());
    EXPECT_EQ(Axis(0)->GetUnit(), 0);
    EXPECT_EQ(Axis(0)->GetBiasSpeed(), 1);
    EXPECT_EQ(user->ShownText(7, 2), "1 pls/s");
}

TEST_F(BasicGridTest, CopyPutsTheCellsOnTheClipboard) {
    Open(kType13);
    ASSERT_TRUE(user->DragSelect(9, 2, 10, 3));
    ASSERT_TRUE(user->Copy());
    // The texts are copied as shown, with their units, a tab between columns and a line break
    // after each row, the last one included.
    EXPECT_EQ(simuser::ClipboardText(), "500 ms\t500 ms\r\n1000 ms\t1000 ms\r\n");
    EXPECT_TRUE(grid->HasCopyRange());
}

TEST_F(BasicGridTest, PasteRefusesABlockThatDoesNotFit) {
    Open(kType13);
    // Three columns from column 4 would need a column 6, and the grid ends at 5. The second paste
    // needs a row 69 where the last is 68. Each gets its own message, and nothing of the block is
    // stored.
    EXPECT_FALSE(user->PasteText(2, 4, "1\t2\t3"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_FALSE(user->PasteText(68, 2, "1\r\n2"));
    ASSERT_EQ(simuser::MessageBoxCount(), 2);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_FALSE(module->param->IsModified());
    EXPECT_EQ(Axis(2)->GetPulsePerRev(), 20000);

    // Numbers outside their cell's range are skipped without a message.
    user->PasteText(18, 2, "9\t5");
    EXPECT_EQ(Axis(0)->GetBasicValue18(), 0);
    EXPECT_EQ(Axis(1)->GetBasicValue18(), 5);
    EXPECT_EQ(simuser::MessageBoxCount(), 2);
}

} // namespace

TEST_F(BasicGridTest, NoNumberCellTakesATextThatIsNotAPlainNumberOfItsKind) {
    // The packed blocks of both axes are taken before any text is entered, so they hold the
    // untouched state. The whole-number check gets them along with cell (2, 2) and a function that
    // reads PulsePerRev afresh at each call.
    Open(kType13, 2);
    const testsupport::DataBytes blocks =
        testsupport::AxisBlocks(factory, PARAM_KIND_BASIC, module->param.get(), 2);
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->param.get(), testsupport::NonFiniteTexts());
    testsupport::ExpectWholeNumberCell(
        *grid, *user, 2, 2, blocks, [&] { return double(Axis(0)->GetPulsePerRev()); }, "1000", 1000.0);
}
