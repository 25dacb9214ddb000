/*
 * Shows a parameter page beside its manual and moves both when the user changes group. A group
 * change goes through ChooseWalkGroup or StepWalkGroup, which update the walk, and then
 * ShowWalkGroup, which brings the grid rows, the manual's destination and the page buttons in line
 * with it. OpenManual creates the viewer without a size, and OnPaint later fits it to the
 * placeholder. AddButtonAndViewerLayout hands the placeholder to the base class for resizing, so
 * the viewer follows indirectly.
 */
#include "dialogs/ManualDetailDlg.h"

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "win/Utf.h"
#include "win/WinApi.h"

namespace {

// Both button ids must stay equal to kPrevButtonId and kNextButtonId of CGridDetailDlg, which
// shares the template.
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kIcon = 6007;
constexpr UINT kRangeText = 6019;
constexpr UINT kNoFolderText = 13124;
constexpr UINT kRangeLabel = 13130;

// The unit picks the row and `kind` the number of decimals: unit 2 with kind 1 prints 0.5 as
// 0.50000. Unit 0 ignores `kind`, and a unit above 3 has no format, which SetRangeText turns into
// an empty text.
const char* RangeFormat(DWORD unit, int kind) {
    if (unit == 0)
        return "%s %.0f - %.0f";
    if (unit == 1)
        return kind == 0 ? "%s %.2f - %.2f" : kind == 1 ? "%s %.1f - %.1f" : "%s %.0f - %.0f";
    if (unit == 2 || unit == 3)
        return kind == 0 ? "%s %.3f - %.3f" : kind == 1 ? "%s %.5f - %.5f" : "%s %.0f - %.0f";
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CManualDetailDlg, CResizeDlg)
ON_WM_PAINT()
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CManualDetailDlg::CManualDetailDlg(UINT nIDTemplate, CWnd* pParent, const char* manualName)
    : CResizeDlg(nIDTemplate, pParent), m_pszManualName(manualName) {}

CManualDetailDlg::~CManualDetailDlg() = default;

CString CManualDetailDlg::GetManualPath() {
    WCHAR buffer[256] = {};
    // A path cut to the buffer names another folder: the tool's folder is unknown then too.
    const DWORD length = GetModuleFileNameW(AfxGetInstanceHandle(), buffer, 256);
    if (length == 0 || length >= 256) {
        AfxMessageBox(LoadResourceText(kNoFolderText), MB_ICONERROR);
        return CString();
    }
    const CString exe = utf::FromUtf16(buffer).c_str();
    // The folder loses its trailing backslash, which the joins below add back: C:\Tool\app.exe
    // gives C:\Tool.
    const CString folder = exe.Left(exe.ReverseFind('\\'));
    const CString language = GetResourceUtil()->GetLanguageDirectory("ZORU");
    CString path = folder + "\\" + language + "\\" + m_pszManualName;
    // Mode 0 asks just whether the file exists. Without a copy in the language folder the path
    // falls back to the program's own folder, and that second path is returned unchecked.
    if (_waccess(utf::ToUtf16(path.GetString()).c_str(), 0) == -1)
        path = folder + "\\" + m_pszManualName;
    return path;
}

void CManualDetailDlg::OpenManual() {
    // The empty rectangle is temporary; OnPaint sizes the viewer from the placeholder. The window
    // has to exist before the calls below can reach the control.
    m_viewer.Create("pdfviewer", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kViewerFrame);
    m_viewer.LoadFile(GetManualPath());
    m_viewer.setShowToolbar(FALSE);
    m_viewer.setShowScrollbars(FALSE);
    m_viewer.setView("FitH");
    m_viewer.setPageMode("none");
    if (CWnd* frame = GetDlgItem(kViewerFrame))
        frame->EnableWindow(FALSE);
}

void CManualDetailDlg::LoadDialogIcon() {
    // DoModal has made the resource library's handle current by the time the dialog runs, so the
    // icon comes from there. The handle is kept because OnPaint draws it when the dialog is
    // minimised.
    m_hIcon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kIcon));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
}

void CManualDetailDlg::FillComboFromText(CComboBox& box, UINT textId, int count) {
    // Emptying the box first keeps a second fill, or entries from the template, from doubling the
    // list.
    box.ResetContent();
    const CStringTokenizer entries(LoadResourceText(textId), "\n", "");
    for (int i = 0; i < entries.GetCount() && (count < 0 || i < count); ++i)
        box.AddString(entries.GetAt(i));
}

void CManualDetailDlg::SetPageButtons(int page, int lastPage) {
    if (CWnd* prev = GetDlgItem(kPrevButton))
        prev->EnableWindow(page != 0);
    if (CWnd* next = GetDlgItem(kNextButton))
        next->EnableWindow(page != lastPage);
}

