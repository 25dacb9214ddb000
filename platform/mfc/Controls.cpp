/*
 * Each message enters at WindowProc, which tries the message map and then the class's own
 * ControlProc by way of DefWindowProc; whatever ControlProc declines goes on to the plain window.
 * The ControlProc overrides mostly unpack wParam and lParam and call the public members, so both
 * routes change the same fields. Reports to the parent are sent synchronously, so its handlers run
 * in the middle of the member that sent them. Edits route typing, deleting and pasting through one
 * replace routine, and a spin control has no text of its own but reads and writes that of a
 * sibling window.
 */
#include "mfc/Controls.h"

#include <algorithm>
#include <map>
#include <string>

#include "mfc/Clipboard.h"
#include "mfc/Dialog.h"
#include "mfc/StandInInternals.h"
#include "win/Utf.h"

// The second argument has to be the direct base class, since MFC's runtime type checks walk up
// this chain.
IMPLEMENT_DYNAMIC(CControlWnd, CWnd)
IMPLEMENT_DYNAMIC(CButton, CControlWnd)
IMPLEMENT_DYNAMIC(CEdit, CControlWnd)
IMPLEMENT_DYNAMIC(CStatic, CControlWnd)
IMPLEMENT_DYNAMIC(CComboBox, CControlWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CControlWnd)

// ---------------------------------------------------------------- system bitmaps

struct HBITMAP__ {
    UINT id;
    LONG width;
    LONG height;
};

namespace {

// The system's bitmaps live as long as the process, as the shared system objects do.
std::map<UINT, HBITMAP__>& SystemBitmaps() {
    // A handle is the address of a value in this map. Map nodes don't move when other entries are
    // added, so handles already given out stay valid if the table grows.
    static auto* bitmaps = new std::map<UINT, HBITMAP__>{
        {OBM_SIZE, HBITMAP__{OBM_SIZE, 16, 16}},
    };
    return *bitmaps;
}

// Compares addresses only and never reads through the handle, so it can be asked about any
// pointer. Callers rely on this and ask before they touch a handle's fields.
bool IsSystemBitmap(const void* handle) {
    for (auto& entry : SystemBitmaps())
        if (&entry.second == handle)
            return true;
    return false;
}

} // namespace

HBITMAP LoadBitmap(HINSTANCE instance, LPCTSTR name) {
    // A name counts as an identifier only when everything above its low 16 bits is zero; a real
    // string pointer is turned away here, before the cast below would cut it down to a number.
    if (instance != nullptr || !IS_INTRESOURCE(name))
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    auto it = SystemBitmaps().find(id);
    return it == SystemBitmaps().end() ? nullptr : &it->second;
}

int GetObject(HANDLE object, int size, LPVOID buffer) {
    if (object == nullptr || !IsSystemBitmap(object) || buffer == nullptr ||
        size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    const auto* bitmap = static_cast<const HBITMAP__*>(object);
    // One bit per pixel, with each row rounded up to whole 16-bit words: a width of 16 gives (31 /
    // 16) * 2 = 2 bytes, while a width of 17 would give 4. The pixel pointer is null because the
    // table holds sizes only.
    BITMAP bm{0, bitmap->width, bitmap->height, ((bitmap->width + 15) / 16) * 2, 1, 1, nullptr};
    *static_cast<BITMAP*>(buffer) = bm;
    return static_cast<int>(sizeof(BITMAP));
}

UINT GetBitmapResourceId(HBITMAP bitmap) {
    return bitmap != nullptr && IsSystemBitmap(bitmap) ? bitmap->id : 0;
}

// ---------------------------------------------------------------- every control

LRESULT CControlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) {
        // The framework's focus handlers end in the class's own, which tells the parent.
        OnWndMsg(message, wParam, lParam, &result);
        // The class behaviour runs for focus messages even when the message map handled them, and
        // the map's result is dropped. Otherwise a handler in a derived class could stop the
        // parent from hearing of the focus change.
        return DefWindowProc(message, wParam, lParam);
    }
    if (OnWndMsg(message, wParam, lParam, &result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CControlWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Starts at zero because many ControlProc branches return TRUE without setting a result; zero
    // is then the answer.
    LRESULT result = 0;
    if (ControlProc(message, wParam, lParam, &result))
        return result;
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// The control's identifier goes in the low word of wParam and the code in the high word.
// SendMessage returns only after the parent has handled the command, so a caller should have its
// own state settled first. A control without a parent notifies nobody.
void CControlWnd::NotifyParent(UINT code) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

// ---------------------------------------------------------------- buttons

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "BUTTON", caption, style, rect, parent, id);
}

