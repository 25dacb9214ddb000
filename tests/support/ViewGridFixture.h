// What the fixtures of a family grid on a view share: a family's module, the view's window, the
// grid as the view sets it up on it and the simulated user at the grid, all dropped before
// another module is made, and a system version that leaves the column widths as they are.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "GridTestSupport.h"
#include "LoadedLibrary.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace testsupport {

template <class Module, class Grid, class View> class ViewGridFixture : public testing::Test {
  protected:
    void SetUp() override {
        EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        CloseModule();
        simuser::Reset();
    }
    void CloseModule() {
        user.reset();
        grid.reset();
        if (view.GetSafeHwnd() != nullptr)
            view.DestroyWindow();
        module.reset();
    }

    // The view's window, and the grid on it bound to `dataAndDoc`, with the user at it.
    template <class... Binding>
    void OpenGridOnView(const CRect& rect, const char* title, Binding... dataAndDoc) {
        ASSERT_TRUE(view.Create(nullptr, title, WS_VISIBLE, rect, nullptr, 1));
        grid = OpenViewItemGrid<Grid>(view, dataAndDoc...);
        ASSERT_NE(grid, nullptr);
        user = std::make_unique<simuser::CGridDriver>(*grid);
    }
    ROWCOL CurrentRow() {
        ROWCOL r = 0, c = 0;
        user->GetCurrentCell(r, c);
        return r;
    }

    OsVersionOverride os;
    std::unique_ptr<Module> module;
    View view;
    std::unique_ptr<Grid> grid;
    std::unique_ptr<simuser::CGridDriver> user;
};

} // namespace testsupport
