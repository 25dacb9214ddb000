// The Axis parameter detail dialog, opened as the basic-parameter view opens it (the view's
// current cell given) on the parameter document of a registered module, and worked through
// the simulated user while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "AxisModuleFixture.h"
#include "DetailDlgFixture.h"
#include "activex/OleControlWnd.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/dialogs/ParamDetailDlg.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "foundation/ResourceText.h"
#include "mfc/Dialog.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

constexpr WORD kType14 = 14;
constexpr int kAxisList = 6002, kPrev = 6003, kNext = 6004, kGroupList = 6005, kRange = 6019;

using Actions = std::function<void(CParamDetailDlg&)>;

class AxisDetailDlgTest : public testsupport::DetailDlgFixture {
  protected:
    void Open(int axes = 4) {
        module = std::make_unique<testsupport::AxisModule>("AX1", axes, kType14, 0x315);
        module->Register(factory);
        module->param->SetModifiedFlag(FALSE);
    }

    // What the view does: a dialog without parent on a clone of the working copy, the clone
    // taken back on OK.
    int Run(int row, int col, int endWith, const Actions& actions) {
        CAxisParameterDoc* doc = module->param.get();
        auto dlg = std::make_unique<CParamDetailDlg>(nullptr);
        dlg->SetDocument(doc);
        dlg->SetStartCell(row, col);
        dlg->SetAxisData(doc->GetAxisParameterData()->Clone(), doc->GetTotalAxisNum());
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) { actions(static_cast<CParamDetailDlg&>(d)); });
        const int result = dlg->DoModal();
        EXPECT_EQ(dlg->GetGrid(), nullptr);
        if (result == IDOK)
            doc->GetAxisParameterData()->Copy(*dlg->GetAxisData());
        return result;
    }

    // The rows of a group the grid shows (rows 25 and 31 are never shown).
    static std::set<ROWCOL> Rows(ROWCOL first, ROWCOL last) {
        std::set<ROWCOL> rows;
        for (ROWCOL r = first; r <= last; ++r)
            if (r != 25 && r != 31)
                rows.insert(r);
        return rows;
    }

    CDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::AxisModule> module;
};

TEST_F(AxisDetailDlgTest, OpensOnTheViewsCellBesideTheManual) {
    Open();
    Run(45, 4, IDCANCEL, [&](CParamDetailDlg& d) {
        EXPECT_EQ(d.GetGroup(), 2);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        CBasicParamGridWnd& grid = *d.GetGrid();
        EXPECT_EQ(grid.GetParent(), &d);
        EXPECT_EQ(grid.GetDlgCtrlID(), 6009);
        EXPECT_EQ(grid.GetHostMode(), 1);
        EXPECT_EQ(ShownRows(grid), Rows(43, 47));
        EXPECT_EQ(ShownAxisCols(grid), (std::set<ROWCOL>{4}));
        EXPECT_EQ(CurrentCell(grid), (Cell{45, 4}));
        EXPECT_EQ(Box(d, kAxisList).GetCount(), 4) << "the dialog lists the module's axes";
        EXPECT_EQ(Box(d, kAxisList).GetCurSel(), 2);
        EXPECT_EQ(Box(d, kGroupList).GetCount(), 3);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 2);
        EXPECT_FALSE(Text(d, kRange).IsEmpty()) << "the range goes to the dialog";
        EXPECT_TRUE(simuser::StatusBarLog().empty());
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext)) << "the last group";
    });
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 6001u);
    const Calls expected = {{2, "C:\\Tool\\DIZAZUZ_PARAMETERS.pdf"},
                            {3, "FALSE"},
                            {25, "FALSE"},
                            {18, "FitH"},
                            {11, "none"},
                            {13, "MANUAL_PARAM"}};
    EXPECT_EQ(ViewerCalls(), expected);
}

TEST_F(AxisDetailDlgTest, ManualFromTheLanguageFolderOrNoneWithoutTheToolsFolder) {
    Open();
    winstandin::AddSimulatedFile("C:\\Tool\\English\\DIZAZUZ_PARAMETERS.pdf");
    Run(5, 2, IDCANCEL, [](CParamDetailDlg&) {});
    EXPECT_EQ(activexstandin::GetViewerFile(), "C:\\Tool\\English\\DIZAZUZ_PARAMETERS.pdf");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
    EXPECT_EQ(simuser::MessageBoxCount(), 0);

    activexstandin::ClearDispatchLog();
    winstandin::SetModuleFileNameFails(true);
    Run(5, 2, IDCANCEL, [](CParamDetailDlg& d) { EXPECT_EQ(d.GetGroup(), 0); });
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13124));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONHAND, static_cast<UINT>(MB_ICONHAND));
    ASSERT_FALSE(ViewerCalls().empty());
    EXPECT_EQ(ViewerCalls()[0], (std::pair<DISPID, CString>{2, ""}));
}

