/*
 * Checks CNumEditControl, the grid's edit control for numbers: which characters it accepts, how it
 * shortens exponent notation to the cell's width, the colours of its live editor, and how it draws
 * the edited cell and the others. NumEditTest builds a parent, a grid and the control registered
 * under kNumEdit; the validation and display suites inherit this and add a table. Tests either act
 * through the simulated user or call the control with a CDC and read back what was drawn or set.
 * Much depends on whether a cell is being edited, so those tests call StartEditing first.
 */
#include <chrono>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "grid/GridKit.h"
#include "gridkit/NumEditControl.h"
#include "testing/GridDriver.h"

namespace {

constexpr WORD kNumEdit = 5027;

// A kit grid of 3 x 3 cells whose cell (1, 1) edits a length with the numeric control.
class NumEditTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.Create(nullptr, "view", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parent, 1));
        grid.Initialize();
        grid.SetRowCount(3);
        grid.SetColCount(3);
        control = new CNumEditControl(&grid, kNumEdit);
        ASSERT_TRUE(grid.RegisterControl(kNumEdit, control, FALSE, TRUE));
        // Only cell (1, 1) gets the control here; a test that uses another cell has to set the
        // control in that cell's style itself.
        grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetControl(kNumEdit).SetValue("12.50 mm"));
    }

    // Clicks the cell and starts editing it with F2.
    void StartEditing(ROWCOL row, ROWCOL col) {
        // A click alone makes the cell current and loads its text, but colours and shown text
        // change only once editing has begun, which F2 does.
        ASSERT_TRUE(user.Click(row, col));
        user.PressKey(VK_F2);
        ASSERT_TRUE(user.IsEditing());
    }

    CWnd parent;
    CGXGridWnd grid;
    CNumEditControl* control = nullptr;
    simuser::CGridDriver user{grid};
};

TEST_F(NumEditTest, IsTheKitsEditControlUnderItsOwnClass) {
    EXPECT_STREQ(CNumEditControl::GetControlClass()->m_lpszClassName, "CNumEditControl");
    EXPECT_EQ(CNumEditControl::_GetControlBaseClass(), CGXEditControl::GetControlClass());
    EXPECT_TRUE(control->IsKindOfControl(CGXEditControl::GetControlClass()));
}

TEST_F(NumEditTest, EditingStartsFromTheNumberWithoutItsUnitAllSelected) {
    ASSERT_TRUE(user.Click(1, 1));
    // The cell holds "12.50 mm"; the editor gets the 5 characters before the blank, so a selection
    // from 0 to 5 covers all of it. Loading the text must not count as a change by the user.
    EXPECT_EQ(user.EditText(), "12.50");
    int start = -1, end = -1;
    control->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    EXPECT_FALSE(control->GetModify());
}

TEST_F(NumEditTest, OnlyTheCharactersOfADecimalNumberCanBeTyped) {
    ASSERT_TRUE(user.Click(1, 1));
    // The click has selected the whole text, so the first typed character replaces "12.50" instead
    // of adding to it.
    user.TypeText("1.5e-3");
    EXPECT_EQ(user.EditText(), "1.5e-3");
    // The comma, the blank and the letter are each refused, and the text stays as it was.
    user.TypeText(", x");
    EXPECT_EQ(user.EditText(), "1.5e-3");
    // The check looks at characters, not at the form of the number, so a second exponent goes in
    // although "1.5e-3E+" is no number.
    user.TypeText("E+");
    EXPECT_EQ(user.EditText(), "1.5e-3E+");
}

struct ValidateCase {
    const char* text;
    BOOL valid;
};
std::ostream& operator<<(std::ostream& os, const ValidateCase& c) {
    return os << '"' << c.text << '"';
}

