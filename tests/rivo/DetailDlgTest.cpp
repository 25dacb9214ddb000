// The Rivo parameter detail dialog, opened as the basic-parameter view opens it (the view's
// current cell, the module type and a copy of the axis data given) on the basic document of
// a module registered with the factory, and worked through the simulated user while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DetailDlgFixture.h"
#include "RivoModuleFixture.h"
#include "RivoTestSupport.h"
#include "activex/OleControlWnd.h"
#include "foundation/ResourceText.h"
#include "mfc/Dialog.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/dialogs/RivoParamDetailDlg.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace {

using testsupport::kFastRivoType;
constexpr int kAxisBox = 6002, kPrev = 6003, kNext = 6004, kPageBox = 6005, kRange = 6019, kViewer = 6213;

using Actions = std::function<void(CRivoParamDetailDlg&)>;

class RivoDetailDlgTest : public testsupport::DetailDlgFixture {
  protected:
    // A new factory each time: the old one points to the old module's documents.
    void Open(WORD type, int axes = 3) {
        factory = std::make_unique<CRivoDuzozEvadModuleFactory>();
        module = std::make_unique<testsupport::RivoModule>("Rivo1", axes, type, 0x100);
        module->Register(*factory);
        module->param->SetModifiedFlag(FALSE);
    }

    // The view's set-up of the dialog; `handedBack` is what the dialog holds after its loop.
    int Run(int row, int col, int endWith, const Actions& actions,
            std::unique_ptr<CRivoMultiAxisBasicParam>* handedBack = nullptr) {
        CRivoBasicParamDoc* doc = module->param.get();
        auto dlg = std::make_unique<CRivoParamDetailDlg>(nullptr);
        dlg->SetCurrentCell(row, col, doc->GetModuleType());
        dlg->SetEditData(doc->GetAxisParameterData()->Clone(), doc->GetTotalAxisNum());
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) { actions(static_cast<CRivoParamDetailDlg&>(d)); });
        const int result = dlg->DoModal();
        EXPECT_EQ(dlg->GetGrid(), nullptr);
        if (handedBack != nullptr)
            handedBack->reset(dlg->GetEditData()->Clone());
        return result;
    }

    std::unique_ptr<CRivoDuzozEvadModuleFactory> factory;
    std::unique_ptr<testsupport::RivoModule> module;
};

TEST_F(RivoDetailDlgTest, OpensOnThePageAndAxisOfTheViewsCellBesideTheManual) {
    Open(kFastRivoType);
    Calls afterNext;
    Run(12, 4, IDCANCEL, [&](CRivoParamDetailDlg& d) {
        EXPECT_EQ(d.GetPage(), 1);
        EXPECT_EQ(d.GetAxisNumber(), 3);
        CRivoBasicParamGridWnd& grid = *d.GetGrid();
        ExpectGridShows(d, grid, 12, 28, 12, 4);
        // The labels of the first page share one cell in column 0.
        CGXRange covered;
        ASSERT_NE(grid.GetCoveredCellsRowCol(5, 0, covered), nullptr);
        EXPECT_EQ(covered.top, 1u);
        EXPECT_EQ(covered.bottom, 11u);
        EXPECT_EQ(covered.left, 0u);
        EXPECT_EQ(covered.right, 0u);

        EXPECT_EQ(Box(d, kAxisBox).GetCount(), 3);
        EXPECT_EQ(Box(d, kAxisBox).GetCurSel(), 2);
        EXPECT_EQ(Box(d, kPageBox).GetCount(), 4);
        EXPECT_EQ(Box(d, kPageBox).GetCurSel(), 1);
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        EXPECT_FALSE(Enabled(d, kViewer));
        EXPECT_EQ(d.GetViewer().GetDlgCtrlID(), kViewer);
        EXPECT_EQ(afxstandin::GetIconName(d.GetIcon(TRUE)), "lumo-parameter-details");

        activexstandin::ClearDispatchLog();
        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kNext));
        afterNext = ViewerCalls();
    });
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 6001u);
    EXPECT_EQ(afterNext, (Calls{{13, "ORIGIN_PARAM"}}));
}