void CButton::SetCheck(int check) {
    // Any value other than the three states counts as unchecked, so the stored state stays within
    // 0 to 2, which the cycling in Click depends on. The parent isn't told; only a click does
    // that.
    m_nCheck = check == BST_CHECKED || check == BST_INDETERMINATE ? check : BST_UNCHECKED;
}

void CButton::Click() {
    switch (GetButtonStyle()) {
    case BS_AUTOCHECKBOX:
        // An indeterminate box becomes checked, since only the checked state turns to unchecked.
        SetCheck(m_nCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0.
        SetCheck((m_nCheck + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        break;
    // The other styles keep their check state; the parent gets the click and decides.
    default:
        break;
    }
    NotifyParent(BN_CLICKED);
}

BOOL CButton::ControlProc(UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
    switch (message) {
    case BM_GETCHECK:
        *result = m_nCheck;
        return TRUE;
    case BM_SETCHECK:
        SetCheck(static_cast<int>(wParam));
        return TRUE;
    case BM_CLICK:
        // A disabled button swallows the click: the message still counts as handled, but nothing
        // changes and the parent hears nothing.
        if (IsWindowEnabled())
            Click();
        return TRUE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------- edits

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateEx(0, "EDIT", "", style, rect, parent, id))
        return FALSE;
    m_nSelStart = m_nSelEnd = 0;
    m_bModify = FALSE;
    return TRUE;
}

// Brings both ends into 0..length with start not above end. Members that use the selection call
// this first, and it is const over mutable fields so that the getters can too. If a selection of
// 5..8 meets a text cut to 3 characters, it becomes 3..3.
void CEdit::ClampSelection() const {
    // The text may have been replaced behind the control's back (SetWindowText).
    const int length = m_text.GetLength();
    m_nSelStart = std::clamp(m_nSelStart, 0, length);
    m_nSelEnd = std::clamp(m_nSelEnd, 0, length);
    if (m_nSelStart > m_nSelEnd)
        std::swap(m_nSelStart, m_nSelEnd);
}

void CEdit::SetSel(int start, int end, BOOL) {
    const int length = m_text.GetLength();
    if (start < 0) {
        // No selection: the caret stays where the selection ended.
        ClampSelection();
        m_nSelStart = m_nSelEnd;
        return;
    }
    if (end < 0)
        end = length;
    // The ends may come in either order, so (7, 2) is stored as 2..7. Positions past the end of
    // the text are pulled back by the clamp that follows.
    m_nSelStart = std::min(start, end);
    m_nSelEnd = std::max(start, end);
    ClampSelection();
}

DWORD CEdit::GetSel() const {
    ClampSelection();
    // Each position gets 16 bits here; the overload with two int references gives positions above
    // 65535 whole.
    return static_cast<DWORD>(MAKELONG(m_nSelStart, m_nSelEnd));
}

void CEdit::GetSel(int& start, int& end) const {
    ClampSelection();
    start = m_nSelStart;
    end = m_nSelEnd;
}

// The single path for typed, deleted and pasted text, so the limit, the undo copy and the change
// notice apply to all of them. An empty text deletes the selection. Read-only isn't checked here;
// the user-input callers check it themselves.
void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    ClampSelection();
    CString inserted(text);
    // The length that remains once the selection is gone. With a limit of 10, a text of 8 and 3
    // selected, 5 are kept and there is room for 5, so an insertion of 7 is cut to 5.
    const int kept = m_text.GetLength() - (m_nSelEnd - m_nSelStart);
    if (m_nLimit != 0) {
        // A text already longer than the limit leaves no room rather than a negative amount; the
        // selection is still removed.
        const int room = std::max(0, static_cast<int>(m_nLimit) - kept);
        if (inserted.GetLength() > room) {
            inserted = inserted.Left(room);
            NotifyParent(EN_MAXTEXT);
        }
    }
    // The copy has to be taken before the text is altered below. It holds the whole text, so each
    // replacement overwrites the previous undo state.
    m_undoText = m_text;
    m_bCanUndo = TRUE;
    // In place: a typed character must not rebuild the whole text.
    m_text.Delete(m_nSelStart, m_nSelEnd - m_nSelStart);
    m_text.Insert(m_nSelStart, inserted.GetString());
    // The selection collapses to a caret just after the inserted text, before the parent is told.
    m_nSelStart += inserted.GetLength();
    m_nSelEnd = m_nSelStart;
    Changed();
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (readOnly)
        ModifyStyle(0, ES_READONLY);
    else
        ModifyStyle(ES_READONLY, 0);
    return TRUE;
}

int CEdit::GetLineCount() const {
    // Counts line feeds plus one, so an empty text has one line and a text ending in a line feed
    // has an empty last line.
    int lines = 1;
    for (char c : m_text.str())
        if (c == '\n')
            ++lines;
    return lines;
}

BOOL CEdit::LineScroll(int lines, int) {
    if ((GetStyle() & ES_MULTILINE) == 0)
        return FALSE;
    // The line count is at least 1, so the upper bound is never below zero, as std::clamp
    // requires.
    m_nFirstLine = std::clamp(m_nFirstLine + lines, 0, GetLineCount() - 1);
    return TRUE;
}

BOOL CEdit::Undo() {
    if (!m_bCanUndo)
        return FALSE;
    // Swaps the text with the saved copy instead of discarding it, which is what lets a second
    // call bring the change back.
    const CString current = m_text;
    m_text = m_undoText;
    m_undoText = current;
    m_nSelStart = m_nSelEnd = m_text.GetLength();
    Changed();
    return TRUE;
}

void CEdit::Copy() {
    ClampSelection();
    // With nothing selected the clipboard is left as it was. It must be open before it is emptied
    // and filled, and a failed open skips all of that.
    if (m_nSelStart == m_nSelEnd || !::OpenClipboard(m_hWnd))
        return;
    ::EmptyClipboard();
    afxstandin::SetClipboardText(m_text.Mid(m_nSelStart, m_nSelEnd - m_nSelStart));
    ::CloseClipboard();
}

void CEdit::Paste() {
    if (IsReadOnly() || !::IsClipboardFormatAvailable(CF_TEXT))
        return;
    ReplaceSel(afxstandin::GetClipboardText(), TRUE);
}

void CEdit::Changed() {
    // Set before the notification so that the parent's EN_CHANGE handler already sees the edit as
    // modified.
    m_bModify = TRUE;
    NotifyParent(EN_CHANGE);
}

// Applies one character as the user would enter it: read-only, the multi-line styles and the
// digits-only style are checked here, and ReplaceSel does the actual change.
void CEdit::TypeChar(char32_t ch) {
    if (IsReadOnly())
        return;
    ClampSelection();
    if (ch == VK_BACK) {
        // Without a selection, backspace first selects the character before the caret and then
        // deletes it like any selection. At the very start nothing gets selected, so no change is
        // reported.
        if (m_nSelStart == m_nSelEnd && m_nSelStart > 0)
            --m_nSelStart;
        if (m_nSelStart != m_nSelEnd)
            ReplaceSel("");
        return;
    }
    if (ch == '\r' || ch == '\n') {
        // Carriage return and line feed are both stored as a single line feed, the character
        // GetLineCount counts. Without both styles the key is ignored.
        if ((GetStyle() & ES_MULTILINE) && (GetStyle() & ES_WANTRETURN))
            ReplaceSel("\n");
        return;
    }
    if (ch < 0x20)
        return;
    if ((GetStyle() & ES_NUMBER) && (ch < '0' || ch > '9'))
        return;
    std::string typed;
    // The character is encoded as UTF-8 and may take several bytes, so it is inserted as a string.
    utf::Append(typed, ch);
    ReplaceSel(typed.c_str());
}

BOOL CEdit::ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    // Either pointer may be null. The pointers receive full positions, while the result packs them
    // into 16 bits each.
    case EM_GETSEL: {
        int s = 0, e = 0;
        GetSel(s, e);
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s);
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(e);
        *result = MAKELONG(s, e);
        return TRUE;
    }
    case EM_SETSEL:
        SetSel(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
        return TRUE;
    case EM_REPLACESEL:
        ReplaceSel(reinterpret_cast<LPCTSTR>(lParam), static_cast<BOOL>(wParam));
        return TRUE;
    case EM_LIMITTEXT:
        SetLimitText(static_cast<UINT>(wParam));
        return TRUE;
    case EM_GETLIMITTEXT:
        *result = m_nLimit;
        return TRUE;
    case EM_SETREADONLY:
        *result = SetReadOnly(static_cast<BOOL>(wParam));
        return TRUE;
    case EM_GETMODIFY:
        *result = m_bModify;
        return TRUE;
    case EM_SETMODIFY:
        SetModify(static_cast<BOOL>(wParam));
        return TRUE;
    case EM_GETLINECOUNT:
        *result = GetLineCount();
        return TRUE;
    case EM_LINESCROLL:
        *result = LineScroll(static_cast<int>(lParam), static_cast<int>(wParam));
        return TRUE;
    case EM_GETFIRSTVISIBLELINE:
        *result = m_nFirstLine;
        return TRUE;
    case EM_SCROLLCARET:
        *result = TRUE;
        return TRUE;
    case WM_COPY:
        Copy();
        return TRUE;
    case WM_PASTE:
        Paste();
        return TRUE;
    case WM_UNDO:
    case EM_UNDO:
        *result = Undo();
        return TRUE;
    case WM_SETTEXT:
        m_text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        m_nSelStart = m_nSelEnd = 0;
        m_bModify = FALSE;
        // Sent directly and not through Changed, which would set the modified flag again; text set
        // by program counts as unmodified.
        NotifyParent(EN_CHANGE);
        *result = TRUE;
        return TRUE;
    case WM_CHAR:
        TypeChar(static_cast<char32_t>(wParam));
        return TRUE;
    case WM_KEYDOWN: {
        ClampSelection();
        const int length = m_text.GetLength();
        switch (wParam) {
        case VK_LEFT:
            // With a selection the arrow only collapses it to the near end; without one the caret
            // moves. From 2..5, left gives 2 and right gives 5, while a caret at 2 goes to 1 or 3.
            m_nSelStart = m_nSelEnd = std::max(0, m_nSelStart == m_nSelEnd ? m_nSelStart - 1 : m_nSelStart);
            return TRUE;
        case VK_RIGHT:
            m_nSelStart = m_nSelEnd = std::min(length, m_nSelStart == m_nSelEnd ? m_nSelEnd + 1 : m_nSelEnd);
            return TRUE;
        case VK_HOME:
            m_nSelStart = m_nSelEnd = 0;
            return TRUE;
        case VK_END:
            m_nSelStart = m_nSelEnd = length;
            return TRUE;
        case VK_DELETE:
            if (IsReadOnly())
                return TRUE;
            // The counterpart of backspace: with no selection it takes the character after the
            // caret, and at the end of the text it does nothing.
            if (m_nSelStart == m_nSelEnd && m_nSelEnd < length)
                ++m_nSelEnd;
            if (m_nSelStart != m_nSelEnd)
                ReplaceSel("");
            return TRUE;
        default:
            return FALSE;
        }
    }
    case WM_SETFOCUS:
        NotifyParent(EN_SETFOCUS);
        // FALSE lets the plain window process the focus change too, after the parent has been
        // told.
        return FALSE;
    case WM_KILLFOCUS:
        NotifyParent(EN_KILLFOCUS);
        return FALSE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------- statics

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "STATIC", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    HBITMAP old = m_hBitmap;
    m_hBitmap = bitmap;
    return old;
}

BOOL CStatic::ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case STM_SETIMAGE:
        // Only bitmaps are kept here; other image types are left to the plain window.
        if (wParam != IMAGE_BITMAP)
            return FALSE;
        *result = reinterpret_cast<LRESULT>(SetBitmap(reinterpret_cast<HBITMAP>(lParam)));
        return TRUE;
    case STM_GETIMAGE:
        *result = wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(m_hBitmap) : 0;
        return TRUE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------- combo boxes

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "COMBOBOX", "", style, rect, parent, id);
}

