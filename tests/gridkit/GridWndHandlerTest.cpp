// The cell contract of CGridWndHandler driven through the kit and the simulated user: the
// range check of an edited cell, what is stored and what never is, and the header styling
// of every family grid class in each host mode.
#include <cfloat>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "GridTestGrid.h"
#include "LoadedLibrary.h"
#include "axis/grids/BasicParamGridWnd.h"
#include "axis/grids/ProfileGridWnd.h"
#include "axisgroup/grids/AxisGroupParamGridWnd.h"
#include "foundation/ResourceText.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "lumo/grids/LumoProfileGridWnd.h"
#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "motion/grids/MotionBasicParamGridWnd.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"
#include "rivo/grids/RivoProfileDataGridWnd.h"
#include "testing/GridDriver.h"
#include "testing/SimulatedUser.h"

namespace {

// Drives grids through a simulated user and checks what reaches their overrides. The first part
// uses a 3 by 3 table grid: typed text passes the range check, then goes to StoreCellText, and
// styles are built from the cell overrides on the way back. The second part creates the family
// grids, gives them an owner that sets their host mode and compares the styling of the header row.
// The simulated user's state, such as the message box count, is shared, so the table fixture
// resets it before and after each test.
class TableGridTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        // A fatal failure here keeps the test body from running on a grid without a window.
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 20000));
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(3);
        grid.table[{1, 1}] = "7";
    }
    void TearDown() override { simuser::Reset(); }

    CTableGrid grid;
    // Declared after the grid because it is initialized with it; members are constructed in the
    // order of their declaration.
    simuser::CGridDriver user{grid};
};

// ---------------------------------------------------------------- the range check

struct RangeCheckCase {
    const char* name;
    CTableGrid::Range range;
    const char* typed;
    bool accepted;
};

// Lets the test framework print a failing case as its name and typed text instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const RangeCheckCase& c) {
    return os << c.name << " '" << c.typed << "'";
}

// Makes the ordinary range: the result is exactly TRUE, the bounds are filled in and the reject
// flag is clear.
CTableGrid::Range Bounds(double min, double max) {
    return CTableGrid::Range{TRUE, true, min, max, FALSE};
}

// Both bounds are inclusive. Zero passes in DBL_MIN..DBL_MAX although it lies below DBL_MIN, while
// 1e-320, nonzero but smaller than DBL_MIN, is refused even where the range runs from -DBL_MAX.
// The check applies just for a result of exactly TRUE: with 2, the value 50 passes a range of
// 0..1. The reject flag refuses 50 although it lies within 0..100. Bounds left unset act as 0..0,
// so 0 passes and 5 does not.
const RangeCheckCase kRangeCheckCases[] = {
    {"0..100", Bounds(0, 100), "100", true},
    {"0..100", Bounds(0, 100), "-0", true},
    {"0..100", Bounds(0, 100), "no number", true}, // reads as 0.0
    {"0..100", Bounds(0, 100), "100.0001", false},
    {"0..100", Bounds(0, 100), "-1", false},
    {"DBL_MIN..DBL_MAX", Bounds(DBL_MIN, DBL_MAX), "0", true},
    {"DBL_MIN..DBL_MAX", Bounds(DBL_MIN, DBL_MAX), "5", true},
    {"DBL_MIN..DBL_MAX", Bounds(DBL_MIN, DBL_MAX), "-1", false},
    {"DBL_MIN..DBL_MAX", Bounds(DBL_MIN, DBL_MAX), "1e-320", false},
    {"DBL_MIN..DBL_MAX", Bounds(DBL_MIN, DBL_MAX), "1e309", false},
    {"-DBL_MAX..DBL_MAX", Bounds(-DBL_MAX, DBL_MAX), "-1e300", true},
    {"-DBL_MAX..DBL_MAX", Bounds(-DBL_MAX, DBL_MAX), "0", true},
    {"-DBL_MAX..DBL_MAX", Bounds(-DBL_MAX, DBL_MAX), "1e-320", false},
    {"-DBL_MAX..DBL_MAX", Bounds(-DBL_MAX, DBL_MAX), "-1e-320", false},
    {"-DBL_MAX..DBL_MAX", Bounds(-DBL_MAX, DBL_MAX), "-1e999", false},
    {"no range (0)", CTableGrid::Range{FALSE, true, 0, 1, FALSE}, "1e999", true},
    {"no range (2)", CTableGrid::Range{2, true, 0, 1, FALSE}, "50", true},
    {"reject flag", CTableGrid::Range{TRUE, true, 0, 100, TRUE}, "50", false},
    {"bounds not set", CTableGrid::Range{TRUE, false, 0, 0, FALSE}, "5", false},
    {"bounds not set", CTableGrid::Range{TRUE, false, 0, 0, FALSE}, "0", true},
};

