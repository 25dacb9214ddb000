#include "axis/dialogs/ParamDetailDlg.h"

namespace {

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
ON_CBN_SELCHANGE(kGroupListId, OnSelChangeGroup)
ON_CBN_SELCHANGE(kAxisListId, OnSelChangeAxis)
ON_BN_CLICKED(kPrevButtonId, OnPrevGroup)
ON_BN_CLICKED(kNextButtonId, OnNextGroup)
END_MESSAGE_MAP()

CParamDetailDlg::CParamDetailDlg(CWnd* pParent) : CGridDetailDlg(pParent, kManual, kGroups, kLastGroup) {}

CParamDetailDlg::~CParamDetailDlg() = default;

void CParamDetailDlg::ShowRangeText(double* pMin, double* pMax, DWORD unitCode, int scaleKind) {
    // An rpm speed shows one decimal, as the status bar shows it: the format of an mm position.
    if (scaleKind == 0 && HIWORD(unitCode) == 1)
        SetRangeText(pMin, pMax, 1, 1);
    else
        SetRangeText(pMin, pMax, LOWORD(unitCode), scaleKind);
}

BOOL CParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();
    OpenManualAndGrid();
    FillWalkBoxes(m_walk, m_groupList, kGroupNames, m_axisList, kAxisNames, m_nAxisCount);
    ShowStartCell();
    return TRUE;
}

void CParamDetailDlg::OnSelChangeAxis() {
    m_walk.SetAxis(m_axisList.GetCurSel() + 1);
    ShowGroup();
}
