// Dialog data exchange of whole numbers, texts and combo-box texts, range validation with
// MFC's messages, GetDlgItemInt, and combo-box entries carried by a dialog template.
#include <gtest/gtest.h>

#include <climits>

#include "mfc/Afx.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "mfc/ModuleState.h"
#include "mfc/ResourceTable.h"
#include "testing/SimulatedUser.h"

namespace {

constexpr UINT kExchangeTemplate = 7201;
constexpr int kUnsigned = 10, kSigned = 11, kText = 12, kMode = 13, kWords = 14;

// A page like the simulation pages: a step number checked against 1..400, a signed coordinate,
// a text, a drop-down list and an editable combo box.
class CExchangeDlg : public CDialog {
  public:
    CExchangeDlg() : CDialog(kExchangeTemplate, nullptr) {}
    UINT m_step = 1;
    int m_coord = 0;
    CString m_text;
    CString m_mode;
    CString m_words;
    // The defaults span the whole int range, so the coordinate check refuses nothing until a test
    // narrows it.
    int m_coordMin = INT_MIN, m_coordMax = INT_MAX;

  protected:
    // One function serves both directions: UpdateData(FALSE) copies members to controls and
    // UpdateData(TRUE) copies controls to members. Keep each check directly behind the exchange of
    // its own field, or a refusal would send the focus to the wrong control.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        // A range check refers to the control exchanged last: it gets the focus back.
        DDX_Text(pDX, kUnsigned, m_step);
        DDV_MinMaxUInt(pDX, m_step, 1, 400);
        DDX_Text(pDX, kSigned, m_coord);
        DDV_MinMaxInt(pDX, m_coord, m_coordMin, m_coordMax);
        DDX_Text(pDX, kText, m_text);
        DDX_CBString(pDX, kMode, m_mode);
        DDX_CBString(pDX, kWords, m_words);
    }
};

// Each test works on a live modeless dialog, so it can call UpdateData directly and inspect the
// controls afterwards, without a modal loop.
class DataExchangeTest : public testing::Test {
  protected:
    // The template must be registered before Create looks it up by number. The second Reset keeps
    // anything the creation left with the simulated user out of the test's own message box counts.
    void SetUp() override {
        DialogTemplate t;
        t.style = WS_POPUP | WS_VISIBLE;
        // AddComboItem belongs to the control added just before it, so the order of this chain
        // matters. It gives kMode the entries CW at index 0 and CCW at index 1, and kWords the
        // single entry alpha.
        t.Add(kUnsigned, "EDIT", CRect(0, 0, 50, 20))
            .Add(kSigned, "EDIT", CRect(0, 30, 50, 50))
            .Add(kText, "EDIT", CRect(0, 60, 50, 80))
            .Add(kMode, "COMBOBOX", CRect(0, 90, 50, 200), "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST)
            .AddComboItem("CW")
            .AddComboItem("CCW")
            .Add(kWords, "COMBOBOX", CRect(60, 90, 110, 200), "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN)
            .AddComboItem("alpha");
        afxstandin::RegisterDialogTemplate(kExchangeTemplate, t);
        simuser::Reset();
        ASSERT_TRUE(dlg.Create(kExchangeTemplate, nullptr));
        simuser::Reset();
    }
    // The window goes first, while its template is still registered; the records are cleared last
    // so the next test starts from none.
    void TearDown() override {
        dlg.DestroyWindow();
        afxstandin::UnregisterDialogTemplate(kExchangeTemplate);
        afxstandin::ClearDialogs();
        simuser::Reset();
    }

    // Usable only while the dialog window exists and kMode is a combo box, because the result of
    // the cast is dereferenced unchecked.
    CComboBox& Mode() { return *dynamic_cast<CComboBox*>(dlg.GetDlgItem(kMode)); }

    CExchangeDlg dlg;
};

TEST_F(DataExchangeTest, LoadingWritesTheMembersIntoTheControls) {
    // The extremes show that each member is written with its own signedness: the same 32 bits
    // formatted as a signed number would read -1.
    dlg.m_step = 4294967295u;
    dlg.m_coord = INT_MIN;
    dlg.m_text = "x y";
    dlg.m_mode = "CCW";
    dlg.m_words = "free text";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    CString text;
    dlg.GetDlgItemText(kUnsigned, text);
    EXPECT_EQ(text, "4294967295");
    dlg.GetDlgItemText(kSigned, text);
    EXPECT_EQ(text, "-2147483648");
    dlg.GetDlgItemText(kText, text);
    EXPECT_EQ(text, "x y");
    // A drop-down list cannot hold free text, so the exchange selects the matching entry, CCW at
    // index 1. The editable kWords simply takes the text, although its list has only alpha.
    EXPECT_EQ(Mode().GetCurSel(), 1);
    dlg.GetDlgItemText(kWords, text);
    EXPECT_EQ(text, "free text");
    // Loading validates nothing (the step is outside 1..400).
    EXPECT_EQ(simuser::MessageBoxCount(), 0);

    // "CW" begins only the first entry; a text no entry begins, or no text, keeps the selection.
    dlg.m_mode = "CW";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(Mode().GetCurSel(), 0);
    for (const char* other : {"left", ""}) {
        dlg.m_mode = other;
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(Mode().GetCurSel(), 0) << other;
    }
}

TEST_F(DataExchangeTest, SavingReadsTheComboSelectionAndTheEditTexts) {
    // Blanks around a number and a leading plus sign are accepted. 400 is also the upper bound,
    // which shows that the range includes its ends.
    dlg.SetDlgItemText(kUnsigned, " 400 ");
    dlg.SetDlgItemText(kSigned, "+5");
    dlg.SetDlgItemText(kText, "typed");
    dlg.SetDlgItemText(kWords, "own words");
    Mode().SetCurSel(1);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_step, 400u);
    EXPECT_EQ(dlg.m_coord, 5);
    EXPECT_EQ(dlg.m_text, "typed");
    EXPECT_EQ(dlg.m_mode, "CCW");
    EXPECT_EQ(dlg.m_words, "own words");
    // A drop-down list without a selection has no text.
    Mode().SetCurSel(-1);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_mode, "");
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
}