// Adds the case parameter to the table fixture, which on its own is a plain test fixture without
// parameters.
class ValidateTest : public TableGridTest, public testing::WithParamInterface<RangeCheckCase> {};

TEST_P(ValidateTest, LeavingAnEditedCellChecksItsRange) {
    const RangeCheckCase& k = GetParam();
    grid.range = k.range;
    // Succeeds for refused values too, so it says nothing about acceptance; that has to be read
    // from the message box, the table and the current cell.
    ASSERT_TRUE(user.EnterText(1, 1, k.typed));
    ROWCOL r = 0, c = 0;
    ASSERT_TRUE(user.GetCurrentCell(r, c));
    if (k.accepted) {
        EXPECT_EQ(simuser::MessageBoxCount(), 0);
        EXPECT_EQ(grid.table[std::make_pair(1u, 1u)], k.typed);
        EXPECT_EQ(grid.stores, std::vector<std::string>{std::string("1,1=") + k.typed});
        // An accepted entry moves the current cell one row down, from 1 to 2, whereas a refused
        // one stays at row 1.
        EXPECT_EQ(r, 2u);
        return;
    }
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    const afxstandin::ShownMessageBox* box = simuser::LastMessageBox();
    EXPECT_EQ(box->text, LoadResourceText(13175));
    // Guards the comparison above: if the resource text failed to load, two empty strings would be
    // equal and the test would pass for nothing.
    EXPECT_FALSE(box->text.IsEmpty());
    EXPECT_EQ(box->caption, AfxGetApp()->m_pszAppName);
    EXPECT_EQ(box->type, MB_ICONSTOP | MB_OK);
    // Nothing is stored, the cell shows its stored value again and stays current.
    EXPECT_TRUE(grid.stores.empty());
    // The fixture put 7 into this cell, so finding it here and in the edit control shows that the
    // typed text is gone from both.
    EXPECT_EQ(grid.table[std::make_pair(1u, 1u)], "7");
    EXPECT_EQ(user.EditText(), "7");
    EXPECT_EQ(r, 1u);
    EXPECT_EQ(c, 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidateTest, testing::ValuesIn(kRangeCheckCases),
                         [](const testing::TestParamInfo<RangeCheckCase>& info) {
                             // The range names repeat, so the index and the typed text go into the
                             // test name as well; parameterized test names must be unique.
                             return testsupport::CaseName(info.index, std::string(info.param.name) + " " +
                                                                          info.param.typed);
                         });

// ---------------------------------------------------------------- storing and the cell contract

TEST_F(TableGridTest, TypedTextReachesStoreCellTextAndHeaderCellsNeverDo) {
    // The direct path: the typed text arrives in StoreCellText once, and the shown text is then
    // read back from the table.
    ASSERT_TRUE(user.EnterText(2, 2, "42"));
    EXPECT_EQ(grid.stores, std::vector<std::string>{"2,2=42"});
    EXPECT_EQ(user.ShownText(2, 2), "42");

    // A header cell takes no typing and refuses a store by the kit.
    grid.stores.clear();
    user.Click(0, 2);
    user.TypeText("9");
    user.LeaveCell();
    user.Click(2, 0);
    user.TypeText("9");
    user.LeaveCell();
    // Row 0 and column 0 are the headers. The kit call reports failure for them, and the empty
    // store list further down confirms that no override was reached.
    EXPECT_FALSE(grid.SetValueRange(CGXRange(0, 1), "x"));
    EXPECT_FALSE(grid.SetValueRange(CGXRange(3, 0), "x"));
    // Cell 1,1 is an ordinary cell, so these two refusals come from the arguments: the remove mode
    // here and the type -1 in the next call. The temporary style lives until the end of the full
    // expression, long enough for its address to be used.
    EXPECT_FALSE(grid.StoreStyleRowCol(1, 1, &CGXStyle().SetValue("x"), gxRemove, 0));
    EXPECT_FALSE(grid.StoreStyleRowCol(1, 1, &CGXStyle().SetValue("x"), gxOverride, -1));
    EXPECT_TRUE(grid.stores.empty());

    // A style without a value stores nothing and still succeeds.
    EXPECT_TRUE(grid.StoreStyleRowCol(1, 1, &CGXStyle().SetTextColor(1), gxOverride, 0));
    EXPECT_TRUE(grid.stores.empty());
}

TEST_F(TableGridTest, ARefusedValueLeavesTheTableUnchanged) {
    grid.range = Bounds(0, 10);
    // A full copy, so the later comparison would also notice a cell added or changed elsewhere in
    // the table.
    const auto before = grid.table;
    user.EnterText(1, 1, "11");
    user.Click(2, 2); // leaving by a click is refused as well
    EXPECT_EQ(grid.table, before);
    EXPECT_TRUE(grid.stores.empty());
    // One box in all for the entry and the click together.
    EXPECT_EQ(simuser::MessageBoxCount(), 1);
    // 10 is the upper bound itself and is accepted, which also shows that the earlier refusal does
    // not block a later entry.
    ASSERT_TRUE(user.EnterText(1, 1, "10"));
    EXPECT_EQ(grid.table[std::make_pair(1u, 1u)], "10");
}

TEST_F(TableGridTest, EveryCellsValueAndLookComeFromTheContract) {
    grid.table[{2, 1}] = "mark";
    // The look is built in layers: GetCellStyle supplies the interior, GetCellText the value, and
    // ModifyCellStyle receives that text and may change the style, here turning the text colour
    // for "mark".
    const CGXStyle style = user.Style(2, 1);
    EXPECT_EQ(style.GetValue(), "mark");
    EXPECT_EQ(style.GetInterior().GetColor(), 0x0000FFu);
    EXPECT_EQ(style.GetTextColor(), 0x00FF00u);
    EXPECT_EQ(grid.lastModifyText, "mark");

    // Reset because the style lookup above has already asked for cell texts.
    grid.cellTextCalls = 0;
    CGXStyle direct;
    ASSERT_TRUE(grid.GetStyleRowCol(2, 1, direct, gxCopy, 0));
    // One request for a style calls GetCellText twice, so an override of it should be cheap and
    // give the same answer both times.
    EXPECT_EQ(grid.cellTextCalls, 2); // the text, then the value

    CGXStyle untouched;
    untouched.SetValue("u");
    // A mode other than copying, or a type of -1, is refused before the style is touched, so the
    // caller's own value "u" survives both calls.
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1, untouched, gxRemove, 0));
    EXPECT_FALSE(grid.GetStyleRowCol(2, 1, untouched, gxCopy, -1));
    EXPECT_EQ(untouched.GetValue(), "u");
    // Row 0 takes its text from GetColHeaderText, not from the table.
    EXPECT_EQ(user.ShownText(0, 2), "H2");
}

