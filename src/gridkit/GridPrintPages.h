// The documents' printing through a hidden grid: the page layout the documents give it, the
// page count it lays out, and one page printed on a copy of the caller's print information.
#pragma once

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "grid/GridKit.h"
#include "mfc/Gdi.h"

#pragma GCC visibility push(default)

namespace gridprint {

struct Margins {
    int top, left, bottom, right;
};

// Logical units per inch of the screen, so that the grid prints at its screen size.
inline int ScreenPixelsPerInch() {
    const CDC screen;
    return screen.GetDeviceCaps(LOGPIXELSY);
}

// No page header or footer, and the document's margins.
inline void SetPageLayout(CGXGridWnd& grid, const Margins& m) {
    CGXProperties* properties = grid.GetParam()->GetProperties();
    properties->GetDataHeader().DeleteContents();
    properties->GetDataFooter().DeleteContents();
    properties->SetMargins(m.top, m.left, m.bottom, m.right);
}

// The pages the grid lays out on a fresh print information.
inline int CountPages(CGXGridWnd& grid, CDC* dc) {
    CPrintInfo info;
    grid.OnBeginPrinting(dc, &info);
    return static_cast<int>(info.GetMaxPage());
}

// Prints the page the caller's print information names; the caller's information is left as it was.
inline void PrintPage(CGXGridWnd& grid, CDC* dc, const CPrintInfo* info, const Margins& m) {
    if (info == nullptr)
        return;
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    CPrintInfo page = *info;
    SetPageLayout(grid, m);
    grid.OnGridPrint(dc, &page);
    page.m_pPD = nullptr; // the print dialog is the caller's
}

} // namespace gridprint

#pragma GCC visibility pop