// Copies the selected entry into the window text. With no selection, a drop-down list is blanked,
// while the other styles keep their text, which need not come from the list.
void CComboBox::ShowSelectionText() {
    // A drop-down list's text is always its selected entry.
    if (IsDropDownList() || m_nCurSel != CB_ERR)
        m_text = m_nCurSel == CB_ERR ? CString() : m_items[static_cast<size_t>(m_nCurSel)].text;
}

// Any index outside the list, -1 included, clears the selection. The parent isn't notified; the
// keyboard branch in ControlProc does that itself.
int CComboBox::SetCurSel(int select) {
    if (select < 0 || select >= GetCount()) {
        m_nCurSel = CB_ERR;
        ShowSelectionText();
        return CB_ERR;
    }
    m_nCurSel = select;
    ShowSelectionText();
    return select;
}

int CComboBox::AddString(LPCTSTR text) {
    CString entry(text);
    int index = GetCount();
    if (GetStyle() & CBS_SORT) {
        // Walks past every entry that sorts before or equal to the new one, ignoring case, so
        // equal entries stay in the order they were added. Adding "b" to "A", "B", "C" gives index
        // 2.
        index = 0;
        while (index < GetCount() && m_items[static_cast<size_t>(index)].text.CompareNoCase(entry) <= 0)
            ++index;
    }
    return InsertString(index, entry);
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    // An index out of range, such as -1, appends. No sorting happens here even with CBS_SORT.
    if (index < 0 || index > GetCount())
        index = GetCount();
    m_items.insert(m_items.begin() + index, Item{CString(text), 0});
    // Keeps the same entry selected: with entry 2 selected, an insertion at 0, 1 or 2 moves it to
    // 3, while one at 3 leaves it alone.
    if (m_nCurSel != CB_ERR && index <= m_nCurSel)
        ++m_nCurSel;
    return index;
}

