/*
 * Exercises dialogs, controls, window placement and painting without a real user or screen. For
 * dialogs a test first queues a script, a result with optional actions, then calls DoModal, which
 * takes the next script, runs its actions on the live dialog and ends it; the shown dialogs are
 * recorded for checking. Templates, scripts and records are shared by all tests in the process, so
 * the dialog fixture clears them before and after each one. The later sections drive single
 * windows with simulated typing, clicks, edge drags and uncovering, and check both the resulting
 * state and the notifications sent.
 */
#include <gtest/gtest.h>

#include "mfc/Afx.h"
#include "mfc/ClipRegion.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "mfc/Gdi.h"
#include "mfc/ResourceTable.h"
#include "mfc/WindowPos.h"
#include "testing/SimulatedUser.h"

namespace {

constexpr UINT kSettingsTemplate = 7001;
constexpr int kName = 100, kKind = 101, kApply = 102, kFrame = 103;

// Returns a new template on each call, so a test can alter its copy and register it again without
// affecting others. Apply starts disabled, and kFrame has a window class that is none of the
// standard controls.
DialogTemplate TestTemplate() {
    DialogTemplate t;
    t.caption = "Settings";
    // Relative to the screen, while the control rectangles below are relative to the dialog. The
    // modeless test relies on this sum.
    t.rect = CRect(100, 50, 400, 250);
    t.Add(IDOK, "BUTTON", CRect(10, 160, 80, 184), "OK")
        .Add(IDCANCEL, "BUTTON", CRect(90, 160, 160, 184), "Cancel")
        .Add(kName, "EDIT", CRect(10, 10, 200, 30), "first")
        .Add(kKind, "COMBOBOX", CRect(10, 40, 200, 140), "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST)
        .Add(kApply, "BUTTON", CRect(170, 160, 240, 184), "Apply", WS_CHILD | WS_VISIBLE | WS_DISABLED)
        .Add(kFrame, "GXWND", CRect(210, 10, 290, 150), "");
    return t;
}

// A dialog that binds two of its template's controls and refuses OK while the name is empty.
class CSettingsDlg : public CDialog {
  public:
    CSettingsDlg() : CDialog(kSettingsTemplate, nullptr) {}
    // The two members have no window until DoDataExchange ties them to the template's controls,
    // and lose it again when the dialog closes.
    CEdit m_name;
    CComboBox m_kind;
    CString m_savedName;
    int m_initCount = 0;
    int m_kindChanges = 0;
    int m_applyClicks = 0;

    BOOL OnInitDialog() override {
        // Must come first: the base class runs the data exchange that binds m_kind, and only then
        // is there a list to add strings to.
        CDialog::OnInitDialog();
        ++m_initCount;
        m_kind.AddString("linear");
        m_kind.AddString("rotary");
        m_kind.SetCurSel(0);
        return TRUE;
    }
    // The dialog stays open unless the base class is called, so returning early is how OK is
    // refused. The name is saved before that call, while the edit still has its window.
    void OnOK() override {
        CString text;
        m_name.GetWindowText(text);
        if (text.IsEmpty())
            return;
        m_savedName = text;
        CDialog::OnOK();
    }
    void OnKindChanged() { ++m_kindChanges; }
    void OnApply() { ++m_applyClicks; }

  protected:
    // DDX_Control attaches the member object to the existing control, so handlers and tests can
    // use m_name instead of looking the control up.
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kName, m_name);
        DDX_Control(pDX, kKind, m_kind);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSettingsDlg, CDialog)
ON_CBN_SELCHANGE(kKind, OnKindChanged)
ON_BN_CLICKED(kApply, OnApply)
END_MESSAGE_MAP()

class DialogTest : public testing::Test {
  protected:
    // Clearing first means that entry 0 of the shown dialogs is the first one the test itself
    // opens, and that no script left over from elsewhere is taken.
    void SetUp() override {
        afxstandin::ClearDialogs();
        afxstandin::RegisterDialogTemplate(kSettingsTemplate, TestTemplate());
    }
    void TearDown() override {
        afxstandin::UnregisterDialogTemplate(kSettingsTemplate);
        afxstandin::ClearDialogs();
    }
};

TEST_F(DialogTest, UnscriptedModalDialogIsCancelled) {
    CSettingsDlg dlg;
    // With no script waiting, the dialog is cancelled rather than left waiting for a user. It
    // still goes through its full initialisation, and afterwards the C++ objects remain while
    // their windows are gone.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_initCount, 1);
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_FALSE(dlg.m_name.IsWindow());
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 1u);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].templateId, kSettingsTemplate);
    EXPECT_EQ(afxstandin::GetShownDialogs()[0].caption, "Settings");
    EXPECT_TRUE(afxstandin::GetShownDialogs()[0].modal);
}

