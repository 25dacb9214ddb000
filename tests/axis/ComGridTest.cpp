// The Axis common-parameter grid, set up as its view sets it up, on the common document of a
// module registered with the factory, and worked through the simulated user.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AxisModuleFixture.h"
#include "CommonGridFixture.h"
#include "GridTestSupport.h"
#include "RefusedNumbers.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/grids/ComParamGridWnd.h"
#include "foundation/ResourceText.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kBlue;

// The two settings that decide which of the 14 rows are shown. One encoder hides rows 3, 4, 7, 8
// and 12; a false bosk hides rows 13 and 14. {1, false} therefore leaves seven rows.
struct Layout {
    int encoders;
    bool bosk;
};

// A test calls Open, acts through the inherited user and grid, and compares the result with the
// record behind Data(). Writing to Data() directly bypasses the grid, so tests use it to prepare
// values the user could not enter, such as those of hidden or locked rows.
class ComGridTest : public testsupport::CommonGridFixture<testsupport::AxisModule, CComParamGridWnd> {
  protected:
    // The module goes before the factory it is registered with. Tests that work through several
    // layouts also call this themselves before each Open, so it has to cope with nothing being
    // open yet and with being run again by the framework at the end.
    void TearDown() override {
        CloseModule();
        factory.reset();
        simuser::Reset();
    }

    // The encoder count and the Bosk flag are set before the module is registered. No grid is made
    // here, which is all the printing test needs.
    void MakeModule(Layout layout) {
        factory = std::make_unique<CDuzozEvadModuleFactory>();
        module = std::make_unique<testsupport::AxisModule>("AX1", 4, 14, 0x441);
        module->config.SetEncoderCount(layout.encoders);
        module->config.SetBoskStdDizAzuzModule(layout.bosk);
        module->Register(*factory);
    }
    // The module, the view's window and the grid as the common-parameter view creates them.
    void Open(Layout layout, bool withDocument = true) {
        MakeModule(layout);
        OpenGrid(withDocument);
    }
    // Collects the numbers of the rows not hidden, in ascending order. Counting starts at 1
    // because row 0 is the header, and GetRowCount includes hidden rows.
    std::vector<ROWCOL> ShownRows() {
        std::vector<ROWCOL> rows;
        for (ROWCOL r = 1; r <= grid->GetRowCount(); ++r)
            if (!grid->IsRowHidden(r))
                rows.push_back(r);
        return rows;
    }

    // Must outlive the module registered with it, so TearDown resets it after CloseModule.
    std::unique_ptr<CDuzozEvadModuleFactory> factory;
};

