// The pieces of the stand-in that the parameter grids lean on beyond cells: menus from the
// resource library, where a resource is found, debug output, the wait cursor, the desktop
// window, the clipboard held by its own window, and the kit's update lock, header marking,
// fill handle, covered ranges and drop-down options.
#include <gtest/gtest.h>

#include "grid/GridKit.h"
#include "mfc/Afx.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

// Four spaces of indentation make one level, so entry 13 belongs to Deeper and entry 12 is back in
// First. The doubled backslash leaves the two characters \t in the text for the parser to turn
// into a tab, while the single one before "a text" is a real tab, parting a text's number from its
// words.
const char* const kMenus = "# two menus\n"
                           "menu 100\n"
                           "    popup First\n"
                           "        11 &One\\tCtrl+1\n"
                           "        separator\n"
                           "        popup Deeper\n"
                           "            13 Three\n"
                           "        12 Two\n"
                           "    popup Second\n"
                           "        21 Other\n"
                           "100\ta text of the same number\n"
                           "menu 101\n"
                           "    31 Flat\n";

class MenuTest : public testing::Test {
  protected:
    // The old resource handle is saved before it is replaced, since TearDown has to put it back.
    // ParseInto returns the number of resources it read: menus 100 and 101 and the text 100 make
    // 3.
    void SetUp() override {
        simuser::Reset();
        module = resources::CreateModule("menus");
        ASSERT_EQ(resources::ParseInto(module, kMenus), 3);
        previous = AfxGetResourceHandle();
        AfxSetResourceHandle(module);
        ASSERT_TRUE(frame.Create(nullptr, "main", 0, CRect(0, 0, 100, 100), nullptr, 0));
        app.m_pMainWnd = &frame;
        // Cleared last, so that nothing logged while the frame was set up counts among the
        // messages a test expects.
        afxstandin::ClearMessageLog();
    }
    // The handle goes back before the module is freed, so the current resource handle never names
    // a freed module. The application lets go of the frame first, because the frame, declared
    // after it, is destroyed before it.
    void TearDown() override {
        app.m_pMainWnd = nullptr;
        AfxSetResourceHandle(previous);
        resources::FreeModule(module);
        simuser::Reset();
    }

    HINSTANCE module = nullptr;
    HINSTANCE previous = nullptr;
    CWinApp app{"Menus"};
    CFrameWnd frame;
};

TEST_F(MenuTest, ABlockNestsItsEntriesByIndentation) {
    const resources::MenuItem* menu = resources::FindMenu(module, 100);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 2u);
    const resources::MenuItem& first = menu->items[0];
    EXPECT_TRUE(first.popup);
    EXPECT_EQ(first.text, "First");
    // Entry 11, the separator, the popup Deeper and entry 12 make four; entry 13 counts in Deeper
    // only.
    ASSERT_EQ(first.items.size(), 4u);
    EXPECT_EQ(first.items[0].id, 11u);
    EXPECT_EQ(first.items[0].text, "&One\tCtrl+1");
    EXPECT_TRUE(first.items[1].separator);
    ASSERT_EQ(first.items[2].items.size(), 1u);
    EXPECT_EQ(first.items[2].items[0].id, 13u);
    // Back at the popup's own depth after the deeper one.
    EXPECT_EQ(first.items[3].id, 12u);
    EXPECT_EQ(menu->items[1].items.at(0).id, 21u);
    // Menus and texts are apart: the text 100 stays a text.
    ASSERT_NE(resources::FindString(module, 100), nullptr);
    EXPECT_EQ(resources::FindMenu(module, 101)->items.at(0).id, 31u);
    EXPECT_EQ(resources::FindMenu(module, 102), nullptr);
}

// In turn: an entry outside a menu, a menu number and an entry number that are not numbers, a
// separator with text after it, and a tab where the menu line needs a blank. Each is parsed into a
// module of its own, so the fixture's menus stay as they were.
TEST_F(MenuTest, MalformedBlocksAreRefused) {
    for (const char* bad : {"    11 orphan entry\n", "menu x\n", "menu 7\n    eleven Text\n",
                            "menu 7\n    separator extra\n", "menu\t7\n"}) {
        HINSTANCE m = resources::CreateModule("bad");
        EXPECT_EQ(resources::ParseInto(m, bad), -1) << bad;
        resources::FreeModule(m);
    }
}