TEST_F(DialogTest, ScriptedOkRunsTheDialogsOwnHandlerAfterTheUsersActions) {
    // The actions run once the dialog is up and before the scripted OK is delivered. The saved
    // name further down proves that order, because OnOK reads what was typed here.
    afxstandin::ScriptDialog(IDOK, [](CDialog& d) {
        auto& dlg = static_cast<CSettingsDlg&>(d);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // The bound edit took over the template's control with its text.
        CString text;
        dlg.m_name.GetWindowText(text);
        EXPECT_EQ(text, "first");
        EXPECT_EQ(dlg.GetDlgItem(kName), &dlg.m_name);
        dlg.m_name.SetFocus();
        // Selecting everything makes the typing replace the template's text; otherwise the saved
        // name would still contain parts of "first".
        dlg.m_name.SetSel(0, -1);
        EXPECT_TRUE(afxstandin::TypeText(dlg.m_name, "axis 2"));
        EXPECT_TRUE(afxstandin::ChooseComboItem(dlg.m_kind, 1));
        // A disabled button cannot be clicked.
        EXPECT_FALSE(afxstandin::ClickDlgItem(dlg, kApply));
        dlg.GetDlgItem(kApply)->EnableWindow(TRUE);
        EXPECT_TRUE(afxstandin::ClickDlgItem(dlg, kApply));
    });
    CSettingsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_savedName, "axis 2");
    // One change only: the SetCurSel in OnInitDialog does not notify, the user's choice does.
    // Likewise the click on the disabled button left no trace in the next count.
    EXPECT_EQ(dlg.m_kindChanges, 1);
    EXPECT_EQ(dlg.m_applyClicks, 1);
    EXPECT_FALSE(afxstandin::GetShownDialogs()[0].refused);
}

TEST_F(DialogTest, RefusedOkIsFollowedByCancel) {
    // Emptying the edit makes OnOK return without ending the dialog. The script then cancels it,
    // and the record keeps the refusal, so a test can tell this from an ordinary cancel.
    afxstandin::ScriptDialog(IDOK,
                             [](CDialog& d) { static_cast<CSettingsDlg&>(d).m_name.SetWindowText(""); });
    CSettingsDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.m_savedName.IsEmpty());
    EXPECT_TRUE(afxstandin::GetShownDialogs()[0].refused);
}

TEST_F(DialogTest, ActionsMayEndTheDialogAndOtherResultsEndItDirectly) {
    // Clicking OK inside the actions ends the dialog with IDOK, so the scripted IDCANCEL no longer
    // counts.
    afxstandin::ScriptDialog(IDCANCEL, [](CDialog& d) { EXPECT_TRUE(afxstandin::ClickDlgItem(d, IDOK)); });
    // A result other than OK or Cancel has no button handler to pass through; it ends the dialog
    // as it is. Scripts are used up in order, so this one goes to the second dialog, and its next
    // run finds none left and is cancelled.
    afxstandin::ScriptDialog(1234);
    CSettingsDlg first, second;
    EXPECT_EQ(first.DoModal(), IDOK);
    EXPECT_EQ(second.DoModal(), 1234);
    // The same object runs again with fresh controls.
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // Members survive between runs, so the counter reaches 2: one initialisation for each DoModal.
    EXPECT_EQ(second.m_initCount, 2);
}