int CComboBox::DeleteString(UINT index) {
    if (index >= m_items.size())
        return CB_ERR;
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    const int removed = static_cast<int>(index);
    // Deleting the selected entry clears the selection; deleting one before it shifts the index
    // down so that it still names the same entry.
    if (m_nCurSel == removed)
        m_nCurSel = CB_ERR;
    else if (m_nCurSel > removed)
        --m_nCurSel;
    ShowSelectionText();
    return GetCount();
}

void CComboBox::ResetContent() {
    m_items.clear();
    m_nCurSel = CB_ERR;
    ShowSelectionText();
}

int CComboBox::GetLBText(int index, CString& text) const {
    if (index < 0 || index >= GetCount()) {
        text.Empty();
        return CB_ERR;
    }
    text = m_items[static_cast<size_t>(index)].text;
    return text.GetLength();
}

int CComboBox::GetLBTextLen(int index) const {
    return index < 0 || index >= GetCount() ? CB_ERR : m_items[static_cast<size_t>(index)].text.GetLength();
}

// Returns the index of the first match, ignoring case, or CB_ERR. Without `exact` an entry matches
// when it begins with the text, so an empty text matches the first entry tried.
int CComboBox::Find(int startAfter, LPCTSTR text, bool exact) const {
    const CString wanted(text);
    const int count = GetCount();
    if (count == 0)
        return CB_ERR;
    // The search starts after `startAfter` and wraps round, as the list box does.
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    // Visits each entry once, with the start entry last. With 4 entries and a start of 2 the order
    // is 3, 0, 1, 2; with a start of 3, `first` is 4 and the remainder brings it to 0.
    for (int n = 0; n < count; ++n) {
        const int i = (first + n) % count;
        const CString& item = m_items[static_cast<size_t>(i)].text;
        if (exact ? item.CompareNoCase(wanted) == 0
                  : CString(item.Left(wanted.GetLength())).CompareNoCase(wanted) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::FindString(int startAfter, LPCTSTR text) const {
    return Find(startAfter, text, false);
}
int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return Find(startAfter, text, true);
}

// Matches by prefix, and leaves the current selection alone when nothing is found.
int CComboBox::SelectString(int startAfter, LPCTSTR text) {
    const int found = FindString(startAfter, text);
    return found == CB_ERR ? CB_ERR : SetCurSel(found);
}

// The error value is an ordinary number as well, so an entry whose data equals CB_ERR looks the
// same as a bad index.
DWORD_PTR CComboBox::GetItemData(int index) const {
    return index < 0 || index >= GetCount() ? static_cast<DWORD_PTR>(CB_ERR)
                                            : m_items[static_cast<size_t>(index)].data;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    if (index < 0 || index >= GetCount())
        return CB_ERR;
    m_items[static_cast<size_t>(index)].data = data;
    return CB_OKAY;
}

BOOL CComboBox::ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Both parameters are converted up front, but what they mean depends on the message; the text
    // pointer is only used by the branches that expect a string.
    const auto text = reinterpret_cast<LPCTSTR>(lParam);
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case CB_ADDSTRING:
        *result = AddString(text);
        return TRUE;
    case CB_INSERTSTRING:
        *result = InsertString(index, text);
        return TRUE;
    case CB_DELETESTRING:
        *result = DeleteString(static_cast<UINT>(wParam));
        return TRUE;
    case CB_RESETCONTENT:
        ResetContent();
        return TRUE;
    case CB_GETCOUNT:
        *result = GetCount();
        return TRUE;
    case CB_GETCURSEL:
        *result = GetCurSel();
        return TRUE;
    case CB_SETCURSEL:
        *result = SetCurSel(index);
        return TRUE;
    case CB_GETLBTEXTLEN:
        *result = GetLBTextLen(index);
        return TRUE;
    case CB_FINDSTRING:
        *result = FindString(index, text);
        return TRUE;
    case CB_FINDSTRINGEXACT:
        *result = FindStringExact(index, text);
        return TRUE;
    case CB_SELECTSTRING:
        *result = SelectString(index, text);
        return TRUE;
    case CB_GETITEMDATA:
        *result = static_cast<LRESULT>(GetItemData(index));
        return TRUE;
    case CB_SETITEMDATA:
        *result = SetItemData(index, static_cast<DWORD_PTR>(lParam));
        return TRUE;
    case CB_SHOWDROPDOWN:
        ShowDropDown(static_cast<BOOL>(wParam));
        *result = TRUE;
        return TRUE;
    case CB_GETDROPPEDSTATE:
        *result = m_bDropped;
        return TRUE;
    case WM_KEYDOWN: {
        // Up and down walk the list and tell the parent, as the closed list does.
        int next = m_nCurSel;
        switch (wParam) {
        case VK_UP:
            // With no selection (-1), up lands on the first entry, and so does down, because -1 +
            // 1 is 0.
            next = m_nCurSel <= 0 ? 0 : m_nCurSel - 1;
            break;
        case VK_DOWN:
            next = m_nCurSel + 1 >= GetCount() ? GetCount() - 1 : m_nCurSel + 1;
            break;
        case VK_HOME:
            next = 0;
            break;
        case VK_END:
            next = GetCount() - 1;
            break;
        default:
            return FALSE;
        }
        // At either end of the list `next` equals the current index, so no notification is sent.
        // The count check covers an empty list, where there is nothing to select.
        if (GetCount() > 0 && next != m_nCurSel) {
            SetCurSel(next);
            NotifyParent(CBN_SELCHANGE);
        }
        return TRUE;
    }
    case WM_SETFOCUS:
        NotifyParent(CBN_SETFOCUS);
        return FALSE;
    case WM_KILLFOCUS:
        NotifyParent(CBN_KILLFOCUS);
        return FALSE;
    default:
        return FALSE;
    }
}

