/*
 * Shows one group of parameter rows for one axis at a time in a child grid, with the position kept
 * in m_walk. The list boxes and buttons change that position, and UpdatePage then passes its axis
 * and row range to the grid. Module type, document, data and start cell have to be set before
 * DoModal, because OnInitDialog hands them to a newly made grid. The grid lives for one modal run,
 * while the data stays with the dialog until it is replaced or the dialog is destroyed.
 */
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
// Index of the last entry in kGroups, counted from 0; it has to follow when a group is added or
// removed.
constexpr int kLastGroup = 4;
const char* const kManual = "LUMO_PARAMETERS.pdf";

// The last row of a group differs for module type 256.
constexpr DetailGroup kGroups[] = {
    {1, 19, "BASIC_PARAM", 19},   {20, 43, "EXTENSION_PARAM", 42}, {44, 48, "MANUAL_PARAM", 48},
    {49, 58, "ORIGIN_PARAM", 58}, {59, 68, "IO_PARAM", 70},
};

} // namespace

BEGIN_MESSAGE_MAP(CLumoParamDetailDlg, CManualDetailDlg)
ON_CBN_SELCHANGE(kGroupList, OnSelchangeGroup)
ON_CBN_SELCHANGE(kAxisList, OnSelchangeAxis)
ON_BN_CLICKED(kPrevButton, OnPrevGroup)
ON_BN_CLICKED(kNextButton, OnNextGroup)
END_MESSAGE_MAP()

CLumoParamDetailDlg::CLumoParamDetailDlg(CWnd* pParent)
    : CManualDetailDlg(kTemplateId, pParent, kManual), m_walk(kGroups, kLastGroup) {}

void CLumoParamDetailDlg::SetModuleType(UINT type) {
    m_nModuleType = type;
    // With type 256, the second group ends at row 42 instead of 43 and the fifth at 70 instead of
    // 68.
    m_walk.UseAltRows(type == kType256);
}

CLumoParamDetailDlg::~CLumoParamDetailDlg() {
    // The grid is a child of this dialog's window: it goes before the window does.
    delete m_pGrid;
    m_pGrid = nullptr;
    DestroyWindow();
    // Deleted after the grid that was given this pointer. A caller who wants the edited values
    // must copy them before the dialog goes.
    delete m_pData;
}

void CLumoParamDetailDlg::SetCurrentItem(ROWCOL row, ROWCOL col) {
    m_walk.StartAt(static_cast<int>(row), static_cast<int>(col));
}

void CLumoParamDetailDlg::SetParamData(CLumoMultiAxisBasicParam* pData, int axisCount) {
    // Passing the object already held must not delete it, and NULL keeps the current data while
    // the count below still changes.
    if (pData != nullptr && pData != m_pData) {
        delete m_pData;
        m_pData = pData;
    }
    m_nAxisCount = axisCount;
}

CString CLumoParamDetailDlg::GetManualDestination() const {
    return m_walk.Destination(m_walk.Group());
}

void CLumoParamDetailDlg::ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode,
                                        int scaleKind) {
    // Only the low 16 bits of the code are passed on: 0x00030012 becomes 0x0012.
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

    // Clamping waits until now because SetCurrentItem and SetParamData may be called in either
    // order, and the axis count is needed for it.
    m_walk.ClampStart(m_nAxisCount);

    m_pGrid = new CLumoBasicParamGridWnd();
    m_pGrid->SetModuleType(m_nModuleType);
    m_pGrid->SetGridData(m_pData, m_pDocument);
    m_pGrid->SetOwnerWnd(this);
    // Attaches the grid to a control from the dialog template, so the dialog's window and controls
    // must already exist.
    m_pGrid->SubclassDlgItem(kGridPlaceholder, this);
    m_pGrid->InitGrid(this, FALSE);
    m_pGrid->SetShowAll(TRUE);

    LoadDialogIcon();

    FillWalkBoxes(m_walk, m_groupList, kGroupNames, m_axisList, kAxisNames, m_nAxisCount);

    UpdatePage();
    UpdateData(FALSE);
    m_pGrid->SelectCell(static_cast<ROWCOL>(m_walk.StartRow()), static_cast<ROWCOL>(m_walk.StartCol()));

    AddButtonAndViewerLayout();

    Invalidate(FALSE);
    return TRUE;
}

void CLumoParamDetailDlg::UpdatePage() {
    ShowWalkGroup(m_walk, m_pGrid, [this](int axis, ROWCOL first, ROWCOL last) {
        m_pGrid->ShowParamGroup(axis, first, last);
    });
}

void CLumoParamDetailDlg::OnSelchangeGroup() {
    ChooseWalkGroup(m_walk, m_groupList);
    UpdatePage();
}

void CLumoParamDetailDlg::OnSelchangeAxis() {
    // The list box counts from 0 and the walk's axes from 1, so the first entry selects axis 1.
    m_walk.SetAxis(m_axisList.GetCurSel() + 1);
    UpdatePage();
}

void CLumoParamDetailDlg::OnPrevGroup() {
    StepWalkGroup(m_walk, -1, m_groupList);
    UpdatePage();
}

void CLumoParamDetailDlg::OnNextGroup() {
    StepWalkGroup(m_walk, 1, m_groupList);
    UpdatePage();
}

int CLumoParamDetailDlg::DoModal() {
    const int result = CManualDetailDlg::DoModal();
    // The next run's OnInitDialog makes a new grid and overwrites the pointer, so this one would
    // leak if kept. The data is not deleted, which lets the caller fetch it through GetParamData
    // after OK.
    delete m_pGrid;
    m_pGrid = nullptr;
    return result;
}