TEST_F(DialogTest, ModalDialogDisablesItsOwnerWhileUp) {
    CWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 800, 600), nullptr, 0));
    // Starts as TRUE so that the FALSE expected later can only come from the script having run.
    BOOL enabledDuring = TRUE;
    afxstandin::ScriptDialog(IDCANCEL, [&](CDialog& d) {
        enabledDuring = owner.IsWindowEnabled();
        // A popup dialog is owned by the window but is not its child, hence an owner and no
        // parent.
        EXPECT_EQ(d.GetOwner(), &owner);
        EXPECT_EQ(d.GetParent(), nullptr);
    });
    CDialog dlg(kSettingsTemplate, &owner);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(owner.IsWindowEnabled());
}

TEST_F(DialogTest, NestedDialogsTakeTheNextScripts) {
    constexpr UINT kInner = 7002;
    DialogTemplate inner;
    inner.Add(IDOK, "BUTTON", CRect(0, 0, 10, 10), "OK");
    afxstandin::RegisterDialogTemplate(kInner, inner);
    int innerResult = 0;
    // The outer dialog has already taken this script when the nested one starts, so the nested one
    // gets the next in the queue, 777. Once the inner dialog is closed, the outer one continues
    // with its own OK.
    afxstandin::ScriptDialog(IDOK, [&](CDialog&) {
        CDialog nested(kInner);
        innerResult = nested.DoModal();
    });
    afxstandin::ScriptDialog(777);
    CSettingsDlg outer;
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, 777);
    ASSERT_EQ(afxstandin::GetShownDialogs().size(), 2u);
    // Dialogs are recorded in the order they open, so the inner one comes second although it
    // closes first.
    EXPECT_EQ(afxstandin::GetShownDialogs()[1].templateId, kInner);
    afxstandin::UnregisterDialogTemplate(kInner);
}

TEST_F(DialogTest, TemplatesFollowTheCurrentResourceHandle) {
    constexpr UINT kModuleTemplate = 7003;
    HINSTANCE library = resources::CreateModule("dialogs");
    DialogTemplate t;
    t.caption = "from the library";
    // Given a module, the template is found only while that module is the current resource handle.
    afxstandin::RegisterDialogTemplate(kModuleTemplate, t, library);
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(nullptr);
    CDialog missing(kModuleTemplate);
    // A template that cannot be found makes DoModal return -1, and the failed attempt is recorded
    // too.
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_EQ(afxstandin::GetShownDialogs().back().result, -1);
    AfxSetResourceHandle(library);
    ASSERT_NE(afxstandin::FindDialogTemplate(kModuleTemplate), nullptr);
    EXPECT_EQ(afxstandin::FindDialogTemplate(kModuleTemplate)->caption, "from the library");
    // A template registered without a module is found under any handle.
    EXPECT_NE(afxstandin::FindDialogTemplate(kSettingsTemplate), nullptr);
    CDialog found(kModuleTemplate);
    EXPECT_EQ(found.DoModal(), IDCANCEL);
    AfxSetResourceHandle(saved);
    // A template registered for a module must be unregistered with the same module, before the
    // module is freed.
    afxstandin::UnregisterDialogTemplate(kModuleTemplate, library);
    resources::FreeModule(library);
}

