#include "motion/dialogs/MotionParamDetailDlg.h"

#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"

namespace {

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
ON_CBN_SELCHANGE(kGroupListId, OnSelChangeGroup)
ON_CBN_SELCHANGE(kAxisListId, OnSelChangeAxis)
ON_BN_CLICKED(kPrevButtonId, OnPrevGroup)
ON_BN_CLICKED(kNextButtonId, OnNextGroup)
END_MESSAGE_MAP()

CMotionParamDetailDlg::CMotionParamDetailDlg(CWnd* pParent)
    : CGridDetailDlg(pParent, kManual, kGroups, kLastGroup) {}

CMotionParamDetailDlg::~CMotionParamDetailDlg() = default;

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
    CGridDetailDlg::SetStartCell(row, col);
}

void CMotionParamDetailDlg::ShowRangeText(const CString& text) {
    SetDlgItemText(kRangeText, text);
    UpdateData(TRUE);
}

BOOL CMotionParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();

    OpenManualAndGrid();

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

    ShowStartCell();
    return TRUE;
}

void CMotionParamDetailDlg::ShowPageButtons() {
    // Only the first group has no previous one; every group after it has no next one.
    SetPageButtons(m_walk.Group() == 0 ? 0 : kLastGroup, kLastGroup);
}

void CMotionParamDetailDlg::OnSelChangeAxis() {
    const int pos = m_axisList.GetCurSel();
    if (pos < 0)
        return;
    m_walk.SetAxis(AxisOfListPos(pos));
    ShowGroup();
}
