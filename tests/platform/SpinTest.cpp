// The spin control as a dialog's user meets it: it asks its parent before every move, keeps
// to its range, and shows and reads its position through the edit before it in the template.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "testing/StandInHooks.h"

namespace {

// SetUp registers this number and TearDown gives it up again, so another fixture can use the same
// number for a template of its own.
constexpr UINT kTemplate = 7101;
constexpr int kEdit = 200, kSpin = 201, kOtherEdit = 202, kOtherSpin = 203;

DialogTemplate SpinTemplate() {
    DialogTemplate t;
    t.caption = "Spin";
    // The order of these calls matters: UDS_AUTOBUDDY pairs a spin with the control just before
    // it, so kSpin gets kEdit and kOtherSpin gets kOtherEdit.
    t.Add(IDOK, "BUTTON", CRect(10, 160, 80, 184), "OK")
        .Add(kEdit, "EDIT", CRect(10, 10, 60, 30), "")
        .Add(kSpin, "msctls_updown32", CRect(60, 10, 76, 30), "",
             WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT)
        .Add(kOtherEdit, "EDIT", CRect(10, 40, 60, 60), "")
        .Add(kOtherSpin, "msctls_updown32", CRect(60, 40, 76, 60), "", WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY);
    return t;
}

// Records each UDN_DELTAPOS with the spin's position at that moment and answers as told.
class CSpinDlg : public CDialog {
  public:
    CSpinDlg() : CDialog(kTemplate, nullptr) {}
    struct Heard {
        // The first two come from the notification, the third from the spin itself while the
        // handler runs; equal positions show that the move has not happened yet.
        int pos, delta, posWhenHeard;
    };
    CSpinButtonCtrl m_spin, m_otherSpin;
    std::vector<Heard> m_heard;
    // Zero lets the move go ahead, anything else keeps the position.
    LRESULT m_answer = 0;
    // Added to the step the spin proposes, to play a parent that alters the move.
    int m_changeDelta = 0;
    int m_editChanges = 0;

    void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult) {
        auto* change = reinterpret_cast<NMUPDOWN*>(pNMHDR);
        EXPECT_EQ(pNMHDR->idFrom, static_cast<UINT_PTR>(kSpin));
        EXPECT_EQ(pNMHDR->code, static_cast<UINT>(UDN_DELTAPOS));
        // Recorded before the step is altered, so the entry holds the delta the spin offered.
        m_heard.push_back({change->iPos, change->iDelta, m_spin.GetPos32()});
        change->iDelta += m_changeDelta;
        *pResult = m_answer;
    }
    void OnEditChange() { ++m_editChanges; }

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kSpin, m_spin);
        DDX_Control(pDX, kOtherSpin, m_otherSpin);
    }
    DECLARE_MESSAGE_MAP()
};
// kOtherSpin has no entry, so its notifications reach no handler; the last test relies on that.
BEGIN_MESSAGE_MAP(CSpinDlg, CDialog)
ON_NOTIFY(UDN_DELTAPOS, kSpin, OnDeltapos)
ON_EN_CHANGE(kEdit, OnEditChange)
END_MESSAGE_MAP()

