// The Lumo profile grid through the simulated user, on a module registered with the family
// factory: set up as the profile view and the print paths set it up, its cell texts, stores,
// colours and ranges, and its clearing, clipboard, auto-fill and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "RefusedNumbers.h"
#include "foundation/FormatCheck.h"
#include "foundation/ResourceText.h"
#include "grid/GXLongOperation.h"
#include "gridkit/ComboBoxWnd.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "mfc/ModuleState.h"
#include "mfc/TChar.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::kBlue;
using testsupport::kRed;
using testsupport::kWhite;

// The texts of the resource library this test reads back, by identifier.
CString Item(UINT id, int index) {
    // The list text holds one item per line. An item's position stands for the value it names, so
    // the tests can expect a name without spelling it out.
    const std::string list = LoadResourceText(id).str();
    // The index must be below the number of items. Past the last line break, find returns npos,
    // and npos + 1 is 0, so the walk would go on from the first item instead of failing.
    size_t from = 0;
    for (int i = 0; i < index; ++i)
        from = list.find('\n', from) + 1;
    // For the last item the count is npos less the start, which substr cuts down to the end of the
    // text.
    return CString(list.substr(from, list.find('\n', from) - from));
}

// Each test gets its own module, factory, view, grid and driver. Tests change the document or the
// axis parameters directly, act through the driver, and then compare the stored step with what the
// grid shows.
class LumoProfileGridTest : public testing::Test {
  protected:
    // Resetting the simulated user before Open keeps the messages, menus and clipboard of an
    // earlier test out of this one. The library comes first because the set-up and the expected
    // texts depend on its resources.
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        Open(4, 10);
    }
    void TearDown() override {
        Close();
        simuser::Reset();
    }

    // A module of `axes` axes with `steps` profile steps, and the grid of axis 0's profile
    // set up as its view does.
    void Open(int axes, UINT steps) {
        // SetUp has already opened a module of four axes and ten steps, so a test that calls Open
        // again with other sizes needs the first one taken down in order.
        Close();
        module = std::make_unique<testsupport::LumoModule>("Lumo1", axes, 13, 0x300);
        module->config.GetModuleBasicInfo()->SetProfileStep(steps);
        factory = std::make_unique<CLumoDuzozEvadModuleFactory>();
        // The factory must know the module before the view and the grid are built on the module's
        // document.
        module->Register(*factory);
        view = std::make_unique<CLumoAxisProfileView>();
        // The view is larger than the grid's content at ten steps: the column widths add up to
        // 1190 pixels, the rows to 35 + 10 * 18 = 215. At 200 steps the rows no longer fit, which
        // the wheel test uses.
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1400, 700), nullptr, 1);
        grid = std::make_unique<CLumoProfileGridWnd>();
        // Owner and data are set before InitGrid, which lays out the rows from the number of steps
        // in the document.
        grid->SetOwnerWnd(view.get());
        grid->SetGridData(Doc()->GetAxisProfileData(), Doc());
        // A failed assertion here leaves Open but not a test that called it, and the driver is
        // then still null. When SetUp made the call, the test body is not run at all.
        ASSERT_TRUE(grid->InitGrid(view.get(), FALSE));
        grid->RegisterControl(GX_IDS_CTRL_CBS_DROPDOWNLIST, new CComboBoxWnd(grid.get()));
        user = std::make_unique<simuser::CGridDriver>(*grid);
        // Set last, so that nothing done during the set-up leaves the flag raised when a test
        // starts.
        Doc()->SetUpdateFlag(0);
    }
    // Takes things down in the reverse order of Open: the driver refers to the grid, the grid to
    // its view and to the module's document, and the factory has the module registered. It also
    // works when nothing is open, as in the first call from SetUp.
    void Close() {
        user.reset();
        grid.reset();
        view.reset();
        // The factory is null before the first Open and after an earlier Close.
        if (factory)
            factory->DeInitialize();
        factory.reset();
        module.reset();
    }

    // The pointer belongs to the module and lasts until the next Close or Open, so tests fetch it
    // anew and do not keep it across Open.
    CLumoAxisProfileDataDoc* Doc() { return module->profiles[0].get(); }
    // Grid rows count from 1 because row 0 is the header, while steps count from 0: row 1 is step
    // 0. The result is dereferenced at once, so the row must have a step behind it.
    CLumoAxisProfileStepData& Step(int row) { return *Doc()->GetAxisProfileData()->GetStep(row - 1); }
    CLumoAxisBasicParam& Axis() { return *module->Axis(0); }

    // The members are declared in the order they are built, so their destruction runs in the same
    // reverse order as Close.
    std::unique_ptr<testsupport::LumoModule> module;
    std::unique_ptr<CLumoDuzozEvadModuleFactory> factory;
    std::unique_ptr<CLumoAxisProfileView> view;
    std::unique_ptr<CLumoProfileGridWnd> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

// ---------------------------------------------------------------- set-up and layout

TEST_F(LumoProfileGridTest, ViewGridLayout) {
    // The row count comes from the ten steps given to Open; header row 0 and header column 0 are
    // not counted.
    EXPECT_EQ(grid->GetRowCount(), 10u);
    EXPECT_EQ(grid->GetColCount(), 13u);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetParent(), view.get());
    EXPECT_EQ(grid->GetDlgCtrlID(), 17300);
    EXPECT_EQ(grid->GetRowHeight(0), 35);
    EXPECT_EQ(grid->GetRowHeight(1), 18);
    EXPECT_EQ(grid->GetRowHeight(10), 18);
    // Entry 0 is the width of the row header, so the index is the grid column and the loop runs to
    // 13 inclusive.
    const int widths[] = {50, 125, 75, 100, 100, 65, 65, 65, 65, 90, 90, 160, 75, 65};
    for (ROWCOL c = 0; c <= 13; ++c)
        EXPECT_EQ(grid->GetColWidth(c), widths[c]) << "column " << c;
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 0);
    EXPECT_EQ(grid->GetParam()->GetEnableSelection(), 0x49);
    EXPECT_EQ(grid->GetParam()->GetExcelLikeFillFlags(), 1);
    EXPECT_FALSE(grid->GetParam()->GetProperties()->GetMarkColHeader());
    EXPECT_FALSE(grid->GetParam()->GetProperties()->GetMarkRowHeader());
    // The screen font: face and size from the font text.
    const CString font = LoadResourceText(13122);
    const int comma = font.Find(',');
    // Found at a position above 0, so the face name before the comma is not empty and Left below
    // never gets -1.
    ASSERT_GT(comma, 0);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), font.Left(comma));
    EXPECT_EQ(grid->StandardStyle().GetFont().GetSize(),
              static_cast<double>(_wtoi(font.Mid(comma + 1).GetString())));
    EXPECT_EQ(grid->StandardStyle().GetHorizontalAlignment(), static_cast<DWORD>(DT_CENTER));
}