TEST_F(RivoDetailDlgTest, ViewerCallsWithTheManualOfTheToolsOrTheLanguageFolder) {
    Open(kFastRivoType);
    Run(12, 4, IDCANCEL, [](CRivoParamDetailDlg&) {});
    // The language folder holds no manual: the tool folder's copy.
    EXPECT_EQ(ViewerCalls(), ManualOpened("C:\\Tool\\NEMBO_PARAMETERS.pdf", "EXTENSION_PARAM"));

    activexstandin::ClearDispatchLog();
    winstandin::AddSimulatedFile("C:\\Tool\\English\\NEMBO_PARAMETERS.pdf");
    Run(2, 2, IDCANCEL, [](CRivoParamDetailDlg&) {});
    EXPECT_EQ(activexstandin::GetViewerFile(), "C:\\Tool\\English\\NEMBO_PARAMETERS.pdf");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
    EXPECT_EQ(simuser::MessageBoxCount(), 0);

    // Without the tool's folder: the message, and the viewer opens an empty path.
    activexstandin::ClearDispatchLog();
    winstandin::SetModuleFileNameFails(true);
    Run(2, 2, IDCANCEL, [](CRivoParamDetailDlg& d) { EXPECT_NE(d.GetGrid(), nullptr); });
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, LoadResourceText(13124));
    EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    ASSERT_FALSE(ViewerCalls().empty());
    EXPECT_EQ(ViewerCalls()[0], (std::pair<DISPID, CString>{2, ""}));

    // A path longer than the 256 characters read is cut: no folder either.
    activexstandin::ClearDispatchLog();
    winstandin::SetModuleFileNameFails(false);
    winstandin::SetModuleFileName(("C:\\" + std::string(300, 'x') + "\\Tovan.exe").c_str());
    Run(2, 2, IDCANCEL, [](CRivoParamDetailDlg&) {});
    EXPECT_EQ(simuser::MessageBoxCount(), 2);
    EXPECT_EQ(activexstandin::GetViewerFile(), "");
}

TEST_F(RivoDetailDlgTest, PagesOfTheOpeningRow) {
    struct Case {
        int row, page, first, last;
        const char* destination;
    };
    const Case cases[] = {
        {0, 0, 1, 11, "BASIC_PARAM"},       {1, 0, 1, 11, "BASIC_PARAM"},
        {11, 0, 1, 11, "BASIC_PARAM"},      {12, 1, 12, 28, "EXTENSION_PARAM"},
        {28, 1, 12, 28, "EXTENSION_PARAM"}, {29, 2, 29, 41, "ORIGIN_PARAM"},
        {41, 2, 29, 41, "ORIGIN_PARAM"},    {42, 3, 42, 52, "IO_PARAM"},
        {52, 3, 42, 52, "IO_PARAM"},        {53, 0, 1, 11, "BASIC_PARAM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CRivoParamDetailDlg dlg(nullptr);
        dlg.SetCurrentCell(c.row, 3, kFastRivoType);
        EXPECT_EQ(dlg.GetPage(), c.page);
        EXPECT_EQ(dlg.GetAxisNumber(), 2);
        EXPECT_EQ(dlg.GetModuleType(), kFastRivoType);
        EXPECT_EQ(dlg.GetFirstRow(), c.first);
        EXPECT_EQ(dlg.GetLastRow(), c.last);
        EXPECT_EQ(dlg.GetNamedDest(dlg.GetPage()), c.destination);
    }
    // A page outside the four leaves the rows as they are.
    CRivoParamDetailDlg dlg(nullptr);
    dlg.SetCurrentCell(30, 2, kFastRivoType);
    dlg.SetSectionRows(4);
    dlg.SetSectionRows(-1);
    EXPECT_EQ(dlg.GetFirstRow(), 29);
    EXPECT_EQ(dlg.GetLastRow(), 41);
    EXPECT_EQ(CRivoParamDetailDlg::GetNamedDest(4), "");
}

TEST_F(RivoDetailDlgTest, ButtonsAndBoxesWalkThePagesAndAxes) {
    Open(kFastRivoType);
    Run(45, 3, IDCANCEL, [&](CRivoParamDetailDlg& d) {
        CRivoBasicParamGridWnd& grid = *d.GetGrid();
        EXPECT_EQ(ShownRows(grid), Rows(42, 52));
        EXPECT_TRUE(Enabled(d, kPrev));
        EXPECT_FALSE(Enabled(d, kNext));
        // Next on the last page changes nothing but shows the page again.
        activexstandin::ClearDispatchLog();
        d.OnNextSection();
        EXPECT_EQ(d.GetPage(), 3);
        EXPECT_EQ(ViewerCalls(), (Calls{{13, "IO_PARAM"}}));

        EXPECT_TRUE(afxstandin::ClickDlgItem(d, kPrev));
        EXPECT_EQ(d.GetPage(), 2);
        EXPECT_EQ(Box(d, kPageBox).GetCurSel(), 2);
        EXPECT_EQ(ShownRows(grid), Rows(29, 41));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "ORIGIN_PARAM");
        EXPECT_TRUE(Enabled(d, kNext));

        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kPageBox), 0));
        EXPECT_EQ(ShownRows(grid), Rows(1, 11));
        EXPECT_EQ(activexstandin::GetViewerDestination(), "BASIC_PARAM");
        EXPECT_FALSE(Enabled(d, kPrev));
        EXPECT_TRUE(Enabled(d, kNext));
        d.OnPrevSection();
        EXPECT_EQ(d.GetPage(), 0);
        EXPECT_EQ(ShownRows(grid), Rows(1, 11));

        // Another axis keeps the page.
        EXPECT_TRUE(afxstandin::ChooseComboItem(Box(d, kAxisBox), 2));
        EXPECT_EQ(d.GetAxisNumber(), 3);
        EXPECT_EQ(ShownAxisCols(grid), (std::set<ROWCOL>{4}));
        EXPECT_EQ(ShownRows(grid), Rows(1, 11));
        EXPECT_EQ(CurrentCell(grid), (Cell{1, 4}));
    });
}

