// Printing in the stand-in: the device context's mapping between device and logical units,
// the screen's information context, the print information and its dialog settings, and the
// grid's pages laid out on the stand-in's printer (4800 by 6600 device pixels at 600 dpi).
#include <gtest/gtest.h>

#include "grid/GridKit.h"
#include "testing/PrintedPage.h"
#include "testing/SimulatedUser.h"

namespace {

// The mapping that prints a screen of 96 pixels an inch on the 600 dpi printer.
void MapScreenToPrinter(CDC& dc) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(96, 96);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

TEST(DeviceMapping, TextModeIsOneToOneAndExtentsCountOnlyInTheScalableModes) {
    CDC dc;
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    dc.SetWindowExt(96, 96); // ignored in MM_TEXT
    POINT p{603, -604};
    dc.DPtoLP(&p);
    EXPECT_EQ(p.x, 603);
    EXPECT_EQ(p.y, -604);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));

    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(96, 96), CSize(1, 1));
    dc.SetViewportExt(0, 600); // a zero extent is refused
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
    dc.SetViewportExt(600, 600);
    EXPECT_EQ(dc.GetWindowExt(), CSize(96, 96));
    EXPECT_EQ(dc.GetViewportExt(), CSize(600, 600));

    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetViewportExt(), CSize(1, 1));
}

TEST(DeviceMapping, DeviceToLogicalScalesByWindowOverViewportRoundingHalfAwayFromZero) {
    CDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(96, 96);
    dc.SetViewportExt(600, 600);
    struct Case {
        LONG device, logical;
    } cases[] = {
        {0, 0}, {600, 96}, {603, 96}, {604, 97}, {-603, -96}, {-604, -97}, {6600, 1056}, {4800, 768},
    };
    for (const Case& c : cases) {
        POINT p{c.device, c.device};
        dc.DPtoLP(&p);
        EXPECT_EQ(p.x, c.logical) << c.device;
        EXPECT_EQ(p.y, c.logical) << c.device;
        dc.LPtoDP(&p);
        EXPECT_NEAR(p.x, c.device, 3) << c.device;
    }
    CRect page(0, 0, CPrintInfo::PageWidth, CPrintInfo::PageHeight);
    dc.DPtoLP(&page);
    EXPECT_EQ(page, CRect(0, 0, 768, 1056));
    SIZE size{-600, 1200};
    dc.DPtoLP(&size);
    EXPECT_EQ(size.cx, 96);
    EXPECT_EQ(size.cy, 192);
}

TEST(InformationContext, TheDisplayAnswersScreenCapabilitiesAndNoOtherDeviceIsKnown) {
    CDC ic;
    EXPECT_FALSE(ic.DeleteDC());
    EXPECT_FALSE(ic.CreateIC("WINSPOOL", "Printer", nullptr, nullptr));
    EXPECT_FALSE(ic.CreateIC(nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(ic.CreateIC("DISPLAY", nullptr, nullptr, nullptr));
    EXPECT_TRUE(ic.IsInformationContext());
    EXPECT_EQ(ic.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_TRUE(ic.DeleteDC());
    EXPECT_FALSE(ic.IsInformationContext());

    CDC printer;
    printer.SetPrinting(TRUE);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
    EXPECT_EQ(printer.GetDeviceCaps(VERTRES), CPrintInfo::PageHeight);
}

TEST(PrintInformation, OwnsAPrintDialogWithTheDefaultFlagsAndACopySharesIt) {
    CPrintInfo info;
    ASSERT_NE(info.m_pPD, nullptr);
    EXPECT_EQ(info.m_pPD->m_pd.Flags, 0x40004u); // all pages, copies and collate, no selection
    EXPECT_EQ(info.m_pPD->m_pd.hInstance, nullptr);
    EXPECT_EQ(info.m_rectDraw, CRect(0, 0, 4800, 6600));
    info.m_nCurPage = 2;
    {
        CPrintInfo copy = info;
        EXPECT_EQ(copy.m_pPD, info.m_pPD);
        EXPECT_EQ(copy.m_nCurPage, 2u);
        copy.SetMaxPage(3);
        copy.m_pPD = nullptr;
    }
    EXPECT_EQ(info.GetMaxPage(), 0xFFFFu);
    info.m_pPD->m_pd.Flags &= ~static_cast<DWORD>(PD_NOSELECTION);
    EXPECT_EQ(info.m_pPD->m_pd.Flags, 0x40000u);
}

// A grid of print rows: row 0 of 20, item rows of 16, as the family print grids have them.
class PrintPagesTest : public testing::Test {
  protected:
    void SetUp() override {
        simuser::Reset();
        ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 500, 500), nullptr, 20000));
        grid.Initialize();
        grid.SetColCount(2);
        grid.SetRowHeight(0, 0, 20);
        printer.SetPrinting(TRUE);
        MapScreenToPrinter(printer);
        grid.GetParam()->GetProperties()->SetMargins(30, 0, 90, 0);
    }
    void TearDown() override { simuser::Reset(); }

    int Pages(ROWCOL rows) {
        grid.SetRowCount(rows);
        grid.SetRowHeight(1, rows, 16);
        CPrintInfo info;
        printer.DPtoLP(&info.m_rectDraw);
        grid.OnBeginPrinting(&printer, &info);
        return static_cast<int>(info.GetMaxPage());
    }

    CGXGridWnd grid;
    CDC printer;
};