// The print grid has no owner and no parent window. It is set up without being shown, ends up
// under the desktop window, and has a font and column widths of its own.
TEST_F(LumoProfileGridTest, PrintGridAsTheDocumentSetsItUp) {
    CLumoProfileGridWnd print;
    // With the view setting at 0, the SetShowAll call below hides columns 9 to 13, as the simple
    // view does on screen.
    Doc()->SetProfileView(0);
    print.SetOwnerWnd(nullptr);
    // The font is chosen before InitGrid; the grid of the view, which makes no such call, takes
    // its font from text 13122.
    print.SetFontResourceId(13129);
    print.SetGridData(Doc()->GetAxisProfileData(), Doc());
    ASSERT_TRUE(print.InitGrid(nullptr, TRUE));
    print.SetShowAll(Doc()->GetProfileView());
    EXPECT_FALSE(print.IsWindowVisible());
    EXPECT_EQ(print.GetParent(), CWnd::GetDesktopWindow());
    EXPECT_EQ(print.GetFontResourceId(), 13129u);
    const int widths[] = {50, 115, 65, 100, 85, 35, 35, 55, 55, 95, 80, 150, 65, 65};
    for (ROWCOL c = 0; c <= 13; ++c) {
        EXPECT_EQ(print.IsColHidden(c), c >= 9 ? TRUE : FALSE) << "column " << c;
        // Widths are compared for shown columns only; column 11 is compared further down, once it
        // is shown again.
        if (c < 9) {
            EXPECT_EQ(print.GetColWidth(c), widths[c]) << "column " << c;
        }
    }
    // Showing all columns must bring back the print width, 150 for column 11, and not the 160 of
    // the grid in the view.
    print.SetShowAll(TRUE);
    EXPECT_EQ(print.GetColWidth(11), widths[11]);
    simuser::CGridDriver printer(print);
    // The corner of the print grid uses a different text from the one on screen, which is 13196,
    // but the same axis number: axis 0 is shown as 1.
    EXPECT_EQ(printer.Value(0, 0), formatcheck::Format(LoadResourceText(13197), 1));
    // The document prints through a grid set up the same way.
    CDC dc;
    EXPECT_GT(Doc()->GetPageCount(&dc, nullptr, 0), 0);
    Doc()->EndPrint(&dc, nullptr);
}

TEST_F(LumoProfileGridTest, SimpleViewHidesColumns9To13AndBackKeepsValues) {
    // The mask is set before its column is hidden, so reading it at the end shows that hiding and
    // showing again left the value alone.
    Step(1).SetAxisMask(3);
    grid->SetShowAll(FALSE);
    for (ROWCOL c = 1; c <= 13; ++c)
        EXPECT_EQ(grid->IsColHidden(c), c >= 9 ? TRUE : FALSE) << "column " << c;
    grid->SetShowAll(TRUE);
    for (ROWCOL c = 9; c <= 13; ++c)
        EXPECT_FALSE(grid->IsColHidden(c));
    EXPECT_EQ(user->Value(1, 9), "3");
}

TEST_F(LumoProfileGridTest, SyncRowCountFollowsTheDocument) {
    // Changing the step number in the document does not resize the grid by itself in this test;
    // SyncRowCount is the call that brings the rows up to it.
    Doc()->SetAxisStepNum(12);
    EXPECT_TRUE(grid->SyncRowCount());
    EXPECT_EQ(grid->GetRowCount(), 12u);
    // Row 12 was added after InitGrid and is 19 high, while the rows laid out by the set-up are
    // 18.
    EXPECT_EQ(grid->GetRowHeight(12), 19);
    // A step number of 0 is refused: the call returns false and the grid keeps its twelve rows.
    Doc()->SetAxisStepNum(0);
    EXPECT_FALSE(grid->SyncRowCount());
    EXPECT_EQ(grid->GetRowCount(), 12u);
}

// ---------------------------------------------------------------- headers and texts

TEST_F(LumoProfileGridTest, HeadersCarryTheAxisAndItsUnits) {
    EXPECT_EQ(user->Value(0, 0), formatcheck::Format(LoadResourceText(13196), 1));
    EXPECT_EQ(user->Value(0, 3), LoadResourceText(19004) + " [pls]");
    EXPECT_EQ(user->Value(0, 4), LoadResourceText(19005) + " [pls/s]");
    // The header text of a column has the identifier 19001 plus the column, so columns 3 and 4
    // above are 19004 and 19005 with a unit added.
    for (ROWCOL c : {1u, 2u, 5u, 9u, 13u})
        EXPECT_EQ(user->Value(0, c), LoadResourceText(19001 + c));
    EXPECT_EQ(user->TextColor(0, 0), kWhite);
    EXPECT_TRUE(user->IsBold(0, 0));

    // The header takes its unit from the axis parameters when it is read, so no new set-up of the
    // grid is needed after the change.
    Axis().SetUnit(1);
    EXPECT_EQ(user->Value(0, 3), LoadResourceText(19004) + " [um]");
    EXPECT_EQ(user->Value(0, 4), LoadResourceText(19005) + " [mm/m]");
    // Speed unit 1 goes before the position unit, which is still 1 here: the speed header changes
    // from mm/m to rpm.
    Axis().SetSpeedUnit(1);
    EXPECT_EQ(user->Value(0, 4), LoadResourceText(19005) + " [rpm]");
}