TEST_F(DialogTest, ModelessDialogLivesUntilDestroyedAndHidesWhenEnded) {
    DialogTemplate t = TestTemplate();
    // A modeless dialog shows itself only if its template says so. Registering the same number
    // again replaces the template from SetUp.
    t.style |= WS_VISIBLE;
    afxstandin::RegisterDialogTemplate(kSettingsTemplate, t);
    CSettingsDlg dlg;
    ASSERT_TRUE(dlg.Create(kSettingsTemplate, nullptr));
    EXPECT_EQ(dlg.m_initCount, 1);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(dlg.IsModal());
    // Template controls that nothing bound are windows of their own class.
    EXPECT_TRUE(dlg.GetDlgItem(IDOK)->IsKindOf(RUNTIME_CLASS(CButton)));
    EXPECT_FALSE(dlg.GetDlgItem(kFrame)->IsKindOf(RUNTIME_CLASS(CControlWnd)));
    EXPECT_FALSE(dlg.GetDlgItem(kApply)->IsWindowEnabled());
    CRect frame;
    dlg.GetDlgItem(kFrame)->GetWindowRect(&frame);
    // Window rectangles are in screen coordinates: the dialog's corner (100, 50) plus the
    // control's (210, 10) to (290, 150) gives (310, 60) to (390, 200).
    EXPECT_EQ(frame, CRect(310, 60, 390, 200));
    // Sends what a click on Cancel would send. Ending a modeless dialog only hides it and stores
    // the result; the window lives on until DestroyWindow, which the owner of the object has to
    // call.
    dlg.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(dlg.IsWindow());
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.GetDlgItem(IDOK), nullptr);
    EXPECT_FALSE(afxstandin::GetShownDialogs()[0].modal);
}

TEST_F(DialogTest, BindingFailsForAControlThatIsNotInTheTemplate) {
    class CBadDlg : public CDialog {
      public:
        CBadDlg() : CDialog(kSettingsTemplate) {}
        CEdit m_missing;
        BOOL m_updated = TRUE;
        BOOL OnInitDialog() override {
            // The base class is not called here, so this is the first exchange and its result can
            // be kept. A failed binding makes UpdateData return FALSE and leaves the member
            // without a window.
            m_updated = UpdateData(FALSE);
            return TRUE;
        }

      protected:
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 999, m_missing); }
    };
    CBadDlg dlg;
    dlg.DoModal();
    EXPECT_FALSE(dlg.m_updated);
    EXPECT_FALSE(dlg.m_missing.IsWindow());
}

// ------------------------------------------------------------------ controls

class CNotifyWnd : public CWnd {
  public:
    std::vector<std::pair<int, int>> notes; // (control, code)
    // Control notifications arrive here with the control number in the low word and the code in
    // the high word. Returning TRUE marks them as handled, so nothing processes them further.
    BOOL OnCommand(WPARAM w, LPARAM) override {
        notes.emplace_back(LOWORD(w), HIWORD(w));
        return TRUE;
    }
};

TEST(Controls, EditTypingReplacesTheSelectionWithinTheLimit) {
    CNotifyWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 5));
    edit.SetWindowText("12.50");
    edit.SetSel(0, -1);
    // The selection is packed as start in the low word and end in the high word; 0 and -1 selected
    // all five characters of 12.50.
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(0, 5)));
    afxstandin::TypeText(edit, "7");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "7");
    EXPECT_TRUE(edit.GetModify());
    // Typing continues at the caret: 7 becomes 75, the backspace takes the 5 away, and 8 gives 78.
    afxstandin::TypeText(edit, "5\b8");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "78");
    edit.SetLimitText(3);
    // With room for one more character the 9 is taken and the 0 is refused, which is what sends
    // the EN_MAXTEXT looked for below.
    afxstandin::TypeText(edit, "90");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "789");
    // Selects the character between positions 1 and 2, the 8, so the replacement turns 789 into
    // 7x9.
    edit.SendMessage(EM_SETSEL, 1, 2);
    edit.SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("x"));
    edit.GetWindowText(text);
    EXPECT_EQ(text, "7x9");
    edit.SetReadOnly(TRUE);
    afxstandin::TypeText(edit, "1");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "7x9");
    EXPECT_EQ(parent.notes.front(), std::make_pair(5, static_cast<int>(EN_CHANGE)));
    EXPECT_NE(
        std::find(parent.notes.begin(), parent.notes.end(), std::make_pair(5, static_cast<int>(EN_MAXTEXT))),
        parent.notes.end());
    // A selection left over from a longer text is kept inside the new one.
    edit.SetReadOnly(FALSE);
    // Selects 0 to 3 in the three characters; with the one-character text the end moves back to 1.
    edit.SetSel(0, -1);
    edit.SetWindowText("a");
    int s = 0, e = 0;
    edit.GetSel(s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 1);
}