TEST_F(AxisDetailDlgTest, TheButtonsAndListsWalkTheThreeGroups) {
    Open();
    Run(5, 3, IDCANCEL, [&](CParamDetailDlg& d) {
        EXPECT_FALSE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(2, 20));
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_EQ(d.GetGroup(), 1);
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(21, 42));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "EXTENSION_PARAM");
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        EXPECT_EQ(d.GetGroup(), 2);
        EXPECT_EQ(Box(d, kGroupList).GetCurSel(), 2);
        EXPECT_FALSE(Enabled(d, kNext));

        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kGroupList), 0));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(2, 20));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
        EXPECT_FALSE(Enabled(d, kPrev));

        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisList), 0));
        EXPECT_EQ(d.GetAxisNumber(), 1);
        EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
        EXPECT_EQ(ShownRows(*d.GetGrid()), Rows(2, 20)) << "another axis keeps the group";
    });
}

TEST_F(AxisDetailDlgTest, TheGroupOfTheStartRow) {
    struct Case {
        int row, group, first, last;
    };
    const Case cases[] = {{1, 0, 2, 20},   {19, 0, 2, 20},  {20, 0, 2, 20},  {48, 0, 2, 20}, {54, 0, 2, 20},
                          {21, 1, 21, 42}, {42, 1, 21, 42}, {43, 2, 43, 47}, {47, 2, 43, 47}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row);
        CParamDetailDlg dlg(nullptr);
        dlg.SetStartCell(c.row, 3);
        EXPECT_EQ(dlg.GetGroup(), c.group);
        EXPECT_EQ(dlg.GetAxisNumber(), 2);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
        EXPECT_EQ(dlg.GetLastRow(), c.last);
    }
    CParamDetailDlg dlg(nullptr);
    dlg.SetStartCell(30, 2);
    dlg.SetGroupRows(5);
    EXPECT_EQ(dlg.GetFirstRow(), 21) << "another group leaves the rows";
    EXPECT_EQ(dlg.GetNamedDest(1), "EXTENSION_PARAM");
}

TEST_F(AxisDetailDlgTest, RangeTextsByUnitAndKindAndOkTakesTheEdits) {
    Open();
    Run(7, 2, IDOK, [&](CParamDetailDlg& d) {
        struct Case {
            DWORD unitCode;
            int kind;
            const char* text;
        };
        const Case cases[] = {
            {0, 0, " 1 - 20"},           {1, 0, " 1.00 - 20.00"},       {1, 1, " 1.0 - 20.0"},
            {2, 0, " 1.000 - 20.000"},   {3, 1, " 1.00000 - 20.00000"}, {1, 2, " 1 - 20"},
            {0x10001, 0, " 1.0 - 20.0"}, {0x10000, 0, " 1.0 - 20.0"}};
        for (const Case& c : cases) {
            double lo = 1.0, hi = 20.0;
            d.ShowRangeText(&lo, &hi, c.unitCode, c.kind);
            EXPECT_EQ(Text(d, kRange), LoadResourceText(13130) + c.text) << c.unitCode << " " << c.kind;
        }
        double zero = 0.0;
        d.ShowRangeText(&zero, &zero, 1, 0);
        EXPECT_EQ(Text(d, kRange), "") << "bounds 0, 0 clear the text";
        d.GetAxisData()->GetAxis(0)->SetSpeedLimit(4321);
    });
    EXPECT_EQ(module->Axis(0)->GetSpeedLimit(), 4321);
}

TEST_F(AxisDetailDlgTest, AGroupWithoutTheUnitRowShowsTheAxissUnit) {
    Open();
    module->Axis(0)->SetUnit(1);
    Run(45, 2, IDCANCEL, [&](CParamDetailDlg& d) {
        simuser::CGridDriver user(*d.GetGrid());
        EXPECT_EQ(user.ShownText(43, 2), "50.00 mm/m");
    });
}

} // namespace
