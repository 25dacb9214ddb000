// What the family grid tests set up around a grid: the drop-down list a view registers for its
// choice cells, the entries of a resource list, and a system version that leaves the column
// widths as they are, put back after the test; and what they read back: the messages of one
// kind sent to the main window, and the texts a print job drew.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "grid/GXGridCore.h"
#include "gridkit/ComboBoxWnd.h"
#include "mfc/Gdi.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace testsupport {

// The cell colours the family grids' tests read back.
inline constexpr COLORREF kBlue = 0xFF0000;
inline constexpr COLORREF kRed = 0x0000FF;
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kHighlight = 0xC56A31;

// Registers the views' drop-down list control (id 52529) with the grid, as the views do.
inline BOOL RegisterViewDropDown(CGXGridCore* grid) {
    auto* combo = new CComboBoxWnd(grid);
    if (!combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, 52529)) {
        delete combo;
        return FALSE;
    }
    combo->m_bFillWithChoiceList = TRUE;
    combo->m_bWantArrowKeys = TRUE;
    grid->RegisterControl(52529, combo, FALSE, TRUE);
    return TRUE;
}

// A parameter grid as its view sets it up: owned by the view, in the views' font, bound to the
// data and document given, filling the view, with the views' drop-down list. NULL when the
// set-up fails.
template <class Grid, class... Binding>
std::unique_ptr<Grid> OpenViewItemGrid(CWnd& view, Binding... dataAndDoc) {
    auto grid = std::make_unique<Grid>();
    grid->SetOwner(&view);
    grid->SetFontResourceId(13122);
    grid->SetParamData(dataAndDoc...);
    if (!grid->InitGrid(&view, FALSE) || !RegisterViewDropDown(grid.get()))
        return nullptr;
    return grid;
}

// Right-clicks a header cell, a label cell and a value cell of `row`; TRUE when only the value
// cell opened a menu, the first popup of menu 6000 owned by the main window.
inline BOOL OnlyValueCellsOpenTheCellMenu(simuser::CGridDriver& user, ROWCOL row) {
    if (!user.RightClick(0, 2) || !user.RightClick(row, 1) || !simuser::MenusTracked().empty())
        return FALSE;
    if (!user.RightClick(row, 2) || simuser::MenusTracked().size() != 1)
        return FALSE;
    const afxstandin::TrackedMenu& menu = simuser::MenusTracked()[0];
    return menu.menuId == 6000 && menu.subMenu == 0 && menu.owner == AfxGetMainWnd();
}

// Entry `index` of a "\n"-separated list of the resource library; empty past its end.
inline CString ResourceListEntry(UINT id, int index) {
    const std::string list = LoadResourceText(id).str();
    size_t from = 0;
    for (int i = 0; i < index; ++i) {
        from = list.find('\n', from);
        if (from == std::string::npos)
            return CString();
        ++from;
    }
    return CString(list.substr(from, list.find('\n', from) - from));
}

// The messages of one kind the main window received, in order.
inline std::vector<afxstandin::LoggedMessage> MainWindowMessagesOf(UINT message) {
    std::vector<afxstandin::LoggedMessage> out;
    for (const auto& m : simuser::MainWindowMessages())
        if (m.message == message)
            out.push_back(m);
    return out;
}

// The non-empty texts drawn on a device context.
inline std::set<std::string> DrawnTexts(const CDC& dc) {
    std::set<std::string> texts;
    for (const DrawRecord& r : dc.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            texts.insert(r.text.str());
    return texts;
}

// The item rows a grid shows, and the rows from..to as a set to compare them with.
inline std::set<ROWCOL> ShownRows(CGXGridCore& grid) {
    std::set<ROWCOL> shown;
    for (ROWCOL r = 1; r <= grid.GetRowCount(); ++r)
        if (!grid.IsRowHidden(r))
            shown.insert(r);
    return shown;
}
inline std::set<ROWCOL> RowSet(ROWCOL from, ROWCOL to) {
    std::set<ROWCOL> rows;
    for (ROWCOL r = from; r <= to; ++r)
        rows.insert(r);
    return rows;
}

// Sets system version 10.0 for its lifetime; a test may change it further.
class OsVersionOverride {
  public:
    OsVersionOverride() : m_saved(*GetOSVersionInfo()) {
        GetOSVersionInfo()->dwMajorVersion = 10;
        GetOSVersionInfo()->dwMinorVersion = 0;
    }
    ~OsVersionOverride() { *GetOSVersionInfo() = m_saved; }
    OsVersionOverride(const OsVersionOverride&) = delete;
    OsVersionOverride& operator=(const OsVersionOverride&) = delete;

  private:
    OSVERSIONINFOEXW m_saved;
};

} // namespace testsupport