// Each keystroke checks the whole text it would make, so a long text must not cost more than a
// pass over it per key.
TEST_F(NumEditTest, TenThousandTypedCharactersTakeUnderASecond) {
    ASSERT_TRUE(user.Click(1, 1));
    const std::string digits(10000, '7');
    const auto start = std::chrono::steady_clock::now();
    user.TypeText(digits.c_str());
    const auto took = std::chrono::steady_clock::now() - start;
    // Makes sure that every key was taken; refused keys would make the measured time meaningless.
    EXPECT_EQ(user.EditText().GetLength(), 10000);
#if defined(__SANITIZE_ADDRESS__)
    constexpr long kLimitMs = 60000; // the sanitizers slow every byte
#else
    constexpr long kLimitMs = 1000;
#endif
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), kLimitMs);
}

// Takes the grid and control from NumEditTest. WithParamInterface adds just the parameter, where
// TestWithParam would bring in a second testing::Test base.
class NumEditValidate : public NumEditTest, public testing::WithParamInterface<ValidateCase> {};

TEST_P(NumEditValidate, AcceptsDigitsPointSignsAndExponentLetters) {
    EXPECT_EQ(control->ValidateString(GetParam().text), GetParam().valid);
}

// The empty text passes, and "+-.eE" passes because order is not checked. One character outside
// the set is enough to refuse a text: the comma, the blank, "x", "d" or a byte beyond ASCII.
INSTANTIATE_TEST_SUITE_P(Texts, NumEditValidate,
                         testing::Values(ValidateCase{"", TRUE}, ValidateCase{"0123456789", TRUE},
                                         ValidateCase{"+-.eE", TRUE}, ValidateCase{"-1.25E+07", TRUE},
                                         ValidateCase{"12,5", FALSE}, ValidateCase{"1 2", FALSE},
                                         ValidateCase{"1x", FALSE}, ValidateCase{"0x1F", FALSE},
                                         ValidateCase{"1d", FALSE}, ValidateCase{"\xd9\xa1", FALSE}),
                         [](const testing::TestParamInfo<ValidateCase>& info) {
                             // gtest allows only letters, digits and underscores in such a name,
                             // so texts like "+-.eE" cannot serve as they are.
                             return testsupport::CaseName(info.index, info.param.text);
                         });

// ------------------------------------------------------------------ display text

struct DisplayCase {
    const char* name;
    int textWidth; // width of the cell's text rectangle; a character is 7 pixels wide
    const char* value;
    WORD valueType;
    WORD format;
    WORD places;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const DisplayCase& c) {
    return os << c.name;
}

