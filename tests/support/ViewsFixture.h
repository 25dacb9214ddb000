// What the tests of the Axis and the Motion family's views share: the family's factory with a
// module registered, its views opened on their documents as the tool opens them with their
// frame, the basic view's grid driven through the simulated user, and the basic view's
// detail-dialog command run with the dialog scripted. A family's fixture names its factory,
// module fixture, basic and common view and detail dialog, makes and registers its module in
// OpenModule, and closes its own third view in CloseFamilyViews.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "OpenedView.h"
#include "gridkit/ViewCommands.h"
#include "mfc/Dialog.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace testsupport {

template <class Factory, class Module, class BasicView, class CommonView, class DetailDlg>
class ViewsFixture : public testing::Test {
  protected:
    void SetUp() override {
        EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        user.reset();
        basic.reset();
        common.reset();
        CloseFamilyViews();
        if (module)
            factory.DeInitialize();
        module.reset();
        simuser::Reset();
    }
    // The family's own views, closed after the basic and common view, before the module.
    virtual void CloseFamilyViews() = 0;

    template <class View> std::unique_ptr<View> OpenView(CDocument* doc) {
        std::unique_ptr<View> view = OpenViewOn<View>(doc);
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The basic view on the registered module, opened with `activeAxis` the active axis.
    void OpenBasicView(int activeAxis) {
        module->param->SetActiveAxisNum(activeAxis);
        basic = OpenView<BasicView>(module->param.get());
        user = std::make_unique<simuser::CGridDriver>(*basic->GetGrid());
        simuser::Reset();
    }
    void Current(ROWCOL& row, ROWCOL& col) {
        row = col = 0;
        basic->GetGrid()->GetCurrentCell(row, col);
    }
    // The basic view's current cell is (row, col), and its column the highlighted one.
    void ExpectBasicViewOn(ROWCOL row, ROWCOL col) {
        ROWCOL r = 0, c = 0;
        Current(r, c);
        EXPECT_EQ(r, row);
        EXPECT_EQ(c, col);
        LONG highlighted = 0;
        basic->GetGrid()->GetHighlightCol(highlighted);
        EXPECT_EQ(highlighted, static_cast<LONG>(col));
        EXPECT_EQ(user->Interior(0, col), kHighlight);
    }
    // Each grid, of a view opened at `size`, covers its view and is shown.
    static void ExpectGridsCoverTheirViews(std::initializer_list<std::pair<CWnd*, CWnd*>> viewsAndGrids,
                                           const CRect& size) {
        for (const auto& [view, grid] : viewsAndGrids) {
            CRect rect;
            grid->GetWindowRect(&rect);
            view->ScreenToClient(&rect);
            EXPECT_EQ(rect, size) << view->GetRuntimeClass()->m_lpszClassName;
            EXPECT_TRUE(grid->IsWindowVisible()) << view->GetRuntimeClass()->m_lpszClassName;
        }
    }
    // Runs the basic view's detail-dialog command, the dialog ending with `endWith` after
    // `actions`. False when no dialog came up; its script, which refers to this call, is dropped.
    bool RunDetailDialog(int endWith, const std::function<void(DetailDlg&)>& actions) {
        bool ran = false;
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) {
            ran = true;
            actions(static_cast<DetailDlg&>(d));
        });
        simuser::RunCommand(*basic, ID_PARAM_DETAIL_INFO_DLG);
        if (!ran)
            afxstandin::ClearDialogs();
        return ran;
    }

    Factory factory;
    std::unique_ptr<Module> module;
    std::unique_ptr<BasicView> basic;
    std::unique_ptr<CommonView> common;
    std::unique_ptr<simuser::CGridDriver> user;
};

} // namespace testsupport