TEST_F(ComGridTest, RowsFollowTheEncoderCountAndTheBoskVariant) {
    struct Case {
        Layout layout;
        std::vector<ROWCOL> shown;
    };
    // From one encoder to two, rows 3, 4, 7, 8 and 12 appear; the Bosk flag adds 13 and 14
    // independently. {1, true} thus shows 14 - 5 = 9 rows, with a gap at 12.
    const Case cases[] = {
        {{1, false}, {1, 2, 5, 6, 9, 10, 11}},
        {{1, true}, {1, 2, 5, 6, 9, 10, 11, 13, 14}},
        {{2, false}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {{2, true}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        // Closes the layout of the previous pass; on the first pass nothing is open yet.
        TearDown();
        Open(c.layout);
        // Rows are hidden, not removed, so the count stays 14 and a row number means the same
        // field in each layout.
        EXPECT_EQ(grid->GetRowCount(), 14u);
        EXPECT_EQ(ShownRows(), c.shown) << c.layout.encoders << " encoders, Bosk " << c.layout.bosk;
    }
}

TEST_F(ComGridTest, LayoutTextsAndDefaultMarking) {
    // This layout hides no row, so all 14 labels and values can be checked.
    Open({2, true});
    EXPECT_EQ(grid->GetColCount(), 2u);
    EXPECT_EQ(grid->GetDlgCtrlID(), 7200);
    EXPECT_EQ(grid->GetParent(), &view);
    EXPECT_TRUE(grid->IsWindowVisible());
    EXPECT_EQ(grid->GetColWidth(0), 80);
    EXPECT_EQ(grid->GetColWidth(1), 200);
    EXPECT_EQ(grid->GetColWidth(2), 160);
    EXPECT_EQ(grid->GetRowHeight(0), 26);
    EXPECT_EQ(grid->GetRowHeight(14), 19);
    EXPECT_EQ(grid->StandardStyle().GetFont().GetFaceName(), "Arial");
    EXPECT_TRUE(grid->GetParam()->IsEnableUndo());

    EXPECT_EQ(user->ShownText(0, 0), "");
    EXPECT_EQ(user->ShownText(0, 1), LoadResourceText(13028));
    EXPECT_EQ(user->ShownText(0, 2), LoadResourceText(13026));
    // Columns 0 and 1 are the two parts of "group,label", 13136 + row.
    for (ROWCOL r = 1; r <= 14; ++r)
        EXPECT_EQ(user->ShownText(r, 0) + "," + user->ShownText(r, 1), LoadResourceText(13136 + r)) << r;
    // Blue in column 0 is the plain label colour. In column 2 it marks a value that differs from
    // its default.
    EXPECT_EQ(user->TextColor(3, 0), kBlue);
    EXPECT_FALSE(user->Style(3, 1).GetEnabled());
    EXPECT_EQ(user->Interior(3, 1), GetSysColor(COLOR_BTNFACE));

    // The defaults of a fresh record: entry 3 of 13115 in rows 1 and 3, the limits' extremes.
    EXPECT_EQ(user->ShownText(1, 2), "Mode 3");
    EXPECT_EQ(user->ShownText(3, 2), "Mode 3");
    EXPECT_EQ(user->ShownText(5, 2), "2147483647");
    EXPECT_EQ(user->ShownText(6, 2), "-2147483648");
    EXPECT_EQ(user->ShownText(9, 2), LoadResourceText(13117).Left(3));
    // The baseline for the blue checks further down: with a fresh record no value cell is marked.
    for (ROWCOL r = 1; r <= 14; ++r)
        EXPECT_NE(user->TextColor(r, 2), kBlue) << "row " << r;
    EXPECT_EQ(user->Style(1, 2).GetControl(), 52529);
    EXPECT_EQ(user->Style(1, 2).GetChoiceList(), "Mode 0\nMode 1\nMode 2\nMode 3\nMode 4\nMode 5");
    EXPECT_EQ(user->Style(5, 2).GetControl(), 5027);

    // Each row's field of the record; a non-default value is blue.
    Data()->SetEncoderSelect1(1, 0);
    // The first argument is the encoder counted from 0, the second the value. Encoder 0 has rows
    // 1, 2, 5, 6 and 11, encoder 1 has rows 3, 4, 7, 8 and 12, so this call lands in row 2 and the
    // limit below in row 8.
    Data()->SetEncoderSelect2(0, 1);
    Data()->SetEncoderLowerLimit(1, -5);
    Data()->SetEncoderSelect3(1, 2);
    Data()->SetCommonSelect2(1);
    EXPECT_EQ(user->ShownText(3, 2), "Mode 0");
    // Rows 1 and 11 belong to the first encoder and keep their values although the same fields of
    // the second were changed.
    EXPECT_EQ(user->ShownText(1, 2), "Mode 3");
    EXPECT_EQ(user->ShownText(2, 2), "Used");
    EXPECT_EQ(user->ShownText(8, 2), "-5");
    EXPECT_EQ(user->ShownText(12, 2), "Mode 2");
    EXPECT_EQ(user->ShownText(11, 2), "Mode 0");
    EXPECT_EQ(user->ShownText(10, 2), "Release");
    for (ROWCOL r : {2u, 3u, 8u, 10u, 12u})
        EXPECT_EQ(user->TextColor(r, 2), kBlue) << "row " << r;
    // Row 7 was not written, so it stays unmarked next to its changed partner in row 8.
    EXPECT_NE(user->TextColor(7, 2), kBlue);
}

// The encoder mode takes 0 to 5: its three bits' other values are not offered, but a stored
// one still shows.
TEST_F(ComGridTest, TheEncoderModeOffersModesZeroToFive) {
    Open({2, true});
    for (ROWCOL r : {1u, 3u})
        EXPECT_EQ(user->Style(r, 2).GetChoiceList(), "Mode 0\nMode 1\nMode 2\nMode 3\nMode 4\nMode 5") << r;
    // The lists of rows 11 and 14 are the resource texts in full, unlike the mode list, which ends
    // at entry 5.
    EXPECT_EQ(user->Style(11, 2).GetChoiceList(), LoadResourceText(19414));
    EXPECT_EQ(user->Style(14, 2).GetChoiceList(), LoadResourceText(19421));
    // Row 3 starts at its default, Mode 3. Six steps down are more than the list has left, so the
    // selection has to stop at Mode 5 and neither wrap nor reach 6.
    ASSERT_TRUE(user->Click(3, 2));
    user->PressKey(VK_F4);
    for (int i = 0; i < 6; ++i)
        user->PressKey(VK_DOWN);
    EXPECT_EQ(user->EditText(), "Mode 5");
    // Leaving the cell is what stores the edit; until then the choice is just text in the editor.
    user->LeaveCell();
    EXPECT_EQ(Data()->GetEncoderSelect1(1), 5u);
    // 7 is the largest value three bits can hold. It is written straight to the record because the
    // list does not offer it.
    Data()->SetEncoderSelect1(0, 7);
    EXPECT_EQ(user->ShownText(1, 2), "Mode 7");
}

TEST_F(ComGridTest, ColumnsNarrowOnSystemVersionSixPointOne) {
    // The version has to be in place before Open, as the columns get their widths while the grid
    // is set up. Each column comes out 15 narrower than in the layout test: 80 to 65, 200 to 185,
    // 160 to 145.
    GetOSVersionInfo()->dwMajorVersion = 6;
    GetOSVersionInfo()->dwMinorVersion = 1;
    Open({1, false});
    EXPECT_EQ(grid->GetColWidth(0), 65);
    EXPECT_EQ(grid->GetColWidth(1), 185);
    EXPECT_EQ(grid->GetColWidth(2), 145);
}

TEST_F(ComGridTest, RowNineTellsTheToolWhenChosenClearedOrPasted) {
    Open({1, false});
    // The message identifies the module by the address of its configuration.
    const WPARAM config = reinterpret_cast<WPARAM>(&module->config);
    ASSERT_TRUE(user->EnterText(9, 2, "On"));
    EXPECT_EQ(Data()->GetCommonSelect1(), 1u);
    EXPECT_TRUE(module->common->IsModified());
    auto messages = CommMessages();
    // An edit can produce both the document's notice and the grid's own message, so the last one
    // is examined and the number of messages is left open.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().wParam, config);
    EXPECT_EQ(messages.back().lParam, 1) << "the grid, with the stored index";

    // A reset before each step keeps the messages of the step before out of the next check.
    simuser::Reset();
    ASSERT_TRUE(user->Click(9, 2));
    user->PressKey(VK_DELETE);
    // Delete puts the row back to its default, index 0, and the tool is told that value too.
    EXPECT_EQ(Data()->GetCommonSelect1(), 0u);
    messages = CommMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().wParam, config);
    EXPECT_EQ(messages.back().lParam, 0);

    simuser::Reset();
    // Pasting bypasses the cell editor, so this checks that the message does not depend on an edit
    // being finished there.
    user->PasteText(9, 2, "On");
    EXPECT_EQ(Data()->GetCommonSelect1(), 1u);
    messages = CommMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().lParam, 1);

    // Another row sends only the document's own notice.
    simuser::Reset();
    ASSERT_TRUE(user->EnterText(10, 2, "Release"));
    // Row 9 still holds On from the paste above, so a notice sent for this edit has to carry 1.
    EXPECT_EQ(Data()->GetCommonSelect2(), 1u);
    for (const auto& m : CommMessages())
        EXPECT_EQ(m.lParam, 1) << "the document's notice carries row 9's value";
}