TEST_F(PrintPagesTest, APrinterPageHolds57RowsBetweenMarginsOf30And90BelowRow0) {
    // 6600 device rows are 1056 logical; less 30, 90 and the 20 of row 0 leaves 916: 57 rows of 16.
    EXPECT_EQ(Pages(57), 1);
    EXPECT_EQ(Pages(58), 2);
    EXPECT_EQ(Pages(114), 2);
    EXPECT_EQ(Pages(115), 3);
    grid.HideRows(1, 1);
    EXPECT_EQ(Pages(58), 1); // a hidden row takes no room
}

TEST_F(PrintPagesTest, AHeaderAndAFooterTakeALineEachAndArePrintedInTheirSections) {
    CGXProperties* props = grid.GetParam()->GetProperties();
    props->GetDataHeader().SetText(1, "Axis data");
    EXPECT_EQ(Pages(57), 2); // 916 less a line of 16 holds 56 rows
    props->GetDataFooter().SetText(2, "Page");
    EXPECT_EQ(Pages(55), 1);
    EXPECT_EQ(Pages(56), 2);

    CPrintInfo info;
    printer.DPtoLP(&info.m_rectDraw);
    grid.OnGridPrint(&printer, &info);
    const DrawRecord* header = nullptr;
    const DrawRecord* footer = nullptr;
    for (const DrawRecord& r : printer.GetRecords()) {
        if (r.kind == DrawRecord::Text && r.text == "Axis data")
            header = &r;
        if (r.kind == DrawRecord::Text && r.text == "Page")
            footer = &r;
    }
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(header->rect.top, 30);
    EXPECT_TRUE(header->format & DT_CENTER);
    EXPECT_EQ(footer->rect.bottom, 1056 - 90);
    EXPECT_TRUE(footer->format & DT_RIGHT);
}

// The page read as a person reads it: cells of one line side by side, columns as wide as their
// widest text, each text aligned in its cell, a wide gap a blank line. Worked out by hand:
// columns start at x 0, 16 and 104; nothing starts at 0 alone, so column 0 takes no room, column
// 1 is as wide as "Acceleration" (12, the widest text that ends before x 104) and column 2 as
// "15 µm/s" (7 characters, 8 bytes); two blanks part columns 1 and 2, so column 2 starts at 14.
TEST(PrintedPage, TextsStandInLinesAndColumnsAsPrinted) {
    CDC dc;
    dc.SetPrinting(TRUE);
    const struct {
        const char* text;
        CRect cell;
        UINT format;
    } drawn[] = {
        {"Title", CRect(0, 0, 200, 16), DT_LEFT},
        {"Item", CRect(0, 40, 100, 56), DT_CENTER},
        {"Value", CRect(104, 40, 200, 56), DT_CENTER},
        {"Speed", CRect(0, 58, 100, 74), DT_LEFT},
        {"15 \xC2\xB5m/s", CRect(104, 58, 200, 74), DT_RIGHT},
        {"Acceleration", CRect(0, 76, 100, 92), DT_LEFT},
        {"20 ms", CRect(104, 76, 200, 92), DT_RIGHT},
        {"", CRect(104, 94, 200, 110), DT_LEFT},
        {"Both", CRect(0, 94, 200, 110), DT_CENTER}, // a cell over both columns
        {"In", CRect(16, 111, 100, 129), DT_LEFT},   // a cell a pixel off its row's
        {"on", CRect(104, 112, 200, 128), DT_RIGHT},
    };
    for (const auto& d : drawn) {
        CRect cell = d.cell;
        dc.DrawText(d.text, &cell, d.format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    dc.MoveTo(0, 0);
    dc.LineTo(200, 0);

    EXPECT_EQ(simuser::ReadPrintedPage(dc), "Title\n"
                                            "\n"
                                            "    Item       Value\n"
                                            "Speed         15 \xC2\xB5m/s\n"
                                            "Acceleration    20 ms\n"
                                            "        Both\n"
                                            "In                 on\n");
    EXPECT_EQ(simuser::PrintedTexts(dc),
              "Title\nItem\nValue\nSpeed\n15 \xC2\xB5m/s\nAcceleration\n20 ms\nBoth\nIn\non\n");
    EXPECT_EQ(simuser::ReadPrintedPage(CDC()), "");
}

} // namespace
