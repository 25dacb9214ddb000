// What the tests of a basic-parameter grid with one column per axis (the Axis and the Motion
// family's) share: the grid on its view or in its detail dialog, each a window that tells the
// grid the module's axis count, set up as they set it up on the basic document of a family's
// module, painted once, and driven through the simulated user. A family's fixture names its
// module fixture, grid and dialog template, makes the module, then opens the grid with
// OpenOnView or OpenOnDialog.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "GridTestSupport.h"
#include "ViewGridFixture.h"
#include "foundation/ResourceText.h"
#include "gridkit/AxisGridOwner.h"
#include "mfc/Dialog.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"
#include "win/WinApi.h"

namespace testsupport {

// The basic-parameter view as the grid sees it: a view that knows the module's axis count.
class AxisGridView : public CView, public CAxisGridOwner {
  public:
    int axes = 0;
    int GetModuleAxis() const override { return axes; }
};

// The detail dialog as the grid sees it: its axis count, and every range the grid had it show,
// as bounds in a unit code and range kind (Axis) or as the grid's own text (Motion).
class AxisGridDialog : public CDialog, public CAxisGridOwner {
  public:
    struct Range {
        double min, max;
        DWORD code;
        int kind;
    };
    int axes = 0;
    std::vector<Range> ranges;
    std::vector<CString> rangeTexts;
    int GetModuleAxis() const override { return axes; }
    void ShowRangeText(double* pMin, double* pMax, DWORD unitCode, int kind) override {
        ranges.push_back({*pMin, *pMax, unitCode, kind});
    }
    void ShowRangeText(const CString& text) override { rangeTexts.push_back(text); }
};

template <class Module, class Grid, UINT kDialogTemplate>
class AxisGridFixture : public ViewGridFixture<Module, Grid, AxisGridView> {
  protected:
    using AxisData = std::remove_pointer_t<decltype(std::declval<Module&>().param->GetAxisParameterData())>;
    static constexpr UINT kGridControl = 6009;

    // The view's window and the grid on the working data, as the basic-parameter view creates
    // them.
    void OpenOnView() {
        this->view.axes = this->module->config.AxisNum;
        this->OpenGridOnView(CRect(0, 0, 900, 700), "basic", Doc()->GetAxisParameterData(), Doc());
        Settle();
    }
    // The detail dialog's grid: one axis and the rows first to last of one group, on the
    // dialog's copy of the data.
    void OpenOnDialog(int axisNumber, ROWCOL first, ROWCOL last) {
        if (dialog.GetSafeHwnd() != nullptr)
            dialog.DestroyWindow();
        dialog.axes = this->module->config.AxisNum;
        DialogTemplate t;
        t.rect = CRect(0, 0, 600, 500);
        t.Add(kGridControl, "GXWND", CRect(10, 10, 590, 490), "");
        afxstandin::RegisterDialogTemplate(kDialogTemplate, t);
        copy.Copy(*Doc()->GetAxisParameterData());
        this->grid = std::make_unique<Grid>();
        this->grid->SetParamData(&copy, Doc());
        ASSERT_TRUE(dialog.Create(kDialogTemplate, nullptr));
        this->grid->SetOwner(&dialog);
        ASSERT_TRUE(this->grid->SubclassDlgItem(kGridControl, &dialog));
        ASSERT_TRUE(this->grid->InitGrid(&dialog, FALSE));
        ASSERT_TRUE(RegisterViewDropDown(this->grid.get()));
        this->user = std::make_unique<simuser::CGridDriver>(*this->grid);
        this->grid->SetShowAll(TRUE);
        this->grid->ShowAxisItems(axisNumber, first, last);
        Settle();
    }
    // Paints once, as the tool does before the user acts, then forgets what that did.
    void Settle() {
        Repaint();
        Doc()->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    void Repaint() {
        CDC dc;
        this->user->Paint(dc);
    }

    auto* Doc() { return this->module->param.get(); }
    auto* Axis(int a) { return this->module->Axis(a); }
    std::set<ROWCOL> ShownRows() { return testsupport::ShownRows(*this->grid); }
    // The rows from..to but those in `less`.
    static std::set<ROWCOL> Rows(ROWCOL from, ROWCOL to, const std::set<ROWCOL>& less = {}) {
        std::set<ROWCOL> rows = RowSet(from, to);
        for (ROWCOL r : less)
            rows.erase(r);
        return rows;
    }
    static CString Range(const char* bounds) { return LoadResourceText(13130) + " " + bounds; }
    // The status bar's text after a click on the cell.
    CString StatusAt(ROWCOL row, ROWCOL col) {
        EXPECT_TRUE(this->user->Click(row, col));
        return simuser::StatusBarText();
    }
    static COLORREF Grey() { return GetSysColor(COLOR_BTNFACE); }

    AxisGridDialog dialog;
    AxisData copy;
};

} // namespace testsupport