TEST_F(ComGridTest, RowThirteenLocksRowFourteenAtZero) {
    Open({1, true});
    // Row 13 is at its default 0, so row 14 is locked and cannot be typed into. The value is
    // therefore written to the record, where the lock does not apply.
    Data()->SetCommonSelect4(1);
    EXPECT_TRUE(user->Style(14, 2).GetReadOnly());
    EXPECT_FALSE(user->Style(14, 2).GetEnabled());
    EXPECT_EQ(user->Interior(14, 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(user->ShownText(14, 2), "On") << "a locked row still shows its value";

    ASSERT_TRUE(user->EnterText(13, 2, "On"));
    EXPECT_EQ(Data()->GetCommonSelect3(), 1u);
    // The lock follows the stored value of row 13 at once, without the grid being opened again.
    EXPECT_FALSE(user->Style(14, 2).GetReadOnly());
    EXPECT_TRUE(user->Style(14, 2).GetEnabled());
    ASSERT_TRUE(user->EnterText(14, 2, "Off"));
    EXPECT_EQ(Data()->GetCommonSelect4(), 0u);

    // Switching row 13 back locks row 14 again, so the lock works in both directions.
    ASSERT_TRUE(user->EnterText(13, 2, "Off"));
    EXPECT_TRUE(user->Style(14, 2).GetReadOnly());
    EXPECT_FALSE(user->Style(14, 2).GetEnabled());
}

TEST_F(ComGridTest, EachLimitIsBoundedByItsPartnerAsShown) {
    Open({2, false});
    // Row 6 is the first encoder's lower limit. It may run from INT_MIN up to the upper limit in
    // row 5, which is still INT_MAX.
    ASSERT_TRUE(user->Click(6, 2));
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " -2147483648 - 2147483647");
    // Taking the focus back shows the current cell's range instead of the kit's handling.
    simuser::Reset();
    // The count is taken before the message, so an unchanged count afterwards shows that the kit's
    // own focus handling did not run.
    const int handled = grid->GetFocusHandledCount();
    grid->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(view.GetSafeHwnd()), 0);
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " -2147483648 - 2147483647");
    EXPECT_EQ(grid->GetFocusHandledCount(), handled);
    ASSERT_TRUE(user->Click(9, 2));
    EXPECT_EQ(simuser::StatusBarText(), "") << "a choice row has no range";
    // The click itself succeeds, but the current cell stays where the previous click put it.
    ASSERT_TRUE(user->Click(7, 1));
    EXPECT_EQ(CurrentRow(), 9u) << "no selection starts in the label columns";

    ASSERT_TRUE(user->EnterText(6, 2, "100"));
    EXPECT_EQ(Data()->GetEncoderLowerLimit(0), 100);
    // The 100 just stored in row 6 is now the bottom of the range for row 5.
    ASSERT_TRUE(user->Click(5, 2));
    EXPECT_EQ(simuser::StatusBarText(), LoadResourceText(13130) + " 100 - 2147483647");
    // 50 lies below the partner's 100. Leaving the cell brings up the message, and the record
    // keeps the old limit.
    user->TypeText("50");
    user->LeaveCell();
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13175));
    EXPECT_EQ(Data()->GetEncoderUpperLimit(0), INT_MAX);

    // Pasted below the partner: skipped without a message. The second encoder is its own pair.
    user->PasteText(5, 2, "99");
    EXPECT_EQ(Data()->GetEncoderUpperLimit(0), INT_MAX);
    EXPECT_EQ(simuser::MessageBoxCount(), 1);
    // One line goes to row 7 and one to row 8. -7 is accepted although the first encoder's lower
    // limit is 100, because rows 7 and 8 are compared with each other; -8 is then checked against
    // the new -7 and fits.
    user->PasteText(7, 2, "-7\n-8");
    EXPECT_EQ(Data()->GetEncoderUpperLimit(1), -7);
    EXPECT_EQ(Data()->GetEncoderLowerLimit(1), -8);
    // -6 would put the lower limit above the upper limit of -7, so the stored -8 stays.
    user->PasteText(8, 2, "-6");
    EXPECT_EQ(Data()->GetEncoderLowerLimit(1), -8);
}

