// The axis-group set dialog run as a caller runs it (used numbers and the first choice set,
// DoModal, the choice read back) and worked through the simulated user while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "axisgroup/dialogs/AxisGroupSetDlg.h"
#include "foundation/ResourceText.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "testing/SimulatedUser.h"

namespace {

// Runs the modal dialog from a script and checks it from two sides. Run sets up the dialog, queues
// the actions and calls DoModal; the actions then work the live controls, and the returned Outcome
// holds what a caller reads back after closing. Message boxes and shown dialogs are recorded in
// state shared by the tests, so it is cleared around each one. Group numbers here go from 1 to 16,
// with 0 standing for no number chosen yet.
constexpr int kCheckAll = 19270, kClearAll = 19271, kFirstBox = 19272, kEdit = 19312, kSpin = 19313,
              kOther = 19303;

class AxisGroupSetDlgTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
        afxstandin::ClearDialogs();
    }
    void TearDown() override {
        afxstandin::ClearDialogs();
        simuser::Reset();
    }

    // Values are copied out because the dialog object is local to Run and is gone when the test
    // looks at them.
    struct Outcome {
        int result;
        int number;
        DWORD mask;
    };
    // The default mask 3 ticks axes 1 and 2, enough for OK to be accepted, so tests about the
    // number need not care about axes. The script has to be queued before DoModal, which does not
    // return until the dialog has ended.
    static Outcome Run(std::initializer_list<int> used, int number, int endWith,
                       const std::function<void(CAxisGroupSetDlg&)>& actions, DWORD mask = 3) {
        CAxisGroupSetDlg dlg(nullptr);
        for (int n : used)
            dlg.AddUsedGroupNumber(n, n - 1);
        dlg.SetGroupNumber(number);
        dlg.SetAxisMask(mask);
        afxstandin::ScriptDialog(endWith, [&](CDialog& d) { actions(static_cast<CAxisGroupSetDlg&>(d)); });
        const int result = dlg.DoModal();
        return Outcome{result, dlg.GetGroupNumber(), dlg.GetAxisMask()};
    }
    static CString Text(CDialog& d, int id) {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }
    // Needs the window to exist, so it is called only from scripted actions while the dialog is
    // up.
    static CSpinButtonCtrl& Spin(CDialog& d) { return *static_cast<CSpinButtonCtrl*>(d.GetDlgItem(kSpin)); }
    static CEdit& Edit(CDialog& d) { return *static_cast<CEdit*>(d.GetDlgItem(kEdit)); }
    // Axes count from 1 and the boxes have consecutive ids: axis 1 is 19272 and axis 32 is 19272 +
    // 31 = 19303, the control also used as kOther.
    static BOOL Ticked(CDialog& d, int axis) {
        return d.SendDlgItemMessage(kFirstBox + axis - 1, BM_GETCHECK) == BST_CHECKED;
    }
    // Selects the edit's text, types over it and leaves the edit for another control.
    static void TypeAndLeave(CDialog& d, const char* text) {
        Edit(d).SetFocus();
        // Selecting everything makes the typed text replace the old number; otherwise "2" could
        // end up next to the "4" already there.
        Edit(d).SetSel(0, -1);
        afxstandin::TypeText(Edit(d), text);
        // The number is checked when the edit loses the focus, so typing alone would not finish
        // the entry.
        d.GetDlgItem(kOther)->SetFocus();
    }
    static std::vector<CString> MessageTexts() {
        std::vector<CString> texts;
        for (const auto& box : simuser::MessageBoxesShown())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(AxisGroupSetDlgTest, OpensOnTheFirstFreeNumberWithTheMasksAxesTicked) {
    // Starting from 0 asks the dialog to choose: 1, 2 and 3 are used, so it opens on 4.
    const Outcome out = Run(
        {1, 2, 3}, 0, IDCANCEL,
        [](CAxisGroupSetDlg& d) {
            EXPECT_EQ(d.GetGroupNumber(), 4);
            EXPECT_EQ(Text(d, kEdit), "4");
            EXPECT_EQ(Spin(d).GetPos32(), 4);
            int lower = 0, upper = 0;
            Spin(d).GetRange(lower, upper);
            EXPECT_EQ(lower, 1);
            EXPECT_EQ(upper, 16);
            // Axis n is bit n - 1 of the mask, so 0x80000012, with bits 1, 4 and 31 set, ticks
            // axes 2, 5 and 32.
            for (int axis = 1; axis <= 32; ++axis)
                EXPECT_EQ(Ticked(d, axis), axis == 2 || axis == 5 || axis == 32) << axis;
        },
        0x80000012);
    EXPECT_EQ(out.result, IDCANCEL);
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    // Stops the test if no dialog was recorded, because the next check reads the first entry.
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, 19269u);
    EXPECT_TRUE(CAxisGroupSetDlg(nullptr).IsKindOf(RUNTIME_CLASS(CDialog)));
}