TEST(Controls, ComboBoxListAndSelection) {
    CNotifyWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 100, 80),
                             &parent, 9));
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.AddString("mm");
    combo.AddString("inch");
    // Inserting at 0 shifts the others, so the list is now pls, mm, inch, which the indices below
    // rely on.
    EXPECT_EQ(combo.InsertString(0, "pls"), 0);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "inch");
    // An index past the end is not ignored: it clears the selection and with it the text.
    EXPECT_EQ(combo.SetCurSel(3), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
    // The search ignores case and starts behind the given index: -1 means from the top, while 1
    // makes index 2 the first entry looked at.
    EXPECT_EQ(combo.FindStringExact(-1, "MM"), 1);
    EXPECT_EQ(combo.FindString(1, "i"), 2);
    EXPECT_EQ(combo.SendMessage(CB_GETCOUNT), 3);
    combo.SetCurSel(1);
    // The first key press moves from mm to inch and notifies the parent. The second finds the end
    // of the list, changes nothing and sends nothing; SetCurSel was silent as well, so one note
    // remains.
    combo.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(combo.GetCurSel(), 2);
    combo.SendMessage(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(combo.GetCurSel(), 2);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0], std::make_pair(9, CBN_SELCHANGE));
    // Returns the number of entries left. Removing an entry above the selected one lowers the
    // selected index from 2 to 1, so inch stays selected.
    EXPECT_EQ(combo.DeleteString(0), 2);
    EXPECT_EQ(combo.GetCurSel(), 1);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_FALSE(afxstandin::ChooseComboItem(combo, 0));
}

TEST(Controls, StaticKeepsASystemBitmap) {
    // A null module means the system's own bitmaps, addressed by their numbers; a number that is
    // none of them gives null, as checked below.
    HBITMAP grip = LoadBitmap(nullptr, MAKEINTRESOURCE(OBM_SIZE));
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(GetBitmapResourceId(grip), static_cast<UINT>(OBM_SIZE));
    BITMAP bm{};
    ASSERT_EQ(GetObject(grip, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    EXPECT_GT(bm.bmWidth, 0);
    EXPECT_EQ(LoadBitmap(nullptr, MAKEINTRESOURCE(1)), nullptr);
    CStatic picture;
    ASSERT_TRUE(picture.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP,
                               CRect(0, 0, bm.bmWidth, bm.bmHeight), nullptr, 50));
    // SetBitmap returns the bitmap it replaces, which is null the first time. The control gives
    // back the same handle, not a copy.
    EXPECT_EQ(picture.SetBitmap(grip), nullptr);
    EXPECT_EQ(reinterpret_cast<HBITMAP>(picture.SendMessage(STM_GETIMAGE, IMAGE_BITMAP)), grip);
}

TEST(Controls, CheckBoxTogglesOnClick) {
    CNotifyWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    CButton box;
    // An auto check box changes its own state on a click. The parent here only records notes, so
    // the toggling cannot come from its handler.
    ASSERT_TRUE(
        box.Create("axis 1", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 80, 20), &parent, 19272));
    EXPECT_TRUE(afxstandin::ClickDlgItem(parent, 19272));
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_TRUE(afxstandin::ClickDlgItem(parent, 19272));
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(parent.notes.size(), 2u);
    EXPECT_FALSE(afxstandin::ClickDlgItem(parent, 1));
}

// ------------------------------------------------------------------ placement

class CSizingWnd : public CWnd {
  public:
    // Records what arrives during a drag: one edge for each WM_SIZING and one size for each
    // WM_SIZE. Comparing the two lists shows which drags really changed the window.
    std::vector<UINT> sizingEdges;
    std::vector<CSize> sizes;
    POINT minTrack{200, 100};
    void OnSize(UINT, int cx, int cy) override { sizes.emplace_back(cx, cy); }
    void OnSizing(UINT edge, LPRECT) { sizingEdges.push_back(edge); }
    // Asked for during a drag; the answer is the smallest size the window may be dragged to.
    void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = minTrack; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSizingWnd, CWnd)