TEST_F(ComGridTest, EnterHomeAndEndKeepToTheShownRows) {
    struct Case {
        Layout layout;
        std::vector<ROWCOL> enterPath; // from row 1, one Enter each, ending where Enter stays
        ROWCOL end;
    };
    // With one encoder Enter goes from 2 to 5 and from 6 to 9, passing over the hidden rows, and
    // then stays on 9. End goes to the last shown row that is not locked: 11 without Bosk, 13 with
    // it while row 14 is locked.
    const Case cases[] = {
        {{1, false}, {2, 5, 6, 9, 9}, 11},
        {{1, true}, {2, 5, 6, 9, 9}, 13},
        {{2, false}, {2, 3, 4, 5, 6, 7, 8, 9, 9}, 12},
    };
    for (const Case& c : cases) {
        TearDown();
        Open(c.layout);
        ASSERT_TRUE(user->Click(1, 2));
        for (ROWCOL expected : c.enterPath) {
            user->PressKey(VK_RETURN);
            EXPECT_EQ(CurrentRow(), expected) << c.layout.encoders << " encoders";
        }
        user->PressKey(VK_END);
        EXPECT_EQ(CurrentRow(), c.end);
        user->PressKey(VK_RETURN);
        EXPECT_EQ(CurrentRow(), c.end) << "Enter stays from row 9 on";
        user->PressKey(VK_HOME);
        EXPECT_EQ(CurrentRow(), 1u);
        // Home also scrolls back, so row 1 is the top row and not merely the current one.
        EXPECT_EQ(grid->GetTopRow(), 1u);
    }
    // End reaches row 14 once row 13 unlocks it; while locked it stops on row 13 (above).
    TearDown();
    Open({1, true});
    // A value of 1 in row 13 unlocks row 14 before End is pressed.
    Data()->SetCommonSelect3(1);
    ASSERT_TRUE(user->Click(1, 2));
    user->PressKey(VK_END);
    EXPECT_EQ(CurrentRow(), 14u);
}

