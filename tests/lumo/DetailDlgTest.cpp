// The parameter detail dialog, opened as the basic-parameter view opens it (the view's current
// cell given) on the basic document of a module registered with the factory, and worked
// through the simulated user while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "DetailDlgFixture.h"
#include "LumoModuleFixture.h"
#include "LumoTestTypes.h"
#include "activex/OleControlWnd.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/dialogs/LumoParamDetailDlg.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "mfc/Dialog.h"
#include "mfc/Gdi.h"
#include "testing/GridDriver.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kType13;
using testsupport::kType256;

// GetDlgItem(kViewer) gives the disabled frame, while GetViewer() gives the viewer control laid
// out inside it. Both carry id 6213, so use GetViewer() to reach the control itself.
constexpr int kAxisList = 6002, kPrev = 6003, kNext = 6004, kGroupList = 6005, kRange = 6019, kViewer = 6213;

using Actions = std::function<void(CLumoParamDetailDlg&)>;

// Open must come before Run, because Run dereferences the module that Open creates. The grid can
// only be examined inside the actions passed to Run, while the dialog is up.
class DetailDlgTest : public testsupport::DetailDlgFixture {
  protected:
    // The modified flag is cleared last, so a mark seen later comes from the dialog run and not
    // from setting the module up.
    void Open(WORD type, int axes = 4) {
        module = std::make_unique<testsupport::LumoModule>("Lumo1", axes, type, 0x300);
        module->Register(factory);
        module->param->SetModifiedFlag(FALSE);
    }

    // What the view does: a dialog without parent on a copy of the working data, the copy
    // taken back on OK.
    int Run(ROWCOL row, ROWCOL col, int endWith, const Actions& actions) {
        CLumoAxisParameterDoc* doc = module->param.get();
        auto dlg = std::make_unique<CLumoParamDetailDlg>(nullptr);
        dlg->SetModuleType(doc->GetModuleType());
        dlg->SetParamDoc(doc);
        dlg->SetCurrentItem(row, col);
        // The dialog edits a clone, so a cancelled run leaves the document's own values untouched.
        dlg->SetParamData(doc->GetAxisParameterData()->Clone(), doc->GetTotalAxisNum());
        // The script has to be in place before DoModal, which only returns once the dialog has
        // closed. The actions run while it is up, and endWith is the result it then closes with.
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) { actions(static_cast<CLumoParamDetailDlg&>(d)); });
        const int result = dlg->DoModal();
        // The grid pointer is null again after DoModal, so no test may keep it beyond its actions.
        EXPECT_EQ(dlg->GetGrid(), nullptr);
        // Only values are copied here. The document's modified flag is left alone, so a test that
        // finds it set knows the edit in the dialog set it.
        if (result == IDOK)
            doc->GetAxisParameterData()->CopyFrom(*dlg->GetParamData());
        return result;
    }

    // The rows of a group the grid shows: rows 27 and 31 stay hidden, and under type 256 the
    // rows that type does not have.
    static std::set<ROWCOL> Rows(ROWCOL first, ROWCOL last, WORD type = kType13) {
        // The result holds only visible rows. Rows(20, 42, kType256) spans 23 rows and loses 27,
        // 31, 33 and 35, which leaves 19.
        std::set<ROWCOL> hidden = {27, 31};
        if (type == kType256)
            hidden.insert({18, 19, 33, 35, 43, 64, 66, 67, 68});
        std::set<ROWCOL> rows;
        for (ROWCOL r = first; r <= last; ++r)
            if (hidden.count(r) == 0)
                rows.insert(r);
        return rows;
    }

    // Declared before the module, so it is destroyed after it and is still alive while the module
    // registered with it goes away.
    CLumoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::LumoModule> module;
};