// A choice cell whose item takes only some values offers the entries of those values alone.
TEST(ChoiceGrid, ADropDownOffersTheEntriesOfTheValuesTheItemTakes) {
    struct Case {
        const char* list;
        int first, last;
        const char* offered;
    };
    // Positions are zero-based and both ends are included: 1..2 of A, B, C, D offers B and C. Ends
    // beyond the list are clipped, so -3..0 gives just A, and a reversed range such as 2..1 gives
    // an empty list. Positions count the trimmed entries, hence the blank line in the second to
    // last case takes position 1 and B is position 2.
    const Case cases[] = {
        {"A\nB\nC\nD", 0, 3, "A\nB\nC\nD"}, {"A\nB\nC\nD", 0, 2, "A\nB\nC"}, {"A\nB\nC\nD", 1, 2, "B\nC"},
        {"A\nB\n", 0, 5, "A\nB"},           {"A\nB\nC\nD", -3, 0, "A"},      {"A\nB\nC\nD", 2, 1, ""},
        {" A \n\nB\r\nC", 0, 9, "A\nB\nC"}, // trimmed, the empty line is no entry
        {"A\n   \nB", 0, 2, "A\n\nB"},      // a line of blanks is an empty entry
        {"   \nA\nB", 0, 2, "A\nB"},        // which leads without a separator
    };
    // The grid gets no window; GetStyleRowCol is called on it directly. One object serves all the
    // cases, so the list and both ends are set anew in each pass.
    struct CChoiceGrid : CTableGrid {
        CString list;
        int first = 0, last = 0;
        CGXStyle GetCellStyle(ROWCOL, ROWCOL) override {
            CGXStyle style;
            style.SetControl(GX_IDS_CTRL_CBS_DROPDOWNLIST).SetChoiceList(list);
            return style;
        }
        // Hands over the ends unchecked, leaving the clipping to the base class that filters the
        // list.
        BOOL GetChoiceRange(ROWCOL, ROWCOL, int& from, int& to) override {
            from = first;
            to = last;
            return TRUE;
        }
    } grid;
    for (const Case& c : cases) {
        grid.list = c.list;
        grid.first = c.first;
        grid.last = c.last;
        CGXStyle style;
        ASSERT_TRUE(grid.GetStyleRowCol(1, 1, style, gxCopy, 0));
        EXPECT_EQ(style.GetChoiceList(), c.offered) << c.list << " " << c.first << ".." << c.last;
    }
}