// Needs the library only, so it runs without the fixture. The lists and the stored values depend
// on each other's counts, so an item added or removed in the resources would shift what a value
// means.
TEST(LumoProfileGridTexts, PartListsHoldOneItemPerValueOfTheirBits) {
    testsupport::EnsureLibraryLoaded();
    // The counts fit together: column 1 combines 2 and 8 parts into the 16 items of 13019, and
    // column 2 combines 2 and 4 parts into the 8 items of 13021.
    const struct {
        UINT id;
        size_t items;
        bool part;
    } lists[] = {
        {13018, 2, true},   {13125, 8, true},  {13126, 2, true},  {13020, 4, true},   {13022, 4, true},
        {13127, 4, true},   {13023, 2, true},  {13128, 2, true},  {13019, 16, false}, {13021, 8, false},
        {13025, 11, false}, {13194, 8, false}, {13017, 9, false},
    };
    for (const auto& l : lists) {
        const std::string text = LoadResourceText(l.id).str();
        std::vector<std::string> items;
        // Running to from == size on purpose gives a list that ends in a line break one more,
        // empty item, which then fails the checks. An empty text likewise counts as one empty
        // item.
        for (size_t from = 0; from <= text.size();) {
            const size_t end = std::min(text.find('\n', from), text.size());
            items.push_back(text.substr(from, end - from));
            from = end + 1;
        }
        EXPECT_EQ(items.size(), l.items) << l.id;
        for (const std::string& item : items) {
            EXPECT_FALSE(item.empty()) << l.id;
            // Composite cells join their parts with a comma and a blank, so a part that held
            // either could not be told apart from two parts.
            if (l.part) {
                EXPECT_EQ(item.find_first_of(", "), std::string::npos) << l.id << " '" << item << "'";
            }
        }
    }
    // Both corner texts are used as format strings with one integer, so they must ask for exactly
    // that argument.
    EXPECT_TRUE(formatcheck::Matches(LoadResourceText(13196).GetString(), {formatcheck::Arg::Int}));
    EXPECT_TRUE(formatcheck::Matches(LoadResourceText(13197).GetString(), {formatcheck::Arg::Int}));
    for (UINT id = 19002; id <= 19014; ++id)
        EXPECT_FALSE(LoadResourceText(id).IsEmpty()) << id;
}