// What the user typed into the unsigned and the signed field, and what the exchange says.
struct TypedCase {
    // The two typed texts are exchanged in this order, so a row that tests the coordinate needs a
    // valid step.
    const char* step;
    const char* coord;
    const char* message; // nullptr: the exchange succeeds
    // Tells the two kinds of refusal apart: text that is no number gives MB_OK, a number outside
    // its range gives MB_ICONEXCLAMATION.
    UINT type;
    int focus; // the control that gets the focus back
};

TEST_F(DataExchangeTest, TextThatIsNoNumberOrOutOfRangeIsRefusedWithMfcsMessages) {
    // Parsing comes before the range check. 4294967296 is one more than 32 bits hold and is
    // refused as no positive integer, while 4294967295 still parses and is then refused by 1..400.
    // The signed rows do the same one step beyond INT_MIN and INT_MAX, and the last two rows show
    // that the limits themselves pass.
    const TypedCase cases[] = {
        {"-3", "0", "Please enter a positive integer.", MB_OK, kUnsigned},
        {"x", "0", "Please enter a positive integer.", MB_OK, kUnsigned},
        {"", "0", "Please enter a positive integer.", MB_OK, kUnsigned},
        {"12x", "0", "Please enter a positive integer.", MB_OK, kUnsigned},
        {"4294967296", "0", "Please enter a positive integer.", MB_OK, kUnsigned},
        {"0", "0", "Please enter an integer between 1 and 400.", MB_ICONEXCLAMATION, kUnsigned},
        {"401", "0", "Please enter an integer between 1 and 400.", MB_ICONEXCLAMATION, kUnsigned},
        {"4294967295", "0", "Please enter an integer between 1 and 400.", MB_ICONEXCLAMATION, kUnsigned},
        {"1", "2147483648", "Please enter an integer.", MB_OK, kSigned},
        {"1", "-2147483649", "Please enter an integer.", MB_OK, kSigned},
        {"1", "- 1", "Please enter an integer.", MB_OK, kSigned},
        {"1", "1.5", "Please enter an integer.", MB_OK, kSigned},
        {"1", "-2147483648", nullptr, 0, 0},
        {"400", "2147483647", nullptr, 0, 0},
    };
    for (const TypedCase& c : cases) {
        simuser::Reset();
        dlg.m_step = 77;
        dlg.SetDlgItemText(kUnsigned, c.step);
        dlg.SetDlgItemText(kSigned, c.coord);
        // The focus starts on a control no row expects, so finding it on the expected one proves
        // that the refusal moved it.
        dlg.GetDlgItem(kText)->SetFocus();
        const BOOL ok = dlg.UpdateData(TRUE);
        const std::string which = std::string(c.step) + " / " + c.coord;
        if (c.message == nullptr) {
            EXPECT_TRUE(ok) << which;
            EXPECT_EQ(simuser::MessageBoxCount(), 0) << which;
            continue;
        }
        EXPECT_FALSE(ok) << which;
        // Stops here unless there is exactly one box, since the next lines dereference the last
        // one.
        ASSERT_EQ(simuser::MessageBoxCount(), 1) << which;
        EXPECT_EQ(simuser::LastMessageBox()->text, c.message) << which;
        EXPECT_EQ(simuser::LastMessageBox()->type, c.type) << which;
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(c.focus)) << which;
    }
}