TEST_F(TableGridTest, TheBaseClearsAndPastesNothing) {
    grid.table[{2, 2}] = "keep";
    ASSERT_TRUE(user.Click(2, 2));
    // TRUE here does not mean that something changed: clearing and pasting both succeed while the
    // table keeps its text and no store is made. A grid that wants either has to supply it.
    EXPECT_TRUE(user.Clear());
    EXPECT_TRUE(user.PasteText(2, 2, "x"));
    EXPECT_EQ(grid.table[std::make_pair(2u, 2u)], "keep");
    EXPECT_TRUE(grid.stores.empty());
    EXPECT_TRUE(grid.OnStartSelection(1, 1, 0, CPoint()));
}

// ---------------------------------------------------------------- header styling by family grid class

enum class Kind {
    AxisBasic,
    AxisProfile,
    LumoBasic,
    LumoProfile,
    RivoBasic,
    RivoProfile,
    AxisGroup,
    Motion,
    Other
};

// The expected look of one grid class in one host mode. Mode 0 is a view as owner, 1 a dialog, and
// 2 is used by the axis group grid for no owner.
struct HeaderStyleCase {
    const char* name;
    Kind kind;
    int hostMode; // -1: the class has none
    // Column 0
    bool cornerHeaderControl; // control 6239, white bold on 0xC56A31
    bool cornerDisabled;
    // Column 1 and the highlighted column 2
    bool col1HeaderControl;
    bool col2Highlighted;
};

std::ostream& operator<<(std::ostream& os, const HeaderStyleCase& c) {
    return os << c.name << " host " << c.hostMode;
}

