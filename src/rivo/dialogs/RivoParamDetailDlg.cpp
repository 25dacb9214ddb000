/*
 * Runs a modal dialog that shows one page of one axis's parameters at a time in a grid. The caller
 * sets the start cell and the edit data before DoModal, because OnInitDialog hands both on to the
 * grid and the boxes. m_walk holds the current page and axis: the boxes and buttons change it, and
 * ShowSection then brings the grid in line. The edit data outlive DoModal but not the dialog
 * object, so the caller has to fetch them in between.
 */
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
// Index of the last entry in kPages, not their number; the two have to change together.
constexpr int kLastPage = 3;
const char* const kManual = "NEMBO_PARAMETERS.pdf";

// The row ranges follow on from one another without a gap, from row 1 to row 52.
constexpr DetailGroup kPages[] = {
    {1, 11, "BASIC_PARAM"},
    {12, 28, "EXTENSION_PARAM"},
    {29, 41, "ORIGIN_PARAM"},
    {42, 52, "IO_PARAM"},
};

} // namespace

BEGIN_MESSAGE_MAP(CRivoParamDetailDlg, CManualDetailDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(kPageBox, OnSelchangeSection)
ON_CBN_SELCHANGE(kAxisBox, OnSelchangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevSection)
ON_BN_CLICKED(kNextButton, OnNextSection)
END_MESSAGE_MAP()

CRivoParamDetailDlg::CRivoParamDetailDlg(CWnd* pParent)
    : CManualDetailDlg(kTemplateId, pParent, kManual), m_walk(kPages, kLastPage) {}

CRivoParamDetailDlg::~CRivoParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    // Freed after the grid, which was given this pointer in OnInitDialog.
    delete m_pEditData;
}

void CRivoParamDetailDlg::SetCurrentCell(int row, int col, int moduleType) {
    m_walk.StartAt(row, col);
    m_nModuleType = moduleType;
}

void CRivoParamDetailDlg::SetSectionRows(int page) {
    m_walk.TakeRows(page);
}

void CRivoParamDetailDlg::SetEditData(CRivoMultiAxisBasicParam* pData, int axisCount) {
    // Passing the same pointer again must not delete it, as the dialog would go on using freed
    // data. NULL keeps the present data.
    if (pData != nullptr && pData != m_pEditData) {
        delete m_pEditData;
        m_pEditData = pData;
    }
    m_nAxisCount = axisCount;
}

CString CRivoParamDetailDlg::GetNamedDest(int page) {
    // A temporary walk over the same table lets this static method work without a dialog.
    return CDetailGroupWalk(kPages, kLastPage).Destination(page);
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

    // The start cell was set without regard to the axis count, so the walk gets the count before
    // the boxes, the section and the selection use it.
    m_walk.ClampStart(m_nAxisCount);

    m_pGrid = new CRivoBasicParamGridWnd();
    m_pGrid->SetParamData(m_pEditData, nullptr);
    m_pGrid->SetOwner(this, m_nModuleType);
    // The grid takes over the placeholder control's window, and by then it already has its data
    // and owner.
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitializeGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);
    m_pGrid->SetCoveredCellsRowCol(1, 0, 11, 0, 2);

    LoadDialogIcon();

    FillWalkBoxes(m_walk, m_pageBox, kPageNames, m_axisBox, kAxisNames, m_nAxisCount);

    ShowSection();
    UpdateData(FALSE);
    // Selected last, once the section that holds the cell is on show.
    m_pGrid->SelectParamCell(static_cast<ROWCOL>(m_walk.StartRow()), static_cast<ROWCOL>(m_walk.StartCol()));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CRivoParamDetailDlg::ShowSection() {
    ShowWalkGroup(m_walk, m_pGrid, [this](int axis, ROWCOL first, ROWCOL last) {
        m_pGrid->ShowParamSection(axis, first, last);
    });
}

void CRivoParamDetailDlg::OnSize(UINT nType, int cx, int cy) {
    CManualDetailDlg::OnSize(nType, cx, cy);
    if (CWnd* frame = GetDlgItem(kViewerFrame))
        frame->Invalidate(TRUE);
}

void CRivoParamDetailDlg::OnSelchangeSection() {
    ChooseWalkGroup(m_walk, m_pageBox);
    ShowSection();
}

void CRivoParamDetailDlg::OnSelchangeAxis() {
    // The box counts from 0 and the walk's axes from 1, so the second entry is axis 2.
    m_walk.SetAxis(m_axisBox.GetCurSel() + 1);
    ShowSection();
}

void CRivoParamDetailDlg::OnPrevSection() {
    StepWalkGroup(m_walk, -1, m_pageBox);
    ShowSection();
}

void CRivoParamDetailDlg::OnNextSection() {
    StepWalkGroup(m_walk, 1, m_pageBox);
    ShowSection();
}

int CRivoParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    // The grid object is made anew in OnInitDialog, so it goes after each run; the NULL keeps the
    // destructor from deleting it again.
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