TEST_F(AxisGroupSetDlgTest, AGivenNumberIsTheSpinsPosition) {
    // A number other than 0 is kept as given, although 4 is the first free one.
    Run({1, 2, 3}, 9, IDCANCEL, [](CAxisGroupSetDlg& d) {
        EXPECT_EQ(d.GetGroupNumber(), 9);
        EXPECT_EQ(Text(d, kEdit), "9");
        EXPECT_EQ(Spin(d).GetPos32(), 9);
    });
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
}

TEST_F(AxisGroupSetDlgTest, WithEveryNumberUsedItSaysSoAndKeepsZero) {
    const Outcome out =
        Run({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0, IDCANCEL, [](CAxisGroupSetDlg& d) {
            // The message is already there when the actions start, so it comes from opening the
            // dialog and not from the clicks below.
            EXPECT_EQ(MessageTexts(), (std::vector<CString>{LoadResourceText(19316)}));
            afxstandin::ClickSpin(Spin(d), 1);
            afxstandin::ClickSpin(Spin(d), -1);
            EXPECT_EQ(d.GetGroupNumber(), 0);
            EXPECT_EQ(Text(d, kEdit), "0");
        });
    EXPECT_EQ(out.number, 0);
    // An absent text would load as empty and could match an empty message, so the text itself must
    // be proved to exist.
    EXPECT_FALSE(LoadResourceText(19316).IsEmpty());
}

TEST_F(AxisGroupSetDlgTest, TheSpinStepsOverUsedNumbersAndNeverLeavesOneToSixteen) {
    struct Case {
        std::vector<int> used;
        int from, clicks, expected;
    };
    const Case cases[] = {
        {{5, 6}, 4, 1, 7},                                               // over 5 and 6
        {{}, 4, 1, 5},                                                   // a free neighbour
        {{3}, 4, -1, 2},                                                 // downwards over 3
        {{}, 16, 1, 16},                                                 // up from 16 is refused
        {{}, 1, -1, 1},                                                  // down from 1 is refused
        {{15, 16}, 14, 1, 14},                                           // the walk would leave 16
        {{1, 2, 3}, 4, -1, 4},                                           // the walk would reach 0
        {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 1, 1, 1}, // nothing free upwards
        {{5, 6}, 4, 2, 8},                                               // 7, then 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.clicks << " to " << c.expected);
        CAxisGroupSetDlg dlg(nullptr);
        for (int n : c.used)
            dlg.AddUsedGroupNumber(n, 0);
        dlg.SetGroupNumber(c.from);
        afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& d) {
            // The click counts as delivered even where the step is refused; only the number shows
            // the refusal.
            EXPECT_TRUE(afxstandin::ClickSpin(Spin(d), c.clicks));
            EXPECT_EQ(dlg.GetGroupNumber(), c.expected);
            // The dialog's number, the spin's position and the edit's text are separate values and
            // must agree after a step, including a refused one.
            EXPECT_EQ(Spin(d).GetPos32(), c.expected);
            EXPECT_EQ(Text(d, kEdit), CString(std::to_string(c.expected).c_str()));
        });
        dlg.DoModal();
        // Cancel does not undo the steps: the number reached by the spin can still be read
        // afterwards.
        EXPECT_EQ(dlg.GetGroupNumber(), c.expected);
    }
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
}

TEST_F(AxisGroupSetDlgTest, AStepOfZeroOrOneThatJumpsOutOfTheRangeKeepsTheNumber) {
    struct Case {
        int pos, delta;
    };
    // From 4, a step of 13 gives 17 and one of -4 gives 0, both just outside the range. Adding
    // 0x7fffffff to 4 does not fit in 32 bits, so a range test on the plain sum could not be
    // relied on.
    const Case cases[] = {{4, 0}, {4, 13}, {4, -4}, {4, 0x7fffffff}, {4, -0x7fffffff}};
    Run({5}, 4, IDCANCEL, [&](CAxisGroupSetDlg& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.delta);
            NMUPDOWN change{{Spin(d).m_hWnd, static_cast<UINT_PTR>(kSpin), UDN_DELTAPOS}, c.pos, c.delta};
            LRESULT result = 0;
            // Calling the handler directly allows steps that ordinary clicks of one do not
            // produce.
            d.OnDeltaposGroupSpin(&change.hdr, &result);
            // A nonzero result tells the up-down control to reject the change, so its own position
            // stays in step with the number.
            EXPECT_NE(result, 0);
            EXPECT_EQ(d.GetGroupNumber(), 4);
            EXPECT_EQ(Text(d, kEdit), "4");
        }
    });
}