// Two patterns hold throughout the table. Column 2 is highlighted in mode 0 and not in modes 1, 2
// or -1. The profile grids put the header control into the corner, while the axis, lumo and rivo
// basic grids put it into column 1, and there just in mode 0.
const HeaderStyleCase kHeaderStyleCases[] = {
    {"CBasicParamGridWnd", Kind::AxisBasic, 0, false, true, true, true},
    {"CBasicParamGridWnd", Kind::AxisBasic, 1, false, true, false, false},
    {"CLumoBasicParamGridWnd", Kind::LumoBasic, 0, false, true, true, true},
    {"CLumoBasicParamGridWnd", Kind::LumoBasic, 1, false, true, false, false},
    {"CRivoBasicParamGridWnd", Kind::RivoBasic, 0, false, true, true, true},
    {"CRivoBasicParamGridWnd", Kind::RivoBasic, 1, false, true, false, false},
    {"CMotionBasicParamGridWnd", Kind::Motion, 0, false, true, false, true},
    {"CMotionBasicParamGridWnd", Kind::Motion, 1, false, true, false, false},
    {"CAxisGroupParamGridWnd", Kind::AxisGroup, 0, false, false, false, true},
    {"CAxisGroupParamGridWnd", Kind::AxisGroup, 2, false, false, false, false},
    {"CProfileGridWnd", Kind::AxisProfile, -1, true, false, false, false},
    {"CLumoProfileGridWnd", Kind::LumoProfile, -1, true, false, false, false},
    {"CRivoProfileDataGridWnd", Kind::RivoProfile, -1, true, false, false, false},
    {"another grid", Kind::Other, -1, false, false, false, false},
};

// Makes a family grid through its run-time class, as the views create them.
std::unique_ptr<CGridWndHandler> MakeGrid(Kind kind) {
    // Stays null just for Kind::Other, which returns from the switch before the pointer is used; a
    // new kind needs its own case for the same reason.
    CRuntimeClass* rc = nullptr;
    switch (kind) {
    case Kind::AxisBasic:
        rc = RUNTIME_CLASS(CBasicParamGridWnd);
        break;
    case Kind::AxisProfile:
        rc = RUNTIME_CLASS(CProfileGridWnd);
        break;
    case Kind::LumoBasic:
        rc = RUNTIME_CLASS(CLumoBasicParamGridWnd);
        break;
    case Kind::LumoProfile:
        rc = RUNTIME_CLASS(CLumoProfileGridWnd);
        break;
    case Kind::RivoBasic:
        rc = RUNTIME_CLASS(CRivoBasicParamGridWnd);
        break;
    case Kind::RivoProfile:
        rc = RUNTIME_CLASS(CRivoProfileDataGridWnd);
        break;
    case Kind::AxisGroup:
        rc = RUNTIME_CLASS(CAxisGroupParamGridWnd);
        break;
    case Kind::Motion:
        rc = RUNTIME_CLASS(CMotionBasicParamGridWnd);
        break;
    case Kind::Other:
        return std::make_unique<CTableGrid>();
    }
    // The run-time class information names CGXGridWnd as the direct base and does not mention
    // CGridWndHandler, so code that walks the run-time classes won't find the handler class
    // between them.
    EXPECT_EQ(rc->m_pfnGetBaseClass(), RUNTIME_CLASS(CGXGridWnd));
    // The handler is reached by a C++ dynamic_cast for that reason. A failed cast gives a null
    // pointer, which the caller has to check, as the styling test does.
    return std::unique_ptr<CGridWndHandler>(dynamic_cast<CGridWndHandler*>(rc->CreateObject()));
}