TEST_F(DetailDlgTest, OpensAtTheViewsCellBesideTheManual) {
    Open(kType13);
    // Axis columns start at 2, so column 4 is axis 3. The axis list counts from 0 and therefore
    // has entry 2 selected. Row 45 lies in group 2, which spans rows 44 to 48.
    Run(45, 4, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroupNumber(), 2);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        CLumoBasicParamGridWnd& grid = *d.GetGrid();
        ExpectGridShows(d, grid, 44, 48, 45, 4);
        // The count is one more than the number of axes: four axes fill columns 2 to 5, and a
        // module with two axes gives 3.
        EXPECT_EQ(grid.GetColCount(), 5u);

        EXPECT_EQ(Box(d, kAxisList).GetCount(), 4);
        EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 2);
        EXPECT_EQ(Box(d, kGroupList).GetCount(), 5);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 2);
        // Item 45 of a pulse axis: a speed, from 1 to the manual high speed's default.
        EXPECT_EQ(Text(d, kRange), LoadResourceText(13130) + " 1 - 5000");
        // The view's status bar is left alone.
        EXPECT_TRUE(simuser::StatusBarLog().empty());

        EXPECT_EQ(d.GetManualDestination(), "MANUAL_PARAM");
        EXPECT_FALSE(d.GetDlgItem(kViewer)->IsWindowEnabled());
        EXPECT_EQ(d.GetViewer().GetDlgCtrlID(), kViewer);
        EXPECT_EQ(d.GetViewer().GetParent(), &d);
        EXPECT_EQ(afxstandin::GetIconName(d.GetIcon(TRUE)), "lumo-parameter-details");
    });
    // Checked after Run, since the result is only settled when the dialog has closed.
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 6001u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].result, IDCANCEL);
    // The language folder holds no manual: the tool folder's copy.
    EXPECT_EQ(ViewerCalls(), ManualOpened("C:\\Tool\\LUMO_PARAMETERS.pdf", "MANUAL_PARAM"));
}

TEST_F(DetailDlgTest, ManualFromTheLanguageFolderOrNoneWithoutTheToolsFolder) {
    Open(kType13);
    // The file has to exist before the dialog opens, because the manual is looked up at that
    // point. With both folders possible, the language folder wins.
    winstandin::AddSimulatedFile("C:\\Tool\\English\\LUMO_PARAMETERS.pdf");
    Run(5, 2, IDCANCEL, [](CLumoParamDetailDlg&) {});
    EXPECT_EQ(activexstandin::GetViewerFile(), "C:\\Tool\\English\\LUMO_PARAMETERS.pdf");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
    EXPECT_EQ(simuser::MessageBoxCount(), 0);

    // Drops the first run's calls, so that the first entry checked below belongs to the second
    // run.
    activexstandin::ClearDispatchLog();
    winstandin::SetModuleFileNameFails(true);
    Run(5, 2, IDCANCEL, [](CLumoParamDetailDlg& d) { EXPECT_EQ(d.GetGroupNumber(), 0); });
    // The missing folder is reported once and does not stop the dialog: it still opens on group 0,
    // and the viewer still receives a first call, with an empty text.
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13124));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
    ASSERT_FALSE(ViewerCalls().empty());
    EXPECT_EQ(ViewerCalls()[0], (std::pair<DISPID, CString>{2, ""}));
}

TEST_F(DetailDlgTest, PageButtonsAndTheGroupListWalkTheGroups) {
    Open(kType13);
    Run(45, 4, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        // From group 2, two clicks on Next reach group 4, the last one. Each click must move the
        // manual's destination, the group list and the grid's rows together.
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_EQ(d.GetGroupNumber(), 3);
        EXPECT_EQ(activexstandin::GetViewerDestination(), "ORIGIN_PARAM");
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 3);
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(49, 58));
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(59, 68));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "IO_PARAM");
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext));
        // ClickDlgItem returns false for the disabled button, so the user cannot page beyond group
        // 4.
        EXPECT_FALSE(afxstandin::ClickDlgItem(d, kNext));

        // The list's index is the group number itself. Choosing from the list must update the same
        // things as the page buttons, here jumping from group 4 straight to 1.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 1));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(20, 43));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "EXTENSION_PARAM");
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kPrev));
        EXPECT_EQ(d.GetGroupNumber(), 0);
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(1, 19));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
        EXPECT_FALSE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));

        // Another axis keeps the group.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 0));
        EXPECT_EQ(d.GetAxisNumber(), 1);
        // List entry 0 is axis 1, whose values are in column 2. Only the chosen axis's column
        // stays visible.
        EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(1, 19));
    });
}

