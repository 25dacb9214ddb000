// The axis-group document printing its groups through a hidden print grid of its own on the
// stand-in's printer (600 dpi) from the stand-in's 96-dpi display.
#include <gtest/gtest.h>

#include "AxisGroupModuleFixture.h"
#include "LoadedLibrary.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "grid/GridKit.h"
#include "mfc/Gdi.h"
#include "testing/SimulatedUser.h"

namespace {

using testsupport::AxisGroupModule;

// Each test gets a printer of its own, and the simulated user is reset before and after it, so no
// state set there passes from one test to the next.
class AxisGroupDocPrintTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        printer.SetPrinting(TRUE);
    }
    void TearDown() override { simuser::Reset(); }

    CDC printer;
};

TEST_F(AxisGroupDocPrintTest, PageCountMapsTheDisplayOntoThePrinter) {
    AxisGroupModule module("Motion1", 0x402);
    module.AddGroup();
    module.AddGroup();
    module.AddGroup();
    CAxisGroupParameterDoc& doc = *module.doc;
    CPrintInfo info;

    // GetPageCount also prepares the job: it creates the hidden grid and sets the printer's
    // mapping, so it has to run before the checks below.
    const int count = doc.GetPageCount(&printer, &info, 0, 0x0005);
    CAxisGroupParamGridWnd* grid = doc.GetPrintGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetHostMode(), 2);
    EXPECT_EQ(doc.GetPrintScale(), 96);
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(printer.GetWindowExt(), CSize(96, 96));
    // 96 logical units span 600 printer dots, so one display pixel covers 6.25 dots and 480 pixels
    // come out as 3000 dots, five inches on both devices.
    EXPECT_EQ(printer.GetViewportExt(), CSize(600, 600));
    int top = -1, left = -1, bottom = -1, right = -1;
    grid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    EXPECT_EQ(top, 30);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 90);
    EXPECT_EQ(right, 0);
    // Column = group number + 2; bits 0 and 2 of the mask keep columns 2 and 4.
    for (ROWCOL col = 2; col <= 17; ++col)
        EXPECT_EQ(grid->IsColHidden(col), col != 2 && col != 4) << "column " << col;
    EXPECT_GE(count, 1);
    // EndPrint destroys the grid, so the pointer held above must not be used after this.
    doc.EndPrint(&printer, &info);
    EXPECT_EQ(doc.GetPrintGrid(), nullptr);
    // Clears what earlier calls drew, so that the check sees only DoPrint's output.
    printer.ClearRecords();
    doc.DoPrint(&printer, &info, 0);
    EXPECT_TRUE(printer.GetRecords().empty()) << "no page after the job ended";
}

TEST_F(AxisGroupDocPrintTest, ThePrintGridFollowsTheViewModeAndGoesWithTheData) {
    AxisGroupModule module("Motion1", 0x402);
    CAxisGroupParameterDoc& doc = *module.doc;
    CPrintInfo info;
    // View mode 0 must reach the grid as "don't show all".
    doc.SetParamView(0);
    doc.GetPageCount(&printer, &info, 0, 0xFFFF);
    ASSERT_NE(doc.GetPrintGrid(), nullptr);
    EXPECT_FALSE(doc.GetPrintGrid()->GetShowAll());
    // Releasing the data takes the print grid with it, without EndPrint.
    doc.ReleaseParamMemory();
    EXPECT_EQ(doc.GetPrintGrid(), nullptr);
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0, 0xFFFF), 0) << "no data, no pages";
}

} // namespace
