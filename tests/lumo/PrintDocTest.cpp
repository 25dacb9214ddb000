// The Lumo documents printing through their hidden print grids on the stand-in's printer
// (4800 by 6600 device pixels at 600 dpi), for a module registered with the factory the way
// the tool registers it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "grid/GridKit.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "mfc/Wnd.h"
#include "testing/PrintedPage.h"
#include "testing/SimulatedUser.h"

namespace {

// The ids under which the documents create their print grids. The tests find the grids by these
// numbers, so they must match what the documents use.
constexpr int kBasicPrintGridId = 20000;
constexpr int kCommonPrintGridId = 7200;
constexpr int kProfilePrintGridId = 17300;

// The print grids are children of the desktop window. A null result means that the grid does not
// exist, which is how the tests see that it was released.
CWnd* DesktopChild(int id) {
    return CWnd::GetDesktopWindow()->GetDlgItem(id);
}

// Being a set, the result says whether a text was printed, not how often: count() gives 0 or 1.
std::set<std::string> Texts(const CDC& dc) {
    std::set<std::string> texts;
    for (const DrawRecord& r : dc.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            texts.insert(r.text.str());
    return texts;
}

// Gives each test a four-axis module registered with its own factory, and a printer context that
// collects what is drawn. Records pile up in `printer` until ClearRecords, so a test that prints
// twice must clear them in between.
class PrintDocTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        module = std::make_unique<testsupport::LumoModule>("Lumo1", 4, 13, 0x300);
        module->Register(factory);
        printer.SetPrinting(TRUE);
    }
    // The module goes while the factory it registered with still exists, since the factory is a
    // member and is destroyed later.
    void TearDown() override {
        module.reset();
        simuser::Reset();
    }

    CLumoDuzozEvadModuleFactory factory;
    std::unique_ptr<testsupport::LumoModule> module;
    CDC printer;
};

TEST_F(PrintDocTest, BasicDocumentPrintsTheAxesOfTheMaskAtScreenSize) {
    CLumoAxisParameterDoc& doc = *module->param;
    // The caller's page, maximum and dialog are noted so that the end of the test can show that
    // printing left them alone.
    CPrintInfo caller;
    caller.m_nCurPage = 1;
    caller.SetMaxPage(9);
    CPrintDialog* dialog = caller.m_pPD;

    // Mask 0x5 has bits 0 and 2 set, which selects axes 1 and 3.
    EXPECT_EQ(doc.GetPageCount(&printer, &caller, 0, 0x5), 2);
    auto* grid = dynamic_cast<CGXGridWnd*>(DesktopChild(kBasicPrintGridId));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsWindowVisible());
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    // 96 logical units map to 600 device pixels, so the page of 4800 by 6600 pixels measures 768
    // by 1056 units.
    EXPECT_EQ(printer.GetWindowExt(), CSize(96, 96));
    EXPECT_EQ(printer.GetViewportExt(), CSize(600, 600));
    // Starting at -1 makes a margin that GetMargins did not write show up as a failure.
    int top = -1, left = -1, bottom = -1, right = -1;
    grid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    EXPECT_EQ(top, 30);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bottom, 90);
    EXPECT_EQ(right, 0);

    printer.SetMapMode(MM_TEXT); // DoPrint sets the mapping again
    doc.DoPrint(&printer, &caller, 0);
    const std::set<std::string> printed = Texts(printer);
    EXPECT_EQ(printed.count("1 Axis"), 1u);
    EXPECT_EQ(printed.count("3 Axis"), 1u);
    EXPECT_EQ(printed.count("2 Axis"), 0u);
    EXPECT_EQ(printed.count("4 Axis"), 0u);
    EXPECT_EQ(printer.GetMapMode(), MM_ANISOTROPIC);
    // Row 0 starts below the top margin, in logical units; the page is 1056 of them high.
    int lowest = 0;
    for (const DrawRecord& r : printer.GetRecords())
        lowest = std::max(lowest, static_cast<int>(r.rect.bottom));
    // The bottom margin of 90 units keeps everything drawn at or above 966.
    EXPECT_LE(lowest, 1056 - 90);

    EXPECT_EQ(caller.m_pPD, dialog);
    EXPECT_EQ(caller.m_nCurPage, 1u);
    // The maximum stays at the caller's 9 although the document counted 2 pages. Of the fields
    // checked here, m_rectDraw alone is filled in, with the whole page in device pixels.
    EXPECT_EQ(caller.GetMaxPage(), 9u);
    EXPECT_EQ(caller.m_rectDraw, CRect(0, 0, 4800, 6600));

    doc.EndPrint(&printer, &caller);
    EXPECT_EQ(DesktopChild(kBasicPrintGridId), nullptr);
    // Cleared so that the check below sees only what DoPrint draws after EndPrint has destroyed
    // the grid, which is nothing.
    printer.ClearRecords();
    doc.DoPrint(&printer, &caller, 0);
    EXPECT_TRUE(printer.GetRecords().empty());
}