TEST_F(LumoProfileGridTest, NewStepShowsItemZeroAndZerosInDefaultColours) {
    // The second text is expected after the unit changes to 1. For columns 1, 2 and 11 it is the
    // drop-down item, so the parts joined by the grid and the ready item of the list must read the
    // same.
    const struct {
        ROWCOL col;
        CString pulse, mm;
    } cases[] = {
        {1, Item(13018, 0) + ", " + Item(13125, 0), Item(13019, 0)},
        {2, Item(13126, 0) + ", " + Item(13020, 0), Item(13021, 0)},
        {3, "0", "0.0"},
        {4, "0", "0.00"},
        {5, Item(13022, 0), Item(13022, 0)},
        {6, Item(13022, 0), Item(13022, 0)},
        {7, "0", "0"},
        {8, "0", "0"},
        {9, "0", "0"},
        {10, "0", "0.0"},
        {11, Item(13127, 0), Item(13025, 0)},
        {12, "0", "0"},
        {13, Item(13017, 0), Item(13017, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(user->Value(1, c.col), c.pulse) << "column " << c.col;
        // Blue marks a value that differs from a new step, so a step of zeros must not have it in
        // any column.
        EXPECT_NE(user->TextColor(1, c.col), kBlue) << "column " << c.col;
    }
    EXPECT_EQ(user->Value(3, 0), "3");
    Axis().SetUnit(1);
    for (const auto& c : cases)
        EXPECT_EQ(user->Value(1, c.col), c.mm) << "column " << c.col;
}

TEST_F(LumoProfileGridTest, StepValuesShowInTheirUnitsAndBlue) {
    // The first part counts in groups of the second: 1 * 8 + 3 gives item 11 of the 16 in column
    // 1. In column 11 the parts 1 and 1 give item 2, as a first part of 0 takes a single item.
    CLumoAxisProfileStepData& s = Step(2);
    s.SetChoice1A(1);
    s.SetChoice1B(3);
    s.SetPosition(-12345);
    s.SetSpeed(1234);
    s.SetValue7(7);
    s.SetChoice11A(1);
    s.SetChoice11B(1);
    s.SetChoice13(2);
    EXPECT_EQ(user->Value(2, 1), Item(13019, 11));
    EXPECT_EQ(user->Value(2, 3), "-12345");
    EXPECT_EQ(user->Value(2, 4), "1234");
    EXPECT_EQ(user->Value(2, 11), Item(13025, 2));
    EXPECT_EQ(user->Value(2, 13), Item(13017, 2));
    for (ROWCOL c : {1u, 3u, 4u, 7u, 11u, 13u})
        EXPECT_EQ(user->TextColor(2, c), kBlue) << "column " << c;
    // Column 8 was left at 0 in the same row, so the colour goes by cell and not by step.
    EXPECT_NE(user->TextColor(2, 8), kBlue);

    // Units change only where the decimal point stands; the stored values remain -12345 and 1234.
    // Unit 1 shows one decimal for the position and two for the speed, unit 2 shows five and
    // three.
    Axis().SetUnit(1);
    EXPECT_EQ(user->Value(2, 3), "-1234.5");
    EXPECT_EQ(user->Value(2, 4), "12.34");
    Axis().SetUnit(2);
    EXPECT_EQ(user->Value(2, 3), "-0.12345");
    EXPECT_EQ(user->Value(2, 4), "1.234");
    // Speed unit 1 shows one decimal whatever the position unit is, here 2.
    Axis().SetSpeedUnit(1);
    EXPECT_EQ(user->Value(2, 4), "123.4");
    // Choice 11 with its first part 2 shows all three parts.
    s.SetChoice11A(2);
    // Item 6 follows from one item for a first part of 0, two for 1, and then the last of four for
    // 2, since both other parts are 1.
    s.SetChoice11C(1);
    EXPECT_EQ(user->Value(2, 11), Item(13025, 6));
}

TEST_F(LumoProfileGridTest, AxisSetShowsTheAxesAndCopiesTheMask) {
    // Mask 5 has bits 0 and 2, so the first and third axis names are shown.
    Step(1).SetAxisMask(5);
    // Mask 16 is bit 4, which lies past the four axes; the cell then shows text 13195, the same
    // one as a row without a step.
    Step(2).SetAxisMask(16);
    const CString names = LoadResourceText(13194);
    const CString axes =
        Item(13194, 0) + "\n" + Item(13194, 1) + "\n" + Item(13194, 2) + "\n" + Item(13194, 3) + "\n";
    EXPECT_EQ(user->Value(1, 9), "5");
    // The choice list starts with the text to show, followed by one line for each axis, so its
    // first line changes with the mask.
    EXPECT_EQ(user->Style(1, 9).GetChoiceList(), Item(13194, 0) + "," + Item(13194, 2) + "\n" + axes);
    EXPECT_EQ(user->ShownText(1, 9), Item(13194, 0) + "," + Item(13194, 2));
    EXPECT_EQ(user->Style(2, 9).GetChoiceList(), LoadResourceText(13195) + "\n" + axes);
    EXPECT_EQ(user->Style(2, 9).GetControl(), GX_IDS_CTRL_CHECKLIST_COMBOBOX);

    // The clipboard carries the mask as a number and not the names on display, so a copied cell
    // can be pasted back without looking names up.
    user->Click(1, 9);
    ASSERT_TRUE(user->Copy());
    EXPECT_EQ(simuser::ClipboardText(), "5\r\n");
    ASSERT_TRUE(user->PasteText(3, 9, "5"));
    EXPECT_EQ(Step(3).GetAxisMask(), 5);
}

TEST_F(LumoProfileGridTest, Column13OffersTheAxesOfTheModule) {
    // With two axes the list has three entries: item 0 and one for each axis.
    Open(2, 10);
    EXPECT_EQ(user->Style(1, 13).GetChoiceList(),
              Item(13017, 0) + "\n" + Item(13017, 1) + "\n" + Item(13017, 2) + "\n");
}

// The axis lists are shared with a family of eight axes; a Lumo module takes the entries of
// its four only, as when the lists held no more.
TEST_F(LumoProfileGridTest, TheSharedAxisListsNameTheFourLumoAxesOnly) {
    // A stored 5 lies past the last axis entry, 4, so there is no name to show, yet the cell is
    // blue because the value is not 0.
    Step(1).SetChoice13(5);
    EXPECT_EQ(user->Value(1, 13), "");
    EXPECT_EQ(user->TextColor(1, 13), kBlue);
    user->PasteText(2, 13, "Axis 5");
    EXPECT_EQ(Step(2).GetChoice13(), 0);
    EXPECT_FALSE(grid->StoreCellText(2, 13, "Axis 8"));
    EXPECT_EQ(Step(2).GetChoice13(), 0);
    // Entry 4 is the highest one a four-axis module accepts, as entry 0 comes before the axes.
    ASSERT_TRUE(user->PasteText(2, 13, Item(13017, 4)));
    EXPECT_EQ(Step(2).GetChoice13(), 4);

    // A configuration that claims more axes gets empty names and entries past the fourth.
    Open(8, 10);
    // 0x31 has bits 0, 4 and 5. The shown text therefore holds one name and two empty ones, which
    // leaves two commas in a row.
    Step(1).SetAxisMask(0x31);
    // Eight lines in all: the first line break after the fourth name ends that name, the other
    // four are empty lines for axes five to eight.
    const CString lines =
        Item(13194, 0) + "\n" + Item(13194, 1) + "\n" + Item(13194, 2) + "\n" + Item(13194, 3) + "\n\n\n\n\n";
    EXPECT_EQ(user->Style(1, 9).GetChoiceList(), Item(13194, 0) + ",,\n" + lines);
    // Nine entries for eight axes: items 0 to 4 have names, the remaining four are empty.
    CString axisTo;
    for (int i = 0; i <= 4; ++i)
        axisTo += Item(13017, i) + "\n";
    EXPECT_EQ(user->Style(1, 13).GetChoiceList(), axisTo + "\n\n\n\n");
}

// ---------------------------------------------------------------- storing

TEST_F(LumoProfileGridTest, TypedNumbersStoreInStoredUnitsAndMarkTheDocument) {
    // Unit 1 stores positions in tenths and speeds in hundredths: 12.34 becomes 123, its second
    // decimal being lost, and 15.5 becomes 1550.
    Axis().SetUnit(1);
    ASSERT_TRUE(user->EnterText(1, 3, "12.34"));
    EXPECT_EQ(Step(1).GetPosition(), 123);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(module->config.GetModuleBasicInfo()->GetEditBit());
    ASSERT_TRUE(user->EnterText(1, 4, "15.5"));
    EXPECT_EQ(Step(1).GetSpeed(), 1550u);
    // 65535 is the upper end of the column's range and must still be taken.
    ASSERT_TRUE(user->EnterText(1, 7, "65535"));
    EXPECT_EQ(Step(1).GetValue7(), 65535);
}

TEST_F(LumoProfileGridTest, OutOfRangeNumberIsRefusedBeforeAnythingIsStored) {
    // EnterText succeeds even though the number is refused; the refusal shows in the message box
    // and in the unchanged step.
    ASSERT_TRUE(user->EnterText(1, 7, "70000"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(Step(1).GetValue7(), 0);
    // The range is checked before the document is marked, unlike a composite text, which marks the
    // document before it is parsed.
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(LumoProfileGridTest, CompositeTextsStorePartByPart) {
    CLumoAxisProfileStepData& s = Step(1);
    // All parts start above 0, so that a part the store resets can be told from one it did not
    // touch.
    s.SetChoice11A(3);
    s.SetChoice11B(1);
    s.SetChoice11C(1);
    // One part while the first is 0: the others become 0.
    ASSERT_TRUE(user->PasteText(1, 11, Item(13025, 0)));
    EXPECT_EQ(s.GetChoice11A(), 0);
    EXPECT_EQ(s.GetChoice11B(), 0);
    EXPECT_EQ(s.GetChoice11C(), 0);
    // Two parts: the third becomes 0.
    s.SetChoice11C(1);
    ASSERT_TRUE(user->PasteText(1, 11, Item(13025, 2)));
    EXPECT_EQ(s.GetChoice11A(), 1);
    EXPECT_EQ(s.GetChoice11B(), 1);
    EXPECT_EQ(s.GetChoice11C(), 0);
    // With the first part 2 all three are needed; those before the missing one stay stored.
    s.SetChoice11C(1);
    // The result is not asserted because the text is one part short; what counts is which parts
    // were stored.
    user->PasteText(1, 11, Item(13127, 2) + ", " + Item(13023, 0));
    EXPECT_EQ(s.GetChoice11A(), 2);
    EXPECT_EQ(s.GetChoice11B(), 0);
    EXPECT_EQ(s.GetChoice11C(), 1);
    // A second part that is in no list: the first stays stored, the second as it was.
    s.SetChoice1B(5);
    user->PasteText(1, 1, Item(13018, 1) + ", Nothing");
    EXPECT_EQ(s.GetChoice1A(), 1);
    EXPECT_EQ(s.GetChoice1B(), 5);
    EXPECT_TRUE(Doc()->IsModified()); // marked before the text was parsed
    // Every drop-down item of a composite column stores back as itself.
    for (int i = 0; i < 16; ++i) {
        // Storing and reading back ties the parser to the display: an item that was split wrongly
        // would come back as another item.
        ASSERT_TRUE(user->PasteText(2, 1, Item(13019, i)));
        EXPECT_EQ(user->Value(2, 1), Item(13019, i));
    }
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(user->PasteText(2, 2, Item(13021, i)));
        EXPECT_EQ(user->Value(2, 2), Item(13021, i));
    }
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(user->PasteText(2, 11, Item(13025, i)));
        EXPECT_EQ(user->Value(2, 11), Item(13025, i));
    }
}

TEST_F(LumoProfileGridTest, ChoiceTextNotInItsListStoresNothing) {
    // Starts from 2 and not from 0, so that falling back to the first item would be noticed.
    Step(1).SetChoice5(2);
    user->PasteText(1, 5, "Nothing");
    EXPECT_EQ(Step(1).GetChoice5(), 2);
    ASSERT_TRUE(user->PasteText(1, 13, Item(13017, 3)));
    EXPECT_EQ(Step(1).GetChoice13(), 3);
}

// ---------------------------------------------------------------- speed limit and ranges

TEST_F(LumoProfileGridTest, StepAboveTheSpeedLimitIsWhiteOnRedAndInvalid) {
    ASSERT_TRUE(user->EnterText(1, 4, "5000"));
    EXPECT_EQ(user->TextColor(1, 4), kBlue);
    EXPECT_EQ(user->Interior(1, 4), kWhite);
    EXPECT_EQ(Doc()->GetValidDataFlag(), 1);
    // The limit is one below the entered speed. Colour and validity follow at once, without the
    // step being stored again.
    Axis().SetSpeedLimit(4999);
    EXPECT_EQ(user->TextColor(1, 4), kWhite);
    EXPECT_EQ(user->Interior(1, 4), kRed);
    EXPECT_EQ(Doc()->GetValidDataFlag(), 0);
    // A speed equal to the limit is allowed; only one above it turns red.
    Axis().SetSpeedLimit(5000);
    EXPECT_EQ(user->TextColor(1, 4), kBlue);
    EXPECT_EQ(Doc()->GetValidDataFlag(), 1);
}

TEST_F(LumoProfileGridTest, StatusBarShowsTheRangeOfTheCell) {
    const CString label = LoadResourceText(13130);
    // The ranges are the stored bounds shown in the current unit. A speed limit of 100000 reads
    // 1000.00 with two decimals and 10000.0 with one, and the 32-bit position bounds move their
    // decimal point in the same way.
    const struct {
        DWORD unit, speedUnit;
        ROWCOL col;
        const char* range;
    } cases[] = {
        {0, 0, 3, " -2147483648 - 2147483647"},
        {0, 0, 4, " 0 - 100000"},
        {1, 0, 4, " 0.00 - 1000.00"},
        {1, 0, 10, " -214748364.8 - 214748364.7"},
        {1, 1, 4, " 0.0 - 10000.0"},
        {3, 0, 3, " -21474.83648 - 21474.83647"},
        {0, 0, 7, " 0 - 65535"},
        {0, 0, 12, " 0 - 65535"},
    };
    for (const auto& c : cases) {
        Axis().SetUnit(static_cast<int>(c.unit));
        Axis().SetSpeedUnit(static_cast<int>(c.speedUnit));
        // The grid takes the units when it shows its cells.
        user->Value(2, c.col);
        ASSERT_TRUE(user->Click(2, c.col));
        EXPECT_EQ(simuser::StatusBarText(), label + c.range) << "unit " << c.unit << " column " << c.col;
    }
    // Column 1 holds choices and has no range, so the range left by the previous cell must
    // disappear.
    user->Click(2, 1);
    EXPECT_EQ(simuser::StatusBarText(), "");
}

TEST_F(LumoProfileGridTest, WithoutTheParameterDocumentSpeedsHaveNoRoom) {
    Step(1).SetSpeed(1);
    // The module's parameter document is found by the module's name.
    Doc()->SetModuelName("Lumo2");
    // A limit of 0 is what remains when the parameter document is not found, so even the smallest
    // speed, 1, is above it and shows red.
    EXPECT_EQ(grid->GetAxisSpeedLimit(), 0u);
    EXPECT_EQ(user->TextColor(1, 4), kWhite);
    EXPECT_EQ(user->Interior(1, 4), kRed);
}

// ---------------------------------------------------------------- rows without a step

TEST_F(LumoProfileGridTest, RowPastTheStepsHeldIsEmptyAndTakesNothing) {
    // The steps are cut to three without syncing the rows, so rows 4 to 10 have nothing behind
    // them.
    Doc()->GetAxisProfileData()->SetStepCount(3);
    EXPECT_EQ(grid->GetRowCount(), 10u);
    EXPECT_EQ(user->Value(5, 7), "");
    EXPECT_EQ(user->Value(5, 0), "5");
    EXPECT_EQ(user->ShownText(5, 9), LoadResourceText(13195));
    user->Click(5, 7);
    // The placeholder in the axis column is for display only: copying it gives an empty cell, just
    // as for a number column.
    ASSERT_TRUE(user->Copy());
    EXPECT_EQ(simuser::ClipboardText(), "\r\n");
    user->Click(5, 9);
    ASSERT_TRUE(user->Copy());
    EXPECT_EQ(simuser::ClipboardText(), "\r\n");
    user->PasteText(5, 7, "7");
    EXPECT_EQ(user->Value(5, 7), "");
    EXPECT_FALSE(Doc()->IsModified());
    // A fill runs past them.
    Step(2).SetValue7(4);
    // The fill covers rows 3 to 6 but only row 3 has a step. It must store there and pass over the
    // rest.
    user->AutoFill(CGXRange(2, 7), CGXRange(2, 7, 6, 7));
    EXPECT_EQ(Step(3).GetValue7(), 4);
    // Read through the grid because Step(4) would have no step to refer to.
    EXPECT_EQ(user->Value(4, 7), "");
}

TEST_F(LumoProfileGridTest, ReleasedDocumentDataAreNotRead) {
    Step(1).SetValue7(9);
    // From here on Step() must not be used, so the rest goes through the driver.
    Doc()->ReleaseParamMemory();
    EXPECT_EQ(user->Value(1, 7), "");
    EXPECT_EQ(user->ShownText(1, 9), LoadResourceText(13195));
    user->PasteText(1, 7, "3");
    EXPECT_EQ(user->Value(1, 7), "");
}

// ---------------------------------------------------------------- clipboard

TEST_F(LumoProfileGridTest, PastedBlockThatDoesNotFitIsRefusedWhole) {
    // Three columns from column 12 would reach column 14, one past the last. Even the two values
    // that would fit are not stored.
    ASSERT_FALSE(user->PasteText(1, 12, "1\t2\t3"));
    ASSERT_NE(simuser::LastMessageBox(), nullptr);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_TRUE(simuser::LastMessageBox()->type & MB_ICONEXCLAMATION);
    EXPECT_EQ(Step(1).GetValue12(), 0);
    // The block has two rows and starts on the last one, so it is refused for its rows, with a
    // message of its own.
    ASSERT_FALSE(user->PasteText(10, 7, "1\r\n2\r\n"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_EQ(Step(10).GetValue7(), 0);
    EXPECT_EQ(simuser::MessageBoxCount(), 2);
    // One wait cursor for each paste, so it is shown before the refusal too.
    EXPECT_EQ(simuser::WaitCursorsShown(), 2);
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(LumoProfileGridTest, PastedNumberOutsideItsRangeIsSkippedSilently) {
    // Only the cell with 70000 is left out; its neighbours are stored. Typing the same number
    // would bring up a message.
    ASSERT_TRUE(user->PasteText(1, 7, "70000\t12\r\n5\t6\r\n"));
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    EXPECT_EQ(Step(1).GetValue7(), 0);
    EXPECT_EQ(Step(1).GetValue8(), 12);
    EXPECT_EQ(Step(2).GetValue7(), 5);
    EXPECT_EQ(Step(2).GetValue8(), 6);
}

TEST_F(LumoProfileGridTest, CopiedRowPastesBackIntoAnotherRow) {
    CLumoAxisProfileStepData& s = Step(1);
    // The values cover plain numbers, single choices, composite texts and the mask. With first
    // part 3, column 11 has to carry all three parts for the last one to arrive.
    s.SetChoice1A(1);
    s.SetChoice2B(2);
    s.SetPosition(77);
    s.SetSpeed(300);
    s.SetChoice6(3);
    s.SetValue8(8);
    s.SetAxisMask(6);
    s.SetChoice11A(3);
    s.SetChoice11C(1);
    s.SetChoice13(1);
    ASSERT_TRUE(user->DragSelect(1, 1, 1, 13));
    ASSERT_TRUE(user->Copy());
    ASSERT_TRUE(user->PasteText(4, 1, simuser::ClipboardText()));
    CLumoAxisProfileStepData& t = Step(4);
    EXPECT_EQ(t.GetChoice1A(), 1);
    EXPECT_EQ(t.GetChoice2B(), 2);
    EXPECT_EQ(t.GetPosition(), 77);
    EXPECT_EQ(t.GetSpeed(), 300u);
    EXPECT_EQ(t.GetChoice6(), 3);
    EXPECT_EQ(t.GetValue8(), 8);
    EXPECT_EQ(t.GetAxisMask(), 6);
    EXPECT_EQ(t.GetChoice11A(), 3);
    EXPECT_EQ(t.GetChoice11C(), 1);
    EXPECT_EQ(t.GetChoice13(), 1);
}

// ---------------------------------------------------------------- clearing

TEST_F(LumoProfileGridTest, DeleteResetsTheSelectionToANewStepInOneUndoStep) {
    // Every column from 7 to 11 except 8 gets a value in both rows, including all three parts of
    // column 11. Row 3 lies outside the selection and must keep its value.
    for (int row : {1, 2}) {
        Step(row).SetValue7(7);
        Step(row).SetAxisMask(3);
        Step(row).SetPosition10(10);
        Step(row).SetChoice11A(2);
        Step(row).SetChoice11B(1);
        Step(row).SetChoice11C(1);
    }
    Step(3).SetValue7(7);
    // Compared as a difference, so earlier undo steps do not matter: ten cleared cells must add a
    // single one.
    const int undo = grid->GetParam()->GetUndoCount();
    ASSERT_TRUE(user->DragSelect(1, 7, 2, 11));
    ASSERT_TRUE(user->PressKey(VK_DELETE));
    for (int row : {1, 2}) {
        EXPECT_EQ(Step(row).GetValue7(), 0);
        EXPECT_EQ(Step(row).GetAxisMask(), 0);
        EXPECT_EQ(Step(row).GetPosition10(), 0);
        EXPECT_EQ(Step(row).GetChoice11A(), 0);
        EXPECT_EQ(Step(row).GetChoice11B(), 0);
        EXPECT_EQ(Step(row).GetChoice11C(), 0);
    }
    EXPECT_EQ(Step(3).GetValue7(), 7);
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
    ASSERT_TRUE(user->Undo());
    EXPECT_EQ(Step(2).GetValue7(), 7);
}

// ---------------------------------------------------------------- auto-fill

TEST_F(LumoProfileGridTest, AutoFillContinuesANumericSeriesInOneUndoStep) {
    ASSERT_TRUE(user->EnterText(1, 7, "10"));
    ASSERT_TRUE(user->EnterText(2, 7, "20"));
    // Taken after the two entries, which may have added undo steps of their own.
    const int undo = grid->GetParam()->GetUndoCount();
    // The second range is the whole area after dragging and includes the source rows.
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 7, 2, 7), CGXRange(1, 7, 6, 7)));
    // The series goes on by the difference of 10 up to row 6; row 7 is outside the range and stays
    // 0.
    const int expected[] = {10, 20, 30, 40, 50, 60, 0};
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(Step(row).GetValue7(), expected[row - 1]) << "row " << row;
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), undo + 1);
    // One undo takes back all four filled rows and leaves the typed source values in place.
    ASSERT_TRUE(user->Undo());
    for (int row = 3; row <= 6; ++row)
        EXPECT_EQ(Step(row).GetValue7(), 0) << "row " << row;
    EXPECT_EQ(Step(2).GetValue7(), 20);
}

TEST_F(LumoProfileGridTest, AutoFillHoldsTheSeriesToTheRange) {
    Step(1).SetValue12(65530);
    // The difference is 4, so row 3 would be 65538; it and the rows after it are held at 65535 and
    // do not wrap round.
    Step(2).SetValue12(65534);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 12, 2, 12), CGXRange(1, 12, 5, 12)));
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(Step(row).GetValue12(), 65535) << "row " << row;
    // Downwards below the lower bound of a speed.
    Step(1).SetSpeed(20);
    // The difference is -15, so row 3 would be -10 and is held at 0, which matters as the speed is
    // unsigned.
    Step(2).SetSpeed(5);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 4, 2, 4), CGXRange(1, 4, 4, 4)));
    EXPECT_EQ(Step(3).GetSpeed(), 0u);
    EXPECT_EQ(Step(4).GetSpeed(), 0u);
}