TEST_F(MenuTest, TheShippedGridMenusLoad) {
    HINSTANCE res = resources::LoadModuleFile("TovanDuzozEvadRes.res");
    ASSERT_NE(res, nullptr) << "run from the folder that holds the resource library";
    // LoadMenu and LoadString are given numbers only and look them up through the current handle,
    // so the library must be current before the first load.
    AfxSetResourceHandle(res);
    CMenu cells, labels;
    ASSERT_TRUE(cells.LoadMenu(6000));
    ASSERT_TRUE(labels.LoadMenu(6008));
    CMenu* edit = cells.GetSubMenu(0);
    ASSERT_NE(edit, nullptr);
    std::vector<UINT> ids;
    // A separator has the id 0 and is passed over, so the list compared below holds the commands
    // alone, in menu order.
    for (UINT i = 0; i < edit->GetMenuItemCount(); ++i)
        if (edit->GetMenuItemID(static_cast<int>(i)) != 0)
            ids.push_back(edit->GetMenuItemID(static_cast<int>(i)));
    EXPECT_EQ(ids, (std::vector<UINT>{1192, 1193, 6015, 1195, 1196, 6016}));
    ASSERT_NE(labels.GetSubMenu(0), nullptr);
    EXPECT_EQ(labels.GetSubMenu(0)->GetMenuItemID(0), 6020u);
    EXPECT_EQ(labels.GetSubMenu(0)->GetMenuItemID(1), 6021u);
    CString font;
    ASSERT_TRUE(font.LoadString(13122));
    // The first comma from the front and the first from the back are at the same index only if the
    // text has no second comma.
    EXPECT_EQ(font.Find(','), font.ReverseFind(','));
    AfxSetResourceHandle(module);
    resources::FreeModule(res);
}

// Menu 555 is in the extension module only, and the menu and text 100 are in the current module
// only, so each answer shows which module was searched successfully.
TEST_F(MenuTest, AResourceIsFoundInTheModuleThatHoldsIt) {
    HINSTANCE other = resources::CreateModule("library");
    resources::AddMenu(other, 555, resources::MenuItem());
    AFX_EXTENSION_MODULE ext;
    ASSERT_TRUE(AfxInitExtensionModule(ext, other));
    {
        // The library object links the extension module into the search for as long as it lives.
        // The inner block ends that before the module is freed below.
        CDynLinkLibrary library(ext);
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(100), RT_MENU), module);
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(555), RT_MENU), other);
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(100), RT_STRING), module);
        // Held by nobody: the current handle, where a load then fails.
        EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(556), RT_MENU), module);
        CMenu menu;
        // The load succeeds although the current handle is still the fixture's module, because it
        // goes through the same search.
        EXPECT_TRUE(menu.LoadMenu(555));
        CMenu missing;
        EXPECT_FALSE(missing.LoadMenu(556));
        EXPECT_EQ(missing.GetSubMenu(0), nullptr);
    }
    resources::FreeModule(other);
}