TEST_F(PrintDocTest, BasicPageCountFollowsTheRowSetAndTheAxisMask) {
    CLumoAxisParameterDoc& doc = *module->param;
    // Pages multiply down and across. Mask 0x5 needs 310 + 2 x 185 = 680 units and fits the width,
    // while 0xF needs 1050 and doubles the two pages to four.
    CPrintInfo info;
    // Detailed: 68 item rows over pages of 57; simple: fewer than a page.
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0, 0x5), 2);
    // Four axis columns of 185 beside the labels' 310 are wider than the page's 768: two bands.
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0, 0xF), 4) << "a second count replaces the grid";
    doc.SetParamView(0);
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0, 0x5), 1);
    // One EndPrint is enough after several counts, since no earlier grid is left behind.
    doc.EndPrint(&printer, &info);
    EXPECT_EQ(DesktopChild(kBasicPrintGridId), nullptr);
}

TEST_F(PrintDocTest, OnATwoAxisModuleTheMaskHidesOnlyTheAxesItHolds) {
    CLumoDuzozEvadModuleFactory twoAxisFactory;
    testsupport::LumoModule twoAxes("Lumo2", 2, 13, 0x300);
    twoAxes.Register(twoAxisFactory);
    CPrintInfo info;
    // Mask 0x2 leaves axis 2 alone. Axes 3 and 4 do not exist on this module, so they must not
    // appear either.
    EXPECT_EQ(twoAxes.param->GetPageCount(&printer, &info, 0, 0x2), 2);
    twoAxes.param->DoPrint(&printer, &info, 0);
    const std::set<std::string> printed = Texts(printer);
    EXPECT_EQ(printed.count("1 Axis"), 0u);
    EXPECT_EQ(printed.count("2 Axis"), 1u);
    EXPECT_EQ(printed.count("3 Axis"), 0u);
    // DoPrint has to cope with a null CPrintInfo; the test asks only that it returns.
    twoAxes.param->DoPrint(&printer, nullptr, 0);
    twoAxes.param->EndPrint(&printer, &info);
}

TEST_F(PrintDocTest, APrintGridLeftOverGoesWithTheDocumentsData) {
    CPrintInfo info;
    ASSERT_GE(module->common->GetPageCount(&printer, &info, 0), 1);
    ASSERT_NE(DesktopChild(kCommonPrintGridId), nullptr);
    // No EndPrint has been called, so releasing the data must itself destroy the grid.
    module->common->ReleaseParamMemory();
    EXPECT_EQ(DesktopChild(kCommonPrintGridId), nullptr);
    EXPECT_EQ(module->common->GetPageCount(&printer, &info, 0), 0) << "no data, no print grid";
    EXPECT_EQ(DesktopChild(kCommonPrintGridId), nullptr);

    ASSERT_GE(module->param->GetPageCount(&printer, &info, 0, 0xF), 1);
    // Destroying the document has the same effect as releasing its data.
    module->param.reset();
    EXPECT_EQ(DesktopChild(kBasicPrintGridId), nullptr);
}

TEST_F(PrintDocTest, CommonDocumentPrintsEveryRowWithoutMargins) {
    CLumoAxisCommParamDoc& doc = *module->common;
    CPrintInfo info;
    EXPECT_EQ(doc.GetPageCount(&printer, &info, 0), 1);
    auto* grid = dynamic_cast<CGXGridWnd*>(DesktopChild(kCommonPrintGridId));
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsWindowVisible());
    int top = -1, left = -1, bottom = -1, right = -1;
    grid->GetParam()->GetProperties()->GetMargins(top, left, bottom, right);
    // Had GetMargins written nothing, the sum would be -4.
    EXPECT_EQ(top + left + bottom + right, 0);
    EXPECT_EQ(printer.GetWindowExt(), CSize(96, 96));
    EXPECT_FALSE(grid->IsRowHidden(3));

    doc.DoPrint(&printer, &info, 0);
    // The text is read from the grid, so the test does not depend on its wording. It must not be
    // empty, because Texts drops empty strings.
    const std::string row3 = grid->GetValueRowCol(3, 1).str();
    ASSERT_FALSE(row3.empty());
    EXPECT_EQ(Texts(printer).count(row3), 1u) << "the view hides row 3, the print grid shows it";
    // Starts above any top edge on a page 1056 units high, so the first record replaces it.
    int first = 10000;
    for (const DrawRecord& r : printer.GetRecords())
        first = std::min(first, static_cast<int>(r.rect.top));
    EXPECT_EQ(first, 0) << "no top margin";
    doc.EndPrint(&printer, &info);
    EXPECT_EQ(DesktopChild(kCommonPrintGridId), nullptr);
}