// A cell outside the axis columns of the module opens at the first axis, a row outside the
// page at the page's first row.
TEST_F(RivoDetailDlgTest, CellsOutsideTheAxisColumnsOpenTheFirstAxis) {
    Open(kFastRivoType, 2);
    for (int col : {0, 1, 4}) {
        SCOPED_TRACE(col);
        Run(7, col, IDCANCEL, [&](CRivoParamDetailDlg& d) {
            EXPECT_EQ(d.GetAxisNumber(), 1);
            EXPECT_EQ(Box(d, kAxisBox).GetCount(), 2);
            EXPECT_EQ(Box(d, kAxisBox).GetCurSel(), 0);
            EXPECT_EQ(ShownAxisCols(*d.GetGrid()), (std::set<ROWCOL>{2}));
            EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{7, 2}));
        });
    }
    Run(0, 0, IDCANCEL, [&](CRivoParamDetailDlg& d) { EXPECT_EQ(CurrentCell(*d.GetGrid()), (Cell{1, 2})); });
}

TEST_F(RivoDetailDlgTest, RangeTextsByUnitAndKind) {
    Open(kFastRivoType);
    Run(7, 2, IDCANCEL, [&](CRivoParamDetailDlg& d) {
        const CString label = LoadResourceText(13130);
        struct Case {
            double min, max;
            DWORD unit;
            int kind;
            const char* text; // after the label
        };
        // One format per unit; the table itself is the one both families' dialogs use.
        const Case cases[] = {
            {1.0, 1000000.0, 0, 1, " 1 - 1000000"},
            {0.01, 5999.99, 1, 0, " 0.01 - 5999.99"},
            {0.00001, 1.0, 3, 1, " 0.00001 - 1.00000"},
            {-3.0, 0.0, 2, 7, " -3 - 0"},
            {0.0, 0.0, 1, 1, nullptr},
            {1.0, 2.0, 4, 0, nullptr},
            {1.0, 2.0, 0x10001, 0, nullptr}, // the grid passes the bare unit code
        };
        for (const Case& c : cases) {
            d.SetDlgItemText(kRange, "stale");
            d.ShowRangeText(&c.min, &c.max, c.unit, c.kind);
            EXPECT_EQ(Text(d, kRange), c.text ? label + c.text : CString()) << c.unit << " " << c.kind;
        }
    });
}

// The grid hands the current cell's range to the dialog, not to the status bar.
TEST_F(RivoDetailDlgTest, TheGridsRangeGoesToTheDialog) {
    for (WORD type : {WORD{7}, WORD{6}}) {
        SCOPED_TRACE(type);
        Open(type);
        Run(7, 3, IDCANCEL, [&](CRivoParamDetailDlg& d) {
            const CString label = LoadResourceText(13130);
            // A pulse axis's speed limit: 1 to 1000000 under type 7, to 200000 under type 6.
            EXPECT_EQ(Text(d, kRange), label + (type == 7 ? " 1 - 1000000" : " 1 - 200000"));
            simuser::CGridDriver user(*d.GetGrid());
            EXPECT_TRUE(user.Click(1, 3));
            EXPECT_EQ(Text(d, kRange), "");
        });
        EXPECT_TRUE(simuser::StatusBarLog().empty());
    }
}

