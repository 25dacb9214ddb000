// The Axis parameter detail dialog, opened as the basic-parameter view opens it (the view's
// current cell given) on the basic document of a module registered with the factory, and
// worked through the simulated user while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "AxisModuleFixture.h"
#include "DetailDlgFixture.h"
#include "activex/OleControlWnd.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/dialogs/ParamDetailDlg.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "foundation/ResourceText.h"
#include "mfc/Dialog.h"
#include "testing/GridDriver.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

// kViewer is found twice: GetDlgItem gives the frame from the template, and the viewer window
// placed inside that frame carries the same id.
constexpr int kAxisList = 6002, kPrev = 6003, kNext = 6004, kGroupList = 6005, kRange = 6019, kViewer = 6213;

using Actions = std::function<void(CParamDetailDlg&)>;

// Open must come before Run, because Run reads the document of the module that Open creates. Each
// Run shows the dialog once, lets the actions work on it while it is up and returns the code it
// ended with. The same module can be run several times, and changes taken over by one run are
// there for the next.
class AxisDetailDlgTest : public testsupport::DetailDlgFixture {
  protected:
    void Open(int axes = 4) {
        module = std::make_unique<testsupport::AxisModule>("AX1", axes, 14, 0x315);
        module->Register(factory);
        // Comes last, so that a mark found later stems from the dialog and not from building or
        // registering the module.
        module->param->SetModifiedFlag(FALSE);
    }

    // Axis columns start at 2, so col is the axis number plus 1: column 4 is axis 3. The axis
    // lists and module->Axis count from 0, where the same axis is 2.
    int Run(int row, int col, int endWith, const Actions& actions) {
        CAxisParameterDoc* doc = module->param.get();
        return RunOnClone<CParamDetailDlg>(doc, doc->GetTotalAxisNum(), row, col, endWith, actions);
    }

    // Members are destroyed in reverse order, so the module goes before the factory it is
    // registered with.
    CDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::AxisModule> module;
};

TEST_F(AxisDetailDlgTest, OpensAtTheViewsCellBesideTheManual) {
    Open();
    Run(45, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroup(), 2);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        CBasicParamGridWnd& grid = *d.GetGrid();
        ExpectGridShows(d, grid, 43, 47, 45, 4);
        // One column stands before the axes: 1 + 4 = 5.
        EXPECT_EQ(grid.GetColCount(), 5u);

        // The shared template's axis list holds this module's axis names only.
        ASSERT_EQ(Box(d, kAxisList).GetCount(), 4);
        CString name;
        Box(d, kAxisList).GetLBText(3, name);
        EXPECT_EQ(name, "X4");
        EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 2);
        EXPECT_EQ(Box(d, kGroupList).GetCount(), 3);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 2);
        // Row 45, a time in ms: 0 to the largest 32-bit value, no decimals.
        EXPECT_EQ(Text(d, kRange), LoadResourceText(13130) + " 0 - 2147483647");
        EXPECT_TRUE(simuser::StatusBarLog().empty());

        EXPECT_TRUE(Enabled(d, kPrev));
        // Group 2 is the last one, so there is no page after it.
        EXPECT_FALSE(Enabled(d, kNext));
        EXPECT_EQ(d.GetNamedDest(0), "MANUAL_PARAM");
        EXPECT_FALSE(d.GetDlgItem(kViewer)->IsWindowEnabled());
        EXPECT_EQ(d.GetViewer().GetDlgCtrlID(), kViewer);
        EXPECT_EQ(afxstandin::GetIconName(d.GetIcon(TRUE)), "lumo-parameter-details");
    });
    // The log is read after the dialog has closed; one entry shows that no second dialog came up.
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 6001u);
    // The language folder holds no manual: the tool folder's copy.
    EXPECT_EQ(ViewerCalls(), ManualOpened("C:\\Tool\\DIZAZUZ_PARAMETERS.pdf", "MANUAL_PARAM"));
}