// ---------------------------------------------------------------- the user

// ---------------------------------------------------------------- spin controls

namespace {
// The buddy's text as a whole number: blanks around an optional sign and digits.
bool ParseBuddyInt(const CString& text, int& value) {
    // Writes `value` only on success, so the caller's variable is untouched when the text is
    // rejected. " -12 " gives -12; "", "+", "1 2" and "12a" fail.
    const std::string s = text.GetString();
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+')
        negative = s[i++] == '-';
    long long v = 0;
    size_t digits = 0;
    // Checked at every digit, so the 64-bit total can't overflow however long the text is. The
    // limit applies to the size without the sign, so the lowest accepted number is -2147483647.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
        if ((v = v * 10 + (s[i] - '0')) > 0x7fffffffLL)
            return false;
    if (digits == 0 || s.find_first_not_of(' ', i) != std::string::npos)
        return false;
    value = static_cast<int>(negative ? -v : v);
    return true;
}
} // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "msctls_updown32", "", style, rect, parent, id);
}

// Stores the bounds in the order given, since Step reads the direction of the range from it. The
// current position isn't adjusted here.
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    m_nLower = lower;
    m_nUpper = upper;
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = m_nLower;
    upper = m_nUpper;
}

int CSpinButtonCtrl::Clamp(int pos) const {
    // std::clamp needs its low bound first, so the bounds are sorted for ranges that run
    // downwards.
    return std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

int CSpinButtonCtrl::SetPos(int pos) {
    // Has to come before the assignment: reading the position may take it from the buddy's text,
    // which ShowInBuddy then overwrites.
    const int before = GetPos32();
    m_nPos = Clamp(pos);
    ShowInBuddy();
    return before;
}

// With a buddy that shows the number, its text is read on each call and a valid one is stored in
// `m_nPos`, hence the mutable field. Text that is no number, or outside the range, sets the error
// and leaves the last good position as the answer. Without such a buddy the stored position is
// returned and no error is set.
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    BOOL failed = FALSE;
    CWnd* buddy = GetBuddy();
    if (buddy != nullptr && (GetStyle() & UDS_SETBUDDYINT) != 0) {
        CString text;
        buddy->GetWindowText(text);
        int value = 0;
        if (ParseBuddyInt(text, value) && Clamp(value) == value)
            m_nPos = value;
        else
            failed = TRUE;
    }
    if (error != nullptr)
        *error = failed;
    return m_nPos;
}