class SpinTest : public testing::Test {
  protected:
    void SetUp() override {
        afxstandin::ClearDialogs();
        afxstandin::RegisterDialogTemplate(kTemplate, SpinTemplate());
    }
    void TearDown() override {
        afxstandin::UnregisterDialogTemplate(kTemplate);
        afxstandin::ClearDialogs();
    }
    // Runs the dialog with the spin at `pos` in 1 to 16 and `actions` while it is up.
    void Run(int pos, const std::function<void(CSpinDlg&)>& actions) {
        CSpinDlg dlg;
        // The script has to be in place before DoModal, because the spins are bound only while the
        // dialog is up.
        afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& d) {
            auto& s = static_cast<CSpinDlg&>(d);
            // The range comes first, since SetPos clamps to the range in force.
            s.m_spin.SetRange(1, 16);
            s.m_spin.SetPos(pos);
            // Placing the spin writes the buddy's text and so raises EN_CHANGE; from here only
            // changes made by the actions count.
            s.m_editChanges = 0;
            actions(s);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    static CString Text(CDialog& d, int id) {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
};

TEST_F(SpinTest, AsksBeforeItMovesAndShowsTheMoveInItsBuddy) {
    Run(4, [](CSpinDlg& d) {
        EXPECT_EQ(d.m_spin.GetBuddy(), d.GetDlgItem(kEdit));
        EXPECT_EQ(Text(d, kEdit), "4");
        EXPECT_TRUE(afxstandin::ClickSpin(d.m_spin, 1));
        // A failed ASSERT leaves only this lambda, which protects the indexing below; Run still
        // checks how the dialog ended.
        ASSERT_EQ(d.m_heard.size(), 1u);
        EXPECT_EQ(d.m_heard[0].pos, 4);
        EXPECT_EQ(d.m_heard[0].delta, 1);
        EXPECT_EQ(d.m_heard[0].posWhenHeard, 4);
        EXPECT_EQ(d.m_spin.GetPos32(), 5);
        EXPECT_EQ(Text(d, kEdit), "5");
        EXPECT_EQ(d.m_editChanges, 1);

        // Two clicks down ask twice, from 5 to 4 and from 4 to 3, so the log grows from one entry
        // to three and the last holds -1, not -2.
        EXPECT_TRUE(afxstandin::ClickSpin(d.m_spin, -2));
        EXPECT_EQ(d.m_heard.size(), 3u);
        EXPECT_EQ(d.m_heard[2].delta, -1);
        EXPECT_EQ(Text(d, kEdit), "3");
    });
}

TEST_F(SpinTest, ANonzeroAnswerKeepsThePosition) {
    Run(4, [](CSpinDlg& d) {
        d.m_answer = 1;
        afxstandin::ClickSpin(d.m_spin, 1);
        EXPECT_EQ(d.m_heard.size(), 1u);
        EXPECT_EQ(d.m_spin.GetPos32(), 4);
        EXPECT_EQ(Text(d, kEdit), "4");
        EXPECT_EQ(d.m_editChanges, 0);
    });
}

TEST_F(SpinTest, MovesStayInsideTheRange) {
    struct Case {
        int pos, clicks, changeDelta, expected;
    };
    // The third case proposes 1 + 4 = 5, and 14 + 5 = 19 is cut to 16; the fourth proposes -1 - 6
    // = -7, and 3 - 7 = -4 is raised to 1.
    const Case cases[] = {
        {16, 1, 0, 16}, // asked at the end, then held there
        {1, -1, 0, 1},
        {14, 1, 4, 16}, // a parent that widens the step is clamped too
        {3, -1, -6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        // Each case gets a new dialog, so the log starts empty and one click leaves one entry.
        Run(c.pos, [&](CSpinDlg& d) {
            d.m_changeDelta = c.changeDelta;
            afxstandin::ClickSpin(d.m_spin, c.clicks);
            ASSERT_EQ(d.m_heard.size(), 1u);
            EXPECT_EQ(d.m_heard[0].pos, c.pos);
            EXPECT_EQ(d.m_spin.GetPos32(), c.expected);
        });
    }
    Run(4, [](CSpinDlg& d) {
        // SetPos returns the position before the call and cuts 40 to the upper end.
        EXPECT_EQ(d.m_spin.SetPos(40), 4);
        EXPECT_EQ(d.m_spin.GetPos32(), 16);
        int lower = 0, upper = 0;
        d.m_spin.GetRange(lower, upper);
        EXPECT_EQ(lower, 1);
        EXPECT_EQ(upper, 16);
    });
}

TEST_F(SpinTest, ThePositionIsReadFromTheBuddysText) {
    struct Case {
        const char* text;
        int pos;
        BOOL error;
    };
    // Blanks around a number are accepted. A number outside 1 to 16, an empty text or trailing
    // letters set the error flag and give the last good position, 4.
    const Case cases[] = {
        {"7", 7, FALSE}, {" 12 ", 12, FALSE}, {"17", 4, TRUE}, {"0", 4, TRUE}, {"", 4, TRUE}, {"5x", 4, TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Run(4, [&](CSpinDlg& d) {
            d.SetDlgItemText(kEdit, c.text);
            // Starts as the opposite of what is expected, so a flag that is never written fails
            // the test.
            BOOL error = !c.error;
            EXPECT_EQ(d.m_spin.GetPos32(&error), c.pos);
            EXPECT_EQ(error, c.error);
            // GetPos packs the position into the low word and the error into the high word: 4 with
            // an error is 0x10004.
            EXPECT_EQ(d.m_spin.GetPos(), MAKELONG(c.pos, c.error ? 1 : 0));
        });
    }
    // A step starts from the number typed.
    Run(4, [](CSpinDlg& d) {
        d.SetDlgItemText(kEdit, "9");
        afxstandin::ClickSpin(d.m_spin, 1);
        EXPECT_EQ(d.m_heard[0].pos, 9);
        EXPECT_EQ(Text(d, kEdit), "10");
    });
}

TEST_F(SpinTest, OnlyTheMappedSpinIsHeardAndADisabledOneCannotBePressed) {
    Run(4, [](CSpinDlg& d) {
        // Without UDS_SETBUDDYINT the buddy's text is left alone.
        d.m_otherSpin.SetRange(0, 10);
        d.m_otherSpin.SetPos(2);
        // The move from 2 to 3 goes ahead although no handler answers it.
        EXPECT_TRUE(afxstandin::ClickSpin(d.m_otherSpin, 1));
        EXPECT_TRUE(d.m_heard.empty());
        EXPECT_EQ(d.m_otherSpin.GetPos32(), 3);
        EXPECT_EQ(Text(d, kOtherEdit), "");

        d.m_spin.EnableWindow(FALSE);
        // A disabled spin refuses the click before its parent is asked.
        EXPECT_FALSE(afxstandin::ClickSpin(d.m_spin, 1));
        EXPECT_TRUE(d.m_heard.empty());
    });
}

} // namespace
