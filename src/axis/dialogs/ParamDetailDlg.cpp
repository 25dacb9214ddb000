#include "axis/dialogs/ParamDetailDlg.h"

#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/grids/BasicParamGridWnd.h"

namespace {

constexpr UINT kAxisList = 6002;
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kGroupList = 6005;
constexpr UINT kGridPlaceholder = 6009;
constexpr UINT kAxisNames = 13194;
constexpr UINT kGroupNames = 19417;
// The group rows and manual destinations cover groups 0 to 2; the group list may hold more
// entries, which Next reaches up to this one.
constexpr int kLastShownGroup = 2;
constexpr int kLastGroup = 4;
const char* const kManual = "DIZAZUZ_PARAMETERS.pdf";

struct Group {
    int first;
    int last;
    const char* destination;
};
constexpr Group kGroups[] = {
    {2, 20, "BASIC_PARAM"},
    {21, 42, "EXTENSION_PARAM"},
    {43, 47, "MANUAL_PARAM"},
};

int GroupOfRow(int row) {
    if (row >= 21 && row <= 42)
        return 1;
    if (row >= 43 && row <= 47)
        return 2;
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CParamDetailDlg, CManualDetailDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelChangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelChangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
END_MESSAGE_MAP()

CParamDetailDlg::CParamDetailDlg(CWnd* pParent) : CManualDetailDlg(kTemplateId, pParent, kManual) {}

CParamDetailDlg::~CParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    delete m_pClone;
}

void CParamDetailDlg::SetStartCell(int row, int col) {
    m_nGroup = GroupOfRow(row);
    m_nAxisNumber = col - 1;
    m_nRow = row;
    m_nColumn = col;
    SetGroupRows(m_nGroup);
}

void CParamDetailDlg::SetAxisData(CMultiAxisBasicParam* pClone, int axisCount) {
    if (pClone != nullptr && pClone != m_pClone) {
        delete m_pClone;
        m_pClone = pClone;
    }
    m_nAxisCount = axisCount;
}

void CParamDetailDlg::SetGroupRows(int group) {
    if (group < 0 || group > kLastShownGroup)
        return;
    m_nFirstRow = kGroups[group].first;
    m_nLastRow = kGroups[group].last;
}

CString CParamDetailDlg::GetNamedDest(int /*group*/) const {
    if (m_nGroup < 0 || m_nGroup > kLastShownGroup)
        return CString();
    return kGroups[m_nGroup].destination;
}

void CParamDetailDlg::ShowRangeText(double* pMin, double* pMax, DWORD unitCode, int scaleKind) {
    // An rpm speed shows one decimal, as the status bar shows it: the format of an mm position.
    if (scaleKind == 0 && HIWORD(unitCode) == 1)
        SetRangeText(pMin, pMax, 1, 1);
    else
        SetRangeText(pMin, pMax, LOWORD(unitCode), scaleKind);
}

void CParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CManualDetailDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupList, m_groupList);
    DDX_Control(pDX, kAxisList, m_axisList);
}

BOOL CParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();

    OpenManual();

    // A cell outside the module's axis columns opens at the first axis, a row outside the
    // group at the group's first row: a hidden cell is never made current.
    if (m_nAxisNumber < 1 || m_nAxisNumber > m_nAxisCount) {
        m_nAxisNumber = 1;
        m_nColumn = 2;
    }
    if (m_nRow < m_nFirstRow || m_nRow > m_nLastRow)
        m_nRow = m_nFirstRow;

    m_pGrid = new CBasicParamGridWnd();
    m_pGrid->SetParamData(m_pClone, m_pDocument);
    m_pGrid->SetOwner(this);
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);

    LoadDialogIcon();

    FillComboFromText(m_groupList, kGroupNames, -1);
    m_groupList.SetCurSel(m_nGroup);
    // The template is shared with the sister dialogs, which fill the list with their own names.
    FillComboFromText(m_axisList, kAxisNames, m_nAxisCount);
    m_axisList.SetCurSel(m_nAxisNumber - 1);

    ShowGroup();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_nRow), static_cast<ROWCOL>(m_nColumn));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CParamDetailDlg::ShowGroup() {
    SetPageButtons(m_nGroup, kLastShownGroup);
    if (m_pGrid == nullptr)
        return;
    m_pGrid->ShowAxisItems(m_nAxisNumber, static_cast<ROWCOL>(m_nFirstRow), static_cast<ROWCOL>(m_nLastRow));
    ShowManualDestination(GetNamedDest(m_nGroup));
    ROWCOL r = 0, c = 0;
    if (m_pGrid->GetCurrentCell(r, c))
        m_pGrid->OnStartSelection(r, c, 0, CPoint(0, 0));
}

void CParamDetailDlg::OnSelChangeGroup() {
    m_nGroup = m_groupList.GetCurSel();
    SetGroupRows(m_nGroup);
    ShowGroup();
}

void CParamDetailDlg::OnSelChangeAxis() {
    m_nAxisNumber = m_axisList.GetCurSel() + 1;
    ShowGroup();
}

void CParamDetailDlg::OnPrevGroup() {
    m_nGroup = StepPage(m_nGroup, -1, kLastGroup, m_groupList);
    SetGroupRows(m_nGroup);
    ShowGroup();
}

void CParamDetailDlg::OnNextGroup() {
    m_nGroup = StepPage(m_nGroup, 1, kLastGroup, m_groupList);
    SetGroupRows(m_nGroup);
    ShowGroup();
}

int CParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