// Gives the grid the owner that yields the host mode, and highlights column 2.
void SetHostAndHighlight(CGridWndHandler* grid, Kind kind, int hostMode, CWnd* view, CWnd* dialog) {
    // Mode 2 comes from passing no owner, and the other values fall back to the view. For -1 the
    // owner goes unused, since those kinds end in the default branch.
    CWnd* owner = hostMode == 1 ? dialog : (hostMode == 2 ? nullptr : view);
    switch (kind) {
    case Kind::AxisBasic:
        // The static casts are valid just because the kind is the one MakeGrid created the grid
        // from. A switch is needed as the owner calls differ by class: the lumo grid has
        // SetOwnerWnd and the rivo grid takes a second argument.
        static_cast<CBasicParamGridWnd*>(grid)->SetOwner(owner);
        static_cast<CBasicParamGridWnd*>(grid)->SetHighlightCol(2);
        break;
    case Kind::LumoBasic:
        static_cast<CLumoBasicParamGridWnd*>(grid)->SetOwnerWnd(owner);
        static_cast<CLumoBasicParamGridWnd*>(grid)->SetHighlightCol(2);
        break;
    case Kind::RivoBasic:
        static_cast<CRivoBasicParamGridWnd*>(grid)->SetOwner(owner, 0);
        static_cast<CRivoBasicParamGridWnd*>(grid)->SetHighlightCol(2);
        break;
    case Kind::Motion:
        static_cast<CMotionBasicParamGridWnd*>(grid)->SetOwner(owner);
        static_cast<CMotionBasicParamGridWnd*>(grid)->SetHighlightCol(2);
        break;
    case Kind::AxisGroup:
        static_cast<CAxisGroupParamGridWnd*>(grid)->SetOwner(owner);
        static_cast<CAxisGroupParamGridWnd*>(grid)->SetHighlightCol(2);
        break;
    default:
        break;
    }
}

class HeaderStylingTest : public testing::TestWithParam<HeaderStyleCase> {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

TEST_P(HeaderStylingTest, TheHeaderRowIsStyledByTheGridsClassAndHostMode) {
    const HeaderStyleCase& k = GetParam();
    std::unique_ptr<CGridWndHandler> grid = MakeGrid(k.kind);
    ASSERT_NE(grid, nullptr);
    CView view;
    CDialog dialog;
    // Owner and highlight are set before the window exists, so the header is styled with the final
    // mode from the start.
    SetHostAndHighlight(grid.get(), k.kind, k.hostMode, &view, &dialog);
    ASSERT_TRUE(grid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 300), nullptr, 20000));
    grid->Initialize();
    grid->SetRowCount(3);
    grid->SetColCount(4);
    simuser::CGridDriver user(*grid);

    // Column 3 is not highlighted in these cases, so its interior serves as the plain header
    // colour that an unstyled corner must match.
    const COLORREF face = user.Interior(0, 3);
    const CGXStyle corner = user.Style(0, 0);
    if (k.cornerHeaderControl) {
        EXPECT_EQ(corner.GetControl(), 6239);
        EXPECT_EQ(corner.GetTextColor(), 0xFFFFFFu);
        EXPECT_TRUE(corner.GetFont().GetBold());
        // Colours are stored as 0x00BBGGRR: 0xC56A31 is red 0x31, green 0x6A, blue 0xC5, and the
        // 0xFF0000 used below is pure blue, not red.
        EXPECT_EQ(corner.GetInterior().GetColor(), 0xC56A31u);
    } else {
        EXPECT_NE(corner.GetControl(), 6239);
        EXPECT_EQ(corner.GetInterior().GetColor(), face);
    }
    // Checked outside the branch because a disabled corner is independent of the header control:
    // the profile grids have the control and stay enabled, the basic grids are the reverse.
    EXPECT_EQ(corner.GetEnabled(), k.cornerDisabled ? FALSE : TRUE);

    const CGXStyle col1 = user.Style(0, 1);
    // Compares two truth values, so a control that appears where none is expected fails as well as
    // a missing one.
    EXPECT_EQ(col1.GetControl() == 6239, k.col1HeaderControl);
    EXPECT_EQ(col1.GetTextColor(), 0xFF0000u);
    EXPECT_FALSE(col1.GetFont().GetBold());

    const CGXStyle col2 = user.Style(0, 2);
    if (k.col2Highlighted) {
        EXPECT_EQ(col2.GetTextColor(), 0xFFFFFFu);
        EXPECT_TRUE(col2.GetFont().GetBold());
        EXPECT_EQ(col2.GetInterior().GetColor(), 0xC56A31u);
    } else {
        EXPECT_EQ(col2.GetTextColor(), 0xFF0000u);
        EXPECT_FALSE(col2.GetFont().GetBold());
        EXPECT_NE(col2.GetInterior().GetColor(), 0xC56A31u);
    }
    // The neighbour of the highlighted column keeps the plain text, which shows that the highlight
    // does not spill over.
    const CGXStyle col3 = user.Style(0, 3);
    EXPECT_EQ(col3.GetTextColor(), 0xFF0000u);
    EXPECT_FALSE(col3.GetFont().GetBold());
}

