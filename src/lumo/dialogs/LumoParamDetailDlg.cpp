#include "lumo/dialogs/LumoParamDetailDlg.h"

#include <string>

#include "HostServices.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "gridkit/StringTokenizer.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "win/Utf.h"
#include "win/WinApi.h"

namespace {

constexpr UINT kAxisList = 6002;
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kGroupList = 6005;
constexpr UINT kIcon = 6007;
constexpr UINT kGridPlaceholder = 6009;
constexpr UINT kRangeText = 6019;
constexpr UINT kViewerFrame = 6213;
constexpr UINT kNoFolderText = 13124;
constexpr UINT kRangeLabel = 13130;
constexpr UINT kAxisNames = 13194;
constexpr UINT kGroupNames = 19416;
constexpr UINT kType256 = 256;
constexpr int kLastGroup = 4;
const char* const kManual = "LUMO_PARAMETERS.pdf";

struct Group {
    int first;
    int last;
    int last256;
    const char* destination;
};
constexpr Group kGroups[] = {
    {1, 19, 19, "BASIC_PARAM"},   {20, 43, 42, "EXTENSION_PARAM"}, {44, 48, 48, "MANUAL_PARAM"},
    {49, 58, 58, "ORIGIN_PARAM"}, {59, 68, 70, "IO_PARAM"},
};

int GroupOfItem(ROWCOL item) {
    if (item >= 20 && item <= 43)
        return 1;
    if (item >= 44 && item <= 48)
        return 2;
    if (item >= 49 && item <= 58)
        return 3;
    if (item >= 59 && item <= 70)
        return 4;
    return 0;
}

void FillList(CComboBox& list, UINT textId, int count) {
    list.ResetContent();
    const CStringTokenizer entries(LoadResourceText(textId), "\n", "");
    for (int i = 0; i < entries.GetCount() && (count < 0 || i < count); ++i)
        list.AddString(entries.GetAt(i));
}

} // namespace

BEGIN_MESSAGE_MAP(CLumoParamDetailDlg, CResizeDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelchangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelchangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
ON_WM_PAINT()
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CLumoParamDetailDlg::CLumoParamDetailDlg(CWnd* pParent) : CResizeDlg(kTemplateId, pParent) {}

CLumoParamDetailDlg::~CLumoParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    delete m_pData;
}

void CLumoParamDetailDlg::SetCurrentItem(ROWCOL row, ROWCOL col) {
    m_nGroupNumber = GroupOfItem(row);
    m_nAxisNumber = static_cast<int>(col) - 1;
    m_nStartItem = static_cast<int>(row);
    m_nStartColumn = static_cast<int>(col);
    SetItemRange(m_nGroupNumber);
}

void CLumoParamDetailDlg::SetParamData(CLumoMultiAxisBasicParam* pData, int axisCount) {
    if (pData != nullptr && pData != m_pData) {
        delete m_pData;
        m_pData = pData;
    }
    m_nAxisCount = axisCount;
}

void CLumoParamDetailDlg::SetItemRange(int group) {
    if (group < 0 || group > kLastGroup)
        return;
    m_nFirstItem = kGroups[group].first;
    m_nLastItem = m_nModuleType == kType256 ? kGroups[group].last256 : kGroups[group].last;
}

CString CLumoParamDetailDlg::GetManualDestination() const {
    if (m_nGroupNumber < 0 || m_nGroupNumber > kLastGroup)
        return CString();
    return kGroups[m_nGroupNumber].destination;
}

CString CLumoParamDetailDlg::GetManualPath() {
    const CString noFolder = LoadResourceText(kNoFolderText);
    WCHAR buffer[256] = {};
    if (GetModuleFileNameW(AfxGetInstanceHandle(), buffer, 256) == 0) {
        AfxMessageBox(noFolder, MB_ICONSTOP);
        return CString();
    }
    const CString exe = utf::FromUtf16(buffer).c_str();
    const CString folder = exe.Left(exe.ReverseFind('\\'));
    const CString language = GetResourceUtil()->GetLanguageDirectory("ZORU");
    CString path = folder + "\\" + language + "\\" + kManual;
    if (_waccess(utf::ToUtf16(path.GetString()).c_str(), 0) == -1)
        path = folder + "\\" + kManual;
    return path;
}

void CLumoParamDetailDlg::ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode,
                                        int scaleKind) {
    const CString label = LoadResourceText(kRangeLabel);
    const DWORD unit = unitCode & 0xFFFF;
    const char* format = nullptr;
    if (pMin != nullptr && pMax != nullptr && !(*pMin == 0.0 && *pMax == 0.0)) {
        if (unit == 0)
            format = "%s %.0f - %.0f";
        else if (unit == 1)
            format = scaleKind == 0 ? "%s %.2f - %.2f" : scaleKind == 1 ? "%s %.1f - %.1f" : "%s %.0f - %.0f";
        else if (unit == 2 || unit == 3)
            format = scaleKind == 0 ? "%s %.3f - %.3f" : scaleKind == 1 ? "%s %.5f - %.5f" : "%s %.0f - %.0f";
    }
    CString text;
    if (format != nullptr)
        text.Format(format, label.GetString(), *pMin, *pMax);
    SetDlgItemText(kRangeText, text);
    UpdateData(TRUE);
}

void CLumoParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CResizeDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupList, m_groupList);
    DDX_Control(pDX, kAxisList, m_axisList);
}

BOOL CLumoParamDetailDlg::OnInitDialog() {
    CResizeDlg::OnInitDialog();

    m_viewer.Create("pdfviewer", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kViewerFrame);
    m_viewer.LoadFile(GetManualPath());
    m_viewer.setShowToolbar(FALSE);
    m_viewer.setShowScrollbars(FALSE);
    m_viewer.setView("FitH");
    m_viewer.setPageMode("none");
    if (CWnd* frame = GetDlgItem(kViewerFrame))
        frame->EnableWindow(FALSE);

    // A cell outside the value columns of the module's axes opens at the first axis.
    if (m_nAxisNumber < 1 || m_nAxisNumber > m_nAxisCount) {
        m_nAxisNumber = 1;
        m_nStartColumn = 2;
    }
    if (m_nStartItem < m_nFirstItem || m_nStartItem > m_nLastItem)
        m_nStartItem = m_nFirstItem;

    m_pGrid = new CLumoBasicParamGridWnd();
    m_pGrid->SetModuleType(m_nModuleType);
    m_pGrid->SetGridData(m_pData, m_pDocument);
    m_pGrid->SetOwnerWnd(this);
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);

    m_hIcon = LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(kIcon));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));

    FillList(m_groupList, kGroupNames, -1);
    FillList(m_axisList, kAxisNames, m_nAxisCount);
    m_groupList.SetCurSel(m_nGroupNumber);
    m_axisList.SetCurSel(m_nAxisNumber - 1);

    UpdatePage();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_nStartItem), static_cast<ROWCOL>(m_nStartColumn));

    AddControl(IDOK, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    AddControl(IDCANCEL, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);
    AddControl(kViewerFrame, 1, 1, 1, 1, 0, -1.0, -1.0, -1.0, -1.0);

    Invalidate(FALSE);
    return TRUE;
}

void CLumoParamDetailDlg::SetPageButtons() {
    CWnd* prev = GetDlgItem(kPrevButton);
    CWnd* next = GetDlgItem(kNextButton);
    if (prev)
        prev->EnableWindow(m_nGroupNumber != 0);
    if (next)
        next->EnableWindow(m_nGroupNumber != kLastGroup);
}

void CLumoParamDetailDlg::UpdatePage() {
    SetPageButtons();
    if (m_pGrid == nullptr)
        return;
    m_pGrid->ShowParamGroup(m_nAxisNumber, static_cast<ROWCOL>(m_nFirstItem),
                            static_cast<ROWCOL>(m_nLastItem));
    m_viewer.setNamedDest(GetManualDestination());
    ROWCOL r = 0, c = 0;
    if (m_pGrid->GetCurrentCell(r, c))
        m_pGrid->OnStartSelection(r, c, 0, CPoint(0, 0));
}

void CLumoParamDetailDlg::OnSelchangeGroup() {
    m_nGroupNumber = m_groupList.GetCurSel();
    SetItemRange(m_nGroupNumber);
    UpdatePage();
}

void CLumoParamDetailDlg::OnSelchangeAxis() {
    m_nAxisNumber = m_axisList.GetCurSel() + 1;
    UpdatePage();
}

void CLumoParamDetailDlg::OnPrevGroup() {
    if (m_nGroupNumber != 0)
        --m_nGroupNumber;
    SetPageButtons();
    m_groupList.SetCurSel(m_nGroupNumber);
    SetItemRange(m_nGroupNumber);
    UpdatePage();
}

void CLumoParamDetailDlg::OnNextGroup() {
    if (m_nGroupNumber != kLastGroup)
        ++m_nGroupNumber;
    SetPageButtons();
    m_groupList.SetCurSel(m_nGroupNumber);
    SetItemRange(m_nGroupNumber);
    UpdatePage();
}

void CLumoParamDetailDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON);
        const int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        const int x = (rect.Width() - cxIcon + 1) / 2;
        const int y = (rect.Height() - cyIcon + 1) / 2;
        DrawIcon(&dc, x, y, m_hIcon);
        return;
    }
    if (CWnd* frame = GetDlgItem(kViewerFrame)) {
        CRect rect;
        frame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.left += 10;
        rect.right -= 10;
        rect.bottom -= 10;
        rect.top += 20;
        if (m_viewer.GetSafeHwnd() != nullptr)
            m_viewer.MoveWindow(&rect, TRUE);
    }
}

BOOL CLumoParamDetailDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    const POINT point = pHelpInfo ? pHelpInfo->MousePos : POINT{0, 0};
    return CZephContextHelp::ShowContextHelp(CString(), point);
}

int CLumoParamDetailDlg::DoModal() {
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
    const int result = CDialog::DoModal();
    AfxSetResourceHandle(saved);
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