TEST_F(DetailDlgTest, GroupsOfItemsAndOfModuleType256) {
    // One current item with the group it must select and that group's first and last item. Hidden
    // rows inside the group still count towards these bounds.
    struct Case {
        WORD type;
        ROWCOL row;
        int group;
        ROWCOL first, last;
    };
    // Items outside the groups, such as 0 and 71, fall back to group 0. The module type moves only
    // the ends of groups 1 and 4: type 256 ends them at 42 and 70, the other type at 43 and 68. An
    // item just past such an end, 43 under type 256 or 70 under the other, still selects its
    // group.
    const Case cases[] = {
        {kType13, 18, 0, 1, 19},   {kType13, 19, 0, 1, 19},   {kType13, 0, 0, 1, 19},
        {kType13, 71, 0, 1, 19},   {kType13, 20, 1, 20, 43},  {kType13, 43, 1, 20, 43},
        {kType13, 44, 2, 44, 48},  {kType13, 49, 3, 49, 58},  {kType13, 58, 3, 49, 58},
        {kType13, 59, 4, 59, 68},  {kType13, 70, 4, 59, 68},  {kType256, 20, 1, 20, 42},
        {kType256, 43, 1, 20, 42}, {kType256, 69, 4, 59, 70}, {kType256, 48, 2, 44, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " item " << c.row);
        // The dialog is never shown here. Group, axis and item bounds come from the module type
        // and the current item alone, without a window or a document.
        CLumoParamDetailDlg dlg(nullptr);
        dlg.SetModuleType(c.type);
        dlg.SetCurrentItem(c.row, 3);
        EXPECT_EQ(dlg.GetGroupNumber(), c.group);
        EXPECT_EQ(dlg.GetAxisNumber(), 2);
        EXPECT_EQ(dlg.GetFirstItem(), static_cast<int>(c.first));
        EXPECT_EQ(dlg.GetLastItem(), static_cast<int>(c.last));
    }

    Open(kType256);
    // Opens in group 1 and then moves to group 4, where rows 64, 66, 67 and 68 are hidden and 69
    // and 70 appear.
    Run(21, 2, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(20, 42, kType256));
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 4));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(59, 70, kType256));
    });
}

// A cell outside the value columns of the module's axes opens at the first axis.
TEST_F(DetailDlgTest, TwoAxesAndCellsOutsideTheAxisColumns) {
    Open(kType13, 2);
    // Two axes use columns 2 and 3, so 0 and 1 lie before the first axis column and 4 is the first
    // one after the last.
    for (ROWCOL col : {ROWCOL{0}, ROWCOL{1}, ROWCOL{4}}) {
        SCOPED_TRACE(col);
        Run(45, col, IDCANCEL, [&](CLumoParamDetailDlg& d) {
            EXPECT_EQ(d.GetAxisNumber(), 1);
            EXPECT_EQ(d.GetGrid()->GetColCount(), 3u);
            EXPECT_EQ(Box(d, kAxisList).GetCount(), 2);
            EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 0);
            EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
            // Only the column falls back to the first axis; row 45 is kept.
            EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{45, 2}));
        });
    }
    // No current cell in the view: the first item of group 0.
    Run(0, 0, IDCANCEL, [&](CLumoParamDetailDlg& d) { EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{1, 2})); });
}

TEST_F(DetailDlgTest, CancelDropsTheCopyButKeepsTheMarkAndOkTakesItBack) {
    Open(kType13);
    const int before = module->Axis(2)->GetManualLowSpeed();
    // If the default were already 200, the checks below could not tell a kept edit from a dropped
    // one.
    ASSERT_NE(before, 200);
    EXPECT_EQ(Run(45, 4, IDCANCEL,
                  [&](CLumoParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(45, 4, "200"));
                      // The typed value reaches the dialog's copy at once, not only when the
                      // dialog closes.
                      EXPECT_EQ(d.GetParamData()->GetAxis(2)->GetManualLowSpeed(), 200);
                  }),
              IDCANCEL);
    EXPECT_EQ(module->Axis(2)->GetManualLowSpeed(), before);
    // The edit marks the document as it is made, so cancelling restores no flag even though the
    // values are unchanged.
    EXPECT_TRUE(module->param->IsModified());

    // Without this the mark left by the cancelled run would satisfy the last check.
    module->param->SetModifiedFlag(FALSE);
    EXPECT_EQ(Run(45, 4, IDOK,
                  [&](CLumoParamDetailDlg& d) {
                      simuser::CGridDriver user(*d.GetGrid());
                      EXPECT_TRUE(user.EnterText(45, 4, "200"));
                  }),
              IDOK);
    EXPECT_EQ(module->Axis(2)->GetManualLowSpeed(), 200);
    // Axis index 1 shares the default of index 2, so this shows that the edit reached only the one
    // axis.
    EXPECT_EQ(module->Axis(1)->GetManualLowSpeed(), before);
    EXPECT_TRUE(module->param->IsModified());
}