// A number in exponent notation gets a blank where a negative one has its minus sign, and its
// exponent loses leading zeros but keeps one digit, so e+000 becomes e+0. If that is too wide,
// decimals go first: at 56 pixels the excess is 84 - 56 = 28, or 4 characters, which leaves 2 of
// the 6 decimals. At 14 pixels 14 / 7 - 3 is negative, so just the dots remain, though they take
// 21 pixels. Fixed format and text values get neither blank nor shortening.
const DisplayCase kDisplayCases[] = {
    // 1.234567e+005 is shown " 1.234567e+5": 12 characters, 84 pixels.
    {"FitsWithBlankAndShortExponent", 88, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.234567e+5"},
    {"FitsExactly", 84, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.234567e+5"},
    // 7 pixels too wide: one decimal less.
    {"DropsOneDecimal", 77, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.23456e+5"},
    // 20 pixels too wide: ceil(20 / 7) = 3 decimals less.
    {"DropsDecimalsRoundingUp", 64, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.234e+5"},
    // 4 decimals less leaves 2: still allowed.
    {"KeepsTwoDecimals", 56, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.23e+5"},
    // 5 less would leave 1: cut to 49 / 7 - 3 = 4 characters and "...".
    {"CutsWhenFewerThanTwoWouldStay", 49, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, " 1.2..."},
    {"CutsToNothingButDots", 14, "1.234567e+005", GX_VT_NUMERIC, GX_FMT_FLOAT, 6, "..."},
    {"NegativeGetsNoBlank", 200, "-1.5e+003", GX_VT_NUMERIC, GX_FMT_FLOAT, 1, "-1.5e+3"},
    {"GeneralFormatInExponent", 200, "1e-7", GX_VT_NUMERIC, GX_FMT_GEN, 6, " 1e-7"},
    {"GeneralFormatWithoutExponent", 200, "2.5", GX_VT_NUMERIC, GX_FMT_GEN, 6, " 2.5"},
    {"ExponentKeepsItsLastDigit", 200, "1.5", GX_VT_NUMERIC, GX_FMT_FLOAT, 1, " 1.5e+0"},
    {"FixedFormatUnchanged", 200, "123456.7", GX_VT_NUMERIC, GX_FMT_FIXED, 2, "123456.70"},
    {"TextValueUnchanged", 200, "1.234567e+005", GX_VT_STRING, GX_FMT_FLOAT, 6, "1.234567e+005"},
};

class NumEditDisplay : public NumEditTest, public testing::WithParamInterface<DisplayCase> {};

TEST_P(NumEditDisplay, ExponentNotationIsShortenedToFitTheCell) {
    const DisplayCase& c = GetParam();
    // The text rectangle is the cell less 2 pixels each side.
    grid.SetColWidth(2, 2, c.textWidth + 4);
    CGXStyle style;
    style.SetControl(kNumEdit)
        .SetValue(c.value)
        .SetValueType(c.valueType)
        .SetFormat(c.format)
        .SetPlaces(c.places);
    grid.SetStyleRange(CGXRange(2, 2), style);
    const CGXStyle composed = user.Style(2, 2);
    // Checks the premise of the table first: the expected texts hold only if the control works out
    // the same text width as the row states.
    ASSERT_EQ(control->GetCellRect(2, 2, nullptr, &composed).Width(), c.textWidth);
    EXPECT_EQ(user.ShownText(2, 2), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumEditDisplay, testing::ValuesIn(kDisplayCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(NumEditTest, TheCellBeingEditedShowsItsTextAsItIs) {
    grid.SetStyleRange(
        CGXRange(1, 1),
        CGXStyle().SetValue("1.5e+003").SetValueType(GX_VT_NUMERIC).SetFormat(GX_FMT_FLOAT).SetPlaces(1));
    StartEditing(1, 1);
    // While the cell is edited there is no leading blank and the exponent keeps its two digits.
    // Outside editing the same style would show " 1.5e+3".
    EXPECT_EQ(user.ShownText(1, 1), "1.5e+03");
}

// ------------------------------------------------------------------ colours

TEST_F(NumEditTest, TheLiveEditorIsWhiteWhateverTheCellsInterior) {
    // A COLORREF has red in its low byte, so this is green text on a red interior. Red must not
    // reach the editor's background, while green must remain its text colour.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetInterior(0x0000FF).SetTextColor(0x00FF00));
    ASSERT_TRUE(user.Click(1, 1));
    CDC dc;
    // Not editing: the edit colours are left to the system.
    EXPECT_EQ(control->OnGridCtlColor(&dc, control, CTLCOLOR_EDIT), nullptr);
    StartEditing(1, 1);
    // Neither white nor the cell's interior, so the test can tell that the control sets the
    // background colour itself.
    dc.SetBkColor(0x123456);
    HBRUSH brush = control->OnGridCtlColor(&dc, control, CTLCOLOR_EDIT);
    ASSERT_NE(brush, nullptr);
    // The handle is cast back to the CBrush it points to, in order to read its colour.
    EXPECT_EQ(reinterpret_cast<CBrush*>(brush)->GetColor(), 0xFFFFFFU);
    EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFU);
    EXPECT_EQ(dc.GetTextColor(), 0x00FF00U);
    // Even during editing, a colour request for a static control is not answered.
    EXPECT_EQ(control->OnGridCtlColor(&dc, control, CTLCOLOR_STATIC), nullptr);
}

TEST_F(NumEditTest, TextInTheInteriorsColourTurnsBlue) {
    // Text and interior are the same red. The expected text colour 0xFF0000 is blue, as COLORREF
    // keeps blue in the high byte.
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetInterior(0x0000FF).SetTextColor(0x0000FF));
    StartEditing(1, 1);
    CDC dc;
    ASSERT_NE(control->OnGridCtlColor(&dc, control, CTLCOLOR_EDIT), nullptr);
    EXPECT_EQ(dc.GetTextColor(), 0xFF0000U);
    // A message box gets the white brush but its device context is left alone.
    CDC box;
    box.SetTextColor(0x111111);
    ASSERT_NE(control->OnGridCtlColor(&box, control, CTLCOLOR_MSGBOX), nullptr);
    EXPECT_EQ(box.GetTextColor(), 0x111111U);
}

TEST_F(NumEditTest, ErasingTheEditWindowFillsItFromTheGridsBrushCache) {
    ASSERT_TRUE(user.Click(1, 1));
    ASSERT_NE(control->GetSafeHwnd(), nullptr);
    // Gives the edit window a known size, which the single fill must cover exactly.
    control->MoveWindow(0, 0, 50, 14);
    CDC dc;
    // The message carries the address of the CDC in its WPARAM. TRUE tells the sender that the
    // background has been erased.
    EXPECT_EQ(control->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc)), TRUE);
    ASSERT_EQ(dc.GetRecords().size(), 1u);
    EXPECT_EQ(dc.GetRecords()[0].kind, DrawRecord::FillRect);
    EXPECT_EQ(dc.GetRecords()[0].rect, CRect(0, 0, 50, 14));
    EXPECT_EQ(dc.GetRecords()[0].color, 0x00C0C0U);
    EXPECT_EQ(dc.GetRecords()[0].color, grid.LookupOrCreateBrush(CGXBrush(0x00C0C0))->GetColor());
}

// ------------------------------------------------------------------ drawing

TEST_F(NumEditTest, DrawingTheEditedCellPlacesTheLiveEditorOnOneLine) {
    grid.SetStyleRange(CGXRange(1, 1), CGXStyle().SetMaxLength(8).SetHorizontalAlignment(DT_RIGHT));
    StartEditing(1, 1);
    const CRect cell = grid.CalcRectFromRowCol(1, 1);
    const CGXStyle composed = user.Style(1, 1);
    CDC dc;
    // For the cell being edited, Draw shows and places the edit window and passes the style on to
    // it: the maximum length of 8 becomes the edit limit, and DT_RIGHT becomes ES_RIGHT.
    control->Draw(&dc, cell, 1, 1, composed, nullptr);
    EXPECT_TRUE(control->IsWindowVisible());
    // The text rectangle (the cell less 2 pixels left and right, 1 at the top) cut to one
    // line of the 10-point font (13 pixels), one pixel wider for right alignment.
    CRect placed;
    control->GetWindowRect(&placed);
    // GetWindowRect gives screen coordinates, but the cell rectangle is in the grid's client area,
    // so the two compare only after this step.
    grid.ScreenToClient(&placed);
    EXPECT_EQ(placed, CRect(cell.left + 2, cell.top + 1, cell.right - 2 + 1, cell.top + 1 + 13));
    EXPECT_EQ(control->GetLimitText(), 8U);
    EXPECT_FALSE(control->IsReadOnly());
    EXPECT_TRUE(control->GetStyle() & ES_RIGHT);
}

TEST_F(NumEditTest, OtherCellsAreDrawnAsStaticText) {
    grid.SetStyleRange(CGXRange(2, 1), CGXStyle().SetControl(kNumEdit).SetValue("7.25 mm"));
    // Makes (1, 1) the current cell, so that (2, 1) is drawn as a cell without the editor even
    // though both use the same control.
    ASSERT_TRUE(user.Click(1, 1));
    const CGXStyle composed = user.Style(2, 1);
    CDC dc;
    control->Draw(&dc, grid.CalcRectFromRowCol(2, 1), 2, 1, composed, nullptr);
    bool drewText = false;
    for (const DrawRecord& r : dc.GetRecords())
        drewText = drewText || (r.kind == DrawRecord::Text && r.text == "7.25 mm");
    // The static text keeps its unit, unlike the text loaded into the editor, and drawing it must
    // not bring up the edit window.
    EXPECT_TRUE(drewText);
    EXPECT_FALSE(control->IsWindowVisible());
}

} // namespace