// Three menus are tracked: one without a choice, one whose choice is posted to its owner, and one
// that returns its choice. Each is recorded, whatever came of it.
TEST_F(MenuTest, ATrackedMenuIsRecordedAndItsChoiceGoesToTheOwner) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(100));
    CMenu* second = menu.GetSubMenu(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(menu.GetSubMenu(2), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemID(2), static_cast<UINT>(-1)); // a popup
    CString text;
    // The return value is the length of the text, 3 for "Two".
    EXPECT_EQ(menu.GetSubMenu(0)->GetMenuString(12, text, MF_BYCOMMAND), 3);
    EXPECT_EQ(text, "Two");

    // Nothing scripted: the user clicks away.
    EXPECT_EQ(second->TrackPopupMenu(TPM_RIGHTBUTTON, 40, 50, AfxGetMainWnd()), 0);
    EXPECT_TRUE(simuser::MainWindowMessages().empty());

    // Choices wait in a queue, one for each menu tracked: 21 answers the next call and 11 the one
    // after it.
    simuser::ChooseNextMenuCommand(21);
    simuser::ChooseNextMenuCommand(11);
    const CRect exclude(1, 2, 3, 4);
    // Without TPM_RETURNCMD the result only tells success, and the choice arrives as a posted
    // WM_COMMAND with the id in wParam.
    EXPECT_TRUE(second->TrackPopupMenu(TPM_RIGHTBUTTON, 7, 8, AfxGetMainWnd(), &exclude));
    ASSERT_EQ(simuser::MainWindowMessages().size(), 1u);
    EXPECT_EQ(simuser::MainWindowMessages()[0].message, static_cast<UINT>(WM_COMMAND));
    EXPECT_EQ(simuser::MainWindowMessages()[0].wParam, 21u);
    EXPECT_TRUE(simuser::MainWindowMessages()[0].posted);
    // With TPM_RETURNCMD the id itself is the result and nothing is posted, so the message count
    // below stays at 1.
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &frame), 11);
    EXPECT_EQ(simuser::MainWindowMessages().size(), 1u);

    ASSERT_EQ(simuser::MenusTracked().size(), 3u);
    const afxstandin::TrackedMenu& shown = simuser::MenusTracked()[1];
    EXPECT_EQ(shown.menuId, 100u);
    EXPECT_EQ(shown.subMenu, 1);
    EXPECT_EQ(shown.flags, TPM_RIGHTBUTTON);
    EXPECT_EQ(shown.point, CPoint(7, 8));
    EXPECT_EQ(shown.owner, &frame);
    EXPECT_TRUE(shown.hasRect);
    EXPECT_EQ(shown.rect, exclude);
    EXPECT_EQ(shown.command, 21u);
    // A menu tracked as a whole, not through one of its popups, is recorded with -1 for the
    // popup's index.
    EXPECT_EQ(simuser::LastMenuTracked()->subMenu, -1);
    EXPECT_FALSE(simuser::MenusTracked()[0].hasRect);

    EXPECT_TRUE(menu.DestroyMenu());
    EXPECT_EQ(menu.GetSafeHmenu(), nullptr);
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
    EXPECT_FALSE(menu.TrackPopupMenu(TPM_RIGHTBUTTON, 0, 0, &frame));
}

// A line feed ends a line and is not kept, wide text is stored as UTF-8, and a null text adds no
// line. Text without a line feed, such as "partial", still shows up as a line.
TEST(DebugOutput, IsKeptLineByLine) {
    simuser::Reset();
    OutputDebugStringW(u"OnSetFocus = 1\n");
    OutputDebugStringW(u"\u00e9t\u00e9\n");
    OutputDebugString("partial");
    OutputDebugStringW(nullptr);
    EXPECT_EQ(simuser::DebugOutputLines(),
              (std::vector<CString>{"OnSetFocus = 1", "\xc3\xa9t\xc3\xa9", "partial"}));
    simuser::Reset();
    EXPECT_TRUE(simuser::DebugOutputLines().empty());
}

TEST(WaitCursor, CountsWhileShown) {
    simuser::Reset();
    {
        CWaitCursor outer;
        CWaitCursor inner;
        EXPECT_EQ(afxstandin::GetWaitCursorDepth(), 2);
    }
    // The depth falls back as the cursors are destroyed, while the count of cursors shown is a
    // running total that only Reset clears.
    EXPECT_EQ(afxstandin::GetWaitCursorDepth(), 0);
    EXPECT_EQ(simuser::WaitCursorsShown(), 2);
}

