#include "motion/dialogs/MotionParamDetailDlg.h"

#include "foundation/ResourceText.h"
#include "gridkit/StringTokenizer.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "motion/docs/MotionAxisParameterDoc.h"
#include "motion/grids/MotionBasicParamGridWnd.h"

namespace {

constexpr UINT kAxisList = 6002;
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kGroupList = 6005;
constexpr UINT kGridPlaceholder = 6009;
constexpr UINT kRangeText = 6019;
constexpr UINT kAxisNames = 19219;
constexpr UINT kGroupNames = 19411;
constexpr int kLastGroup = 1;
// Axes 33 to 36 have no column on the network and no entry in the axis list.
constexpr int kFirstUnlisted = 33;
constexpr int kUnlistedCount = 4;
const char* const kManual = "MOTION_PARAMETERS.pdf";

constexpr DetailGroup kGroups[] = {
    {1, 10, "BASIC_PARAM"},
    {11, 26, "EXTENSION_PARAM"},
};

} // namespace

BEGIN_MESSAGE_MAP(CMotionParamDetailDlg, CManualDetailDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelChangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelChangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
END_MESSAGE_MAP()

CMotionParamDetailDlg::CMotionParamDetailDlg(CWnd* pParent)
    : CManualDetailDlg(kTemplateId, pParent, kManual), m_walk(kGroups, kLastGroup) {}

CMotionParamDetailDlg::~CMotionParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    delete m_pClone;
}

int CMotionParamDetailDlg::AxisListPos(int axisNumber) {
    if (axisNumber < 1)
        return -1;
    if (axisNumber < kFirstUnlisted)
        return axisNumber - 1;
    if (axisNumber < kFirstUnlisted + kUnlistedCount)
        return -1;
    return axisNumber - 1 - kUnlistedCount;
}

int CMotionParamDetailDlg::AxisOfListPos(int pos) {
    return pos < kFirstUnlisted - 1 ? pos + 1 : pos + 1 + kUnlistedCount;
}

void CMotionParamDetailDlg::SetStartCell(int row, int col) {
    // An axis without a list entry is never opened: the dialog starts at the first axis.
    if (AxisListPos(col - 1) < 0 && col - 1 >= kFirstUnlisted)
        col = 2;
    m_walk.StartAt(row, col);
}

void CMotionParamDetailDlg::SetAxisData(CMultiMotionAxisBasicParam* pClone, int axisCount) {
    if (pClone != nullptr && pClone != m_pClone) {
        delete m_pClone;
        m_pClone = pClone;
    }
    m_nAxisCount = axisCount;
}

void CMotionParamDetailDlg::SetGroupRows(int group) {
    m_walk.TakeRows(group);
}

CString CMotionParamDetailDlg::GetNamedDest(int /*group*/) const {
    return m_walk.Destination(m_walk.Group());
}

void CMotionParamDetailDlg::ShowRangeText(const CString& text) {
    SetDlgItemText(kRangeText, text);
    UpdateData(TRUE);
}

void CMotionParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CManualDetailDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupList, m_groupList);
    DDX_Control(pDX, kAxisList, m_axisList);
}

BOOL CMotionParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();

    OpenManual();

    m_walk.ClampStart(m_nAxisCount);

    m_pGrid = new CMotionBasicParamGridWnd();
    m_pGrid->SetParamData(m_pClone, m_pDocument);
    m_pGrid->SetOwner(this);
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);

    LoadDialogIcon();

    FillComboFromText(m_groupList, kGroupNames, -1);
    m_groupList.SetCurSel(m_walk.Group());
    // The list shows the module's axes only, in axis order: a choice always names a column the
    // grid has.
    m_axisList.ResetContent();
    m_axisList.ModifyStyle(CBS_SORT, 0);
    const CStringTokenizer names(LoadResourceText(kAxisNames), "\n", "");
    for (int i = 1; i < names.GetCount() && AxisOfListPos(i - 1) <= m_nAxisCount; ++i)
        m_axisList.InsertString(i - 1, names.GetAt(i));
    m_axisList.SetCurSel(AxisListPos(m_walk.Axis()));

    ShowGroup();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_walk.StartRow()), static_cast<ROWCOL>(m_walk.StartCol()));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CMotionParamDetailDlg::ShowGroup() {
    ShowWalkGroup(m_walk, m_pGrid,
                  [this](int axis, ROWCOL first, ROWCOL last) { m_pGrid->ShowAxisItems(axis, first, last); });
    // Only the first group has no previous one; every group after it has no next one.
    SetPageButtons(m_walk.Group() == 0 ? 0 : kLastGroup, kLastGroup);
}

void CMotionParamDetailDlg::OnSelChangeGroup() {
    ChooseWalkGroup(m_walk, m_groupList);
    ShowGroup();
}

void CMotionParamDetailDlg::OnSelChangeAxis() {
    const int pos = m_axisList.GetCurSel();
    if (pos < 0)
        return;
    m_walk.SetAxis(AxisOfListPos(pos));
    ShowGroup();
}

void CMotionParamDetailDlg::OnPrevGroup() {
    StepWalkGroup(m_walk, -1, m_groupList);
    ShowGroup();
}

void CMotionParamDetailDlg::OnNextGroup() {
    StepWalkGroup(m_walk, 1, m_groupList);
    ShowGroup();
}

int CMotionParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