ON_WM_SIZING()
ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

TEST(WindowPlacement, DeferredMovesApplyTogetherAtTheEnd) {
    // The applied batches are kept in a list shared by the whole process, so it is emptied before
    // counting.
    afxstandin::ClearAppliedDeferBatches();
    CWnd parent, a, b;
    ASSERT_TRUE(parent.Create(nullptr, "p", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(a.Create(nullptr, "a", WS_CHILD, CRect(0, 0, 10, 10), &parent, 1));
    ASSERT_TRUE(b.Create(nullptr, "b", WS_CHILD, CRect(0, 0, 10, 10), &parent, 2));
    HDWP batch = BeginDeferWindowPos(2);
    // Each call returns the handle to use for the next one, so the result has to replace the old
    // handle.
    batch = DeferWindowPos(batch, a.m_hWnd, nullptr, 5, 6, 20, 30, SWP_NOZORDER);
    batch = DeferWindowPos(batch, b.m_hWnd, nullptr, 7, 8, 40, 50, SWP_NOZORDER);
    ASSERT_NE(batch, nullptr);
    CRect r;
    a.GetWindowRect(&r);
    // Nothing has moved yet; the positions are only collected until EndDeferWindowPos.
    EXPECT_EQ(r, CRect(0, 0, 10, 10));
    EXPECT_EQ(afxstandin::GetOpenDeferBatchCount(), 1);
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_EQ(afxstandin::GetOpenDeferBatchCount(), 0);
    a.GetWindowRect(&r);
    // The batch takes a position and a size, so 5, 6 with 20 x 30 ends at 25, 36.
    EXPECT_EQ(r, CRect(5, 6, 25, 36));
    b.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(7, 8, 47, 58));
    ASSERT_EQ(afxstandin::GetAppliedDeferBatches().size(), 1u);
    EXPECT_EQ(afxstandin::GetAppliedDeferBatches()[0].reserved, 2);
    EXPECT_EQ(afxstandin::GetAppliedDeferBatches()[0].moves.size(), 2u);
    // A move of a window that does not exist gives the batch up.
    batch = BeginDeferWindowPos(1);
    // The address of a local variable serves as a handle that belongs to no window. The whole
    // batch is dropped with the failed call, so there is nothing left to end.
    EXPECT_EQ(DeferWindowPos(batch, reinterpret_cast<HWND>(&r), nullptr, 0, 0, 1, 1, 0), nullptr);
    EXPECT_EQ(afxstandin::GetOpenDeferBatchCount(), 0);
    EXPECT_FALSE(EndDeferWindowPos(nullptr));
}

TEST(WindowPlacement, DraggingAnEdgeStopsAtTheMinimumTrackSize) {
    CSizingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "w", WS_OVERLAPPED, CRect(100, 100, 500, 400), nullptr, 0));
    // Only the dragged edge moves: left goes from 100 to 80, which widens the window from 400 to
    // 420.
    EXPECT_EQ(afxstandin::DragWindowEdge(wnd, WMSZ_LEFT, -20, 0), CRect(80, 100, 500, 400));
    // Unlimited, the corner would land at (200, 150) and leave 120 x 50. The minimum of 200 x 100
    // holds it at (280, 200), measured from the fixed top left corner.
    EXPECT_EQ(afxstandin::DragWindowEdge(wnd, WMSZ_BOTTOMRIGHT, -300, -250), CRect(80, 100, 280, 200));
    // The height is already at its minimum of 100, so the top edge cannot move down. The window is
    // still asked through WM_SIZING, as the third edge shows.
    EXPECT_EQ(afxstandin::DragWindowEdge(wnd, WMSZ_TOP, 0, 30), CRect(80, 100, 280, 200));
    EXPECT_EQ(wnd.sizingEdges, (std::vector<UINT>{WMSZ_LEFT, WMSZ_BOTTOMRIGHT, WMSZ_TOP}));
    // The last drag changed nothing, so no WM_SIZE came.
    EXPECT_EQ(wnd.sizes, (std::vector<CSize>{CSize(420, 300), CSize(200, 100)}));
    // Maximizing fills the simulated screen without a drag, so no further WM_SIZING is recorded.
    EXPECT_EQ(afxstandin::MaximizeWindow(wnd),
              CRect(0, 0, afxstandin::kScreenWidth, afxstandin::kScreenHeight));
    EXPECT_EQ(wnd.sizingEdges.size(), 3u);
}