INSTANTIATE_TEST_SUITE_P(FamilyGrids, HeaderStylingTest, testing::ValuesIn(kHeaderStyleCases),
                         [](const testing::TestParamInfo<HeaderStyleCase>& info) {
                             // The mode is part of the name because most classes appear once for
                             // each mode they are tested in.
                             return testsupport::CaseName(info.index,
                                                          std::string(info.param.name) + " mode " +
                                                              std::to_string(info.param.hostMode));
                         });

TEST(FamilyGrids, StartInAViewWithNothingHighlightedAndEverythingShown) {
    CBasicParamGridWnd axis;
    CLumoBasicParamGridWnd lumo;
    CRivoBasicParamGridWnd rivo;
    CMotionBasicParamGridWnd motion;
    CAxisGroupParamGridWnd group;
    // Starts at -1 so that the 0 found afterwards must have been written by GetHighlightCol;
    // column 0 stands for no highlight.
    LONG col = -1;
    EXPECT_EQ(axis.GetHostMode(), 0);
    EXPECT_TRUE(axis.GetHighlightCol(col));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(axis.IsShowAll(), 1);
    EXPECT_EQ(lumo.GetHostMode(), 0);
    EXPECT_EQ(lumo.IsShowAll(), 1);
    EXPECT_EQ(rivo.GetHostMode(), 0);
    EXPECT_EQ(rivo.IsShowAll(), 1);
    EXPECT_EQ(motion.GetHostMode(), 0);
    EXPECT_EQ(group.GetHostMode(), 0);
    EXPECT_EQ(CProfileGridWnd().IsShowAll(), 1);
    EXPECT_EQ(CLumoProfileGridWnd().IsShowAll(), 1);
    EXPECT_EQ(CRivoProfileDataGridWnd().IsShowAll(), 1);
    lumo.SetShowAll(FALSE);
    EXPECT_EQ(lumo.IsShowAll(), 0);
}

// The mode depends on the calls made before, so the order of these steps matters: an owner that is
// not recognized leaves the earlier mode in place instead of resetting it.
TEST(FamilyGrids, AnOwnerSetsTheHostModeByItsKind) {
    CView view;
    CDialog dialog;
    CWnd other;
    CLumoBasicParamGridWnd lumo;
    lumo.SetOwnerWnd(&dialog);
    EXPECT_EQ(lumo.GetHostMode(), 1);
    lumo.SetOwnerWnd(nullptr); // a print grid keeps the mode
    EXPECT_EQ(lumo.GetHostMode(), 1);
    lumo.SetOwnerWnd(&view);
    EXPECT_EQ(lumo.GetHostMode(), 0);

    CBasicParamGridWnd axis;
    axis.SetOwner(&dialog);
    axis.SetOwner(&other); // neither a view nor a dialog: unchanged
    EXPECT_EQ(axis.GetHostMode(), 1);

    CAxisGroupParamGridWnd group;
    // The axis group grid differs from the others: a null owner sets mode 2 instead of being
    // ignored, and a dialog then leaves that mode as it is. A view brings it back to 0.
    group.SetOwner(nullptr);
    EXPECT_EQ(group.GetHostMode(), 2);
    group.SetOwner(&dialog);
    EXPECT_EQ(group.GetHostMode(), 2);
    group.SetOwner(&view);
    EXPECT_EQ(group.GetHostMode(), 0);

    CRivoBasicParamGridWnd rivo;
    // The second argument has no part in the mode; a dialog gives 1 here as it does for the axis
    // and lumo grids.
    rivo.SetOwner(&dialog, 7);
    EXPECT_EQ(rivo.GetHostMode(), 1);
}

} // namespace