TEST_F(LumoProfileGridTest, AutoFillOfPositionsKeepsTheUnitsDecimals) {
    // In unit 1 the difference is 0.5. The result 3.0 keeps its decimal on display and is stored
    // as 30.
    Axis().SetUnit(1);
    ASSERT_TRUE(user->EnterText(1, 3, "1.5"));
    ASSERT_TRUE(user->EnterText(2, 3, "2.0"));
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 3, 2, 3), CGXRange(1, 3, 4, 3)));
    EXPECT_EQ(user->Value(3, 3), "2.5");
    EXPECT_EQ(user->Value(4, 3), "3.0");
    EXPECT_EQ(Step(3).GetPosition(), 25);
    EXPECT_EQ(Step(4).GetPosition(), 30);
}

TEST_F(LumoProfileGridTest, AutoFillFromOneCellOrOfAChoiceCopies) {
    Step(1).SetValue7(10);
    // A single cell gives no difference to continue, so its value is repeated.
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 7), CGXRange(1, 7, 4, 7)));
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(Step(row).GetValue7(), 10) << "row " << row;
    // A choice column copies the first source cell, also over the source's lower rows.
    Step(1).SetChoice5(2);
    Step(2).SetChoice5(3);
    ASSERT_TRUE(user->AutoFill(CGXRange(1, 5, 2, 5), CGXRange(1, 5, 4, 5)));
    for (int row = 2; row <= 4; ++row)
        EXPECT_EQ(Step(row).GetChoice5(), 2) << "row " << row;
}

