#include "rivo/dialogs/RivoParamDetailDlg.h"

#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"

namespace {

constexpr UINT kAxisBox = 6002;
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kPageBox = 6005;
constexpr UINT kGridPlaceholder = 6009;
constexpr UINT kAxisNames = 15190;
constexpr UINT kPageNames = 19415;
constexpr int kLastPage = 3;
const char* const kManual = "NEMBO_PARAMETERS.pdf";

struct Page {
    int first;
    int last;
    const char* destination;
};
constexpr Page kPages[] = {
    {1, 11, "BASIC_PARAM"},
    {12, 28, "EXTENSION_PARAM"},
    {29, 41, "ORIGIN_PARAM"},
    {42, 52, "IO_PARAM"},
};

int PageOfRow(int row) {
    for (int page = 0; page <= kLastPage; ++page)
        if (row >= kPages[page].first && row <= kPages[page].last)
            return page;
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CRivoParamDetailDlg, CManualDetailDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kPageBox, OnSelchangeSection)
ON_CBN_SELCHANGE(kAxisBox, OnSelchangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevSection)
ON_BN_CLICKED(kNextButton, OnNextSection)
END_MESSAGE_MAP()

CRivoParamDetailDlg::CRivoParamDetailDlg(CWnd* pParent) : CManualDetailDlg(kTemplateId, pParent, kManual) {}

CRivoParamDetailDlg::~CRivoParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    delete m_pEditData;
}

void CRivoParamDetailDlg::SetCurrentCell(int row, int col, int moduleType) {
    m_nPage = PageOfRow(row);
    m_nAxisNumber = col - 1;
    m_nRow = row;
    m_nColumn = col;
    m_nModuleType = moduleType;
    SetSectionRows(m_nPage);
}

void CRivoParamDetailDlg::SetSectionRows(int page) {
    if (page < 0 || page > kLastPage)
        return;
    m_nFirstRow = kPages[page].first;
    m_nLastRow = kPages[page].last;
}

void CRivoParamDetailDlg::SetEditData(CRivoMultiAxisBasicParam* pData, int axisCount) {
    if (pData != nullptr && pData != m_pEditData) {
        delete m_pEditData;
        m_pEditData = pData;
    }
    m_nAxisCount = axisCount;
}

CString CRivoParamDetailDlg::GetNamedDest(int page) {
    if (page < 0 || page > kLastPage)
        return CString();
    return kPages[page].destination;
}

void CRivoParamDetailDlg::ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode, int kind) {
    SetRangeText(pMin, pMax, unitCode, kind);
}

void CRivoParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CManualDetailDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kPageBox, m_pageBox);
    DDX_Control(pDX, kAxisBox, m_axisBox);
}

BOOL CRivoParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();
    OpenManual();

    // A cell outside the axis columns of the module opens at the first axis, and a row
    // outside its page at the page's first row.
    if (m_nAxisNumber < 1 || m_nAxisNumber > m_nAxisCount) {
        m_nAxisNumber = 1;
        m_nColumn = 2;
    }
    if (m_nRow < m_nFirstRow || m_nRow > m_nLastRow)
        m_nRow = m_nFirstRow;

    m_pGrid = new CRivoBasicParamGridWnd();
    m_pGrid->SetParamData(m_pEditData, nullptr);
    m_pGrid->SetOwner(this, m_nModuleType);
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitializeGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);
    m_pGrid->SetCoveredCellsRowCol(1, 0, 11, 0, 2);

    LoadDialogIcon();

    FillComboFromText(m_pageBox, kPageNames, -1);
    FillComboFromText(m_axisBox, kAxisNames, m_nAxisCount);
    m_pageBox.SetCurSel(m_nPage);
    m_axisBox.SetCurSel(m_nAxisNumber - 1);

    ShowSection();
    UpdateData(FALSE);
    m_pGrid->SelectParamCell(static_cast<ROWCOL>(m_nRow), static_cast<ROWCOL>(m_nColumn));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CRivoParamDetailDlg::ShowSection() {
    SetPageButtons(m_nPage, kLastPage);
    if (m_pGrid == nullptr)
        return;
    m_pGrid->ShowParamSection(m_nAxisNumber, static_cast<ROWCOL>(m_nFirstRow),
                              static_cast<ROWCOL>(m_nLastRow));
    ShowManualDestination(GetNamedDest(m_nPage));
    ROWCOL row = 0, col = 0;
    if (m_pGrid->GetCurrentCell(row, col))
        m_pGrid->OnStartSelection(row, col, 0, CPoint(0, 0));
}

void CRivoParamDetailDlg::OnSize(UINT nType, int cx, int cy) {
    CManualDetailDlg::OnSize(nType, cx, cy);
    if (CWnd* frame = GetDlgItem(kViewerFrame))
        frame->Invalidate(TRUE);
}

void CRivoParamDetailDlg::OnSelchangeSection() {
    m_nPage = m_pageBox.GetCurSel();
    SetSectionRows(m_nPage);
    ShowSection();
}

void CRivoParamDetailDlg::OnSelchangeAxis() {
    m_nAxisNumber = m_axisBox.GetCurSel() + 1;
    ShowSection();
}

void CRivoParamDetailDlg::OnPrevSection() {
    m_nPage = StepPage(m_nPage, -1, kLastPage, m_pageBox);
    SetSectionRows(m_nPage);
    ShowSection();
}

void CRivoParamDetailDlg::OnNextSection() {
    m_nPage = StepPage(m_nPage, 1, kLastPage, m_pageBox);
    SetSectionRows(m_nPage);
    ShowSection();
}

int CRivoParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