TEST_F(AxisDetailDlgTest, ManualFromTheLanguageFolderOrNoneWithoutTheToolsFolder) {
    Open();
    // With the file present in both places, the copy in the language folder wins.
    winstandin::AddSimulatedFile("C:\\Tool\\English\\DIZAZUZ_PARAMETERS.pdf");
    Run(5, 2, IDCANCEL, [](CParamDetailDlg&) {});
    EXPECT_EQ(activexstandin::GetViewerFile(), "C:\\Tool\\English\\DIZAZUZ_PARAMETERS.pdf");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
    EXPECT_EQ(simuser::MessageBoxCount(), 0);

    // Clears the calls of the first run, so that the first entry checked below belongs to the
    // second.
    activexstandin::ClearDispatchLog();
    // Without the program's own path the tool folder is unknown. The dialog reports that in a
    // message box and still opens at the right group, with an empty file name given to the viewer.
    winstandin::SetModuleFileNameFails(true);
    Run(5, 2, IDCANCEL, [](CParamDetailDlg& d) { EXPECT_EQ(d.GetGroup(), 0); });
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13124));
    // The mask 0xF0 keeps the icon bits of the message box type and leaves out its buttons and
    // other flags.
    EXPECT_EQ(simuser::LastMessageBox()->type & 0xF0u, static_cast<UINT>(MB_ICONHAND));
    ASSERT_FALSE(ViewerCalls().empty());
    EXPECT_EQ(ViewerCalls()[0], (std::pair<DISPID, CString>{2, ""}));
}

TEST_F(AxisDetailDlgTest, PageButtonsAndTheListsWalkTheGroupsAndAxes) {
    Open();
    Run(45, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        // The start is on the last page, so the click must be refused because the button is
        // disabled.
        EXPECT_FALSE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kPrev));
        EXPECT_EQ(d.GetGroup(), 1);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 1);
        // Rows 25 and 31 belong to other module variants and stay hidden.
        std::set<ROWCOL> extended = Rows(21, 42);
        extended.erase(25);
        extended.erase(31);
        EXPECT_EQ(ShownRows(*d.GetGrid()), extended);
        EXPECT_EQ(activexstandin::GetViewerDestination(), "EXTENSION_PARAM");
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kPrev));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(2, 20));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
        EXPECT_FALSE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));

        // Jumps from the first group to the last, past the middle one. The list must update the
        // rows, the place in the manual and the page buttons just as the buttons do.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 2));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(43, 47));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "MANUAL_PARAM");
        EXPECT_FALSE(Enabled(d, kNext));

        // Another axis keeps the group.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 0));
        // Entry 0 of the list is axis 1, shown in column 2.
        EXPECT_EQ(d.GetAxisNumber(), 1);
        EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(43, 47));
    });
}

TEST_F(AxisDetailDlgTest, GroupOfTheStartRow) {
    struct Case {
        int row;
        int group, first, last;
    };
    // The rows lie on both sides of each border: 20 and 21, 42 and 43, 47 and 48. Rows before the
    // first group and after the last fall back to group 0.
    const Case cases[] = {
        {0, 0, 2, 20},   {1, 0, 2, 20},   {19, 0, 2, 20},  {20, 0, 2, 20}, {21, 1, 21, 42},
        {42, 1, 21, 42}, {43, 2, 43, 47}, {47, 2, 43, 47}, {48, 0, 2, 20}, {54, 0, 2, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The dialog is never shown here. Group, axis and row range follow from the start cell
        // alone, so they can be read without a window or a document.
        CParamDetailDlg dlg(nullptr);
        dlg.SetStartCell(c.row, 3);
        EXPECT_EQ(dlg.GetGroup(), c.group);
        EXPECT_EQ(dlg.GetAxisNumber(), 2);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
        EXPECT_EQ(dlg.GetLastRow(), c.last);
        // The names are the same for 7 as for the 0 passed in the first test; what changes them is
        // the group.
        EXPECT_EQ(dlg.GetNamedDest(7), c.group == 0   ? "BASIC_PARAM"
                                       : c.group == 1 ? "EXTENSION_PARAM"
                                                      : "MANUAL_PARAM");
        // Groups without rows of their own keep the rows held.
        dlg.SetGroupRows(3);
        dlg.SetGroupRows(-1);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
    }
}

// A cell outside the module's axis columns opens at axis 1, a row outside the group at its
// first row: a hidden cell is never current.
TEST_F(AxisDetailDlgTest, TwoAxesAndCellsOutsideTheAxisColumns) {
    Open(2);
    // Two axes use columns 2 and 3, so 0 and 1 lie before them and 4 lies after them.
    for (int col : {0, 1, 4}) {
        SCOPED_TRACE(col);
        Run(45, col, IDCANCEL, [&](CParamDetailDlg& d) {
            EXPECT_EQ(d.GetAxisNumber(), 1);
            EXPECT_EQ(d.GetGrid()->GetColCount(), 3u);
            EXPECT_EQ(Box(d, kAxisList).GetCount(), 2);
            EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 0);
            EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
            EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{45, 2}));
        });
    }
    // Rows 0 and 1 belong to group 0, whose first row is 2, and column 0 gives way to column 2.
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        Run(row, 0, IDCANCEL, [&](CParamDetailDlg& d) {
            EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{2, 2}));
        });
    }
}