// The grid edits the dialog's copy and never the document; what the dialog hands back is
// that copy, edited on OK as on Cancel.
TEST_F(RivoDetailDlgTest, EditsReachOnlyTheCopyTheDialogHandsBack) {
    Open(kFastRivoType);
    const auto before = module->Axis(2)->GetSpeedLimit();
    ASSERT_NE(before, 5000u);
    for (int end : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(end);
        std::unique_ptr<CRivoMultiAxisBasicParam> handedBack;
        EXPECT_EQ(Run(
                      7, 4, end,
                      [&](CRivoParamDetailDlg& d) {
                          simuser::CGridDriver user(*d.GetGrid());
                          EXPECT_TRUE(user.EnterText(7, 4, "5000"));
                          EXPECT_TRUE(user.EnterText(1, 4, "mm"));
                          EXPECT_EQ(d.GetEditData()->GetAxis(2)->GetSpeedLimit(), 5000u);
                          EXPECT_EQ(d.GetEditData()->GetAxis(2)->GetUnit(), 1);
                      },
                      &handedBack),
                  end);
        EXPECT_EQ(handedBack->GetAxis(2)->GetSpeedLimit(), 5000u);
        EXPECT_EQ(handedBack->GetAxis(2)->GetUnit(), 1);
        EXPECT_EQ(handedBack->GetAxis(1)->GetSpeedLimit(), before);
        EXPECT_EQ(module->Axis(2)->GetSpeedLimit(), before);
        EXPECT_EQ(module->Axis(2)->GetUnit(), 0);
        EXPECT_FALSE(module->param->IsModified());
        EXPECT_EQ(module->profiles[2]->GetAxisUnit(), 0u);
    }
}

// Dragging the frame: OK and Cancel move with the edge, the manual's placeholder grows and is
// repainted, and the viewer follows it inside its margins; the grid stays.
TEST_F(RivoDetailDlgTest, TheManualGrowsWithTheDialog) {
    Open(kFastRivoType);
    Run(12, 4, IDCANCEL, [&](CRivoParamDetailDlg& d) {
        auto place = [&](CWnd& w) {
            CRect r;
            w.GetWindowRect(&r);
            d.ScreenToClient(&r);
            return r;
        };
        CWnd& frame = *d.GetDlgItem(kViewer);
        const CRect frameBefore = place(frame), okBefore = place(*d.GetDlgItem(IDOK));
        const CRect gridBefore = place(*d.GetGrid());
        const int invalidated = frame.GetInvalidateCount();
        afxstandin::DragWindowEdge(d, WMSZ_BOTTOMRIGHT, 40, 30);
        EXPECT_EQ(place(frame),
                  CRect(frameBefore.left, frameBefore.top, frameBefore.right + 40, frameBefore.bottom + 30));
        EXPECT_EQ(place(*d.GetDlgItem(IDOK)),
                  CRect(okBefore.left + 40, okBefore.top + 30, okBefore.right + 40, okBefore.bottom + 30));
        EXPECT_EQ(place(*d.GetGrid()), gridBefore);
        EXPECT_GT(frame.GetInvalidateCount(), invalidated);
        d.SendMessage(WM_PAINT);
        const CRect frameAfter = place(frame);
        EXPECT_EQ(place(d.GetViewer()), CRect(frameAfter.left + 10, frameAfter.top + 20,
                                              frameAfter.right - 10, frameAfter.bottom - 10));
    });
}

TEST_F(RivoDetailDlgTest, HelpWithAnEmptyKeywordOnEveryControl) {
    Open(kFastRivoType);
    hoststandin::SetContextHelpResult(1);
    Run(12, 4, IDCANCEL, [&](CRivoParamDetailDlg& d) {
        for (int id : {6009, kPageBox, kRange}) {
            HELPINFO help{};
            help.iCtrlId = id;
            help.MousePos = POINT{30, id};
            EXPECT_EQ(d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), 1);
        }
    });
    ASSERT_EQ(hoststandin::GetHelpRequests().size(), 3u);
    for (const auto& request : hoststandin::GetHelpRequests()) {
        EXPECT_EQ(request.keyword, "");
        EXPECT_EQ(request.point.x, 30);
    }
    EXPECT_EQ(hoststandin::GetHelpRequests()[1].point.y, kPageBox);
    hoststandin::SetContextHelpResult(0);
}

} // namespace