TEST_F(LumoProfileGridTest, NoAutoFillFromTwoColumns) {
    Step(1).SetValue7(10);
    Step(1).SetValue8(20);
    // The drag itself is refused when the source spans two columns, so neither values nor the
    // modified mark change.
    EXPECT_FALSE(user->AutoFill(CGXRange(1, 7, 1, 8), CGXRange(1, 7, 4, 8)));
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(Step(row).GetValue7(), 0);
        EXPECT_EQ(Step(row).GetValue8(), 0);
    }
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(LumoProfileGridTest, AbortedAutoFillRollsBackWhenConfirmed) {
    Step(1).SetValue7(1);
    Step(2).SetValue7(2);
    // The abort is scripted before the fill starts, as it has to strike while the fill is running.
    gxstandin::ScriptLongOperationAbort(2, true);
    user->AutoFill(CGXRange(1, 7, 2, 7), CGXRange(1, 7, 8, 7));
    for (int row = 3; row <= 8; ++row)
        EXPECT_EQ(Step(row).GetValue7(), 0) << "row " << row;
    // Not confirmed: what was filled before the abort stays.
    gxstandin::ScriptLongOperationAbort(2, false);
    user->AutoFill(CGXRange(1, 7, 2, 7), CGXRange(1, 7, 8, 7));
    // Without the abort the series would run from 3 to 8. Row 3 filled and row 8 empty shows a
    // partial fill; the exact row where it stops is left open.
    EXPECT_EQ(Step(3).GetValue7(), 3);
    EXPECT_EQ(Step(8).GetValue7(), 0);
    // A partial fill that was kept must still be one that can be undone.
    EXPECT_TRUE(user->Undo());
    EXPECT_EQ(Step(3).GetValue7(), 0);
}