TEST_F(AxisDetailDlgTest, TheAxisListOfAnEightAxisModuleNamesEveryAxis) {
    Open(8);
    // Column 9 is the last axis column of eight axes, which makes it axis 8 and entry 7 of the
    // list.
    Run(5, 9, IDCANCEL, [&](CParamDetailDlg& d) {
        ASSERT_EQ(Box(d, kAxisList).GetCount(), 8);
        const char* const names[] = {"X1", "X2", "X3", "X4", "X5", "X6", "X7", "X8"};
        for (int i = 0; i < 8; ++i) {
            CString name;
            Box(d, kAxisList).GetLBText(i, name);
            EXPECT_EQ(name, names[i]) << i;
        }
        EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 7);
        EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{9}));
        // Entry 5 is axis 6, in column 7.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 5));
        EXPECT_EQ(d.GetAxisNumber(), 6);
        EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{7}));
    });
}

TEST_F(AxisDetailDlgTest, CancelDropsTheCloneButKeepsTheMarkAndOkTakesItBack) {
    Open();
    const int before = module->Axis(2)->GetManualTime1();
    // The typed value must differ from the stored one, or neither run would show whether it was
    // taken back.
    ASSERT_NE(before, 200);
    EXPECT_EQ(Run(45, 4, IDCANCEL,
                  [&](CParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(45, 4, "200"));
                      // While the dialog is up the new value is in its own data, and the module's
                      // record is checked after it has closed.
                      EXPECT_EQ(d.GetAxisData()->GetAxis(2)->GetManualTime1(), 200);
                  }),
              IDCANCEL);
    EXPECT_EQ(module->Axis(2)->GetManualTime1(), before);
    // The edit marks the document at once, and leaving with Cancel does not undo that mark.
    EXPECT_TRUE(module->param->IsModified());

    // Removes the mark left by the cancelled run, so that the last check speaks for the run ended
    // with OK.
    module->param->SetModifiedFlag(FALSE);
    EXPECT_EQ(Run(45, 4, IDOK,
                  [&](CParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(45, 4, "200"));
                  }),
              IDOK);
    EXPECT_EQ(module->Axis(2)->GetManualTime1(), 200);
    // The neighbouring axis started with the same time, so before serves for it too and shows that
    // one axis alone was changed.
    EXPECT_EQ(module->Axis(1)->GetManualTime1(), before);
    EXPECT_TRUE(module->param->IsModified());
}

TEST_F(AxisDetailDlgTest, RangeTextsByUnitAndScaleKind) {
    Open();
    Run(45, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        const CString label = LoadResourceText(13130);
        struct Case {
            double min, max;
            DWORD unit;
            int kind;
            const char* text; // after the label
        };
        // Unit and kind together choose the decimals: unit 1 gives two for kind 0, one for kind 1
        // and none for kind 2. An rpm speed adds 0x10000 to the axis unit, so 0x10003 is rpm on
        // unit 3. Exact halves round to the even digit: 2.25 becomes 2.2, 0.5 becomes 0 and 2.5
        // becomes 2. Two zero bounds or an unknown unit such as 4 give no range.
        const Case cases[] = {
            {1.0, 5000.0, 0, 0, " 1 - 5000"},
            {0.5, 2.25, 1, 0, " 0.50 - 2.25"},
            {0.5, 2.25, 1, 1, " 0.5 - 2.2"},
            {0.5, 2.5, 1, 2, " 0 - 2"},
            {0.0005, 1.0, 2, 0, " 0.001 - 1.000"},
            {0.00001, 1.0, 3, 1, " 0.00001 - 1.00000"},
            {-3.0, 0.0, 3, 7, " -3 - 0"},
            // An rpm speed shows one decimal on every axis unit, as in the status bar.
            {0.1, 600.0, 0x10001, 0, " 0.1 - 600.0"},
            {0.1, 600.0, 0x10000, 0, " 0.1 - 600.0"},
            {0.1, 600.0, 0x10003, 0, " 0.1 - 600.0"},
            // Other kinds look at the axis unit only.
            {0.5, 2.25, 0x10001, 1, " 0.5 - 2.2"},
            {0.0, 0.0, 1, 1, nullptr},
            {0.0, 0.0, 0x10001, 0, nullptr},
            {1.0, 2.0, 4, 0, nullptr},
        };
        for (const Case& c : cases) {
            // The bounds are passed by address, and the cases are const, hence the copies.
            double lo = c.min, hi = c.max;
            d.ShowRangeText(&lo, &hi, c.unit, c.kind);
            // Where no range is shown the field is empty altogether, without the label.
            EXPECT_EQ(Text(d, kRange), c.text ? label + c.text : CString()) << c.unit << " " << c.kind;
        }
    });
}