int CManualDetailDlg::StepPage(int page, int step, int lastPage, CComboBox& pageBox) {
    // At either end the page stays put, but the buttons and the box are still refreshed. With
    // `lastPage` 3, a step of 1 from page 2 gives 3 and disables Next; another step leaves 3.
    if ((step < 0 && page != 0) || (step > 0 && page != lastPage))
        page += step;
    SetPageButtons(page, lastPage);
    // Selecting by code sends no selection-change notification, so the caller has to show the new
    // page itself.
    pageBox.SetCurSel(page);
    return page;
}

void CManualDetailDlg::ShowWalkGroup(const CDetailGroupWalk& walk, CGXGridCore* grid,
                                     const std::function<void(int, ROWCOL, ROWCOL)>& showRows) {
    // The limit here is the last group in the table, not LastStep, so this replaces the button
    // state StepWalkGroup has just set.
    SetPageButtons(walk.Group(), walk.LastShown());
    if (grid == nullptr)
        return;
    showRows(walk.Axis(), static_cast<ROWCOL>(walk.FirstRow()), static_cast<ROWCOL>(walk.LastRow()));
    ShowManualDestination(walk.Destination(walk.Group()));
    ROWCOL row = 0, col = 0;
    // Starting the selection again on the unchanged current cell makes the grid report it, so the
    // range text follows the new group.
    if (grid->GetCurrentCell(row, col))
        grid->OnStartSelection(row, col, 0, CPoint(0, 0));
}

void CManualDetailDlg::ChooseWalkGroup(CDetailGroupWalk& walk, CComboBox& groupBox) {
    walk.SetGroup(groupBox.GetCurSel());
    walk.TakeRows(walk.Group());
}

void CManualDetailDlg::StepWalkGroup(CDetailGroupWalk& walk, int step, CComboBox& groupBox) {
    walk.SetGroup(StepPage(walk.Group(), step, walk.LastStep(), groupBox));
    walk.TakeRows(walk.Group());
}

void CManualDetailDlg::FillWalkBoxes(const CDetailGroupWalk& walk, CComboBox& groupBox, UINT groupNames,
                                     CComboBox& axisBox, UINT axisNames, int axisCount) {
    FillComboFromText(groupBox, groupNames, -1);
    groupBox.SetCurSel(walk.Group());
    // The template is shared with the sister dialogs, which fill the list with their own names.
    FillComboFromText(axisBox, axisNames, axisCount);
    // Axes count from 1 and list entries from 0: axis 3 selects entry 2.
    axisBox.SetCurSel(walk.Axis() - 1);
}

void CManualDetailDlg::SetRangeText(const double* pMin, const double* pMax, DWORD unit, int kind) {
    const CString label = LoadResourceText(kRangeLabel);
    const char* format = nullptr;
    // Bounds that are both exactly 0 mean there is no range to show; a single 0, as in 0 to 100,
    // is still printed.
    if (pMin != nullptr && pMax != nullptr && !(*pMin == 0.0 && *pMax == 0.0))
        format = RangeFormat(unit, kind);
    CString text;
    if (format != nullptr)
        text.Format(format, label.GetString(), *pMin, *pMax);
    // The text is set even when empty, which clears the range of the cell shown before.
    SetDlgItemText(kRangeText, text);
    UpdateData(TRUE);
}

void CManualDetailDlg::AddButtonAndViewerLayout() {
    // The controls' present rectangles become the base of later resizing, so this runs once the
    // dialog has its opening layout. Modes 1 and 2 read no ratio, hence the -1.0 fillers.
    AddControl(IDOK, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    AddControl(IDCANCEL, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    AddControl(kViewerFrame, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0);
}

void CManualDetailDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // Adding 1 rounds an odd gap up: a width of 37 with an icon of 32 gives 3.
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        DrawIcon(&dc, x, y, m_hIcon);
        return;
    }
    // The viewer follows its placeholder, which the layout records resize.
    if (CWnd* frame = GetDlgItem(kViewerFrame)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        // A child window is moved in its parent's client coordinates, while GetWindowRect answers
        // in screen coordinates.
        ScreenToClient(&rect);
        // The margins leave the placeholder's border and top strip visible: 0,0 to 300,400 becomes
        // 10,20 to 290,390.
        rect.left += 10;
        rect.right -= 10;
        rect.bottom -= 10;
        rect.top += 20;
        if (m_viewer.GetSafeHwnd() != nullptr)
            m_viewer.MoveWindow(&rect, TRUE);
    }
    // The dialog's own painting validates what waits to be painted; without it Windows would
    // ask for this paint again and again.
    Default();
}

BOOL CManualDetailDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    const POINT point = pHelpInfo ? pHelpInfo->MousePos : POINT{0, 0};
    return CZephContextHelp::ShowContextHelp(CString(), point);
}

int CManualDetailDlg::DoModal() {
    const HINSTANCE saved = AfxGetResourceHandle();
    // The template is looked up through the current resource handle, so the switch comes before
    // the loop; the caller's handle is put back afterwards.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
    const int result = CDialog::DoModal();
    AfxSetResourceHandle(saved);
    return result;
}
