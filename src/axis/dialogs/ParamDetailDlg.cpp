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
constexpr int kLastGroup = 4;
const char* const kManual = "DIZAZUZ_PARAMETERS.pdf";

constexpr DetailGroup kGroups[] = {
    {2, 20, "BASIC_PARAM"},
    {21, 42, "EXTENSION_PARAM"},
    {43, 47, "MANUAL_PARAM"},
};

} // namespace

BEGIN_MESSAGE_MAP(CParamDetailDlg, CManualDetailDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelChangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelChangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
END_MESSAGE_MAP()

CParamDetailDlg::CParamDetailDlg(CWnd* pParent)
    : CManualDetailDlg(kTemplateId, pParent, kManual), m_walk(kGroups, kLastGroup) {}

CParamDetailDlg::~CParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    delete m_pClone;
}

void CParamDetailDlg::SetStartCell(int row, int col) {
    m_walk.StartAt(row, col);
}

void CParamDetailDlg::SetAxisData(CMultiAxisBasicParam* pClone, int axisCount) {
    if (pClone != nullptr && pClone != m_pClone) {
        delete m_pClone;
        m_pClone = pClone;
    }
    m_nAxisCount = axisCount;
}

void CParamDetailDlg::SetGroupRows(int group) {
    m_walk.TakeRows(group);
}

CString CParamDetailDlg::GetNamedDest(int /*group*/) const {
    return m_walk.Destination(m_walk.Group());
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

    m_walk.ClampStart(m_nAxisCount);

    m_pGrid = new CBasicParamGridWnd();
    m_pGrid->SetParamData(m_pClone, m_pDocument);
    m_pGrid->SetOwner(this);
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);

    LoadDialogIcon();

    FillWalkBoxes(m_walk, m_groupList, kGroupNames, m_axisList, kAxisNames, m_nAxisCount);

    ShowGroup();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_walk.StartRow()), static_cast<ROWCOL>(m_walk.StartCol()));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CParamDetailDlg::ShowGroup() {
    ShowWalkGroup(m_walk, m_pGrid,
                  [this](int axis, ROWCOL first, ROWCOL last) { m_pGrid->ShowAxisItems(axis, first, last); });
}

void CParamDetailDlg::OnSelChangeGroup() {
    ChooseWalkGroup(m_walk, m_groupList);
    ShowGroup();
}

void CParamDetailDlg::OnSelChangeAxis() {
    m_walk.SetAxis(m_axisList.GetCurSel() + 1);
    ShowGroup();
}

void CParamDetailDlg::OnPrevGroup() {
    StepWalkGroup(m_walk, -1, m_groupList);
    ShowGroup();
}

void CParamDetailDlg::OnNextGroup() {
    StepWalkGroup(m_walk, 1, m_groupList);
    ShowGroup();
}

int CParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