TEST(DesktopWindow, ParentsHiddenWindowsOutsideTheTool) {
    CWnd* desktop = CWnd::GetDesktopWindow();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(CWnd::GetDesktopWindow(), desktop);
    EXPECT_TRUE(desktop->IsWindowVisible());
    CRect screen;
    desktop->GetWindowRect(&screen);
    EXPECT_EQ(screen, CRect(0, 0, 1920, 1080));
    {
        // The grid lives in a block of its own, so that the lookup after it shows that a destroyed
        // child is no longer found under its parent, while the desktop window stays.
        CGXGridWnd grid;
        ASSERT_TRUE(grid.Create(WS_CHILD, CRect(0, 0, 500, 500), desktop, 20000));
        EXPECT_EQ(grid.GetParent(), desktop);
        EXPECT_FALSE(grid.IsWindowVisible());
    }
    EXPECT_EQ(desktop->GetDlgItem(20000), nullptr);
    EXPECT_TRUE(desktop->IsWindow());
}

TEST(Clipboard, TheWindowHoldingItMayOpenItAgain) {
    afxstandin::ResetClipboard();
    CWnd mine, other;
    ASSERT_TRUE(mine.Create(nullptr, "mine", 0, CRect(), nullptr, 0));
    ASSERT_TRUE(other.Create(nullptr, "other", 0, CRect(), nullptr, 0));
    ASSERT_TRUE(OpenClipboard(mine.GetSafeHwnd()));
    EXPECT_TRUE(OpenClipboard(mine.GetSafeHwnd()));
    EXPECT_FALSE(OpenClipboard(other.GetSafeHwnd()));
    EXPECT_EQ(GetOpenClipboardWindow(), mine.GetSafeHwnd());
    // One close is enough although the same window opened the clipboard twice: opens by the holder
    // are not counted.
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(other.GetSafeHwnd()));
    EXPECT_TRUE(CloseClipboard());
    // Held from outside, the clipboard refuses even the window that could open it before. The
    // reset below ends the hold, which would otherwise reach into later tests.
    afxstandin::HoldClipboardOpen(true);
    EXPECT_FALSE(OpenClipboard(mine.GetSafeHwnd()));
    afxstandin::ResetClipboard();
}

// A visible grid of 10 rows and 3 columns, the limits the covered range test is cut down to. The
// driver is bound to the grid and so is declared after it.
class KitSettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        simuser::Reset();
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 1));
        grid.Initialize();
        grid.SetRowCount(10);
        grid.SetColCount(3);
    }
    void TearDown() override { simuser::Reset(); }

    CGXGridWnd grid;
    simuser::CGridDriver user{grid};
};

TEST_F(KitSettingsTest, ALockedGridDrawsNothing) {
    EXPECT_FALSE(grid.IsLockUpdate());
    // LockUpdate returns the state before the call: FALSE here, TRUE when the lock is taken off
    // below.
    EXPECT_FALSE(grid.LockUpdate(TRUE));
    grid.ResetRedrawLog();
    grid.Redraw();
    grid.RedrawRowCol(1, 1);
    EXPECT_EQ(grid.GetRedrawCount(), 0);
    EXPECT_TRUE(grid.GetRedrawnRanges().empty());
    EXPECT_TRUE(grid.LockUpdate(FALSE));
    grid.Redraw();
    // Only the redraw asked for after unlocking counts; the two made under the lock are dropped,
    // not caught up on.
    EXPECT_EQ(grid.GetRedrawCount(), 1);
}

TEST_F(KitSettingsTest, HeaderMarkingIsASettingOfTheProperties) {
    CGXProperties* props = grid.GetParam()->GetProperties();
    EXPECT_TRUE(props->GetMarkColHeader());
    EXPECT_TRUE(props->GetMarkRowHeader());
    props->SetMarkColHeader(FALSE);
    props->SetMarkRowHeader(FALSE);
    EXPECT_FALSE(props->GetMarkColHeader());
    EXPECT_FALSE(props->GetMarkRowHeader());
}

TEST_F(KitSettingsTest, OnlyAGridWithFillFlagsFills) {
    grid.SetValueRange(CGXRange(1, 1), "1");
    grid.SetValueRange(CGXRange(2, 1), "2");
    EXPECT_FALSE(user.AutoFill(CGXRange(1, 1, 2, 1), CGXRange(1, 1, 4, 1)));
    EXPECT_EQ(user.Value(3, 1), "");
    // The two values set above are the two undo steps; the refused fill added none.
    EXPECT_EQ(grid.GetParam()->GetUndoCount(), 2);
    grid.GetParam()->SetExcelLikeFillFlags(1);
    // The cells 1 and 2 set a step of 1, which the fill carries on into rows 3 and 4.
    EXPECT_TRUE(user.AutoFill(CGXRange(1, 1, 2, 1), CGXRange(1, 1, 4, 1)));
    EXPECT_EQ(user.Value(3, 1), "3");
    EXPECT_EQ(user.Value(4, 1), "4");
}

