// The documents' printing through a hidden grid: the grid prints at its screen size through a
// mapping of the screen's units per inch onto the device's, lays out its pages in those logical
// units and prints one page on a copy of the caller's print information.
#pragma once

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "grid/GridKit.h"
#include "mfc/Gdi.h"

namespace gridprint {

struct Margins {
    int top, left, bottom, right;
};

// Vertical pixels per inch of the screen, asked of an information context for the display.
inline int ScreenPixelsPerInch() {
    CDC screen;
    if (!screen.CreateIC("DISPLAY", nullptr, nullptr, nullptr))
        return 0;
    const int scale = screen.GetDeviceCaps(LOGPIXELSY);
    screen.DeleteDC();
    return scale;
}

// A print scale of logical units per inch maps onto the device's pixels per inch.
inline void SetPrintMapping(CDC& dc, int printScale) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(printScale, printScale);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

// No page header or footer, and the document's margins.
inline void SetPageLayout(CGXGridWnd& grid, const Margins& m) {
    CGXProperties* properties = grid.GetParam()->GetProperties();
    properties->GetDataHeader().DeleteContents();
    properties->GetDataFooter().DeleteContents();
    properties->SetMargins(m.top, m.left, m.bottom, m.right);
}

// Readies a print grid for the printer: the page layout, and the printer mapped so that the grid
// prints at its screen size. Returns the screen's scale, which printing a page needs again.
inline int PrepareForPrinter(CGXGridWnd& grid, CDC* dc, const Margins& m) {
    const int scale = ScreenPixelsPerInch();
    if (dc != nullptr)
        SetPrintMapping(*dc, scale);
    SetPageLayout(grid, m);
    return scale;
}

// The pages the grid lays out on a fresh print information, its drawing rectangle in the
// logical units of the mapping already set on the device context.
inline int CountPages(CGXGridWnd& grid, CDC* dc) {
    if (dc == nullptr)
        return 0;
    CPrintInfo info;
    dc->DPtoLP(&info.m_rectDraw);
    grid.OnBeginPrinting(dc, &info);
    return static_cast<int>(info.GetMaxPage());
}

// Prints the page the caller's print information names; the caller's information is left as
// it was, and its print dialog stays the caller's.
inline void PrintPage(CGXGridWnd& grid, CDC* dc, const CPrintInfo* info, const Margins& m, int printScale) {
    if (dc == nullptr || info == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    struct PageCopy {
        explicit PageCopy(const CPrintInfo& from) : info(from) {}
        ~PageCopy() { info.m_pPD = nullptr; }
        CPrintInfo info;
    } page(*info);
    SetPrintMapping(*dc, printScale);
    dc->DPtoLP(&page.info.m_rectDraw);
    SetPageLayout(grid, m);
    grid.OnGridPrint(dc, &page.info);
}

// The end of a print job: the grid ends its printing and goes.
template <class Grid> void EndPrinting(Grid*& grid, CDC* dc, CPrintInfo* info) {
    if (grid == nullptr)
        return;
    grid->OnGridEndPrinting(dc, info);
    delete grid;
    grid = nullptr;
}

} // namespace gridprint