// ---------------------------------------------------------------- keys and focus

TEST_F(LumoProfileGridTest, EnterMovesDownAndStaysOnTheLastRow) {
    ASSERT_TRUE(user->EnterText(5, 7, "3"));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 6u);
    EXPECT_EQ(c, 7u);
    EXPECT_EQ(Step(5).GetValue7(), 3);
    // There is no row 11 to move to, so the cell stays current, but the value must be stored all
    // the same.
    ASSERT_TRUE(user->EnterText(10, 7, "4"));
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 10u);
    EXPECT_EQ(Step(10).GetValue7(), 4);
}

TEST_F(LumoProfileGridTest, HomeAndEndGoToTheFirstAndLastColumn) {
    // Hides columns 9 to 13, so End below lands on a column that is not visible: it goes by the
    // column count and not by what is shown.
    grid->SetShowAll(FALSE);
    ASSERT_TRUE(user->Click(2, 3));
    ASSERT_TRUE(user->PressKey(VK_END));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(r, 2u);
    EXPECT_EQ(c, 13u);
    ASSERT_TRUE(user->PressKey(VK_HOME));
    ASSERT_TRUE(user->GetCurrentCell(r, c));
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(grid->GetLeftCol(), 1u);
}

TEST_F(LumoProfileGridTest, ArrowKeysShowTheRangeOfTheCellLeft) {
    ASSERT_TRUE(user->Click(2, 7));
    // Clears the status text left by the click, so that the text read below comes from the arrow
    // key.
    simuser::Reset();
    ASSERT_TRUE(user->PressKey(VK_RIGHT));
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 0 - 65535");
}