TEST_F(ComGridTest, DeleteResetsTheShownRowsToTheRecordsDefaults) {
    Open({2, true});
    // Both encoders get values away from their defaults, so a field the clear missed would show
    // below.
    for (int e = 0; e < 2; ++e) {
        Data()->SetEncoderSelect1(e, 1);
        Data()->SetEncoderSelect2(e, 1);
        Data()->SetEncoderUpperLimit(e, 10);
        Data()->SetEncoderLowerLimit(e, -10);
        Data()->SetEncoderSelect3(e, 2);
    }
    Data()->SetCommonSelect2(1);
    // The block covers the label column as well and ends at row 12, leaving rows 13 and 14 out.
    ASSERT_TRUE(user->DragSelect(1, 1, 12, 2));
    user->PressKey(VK_DELETE);
    for (int e = 0; e < 2; ++e) {
        // The default of this field is 3, not 0, so a clear that simply wrote zeros would fail
        // here.
        EXPECT_EQ(Data()->GetEncoderSelect1(e), 3u) << "rows 1, 3";
        EXPECT_EQ(Data()->GetEncoderSelect2(e), 0u);
        EXPECT_EQ(Data()->GetEncoderUpperLimit(e), INT_MAX) << "rows 5, 7";
        EXPECT_EQ(Data()->GetEncoderLowerLimit(e), INT_MIN) << "rows 6, 8";
        EXPECT_EQ(Data()->GetEncoderSelect3(e), 0u);
    }
    EXPECT_EQ(Data()->GetCommonSelect2(), 0u);
    EXPECT_TRUE(module->common->IsModified());
    EXPECT_EQ(grid->GetParam()->GetUndoCount(), 1) << "one clear, one undo step";

    // One encoder: the hidden second encoder keeps its values.
    TearDown();
    Open({1, false});
    Data()->SetEncoderSelect1(0, 1);
    Data()->SetEncoderSelect1(1, 1);
    Data()->SetEncoderLowerLimit(1, -10);
    // The block from row 1 to 11 spans the hidden rows 3, 4, 7 and 8, which the clear has to pass
    // over.
    ASSERT_TRUE(user->DragSelect(1, 2, 11, 2));
    user->PressKey(VK_DELETE);
    EXPECT_EQ(Data()->GetEncoderSelect1(0), 3u);
    EXPECT_EQ(Data()->GetEncoderSelect1(1), 1u);
    EXPECT_EQ(Data()->GetEncoderLowerLimit(1), -10);
}

