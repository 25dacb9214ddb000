#include "lumo/dialogs/LumoParamDetailDlg.h"

#include <string>

#include "foundation/ResourceText.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/grids/LumoBasicParamGridWnd.h"

namespace {

constexpr UINT kAxisList = 6002;
constexpr UINT kPrevButton = 6003;
constexpr UINT kNextButton = 6004;
constexpr UINT kGroupList = 6005;
constexpr UINT kGridPlaceholder = 6009;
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

} // namespace

BEGIN_MESSAGE_MAP(CLumoParamDetailDlg, CManualDetailDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelchangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelchangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
END_MESSAGE_MAP()

CLumoParamDetailDlg::CLumoParamDetailDlg(CWnd* pParent) : CManualDetailDlg(kTemplateId, pParent, kManual) {}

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

void CLumoParamDetailDlg::ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode,
                                        int scaleKind) {
    SetRangeText(pMin, pMax, unitCode & 0xFFFF, scaleKind);
}

void CLumoParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CManualDetailDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupList, m_groupList);
    DDX_Control(pDX, kAxisList, m_axisList);
}

BOOL CLumoParamDetailDlg::OnInitDialog() {
    CManualDetailDlg::OnInitDialog();

    OpenManual();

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

    LoadDialogIcon();

    FillComboFromText(m_groupList, kGroupNames, -1);
    FillComboFromText(m_axisList, kAxisNames, m_nAxisCount);
    m_groupList.SetCurSel(m_nGroupNumber);
    m_axisList.SetCurSel(m_nAxisNumber - 1);

    UpdatePage();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_nStartItem), static_cast<ROWCOL>(m_nStartColumn));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CLumoParamDetailDlg::UpdatePage() {
    SetPageButtons(m_nGroupNumber, kLastGroup);
    if (m_pGrid == nullptr)
        return;
    m_pGrid->ShowParamGroup(m_nAxisNumber, static_cast<ROWCOL>(m_nFirstItem),
                            static_cast<ROWCOL>(m_nLastItem));
    ShowManualDestination(GetManualDestination());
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
    m_nGroupNumber = StepPage(m_nGroupNumber, -1, kLastGroup, m_groupList);
    SetItemRange(m_nGroupNumber);
    UpdatePage();
}

void CLumoParamDetailDlg::OnNextGroup() {
    m_nGroupNumber = StepPage(m_nGroupNumber, 1, kLastGroup, m_groupList);
    SetItemRange(m_nGroupNumber);
    UpdatePage();
}

int CLumoParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