TEST_F(DataExchangeTest, SignedRangesAreWrittenWithTheirSigns) {
    dlg.m_coordMin = -3;
    dlg.m_coordMax = 3;
    // The step is exchanged before the coordinate, so it has to be valid for the coordinate's own
    // message to appear.
    dlg.SetDlgItemText(kUnsigned, "1");
    dlg.SetDlgItemText(kSigned, "-4");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(simuser::MessageBoxCount(), 1);
    EXPECT_EQ(simuser::LastMessageBox()->text, "Please enter an integer between -3 and 3.");
    EXPECT_EQ(simuser::LastMessageBox()->type, static_cast<UINT>(MB_ICONEXCLAMATION));
    // The lower bound itself is accepted, and the same dialog can be saved again after a refusal.
    dlg.SetDlgItemText(kSigned, "-3");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_coord, -3);
}

// The value is kept as UINT because GetDlgItemInt returns signed results in that type too: -3 is
// expected as 4294967293.
struct IntCase {
    const char* text;
    BOOL bSigned;
    UINT value;
    BOOL translated;
};

TEST_F(DataExchangeTest, GetDlgItemIntReadsASignedOrUnsignedNumber) {
    // This reading is more lenient than the exchange: 12abc gives 12 here, while the exchange
    // refuses 12x. It still needs at least one digit and a value that fits: signed 2147483648 is
    // one above INT_MAX and fails, but unsigned it would fit. A failure is reported as 0 with
    // translated FALSE, so 0 alone does not tell failure from a typed zero.
    const IntCase cases[] = {
        {"-3", TRUE, static_cast<UINT>(-3), TRUE},
        {"  401", TRUE, 401, TRUE},
        {"12abc", TRUE, 12, TRUE}, // digits up to the first other character
        {"x", TRUE, 0, FALSE},
        {"", TRUE, 0, FALSE},
        {"-", TRUE, 0, FALSE},
        {"-2147483648", TRUE, 0x80000000u, TRUE},
        {"2147483648", TRUE, 0, FALSE},
        {"-1", FALSE, 0, FALSE},
        {"4294967295", FALSE, 4294967295u, TRUE},
        {"4294967296", FALSE, 0, FALSE},
    };
    for (const IntCase& c : cases) {
        dlg.SetDlgItemText(kText, c.text);
        // Starting from 7, which is neither TRUE nor FALSE, shows that the call really writes the
        // flag in each case.
        BOOL translated = 7;
        EXPECT_EQ(dlg.GetDlgItemInt(kText, &translated, c.bSigned), c.value) << c.text;
        EXPECT_EQ(translated, c.translated) << c.text;
    }
    BOOL translated = 7;
    // No control has the number 999, which counts as a failed translation.
    EXPECT_EQ(dlg.GetDlgItemInt(999, &translated), 0u);
    EXPECT_FALSE(translated);
    // Without a third argument the number is written as signed, so the UINT 4294967289 appears as
    // -7.
    dlg.SetDlgItemInt(kText, static_cast<UINT>(-7));
    CString text;
    dlg.GetDlgItemText(kText, text);
    EXPECT_EQ(text, "-7");
}