TEST_F(ComGridTest, PastedBlocksMustFitAndUnknownEntriesStoreNothing) {
    Open({2, true});
    // Two columns starting at column 2 would need a column 3, which the grid does not have.
    EXPECT_FALSE(user->PasteText(1, 2, "Mode 1\tMode 2"));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6240));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONMASK, MB_ICONEXCLAMATION);
    // Three lines starting at row 13 would need row 15. The whole block is refused, including the
    // two lines that would have fitted, as the unmodified document shows.
    EXPECT_FALSE(user->PasteText(13, 2, "On\nOn\nOn"));
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(6241));
    EXPECT_FALSE(module->common->IsModified());

    // Texts are stored as their index in the row's list: Mode 5 as 5 and Used as 1.
    user->PasteText(1, 2, "Mode 5\nUsed");
    EXPECT_EQ(Data()->GetEncoderSelect1(0), 5u);
    EXPECT_EQ(Data()->GetEncoderSelect2(0), 1u);
    // The accepted paste marked the document, so the flag is cleared to see what the next one
    // does.
    module->common->SetModifiedFlag(FALSE);
    user->PasteText(1, 2, "Maybe");
    EXPECT_EQ(Data()->GetEncoderSelect1(0), 5u);
    EXPECT_TRUE(module->common->IsModified()) << "marked before the text is looked up";
}

TEST_F(ComGridTest, ARightClickOnAValueOpensTheCellMenu) {
    Open({1, false});
    EXPECT_TRUE(testsupport::OnlyValueCellsOpenTheCellMenu(*user, 2));
}

TEST_F(ComGridTest, WithoutADocumentNothingIsHiddenMarkedOrSent) {
    Open({1, false}, false);
    // One encoder would normally leave seven rows, but without a document no row is hidden.
    EXPECT_EQ(ShownRows().size(), 14u);
    ASSERT_TRUE(user->EnterText(9, 2, "On"));
    // The edit goes to the separate record loose, and the module's own document stays untouched.
    EXPECT_EQ(loose.GetCommonSelect1(), 1u);
    EXPECT_TRUE(CommMessages().empty());
    EXPECT_FALSE(module->common->IsModified());
}

TEST_F(ComGridTest, ReleasedDataAreNeitherShownNorWritten) {
    Open({1, false});
    // The record is released while the grid is open, so later drawing and editing find no data.
    module->common->ReleaseParamMemory();
    EXPECT_EQ(user->ShownText(5, 2), "");
    // Labels come from the resource text and not from the record, so they survive. Row 5 uses
    // 13136 + 5 = 13141, the part after the comma.
    EXPECT_EQ(user->ShownText(5, 1), LoadResourceText(13141).Mid(LoadResourceText(13141).Find(",") + 1));
    EXPECT_FALSE(grid->StoreCellText(5, 2, "5"));
    ASSERT_TRUE(user->Click(5, 2));
    user->PressKey(VK_DELETE);
    EXPECT_FALSE(module->common->IsModified());
    EXPECT_TRUE(CommMessages().empty());
}

TEST_F(ComGridTest, TheDocumentsPrintedPageShowsTheCells) {
    // No grid window is opened: the document has to produce the page by itself.
    MakeModule({1, false});
    Data()->SetEncoderLowerLimit(0, -1234);
    Data()->SetEncoderLowerLimit(1, -5678);
    CDC printer;
    printer.SetPrinting(TRUE);
    CPrintInfo info;
    // The page count is asked for before the page is drawn, and EndPrint closes the sequence once
    // the texts are collected.
    ASSERT_GE(module->common->GetPageCount(&printer, &info, 0), 1);
    module->common->DoPrint(&printer, &info, 0);
    const std::set<std::string> printed = testsupport::DrawnTexts(printer);
    module->common->EndPrint(&printer, &info);
    const CString label = LoadResourceText(13142);
    // A set holds a text once however often it was drawn, so 1 means present and 0 absent.
    EXPECT_EQ(printed.count(label.Mid(label.Find(",") + 1).str()), 1u);
    EXPECT_EQ(printed.count(LoadResourceText(13026).str()), 1u);
    EXPECT_EQ(printed.count("Mode 3"), 1u);
    EXPECT_EQ(printed.count("-1234"), 1u) << "the working copy's value";
    EXPECT_EQ(printed.count("-5678"), 0u) << "the second encoder's rows are hidden";
}

} // namespace

TEST_F(ComGridTest, NoNumberCellTakesATextThatIsNotFinite) {
    // In this layout all four limit rows, 5 to 8, are shown, so the check reaches both encoders.
    Open({2, true});
    testsupport::ExpectRangedCellsTakeNone(*grid, *user, module->common.get(), testsupport::NonFiniteTexts());
}