TEST_F(KitSettingsTest, ACoveredRangeEndsAtTheLastRowAndColumn) {
    // Rows 8 to 12 and columns 0 to 5 are cut to rows 8 to 10 and columns 0 to 3.
    EXPECT_TRUE(grid.SetCoveredCellsRowCol(8, 0, 12, 5));
    CGXRange range;
    ASSERT_NE(grid.GetCoveredCellsRowCol(10, 3, range), nullptr);
    EXPECT_EQ(range.top, 8u);
    EXPECT_EQ(range.bottom, 10u);
    EXPECT_EQ(range.right, 3u);
    EXPECT_EQ(grid.GetCoveredCellsRowCol(11, 0, range), nullptr);
    EXPECT_FALSE(grid.CalcRectFromRowCol(9, 2).IsRectEmpty());
    // Starting past the last row: nothing to cover.
    EXPECT_FALSE(grid.SetCoveredCellsRowCol(11, 0, 12, 0));
    // Cut down to one cell it covers nothing.
    EXPECT_TRUE(grid.SetCoveredCellsRowCol(1, 3, 1, 9));
    EXPECT_EQ(grid.GetCoveredCellsRowCol(1, 3, range), nullptr);
}

// Adds a drop-down list to row 2. The number it is created and registered under must be the one
// the cell styles name, as that is how a cell finds its control.
class ComboOptionsTest : public KitSettingsTest {
  protected:
    void SetUp() override {
        KitSettingsTest::SetUp();
        combo = new CGXComboBoxWnd(&grid);
        ASSERT_TRUE(combo->Create(WS_VSCROLL | CBS_DROPDOWNLIST, kChoice));
        ASSERT_TRUE(grid.RegisterControl(kChoice, combo, FALSE, TRUE));
        grid.SetStyleRange(CGXRange(2, 1, 2, 3), CGXStyle().SetControl(kChoice).SetChoiceList("a\nb\nc"));
        // Adds a value to the middle cell only; the control and the choice list set for the whole
        // row stay in force there.
        grid.SetStyleRange(CGXRange(2, 2), CGXStyle().SetValue("b"));
    }
    static constexpr WORD kChoice = 52529;
    CGXComboBoxWnd* combo = nullptr;
};

TEST_F(ComboOptionsTest, WithoutFillingTheListKeepsTheOwnersEntries) {
    combo->m_bFillWithChoiceList = FALSE;
    combo->ResetContent();
    combo->AddString("own");
    ASSERT_TRUE(user.Click(2, 2));
    EXPECT_EQ(combo->GetCount(), 1);
    combo->m_bFillWithChoiceList = TRUE;
    // Entering another cell loads the list afresh, now from the choice list's a, b and c, and the
    // owner's entry is gone.
    ASSERT_TRUE(user.Click(2, 3));
    EXPECT_EQ(combo->GetCount(), 3);
}

TEST_F(ComboOptionsTest, ArrowKeysPickEntriesOnlyWhenTheListWantsThem) {
    ASSERT_TRUE(user.Click(2, 2));
    user.PressKey(VK_RIGHT);
    EXPECT_EQ(user.EditText(), "c");
    // Escape drops the picked "c", so the cell still holds "b" for the second half, where the same
    // key moves to column 3 instead.
    user.PressKey(VK_ESCAPE);

    combo->m_bWantArrowKeys = FALSE;
    ASSERT_TRUE(user.Click(2, 2));
    user.PressKey(VK_RIGHT);
    ROWCOL row = 0, col = 0;
    ASSERT_TRUE(user.GetCurrentCell(row, col));
    EXPECT_EQ(col, 3u);
    EXPECT_EQ(user.Value(2, 2), "b");
}

} // namespace