TEST(WindowPlacement, ExcludedClipRectanglesAreKeptPerDeviceContext) {
    CDC dc, other;
    // The excluded rectangles are kept by device context, so the other one stays without any, and
    // a reset concerns only the one it is given.
    ExcludeClipRect(&dc, 1, 2, 3, 4);
    ExcludeClipRect(&dc, 5, 5, 5, 9); // empty: nothing to leave out
    EXPECT_EQ(afxstandin::GetExcludedClipRects(&dc), (std::vector<CRect>{CRect(1, 2, 3, 4)}));
    EXPECT_TRUE(afxstandin::GetExcludedClipRects(&other).empty());
    afxstandin::ResetClipRegion(&dc);
    EXPECT_TRUE(afxstandin::GetExcludedClipRects(&dc).empty());
}

// ------------------------------------------------------------------ painting

// A window's paint handler paints through a paint device context, hands the paint to the
// default handling, or does neither.
class CPaintingWnd : public CWnd {
  public:
    // Selects what OnPaint does, so one window can go through all three ways in turn.
    enum class Way { Nothing, PaintDC, Default };
    Way way = Way::Nothing;
    // The CPaintDC lives for just its one statement, which is enough: creating it begins the
    // paint, and that marks the area as painted. With Nothing the handler returns and the area
    // stays pending.
    void OnPaint() {
        if (way == Way::PaintDC)
            CPaintDC dc(this);
        else if (way == Way::Default)
            Default();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(WindowPainting, OnlyAPaintDCOrTheDefaultHandlingValidates) {
    CPaintingWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr)) << "nothing waits before anything is invalidated";
    // UncoverWindow invalidates the window, lets it paint and tells whether nothing is left
    // pending.
    EXPECT_FALSE(simuser::UncoverWindow(wnd)) << "a handler that paints nothing leaves it all";
    CRect pending;
    // After the idle handler the whole client area still waits. The next run has to clear this as
    // well.
    EXPECT_TRUE(wnd.GetUpdateRect(&pending));
    EXPECT_EQ(pending, CRect(0, 0, 300, 200));
    wnd.way = CPaintingWnd::Way::PaintDC;
    EXPECT_TRUE(simuser::UncoverWindow(wnd));
    wnd.way = CPaintingWnd::Way::Default;
    EXPECT_TRUE(simuser::UncoverWindow(wnd));

    CWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "p", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    EXPECT_TRUE(simuser::UncoverWindow(plain)) << "a window without a handler paints by default";
}

TEST(WindowPainting, TheUpdateRegionGrowsWithinTheClientArea) {
    CWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "w", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
    // The client area is 300 x 200. The first rectangle lies entirely to its right; the third is
    // cut down to (100, 150) to (300, 200).
    const CRect outside(400, 0, 500, 50), left(10, 10, 50, 50), below(100, 150, 400, 250);
    wnd.InvalidateRect(&outside);
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
    wnd.InvalidateRect(&left);
    wnd.InvalidateRect(&below);
    CRect pending;
    ASSERT_TRUE(wnd.GetUpdateRect(&pending));
    // The pending area is reported as one bounding rectangle around both parts, including the
    // space between them that nobody invalidated.
    EXPECT_EQ(pending, CRect(10, 10, 300, 200));
    wnd.ValidateRect(&left);
    EXPECT_TRUE(wnd.GetUpdateRect(nullptr)) << "a part validated leaves the rest";
    // A null rectangle stands for the whole client area, so nothing is left to paint.
    wnd.ValidateRect(nullptr);
    EXPECT_FALSE(wnd.GetUpdateRect(nullptr));
}

} // namespace