int CSpinButtonCtrl::GetPos() const {
    BOOL error = FALSE;
    const int pos = GetPos32(&error);
    return static_cast<int>(MAKELONG(static_cast<WORD>(pos), error ? 1 : 0));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    CWnd* before = GetBuddy();
    // Only a window with the same parent is accepted, because GetBuddy looks the identifier up in
    // that parent. Anything else, null included, removes the buddy; 0 stands for none.
    m_nBuddyId = buddy != nullptr && buddy->GetParent() == GetParent() ? buddy->GetDlgCtrlID() : 0;
    return before;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    return m_nBuddyId != 0 && GetParent() != nullptr ? GetParent()->GetDlgItem(m_nBuddyId) : nullptr;
}

void CSpinButtonCtrl::ShowInBuddy() {
    CWnd* buddy = GetBuddy();
    if (buddy == nullptr || (GetStyle() & UDS_SETBUDDYINT) == 0)
        return;
    CString text;
    text.Format("%d", m_nPos);
    // As the control does it, through WM_SETTEXT: an edit then tells its parent of the change.
    buddy->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

void CSpinButtonCtrl::Step(int delta) {
    // Picks up a number the user has typed into the buddy, so the step starts from what is shown.
    const int pos = GetPos32();
    NMUPDOWN change{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), UDN_DELTAPOS},
                    pos,
                    m_nLower <= m_nUpper ? delta : -delta};
    // The parent gets the address of `change` and may alter iDelta; the altered step is the one
    // used below.
    if (CWnd* parent = GetParent())
        if (parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                reinterpret_cast<LPARAM>(&change)) != 0)
            return;
    // Added in 64 bits so that a position near the limits of int can't overflow before it is
    // compared with the range.
    const long long wanted = static_cast<long long>(pos) + change.iDelta;
    const int low = std::min(m_nLower, m_nUpper), high = std::max(m_nLower, m_nUpper);
    int next = 0;
    if (wanted >= low && wanted <= high)
        next = static_cast<int>(wanted);
    else if ((GetStyle() & UDS_WRAP) != 0)
        next = wanted > high ? low : high;
    else
        next = wanted > high ? high : low;
    m_nPos = next;
    ShowInBuddy();
}