TEST_F(AxisDetailDlgTest, PaintingAndHelp) {
    Open();
    // The 1 set here must come back as the result of WM_HELP, which shows that the message reached
    // the host's help.
    hoststandin::SetContextHelpResult(1);
    Run(45, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        d.SendMessage(WM_PAINT);
        CRect frame, viewer;
        d.GetDlgItem(kViewer)->GetWindowRect(&frame);
        // Window rectangles are in screen coordinates. Both are turned into client coordinates of
        // the dialog before they are compared, with a margin of 20 at the top and 10 on the other
        // sides.
        d.ScreenToClient(&frame);
        d.GetViewer().GetWindowRect(&viewer);
        d.ScreenToClient(&viewer);
        EXPECT_EQ(viewer, CRect(frame.left + 10, frame.top + 20, frame.right - 10, frame.bottom - 10));
        EXPECT_TRUE(simuser::UncoverWindow(d)) << "a paint leaves nothing to paint";

        HELPINFO help{};
        help.iCtrlId = 6009;
        help.MousePos = POINT{30, 40};
        EXPECT_EQ(d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), 1);
    });
    ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u);
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].keyword, "");
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.x, 30);
    // Puts the host's answer back to 0, so that later tests do not meet it.
    hoststandin::SetContextHelpResult(0);
}

// Each group's cells of an mm axis show mm texts, also when the dialog opens on a group
// without the unit rows or switches to such an axis there.
TEST_F(AxisDetailDlgTest, AnMmAxisShowsItsUnitInEveryGroup) {
    Open();
    // The units are set before Run because the dialog works on a clone of the document. Axis(2) is
    // axis 3 in column 4, where the dialog opens; Axis(1) is axis 2 in column 3 and also gets an
    // rpm speed unit.
    module->Axis(2)->SetUnit(1);
    module->Axis(1)->SetUnit(1);
    module->Axis(1)->SetSpeedUnit(1);
    Run(43, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        CBasicParamGridWnd& grid = *d.GetGrid();
        // ManualSpeed1 5000, kept in hundredths of a millimetre.
        EXPECT_EQ(grid.GetValueRowCol(43, 4).Left(6), "50.00 ");
        EXPECT_EQ(grid.GetUnitCode(4), 1u);

        // Axis 2 in rpm: the same 5000 in tenths of a revolution.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 1));
        // The speed unit outweighs the axis unit here: both axes are in mm, but 5000 tenths read
        // as 500.0.
        EXPECT_EQ(grid.GetValueRowCol(43, 3).Left(6), "500.0 ");
        simuser::CGridDriver user(grid);
        EXPECT_TRUE(user.Click(43, 3));
        const CString range = Text(d, kRange);
        // One decimal on both bounds of an rpm speed.
        ASSERT_EQ(range.Find(LoadResourceText(13130) + " "), 0);
        // The last character but one must be the point, which means exactly one decimal on the
        // upper bound: a text ending in 600.0 passes, one ending in 600.00 does not.
        EXPECT_EQ(range.Right(2).Left(1), ".") << range.GetString();

        // The extended group: SoftUpperLimit 2147483647 in tenths of a micrometre.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 2));
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 1));
        // Axis first, then group, so the mm unit has to hold across both switches. 2147483647
        // divided by 10 is 214748364.7, and the twelfth character is the blank before the unit.
        EXPECT_EQ(grid.GetValueRowCol(21, 4).Left(12), "214748364.7 ");
    });
}

} // namespace