TEST_F(AxisGroupSetDlgTest, ATypedNumberOutsideTheRangeIsRefusedOnLeavingTheEdit) {
    const Outcome out = Run({1, 2, 3}, 0, IDOK, [](CAxisGroupSetDlg& d) {
        TypeAndLeave(d, "17");
        // The list must not be empty, since front and back are read from it next.
        ASSERT_FALSE(MessageTexts().empty());
        // The framework's range check on typing, then the dialog's own text with 1 and 16.
        EXPECT_EQ(MessageTexts().front(), "Please enter an integer between 1 and 16.");
        EXPECT_EQ(MessageTexts().back(), "Enter a group number from 1 to 16.");
        EXPECT_EQ(Text(d, kEdit), "4");
        EXPECT_EQ(d.GetGroupNumber(), 4);
        int start = 0, end = 0;
        Edit(d).GetSel(start, end);
        // The restored "4" is selected from 0 to 1, its whole length, ready to be typed over.
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 1);
        EXPECT_EQ(CWnd::GetFocus(), &Edit(d)) << "the edit keeps the focus";
    });
    EXPECT_EQ(out.result, IDOK);
    EXPECT_EQ(out.number, 4);
}

TEST_F(AxisGroupSetDlgTest, ATypedUsedNumberIsRefusedAndNeverHandedOut) {
    const Outcome out = Run({1, 2, 3}, 0, IDOK, [](CAxisGroupSetDlg& d) {
        TypeAndLeave(d, "2");
        // 2 lies within 1 to 16, so the framework's range check stays silent and the used-number
        // text is the only message.
        EXPECT_EQ(MessageTexts(), (std::vector<CString>{LoadResourceText(19315)}));
        EXPECT_EQ(CWnd::GetFocus(), &Edit(d));
        EXPECT_EQ(Text(d, kEdit), "4");
        EXPECT_EQ(d.GetGroupNumber(), 4);
    });
    EXPECT_EQ(out.number, 4);
    EXPECT_FALSE(LoadResourceText(19315).IsEmpty());

    // Drops the message recorded by the refused entry, so that the count of zero below speaks for
    // the second run alone.
    simuser::Reset();
    const Outcome free = Run({1, 2, 3}, 0, IDOK, [](CAxisGroupSetDlg& d) {
        TypeAndLeave(d, "12");
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kOther)) << "a good number lets the focus go";
    });
    EXPECT_EQ(simuser::MessageBoxCount(), 0);
    EXPECT_EQ(free.result, IDOK);
    EXPECT_EQ(free.number, 12);
}

TEST_F(AxisGroupSetDlgTest, OkTakesTwoToFourAxes) {
    struct Case {
        std::vector<int> clicks; // boxes clicked after Clear all; 0 is Check all
        bool accepted;
        DWORD mask;
    };
    // The accepted cases have two, three and four axes, with one and five as the nearest refusals.
    // Clicking 3, 4, 5 and 6 sets bits 2 to 5, which is 0x3C.
    const Case cases[] = {
        {{1}, false, 0x00000001},
        {{1, 2}, true, 0x00000003},
        {{1, 2, 32}, true, 0x80000003},
        {{3, 4, 5, 6}, true, 0x0000003C},
        {{1, 2, 3, 4, 5}, false, 0x0000001F},
        {{0}, false, 0xFFFFFFFF},
        {{}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // Without a reset for each case, boxes from earlier refusals would add up and spoil the
        // exact counts.
        simuser::Reset();
        const Outcome out = Run({}, 1, IDOK, [&](CAxisGroupSetDlg& d) {
            // The dialog opens with axes 1 and 2 ticked from the default mask, and a click toggles
            // a box, so without clearing first the click on 1 would untick it.
            EXPECT_TRUE(afxstandin::ClickDlgItem(d, kClearAll));
            for (int axis : c.clicks)
                EXPECT_TRUE(afxstandin::ClickDlgItem(d, axis == 0 ? kCheckAll : kFirstBox + axis - 1));
        });
        EXPECT_EQ(out.result, c.accepted ? IDOK : IDCANCEL);
        // The mask follows the boxes even when OK is refused: five ticked axes still read back as
        // 0x1F.
        EXPECT_EQ(out.mask, c.mask);
        if (c.accepted) {
            EXPECT_EQ(simuser::MessageBoxCount(), 0);
        } else {
            ASSERT_EQ(simuser::MessageBoxCount(), 1);
            EXPECT_EQ(simuser::LastMessageBox()->text, "An axis group needs 2 to 4 member axes.");
            EXPECT_EQ(simuser::LastMessageBox()->type & MB_ICONEXCLAMATION,
                      static_cast<UINT>(MB_ICONEXCLAMATION));
        }
    }
}

TEST_F(AxisGroupSetDlgTest, CancelKeepsTheCallersMask) {
    const Outcome out = Run(
        {}, 2, IDCANCEL, [](CAxisGroupSetDlg& d) { afxstandin::ClickDlgItem(d, kCheckAll); }, 0x00000006);
    EXPECT_EQ(out.result, IDCANCEL);
    EXPECT_EQ(out.mask, 0x00000006u);
    EXPECT_EQ(out.number, 2);
}

} // namespace