TEST_F(PrintDocTest, ProfileDocumentInTheSimpleViewLeavesOutColumns9To13) {
    CLumoAxisProfileDataDoc& doc = *module->profiles[0];
    CPrintInfo info;
    // The detailed view is wider than a page: its later columns are on the pages across.
    auto printAll = [&] {
        // Each run counts the pages again, so the grid is built for the view that is set at that
        // moment.
        const int pages = doc.GetPageCount(&printer, &info, 0);
        EXPECT_GE(pages, 1);
        for (int page = 1; page <= pages; ++page) {
            // DoPrint takes the page to draw from m_nCurPage, which starts at 1.
            info.m_nCurPage = static_cast<UINT>(page);
            doc.DoPrint(&printer, &info, 0);
        }
    };
    ASSERT_GE(doc.GetPageCount(&printer, &info, 0), 1);
    auto* grid = dynamic_cast<CGXGridWnd*>(DesktopChild(kProfilePrintGridId));
    ASSERT_NE(grid, nullptr);
    // The headers are copied out before printAll counts again, because that count may replace the
    // grid behind the pointer.
    std::set<std::string> late;
    for (ROWCOL c = 9; c <= 13; ++c)
        late.insert(grid->GetValueRowCol(0, c).str());
    printAll();
    std::set<std::string> printed = Texts(printer);
    for (const std::string& header : late)
        EXPECT_EQ(printed.count(header), 1u) << header << " in the detailed view";
    doc.EndPrint(&printer, &info);

    doc.SetProfileView(0);
    // Without this, the headers from the detailed run would still be in the records and the zero
    // counts below would fail.
    printer.ClearRecords();
    printAll();
    printed = Texts(printer);
    for (const std::string& header : late)
        EXPECT_EQ(printed.count(header), 0u) << header << " in the simple view";
    doc.EndPrint(&printer, &info);
    EXPECT_EQ(DesktopChild(kProfilePrintGridId), nullptr);
}

// Page 1 of the basic grid read as the page it is: the header row of the axes, then one line for
// each item with its group, its label and one value for each axis, the values' column ending
// where the others do.
TEST_F(PrintDocTest, BasicPageReadsAsItsGridRowByRow) {
    CLumoAxisParameterDoc& doc = *module->param;
    CPrintInfo caller;
    caller.m_nCurPage = 1;
    ASSERT_GT(doc.GetPageCount(&printer, &caller, 0, 0xF), 0);
    doc.DoPrint(&printer, &caller, 0);
    // The drawn records belong to the printer context, so the page can still be read once the grid
    // is gone.
    doc.EndPrint(&printer, &caller);

    std::istringstream page(simuser::ReadPrintedPage(printer));
    std::vector<std::string> lines;
    for (std::string line; std::getline(page, line);)
        lines.push_back(line);
    ASSERT_GT(lines.size(), 20u);
    // All four axes were asked for, but only two fit across: 310 + 2 x 185 = 680 units, and a
    // third would make 865 against 768.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(" *Parameter \\(all items\\) +1 Axis +2 Axis")))
        << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(" *Basic parameters +Unit +[a-z]+ +[a-z]+")))
        << lines[1];
    // Two or more spaces separate the columns, while single spaces may occur inside a label or
    // value.
    const std::regex item(" *[A-Z][A-Za-z/ ]+[a-z] {2,}[A-Z][A-Za-z0-9 ]+ {2,}[^ ].* {2,}[^ ].*");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(std::regex_match(lines[i], item)) << "line " << i << ": " << lines[i];
        // Equal line lengths show that the last column ends at the same place on each line.
        EXPECT_EQ(lines[i].size(), lines[1].size()) << "line " << i << ": " << lines[i];
    }
    // Searched for rather than expected at a fixed line, so the order of the items may change.
    const auto pulses = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return std::regex_match(
            l, std::regex(" *Basic parameters +Pulses per revolution +20000 pls +20000 pls"));
    });
    EXPECT_NE(pulses, lines.end());
}

} // namespace