// Focus counts as handled only when it comes from the grid's own view here; from an unrelated
// window the count stays as it was.
TEST_F(LumoProfileGridTest, FocusFromAnotherWindowSkipsTheKitsFocusHandling) {
    CWnd other;
    other.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), nullptr, 2);
    const int handled = grid->GetFocusHandledCount();
    other.SetFocus();
    grid->SetFocus();
    EXPECT_EQ(grid->GetFocusHandledCount(), handled);

    ASSERT_TRUE(user->Click(3, 12));
    // Drops the output of the click, so the debug lines below belong to this one change of focus
    // and show its steps in order.
    simuser::Reset();
    view->SetFocus();
    grid->SetFocus();
    EXPECT_EQ(grid->GetFocusHandledCount(), handled + 1);
    const std::vector<CString> debug = {"OnSetFocus = 1", "OnSetFocus = 1-1", "OnSetFocus = 1-2",
                                        "OnSetFocus = 2"};
    EXPECT_EQ(simuser::DebugOutputLines(), debug);
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 0 - 65535");
}

TEST_F(LumoProfileGridTest, WheelRedrawsAndScrolls) {
    // 200 rows of 18 pixels are far taller than the 700-pixel view, so there is something to
    // scroll.
    Open(4, 200);
    // Set-up has drawn the grid already; only redraws caused by the wheel should count.
    grid->ResetRedrawLog();
    // -120 is one notch of the wheel towards the user, which scrolls down.
    ASSERT_TRUE(user->TurnWheel(-120));
    EXPECT_GT(grid->GetTopRow(), 1u);
    EXPECT_GT(grid->GetRedrawCount(), 0);
}

TEST_F(LumoProfileGridTest, CopyCommandFollowsTheCurrentCell) {
    // After the set-up there is no current cell, and a plain click without a selection is enough
    // to change that.
    EXPECT_FALSE(grid->HasCopyRange());
    ASSERT_TRUE(user->Click(2, 2));
    EXPECT_TRUE(grid->HasCopyRange());
}

TEST_F(LumoProfileGridTest, ContextMenusOpenForTheMainWindow) {
    CPoint p;
    ASSERT_TRUE(user->CellPoint(3, 4, p));
    ASSERT_TRUE(user->RightClick(3, 4));
    const afxstandin::TrackedMenu* menu = simuser::LastMenuTracked();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuId, 6000u);
    EXPECT_EQ(menu->subMenu, 0);
    EXPECT_EQ(menu->flags, static_cast<UINT>(TPM_RIGHTBUTTON));
    EXPECT_EQ(menu->owner, AfxGetMainWnd());
    // The driver gives the point in the grid's client coordinates, while the menu is opened at a
    // screen position.
    CPoint screen = p;
    grid->ClientToScreen(&screen);
    EXPECT_EQ(menu->point.x, screen.x);
    EXPECT_EQ(menu->point.y, screen.y);

    // The same button on the header row opens a different menu, so the choice depends on the row
    // clicked.
    ASSERT_TRUE(user->RightClick(0, 5));
    EXPECT_EQ(simuser::LastMenuTracked()->menuId, 6008u);

    // A click on the corner opens the header menu below the corner cell.
    simuser::Reset();
    ASSERT_TRUE(user->Click(0, 0));
    // The pointer is fetched again because the records it pointed into were reset.
    menu = simuser::LastMenuTracked();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuId, 6008u);
    CRect corner = grid->CalcRectFromRowCol(0, 0);
    grid->ClientToScreen(&corner);
    EXPECT_EQ(menu->point.x, corner.left);
    EXPECT_EQ(menu->point.y, corner.bottom);
    // One click must open one menu, not one for the press and another for the release.
    EXPECT_EQ(simuser::MenusTracked().size(), 1u);
}

} // namespace

TEST_F(LumoProfileGridTest, NoNumberCellTakesATextThatIsNotAPlainNumberOfItsKind) {
    Open(2, 400);
    // A snapshot of the document before any text is entered, for comparing that refused texts left
    // no trace.
    const testsupport::DataBytes bytes = testsupport::DocumentBytes(Doc());
    // The rows are the first, a middle one and the last of the 400.
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, Doc(), testsupport::NonFiniteTexts(), {1, 200, 400});
    // The stored value is read through a function so that it is fetched anew at each check; 1000
    // is the plain number the cell must accept.
    testsupport::ExpectWholeNumberCell(
        *grid, *user, 3, 7, bytes, [&] { return double(Step(3).GetValue7()); }, "1000", 1000.0);
}
