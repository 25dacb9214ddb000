// What the tests of a family's parameter detail dialog share: the stand-in state the dialog
// touches, reset around each test with the tool at C:\Tool, and what a test reads back from
// the dialog's controls and its manual viewer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "activex/OleControlWnd.h"
#include "grid/GXGridCore.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "testing/HostStandIn.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace testsupport {

class DetailDlgFixture : public testing::Test {
  protected:
    using Calls = std::vector<std::pair<DISPID, CString>>;
    static constexpr UINT kViewerId = 6213;

    void SetUp() override {
        EnsureLibraryLoaded();
        simuser::Reset();
        afxstandin::ClearDialogs();
        activexstandin::ClearDispatchLog();
        hoststandin::ClearHelpRequests();
        winstandin::ClearSimulatedFiles();
        winstandin::SetModuleFileName("C:\\Tool\\Tovan.exe");
    }
    void TearDown() override {
        winstandin::SetModuleFileName("");
        winstandin::SetModuleFileNameFails(false);
        winstandin::ClearSimulatedFiles();
        afxstandin::ClearDialogs();
        simuser::Reset();
    }

    // What a basic-parameter view does: a dialog without parent on a clone of the document's
    // working data, run to `endWith` with `actions` while it is up, the clone taken back on OK.
    template <class TDlg, class TDoc>
    static int RunOnClone(TDoc* doc, int axisCount, int row, int col, int endWith,
                          const std::function<void(TDlg&)>& actions) {
        auto dlg = std::make_unique<TDlg>(nullptr);
        dlg->SetDocument(doc);
        dlg->SetStartCell(row, col);
        dlg->SetAxisData(doc->GetAxisParameterData()->Clone(), axisCount);
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) { actions(static_cast<TDlg&>(d)); });
        const int result = dlg->DoModal();
        EXPECT_EQ(dlg->GetGrid(), nullptr);
        if (result == IDOK)
            doc->GetAxisParameterData()->Copy(*dlg->GetAxisData());
        return result;
    }

    // The dialog's grid sits in the placeholder as a dialog's grid, showing the rows first to
    // last of the one axis column `col`, with (row, col) current.
    template <class TGrid>
    static void ExpectGridShows(CDialog& d, TGrid& grid, ROWCOL first, ROWCOL last, ROWCOL row, ROWCOL col) {
        EXPECT_EQ(grid.GetParent(), &d);
        EXPECT_EQ(grid.GetDlgCtrlID(), 6009);
        EXPECT_EQ(grid.GetHostMode(), 1);
        EXPECT_EQ(ShownRows(grid), Rows(first, last));
        EXPECT_EQ(ShownAxisCols(grid), (std::set<ROWCOL>{col}));
        EXPECT_EQ(CurrentCell(grid), (Cell{row, col}));
    }

    // The viewer's calls as the dialog opens the manual `file` at `destination`: the file, no
    // toolbar, no scroll bars, the page's width, no side pane, the destination.
    static Calls ManualOpened(const CString& file, const CString& destination) {
        return {{2, file}, {3, "FALSE"}, {25, "FALSE"}, {18, "FitH"}, {11, "none"}, {13, destination}};
    }

    static CComboBox& Box(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static CString Text(CDialog& d, int id) {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    static std::set<ROWCOL> Rows(ROWCOL first, ROWCOL last) { return RowSet(first, last); }
    // The rows, and the axis columns (from column 2), the dialog's grid shows.
    static std::set<ROWCOL> ShownRows(CGXGridCore& grid) {
        std::set<ROWCOL> shown;
        for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
            if (!grid.IsRowHidden(r))
                shown.insert(r);
        return shown;
    }
    static std::set<ROWCOL> ShownAxisCols(CGXGridCore& grid) {
        std::set<ROWCOL> shown;
        for (ROWCOL c = 2; c <= grid.GetColCount(); ++c)
            if (!grid.IsColHidden(c))
                shown.insert(c);
        return shown;
    }
    using Cell = std::pair<ROWCOL, ROWCOL>;
    // The grid's current cell; (0, 0) when it has none.
    static Cell CurrentCell(CGXGridCore& grid) {
        ROWCOL row = 0, col = 0;
        if (!grid.GetCurrentCell(row, col))
            return Cell{0, 0};
        return Cell{row, col};
    }
    static BOOL Enabled(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }
    // The dispatch calls of the dialog's viewer, as (identifier, argument text or flag).
    static Calls ViewerCalls() {
        Calls calls;
        for (const DispatchCall& c : activexstandin::GetDispatchLog()) {
            EXPECT_EQ(c.controlId, kViewerId);
            EXPECT_EQ(c.flags, DISPATCH_METHOD);
            calls.emplace_back(c.id,
                               c.arg.vt == VT_BOOL ? CString(c.arg.flag ? "TRUE" : "FALSE") : c.arg.text);
        }
        return calls;
    }
};

} // namespace testsupport