TEST(DialogTemplateItems, ComboEntriesComeFromTheResourceData) {
    const HINSTANCE module = resources::CreateModule("combo-items");
    // ParseInto returns how many dialogs it read. An item line adds an entry to the control above
    // it, and its text runs to the end of the line with inner blanks kept. The doubled backslash
    // puts a backslash and a t into the resource text, which the parser turns into a real tab.
    ASSERT_EQ(resources::ParseInto(module, "dialog 7202\tPage\n"
                                           "    6037 COMBOBOX 5 5 100 80 0x50010003\n"
                                           "        item Three points\n"
                                           "        item Centre \\t point\n"
                                           "    6038 COMBOBOX 5 40 100 80 0x50010003\n"
                                           "        item CW\n"
                                           "        item CCW\n"
                                           "    6033 EDIT 5 80 60 20 0x50810000\n"),
              1);
    const resources::DialogResource* res = resources::FindDialog(module, 7202);
    ASSERT_NE(res, nullptr);
    ASSERT_EQ(res->items.size(), 3u);
    EXPECT_EQ(res->items[0].items, (std::vector<std::string>{"Three points", "Centre \t point"}));
    EXPECT_EQ(res->items[1].items, (std::vector<std::string>{"CW", "CCW"}));
    EXPECT_TRUE(res->items[2].items.empty());

    // Create looks for the template through the current resource handle, so the handle points to
    // this module for the time being and is put back for later tests.
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    CDialog dialog(7202);
    ASSERT_TRUE(dialog.Create(7202, nullptr));
    auto* direction = dynamic_cast<CComboBox*>(dialog.GetDlgItem(6038));
    ASSERT_NE(direction, nullptr);
    ASSERT_EQ(direction->GetCount(), 2);
    CString entry;
    direction->GetLBText(1, entry);
    EXPECT_EQ(entry, "CCW");
    // Filling the list from the template selects nothing; a dialog has to choose its initial entry
    // itself.
    EXPECT_EQ(direction->GetCurSel(), CB_ERR);
    // The order is deliberate: the dialog goes before the module its template came from, and the
    // handle is restored before that module is freed.
    dialog.DestroyWindow();
    AfxSetResourceHandle(saved);
    resources::FreeModule(module);

    const char* const bad[] = {
        "dialog 7203\tA\n    item CW\n",                                   // no control above
        "dialog 7203\tA\n    1 COMBOBOX 5 6 70 20 0x50010003\n    item\n", // no text
    };
    for (const char* text : bad) {
        const HINSTANCE m = resources::CreateModule("bad");
        // A malformed text gives -1 rather than a count of 0, so a caller can tell it from a text
        // without dialogs.
        EXPECT_EQ(resources::ParseInto(m, text), -1) << text;
        resources::FreeModule(m);
    }
}

} // namespace

TEST(DialogTemplateItems, AStyleLineGivesTheDialogsWindowStyle) {
    const HINSTANCE module = resources::CreateModule("dialog-style");
    // Each style line applies to the dialog it stands under. The second style contains the bit
    // 0x10000000, WS_VISIBLE, which is what makes the parent show itself below.
    ASSERT_EQ(resources::ParseInto(module, "dialog 7203\tChild page\n"
                                           "    rect 0 0 200 100\n"
                                           "    style 0x40000000\n"
                                           "dialog 7204\tShown\n"
                                           "    style 0x90C80000\n"),
              2);
    EXPECT_EQ(resources::FindDialog(module, 7203)->style, static_cast<DWORD>(WS_CHILD));
    EXPECT_EQ(resources::ParseInto(resources::CreateModule("no-style"), "dialog 7205\tX\n    style 0\n"), -1)
        << "a style of 0 is no style";

    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    // The parent must have a window before the child page is created in it; at the end the page is
    // destroyed first.
    CDialog parent(7204);
    ASSERT_TRUE(parent.Create(7204, nullptr));
    EXPECT_TRUE(parent.IsWindowVisible()) << "a modeless dialog whose template says visible shows";
    CDialog page(7203);
    ASSERT_TRUE(page.Create(7203, &parent));
    EXPECT_EQ(page.GetParent(), &parent) << "a child page lives in its parent";
    page.DestroyWindow();
    parent.DestroyWindow();
    AfxSetResourceHandle(saved);
}