TEST_F(DetailDlgTest, RangeTextsByUnitAndScaleKind) {
    Open(kType13);
    Run(45, 4, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        const CString label = LoadResourceText(13130);
        struct Case {
            double min, max;
            DWORD unit;
            int kind;
            const char* text; // after the label
        };
        // The low word of the unit and the kind together set the decimals: unit 1 gives 2, 1 and 0
        // decimals for kinds 0, 1 and 2, and a large kind such as 7 stops at 0. The values 2.25,
        // 0.5 and 2.5 are exact in binary, so their ties go to the even digit: 2.2, 0 and 2. A
        // range of 0 to 0, or unit 4, shows no text.
        const Case cases[] = {
            {1.0, 5000.0, 0, 0, " 1 - 5000"},
            {0.5, 2.25, 0x10001, 0, " 0.50 - 2.25"}, // the speed unit in the high word is ignored
            {0.5, 2.25, 1, 1, " 0.5 - 2.2"},
            {0.5, 2.5, 1, 2, " 0 - 2"},
            {0.0005, 1.0, 2, 0, " 0.001 - 1.000"},
            {0.00001, 1.0, 3, 1, " 0.00001 - 1.00000"},
            {-3.0, 0.0, 3, 7, " -3 - 0"},
            {0.0, 0.0, 1, 1, nullptr},
            {1.0, 2.0, 4, 0, nullptr},
        };
        for (const Case& c : cases) {
            d.ShowRangeText(&c.min, &c.max, c.unit, c.kind);
            // The control keeps its text between cases, so the 0 to 0 case must actively clear
            // what the case before it wrote.
            EXPECT_EQ(Text(d, kRange), c.text ? label + c.text : CString()) << c.unit << " " << c.kind;
        }
    });
}

// The grid's range goes to the dialog as the user moves; a list cell has none.
TEST_F(DetailDlgTest, MovingInTheGridShowsTheCellsRange) {
    Open(kType13);
    Run(45, 4, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        simuser::CGridDriver user(*d.GetGrid());
        // Rows 1 and 2 belong to group 0 and are not shown in group 2, where the dialog opens.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 0));
        // Row 2 is visited first so that there is a text for the list cell in row 1 to clear.
        EXPECT_TRUE(user.Click(2, 4));
        EXPECT_EQ(Text(d, kRange).Find(LoadResourceText(13130) + " "), 0);
        EXPECT_TRUE(user.Click(1, 4));
        EXPECT_EQ(Text(d, kRange), "");
        EXPECT_TRUE(simuser::StatusBarLog().empty());
    });
}

TEST_F(DetailDlgTest, PaintingHelpAndTheViewersPlace) {
    Open(kType13);
    // Set before the dialog runs; the WM_HELP handler must hand this result back as its own.
    hoststandin::SetContextHelpResult(1);
    Run(45, 4, IDCANCEL, [&](CLumoParamDetailDlg& d) {
        d.SendMessage(WM_PAINT);
        CRect frame, viewer;
        d.GetDlgItem(kViewer)->GetWindowRect(&frame);
        d.ScreenToClient(&frame);
        d.GetViewer().GetWindowRect(&viewer);
        d.ScreenToClient(&viewer);
        // Both rectangles are in the dialog's client coordinates. The viewer keeps 10 pixels from
        // the frame on three sides and 20 at the top.
        EXPECT_EQ(viewer, CRect(frame.left + 10, frame.top + 20, frame.right - 10, frame.bottom - 10));
        EXPECT_TRUE(afxstandin::GetDrawnIcons().empty());
        // Windows keeps sending WM_PAINT until the update region is validated, so each paint path
        // has to validate it, the minimised one below included.
        EXPECT_TRUE(simuser::UncoverWindow(d)) << "a paint leaves nothing to paint";

        d.SetIconic(TRUE);
        d.SendMessage(WM_PAINT);
        EXPECT_EQ(d.GetIconEraseCount(), 1);
        ASSERT_EQ(afxstandin::GetDrawnIcons().size(), 1u);
        CRect client;
        d.GetClientRect(&client);
        // The icon is 32 pixels wide and centred with integer division: a client width of 101
        // gives (101 - 32 + 1) / 2 = 35.
        EXPECT_EQ(afxstandin::GetDrawnIcons()[0].x, (client.Width() - 32 + 1) / 2);
        EXPECT_EQ(afxstandin::GetDrawnIcons()[0].y, (client.Height() - 32 + 1) / 2);
        EXPECT_EQ(afxstandin::GetDrawnIcons()[0].icon, d.GetIcon(TRUE));
        EXPECT_TRUE(simuser::UncoverWindow(d)) << "also minimised";
        d.SetIconic(FALSE);

        HELPINFO help{};
        // The request names a control, yet the keyword passed on must stay empty, and the mouse
        // position must arrive unchanged.
        help.iCtrlId = 6009;
        help.MousePos = POINT{30, 40};
        EXPECT_EQ(d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), 1);
    });
    ASSERT_EQ(hoststandin::GetHelpRequests().size(), 1u);
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].keyword, "");
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.x, 30);
    EXPECT_EQ(hoststandin::GetHelpRequests()[0].point.y, 40);
    hoststandin::SetContextHelpResult(0);
}

} // namespace