BOOL CSpinButtonCtrl::OnTemplateBound() {
    // A buddy set earlier takes precedence over the automatic choice.
    if ((GetStyle() & UDS_AUTOBUDDY) == 0 || m_nBuddyId != 0)
        return TRUE;
    const auto* dialog = dynamic_cast<const CDialog*>(GetParent());
    const DialogTemplate* tmpl =
        dialog != nullptr ? afxstandin::FindDialogTemplate(dialog->GetTemplateID()) : nullptr;
    if (tmpl == nullptr)
        return TRUE;
    // Starts at 1 because the first item has none before it to serve as buddy.
    for (size_t i = 1; i < tmpl->items.size(); ++i)
        if (tmpl->items[i].nID == static_cast<UINT>(GetDlgCtrlID()))
            m_nBuddyId = static_cast<int>(tmpl->items[i - 1].nID);
    return TRUE;
}

BOOL CSpinButtonCtrl::ControlProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
    case UDM_SETRANGE:
        // The upper bound is in the low word and the lower in the high word. The casts to short
        // restore the sign, so 0xFFF6 is read as -10.
        SetRange32(static_cast<short>(HIWORD(lParam)), static_cast<short>(LOWORD(lParam)));
        return TRUE;
    case UDM_SETRANGE32:
        SetRange32(static_cast<int>(wParam), static_cast<int>(lParam));
        return TRUE;
    case UDM_GETRANGE:
        *result = MAKELONG(static_cast<WORD>(m_nUpper), static_cast<WORD>(m_nLower));
        return TRUE;
    case UDM_SETPOS:
    case UDM_SETPOS32:
        *result = SetPos(static_cast<int>(lParam));
        return TRUE;
    case UDM_GETPOS:
        *result = GetPos();
        return TRUE;
    case UDM_GETPOS32:
        *result = GetPos32(reinterpret_cast<BOOL*>(lParam));
        return TRUE;
    case UDM_SETBUDDY:
        *result = reinterpret_cast<LRESULT>(SetBuddy(FromHandle(reinterpret_cast<HWND>(wParam))));
        return TRUE;
    case UDM_GETBUDDY:
        *result = reinterpret_cast<LRESULT>(GetBuddy());
        return TRUE;
    default:
        return FALSE;
    }
}
