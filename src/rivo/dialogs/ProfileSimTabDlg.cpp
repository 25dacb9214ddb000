/*
 * Connects the profile simulation page's fields and plot to CProfileSimCalc. SetModuleInfo has to
 * come before the window is created, because OnInitDialog fills the axis box from the module's
 * configuration. RunSimulation tests the step field, resets the computation and lets CheckProfile
 * turn the chosen axis name into the step table and axis record. After a check that passes it runs
 * the computation and copies the points to the plot. Messages come from the resource library,
 * which the constructor makes current and the destructor gives up again.
 */
#include "rivo/dialogs/ProfileSimTabDlg.h"

#include "HostServices.h"
#include "ModuleConfig.h"
#include "dialogs/SimulationPage.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"

namespace {

constexpr int kPlot = 15261;
constexpr int kStepField = 15262;
constexpr int kAxisBox = 15263;
constexpr int kInfoField = 15264;
constexpr int kAxisLabel = 15265;
constexpr int kStepLabel = 15266;
constexpr UINT kAxisNames = 15190;
constexpr UINT kInfoText = 15192;
constexpr UINT kNoAxisText = 15193;
constexpr UINT kBadStepText = 15210;

// The plot's dispatch members: its set-up calls and the toolbar actions of commands 1 to 5.
constexpr DISPID kChannelSetUp = 5;
constexpr DISPID kControlSetUp1 = 18;
constexpr DISPID kControlSetUp2 = 4;
constexpr DISPID kControlProperty68 = 68;

} // namespace

BEGIN_MESSAGE_MAP(CProfileSimTabDlg, CDialog)
ON_CBN_SELCHANGE(kAxisBox, OnSelchangeAxis)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The page's texts and template come from the resource library for as long as it lives.
CProfileSimTabDlg::CProfileSimTabDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    // The previous handle was saved in the initializer list, before this switch. Pages that
    // overlap in time have to be destroyed in reverse order of construction, or an outdated handle
    // is restored.
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CProfileSimTabDlg::~CProfileSimTabDlg() {
    // The window goes while the plot and the other members still exist and the library's resources
    // are still current.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    AfxSetResourceHandle(m_hPrevResource);
}

void CProfileSimTabDlg::SetParentWnd(HWND hWnd) {
    m_hParentWnd = hWnd;
    m_pParentWnd = CWnd::FromHandle(hWnd);
}

// Keeps the bare pointer, so the factory has to outlive the page's use of it. With a null factory
// the axis box stays empty and a run reports that there is no axis.
void CProfileSimTabDlg::SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CProfileSimTabDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kStepField, m_nStepNumber);
    DDX_Control(pDX, kPlot, m_plot);
    DDX_CBString(pDX, kAxisBox, m_strAxis);
    DDX_Text(pDX, kInfoField, m_strInfo);
    // On reading, a step outside 1 to 400 makes UpdateData return FALSE, which stops CheckProfile.
    DDV_MinMaxUInt(pDX, m_nStepNumber, 1, CProfileSimCalc::kLastStep);
}

BOOL CProfileSimTabDlg::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the plot control, so the calls on
    // the plot have to follow it.
    CDialog::OnInitDialog();
    // Without a configuration the module has no axes to offer.
    CModuleConfig* config = m_pFactory != nullptr ? m_pFactory->FindConfigPtr(m_strModuleName) : nullptr;
    const int axisNum = config != nullptr ? config->AxisNum : 0;
    const CStringTokenizer names(LoadResourceText(kAxisNames), "\n", "");
    if (auto* box = static_cast<CComboBox*>(GetDlgItem(kAxisBox))) {
        box->ResetContent();
        // The shorter of the two counts wins: two axes and three names give two entries.
        for (int a = 0; a < axisNum && a < names.GetCount(); ++a)
            box->AddString(names.GetAt(a));
    }
    m_plot.CallMethod(kControlSetUp1);
    m_plot.CallMethod(kControlSetUp2);
    m_plot.GetChannel(0).SetProperty(kChannelSetUp, VT_BOOL, FALSE);
    // Set before UpdateData shows the fields, as the member's initial 0 is outside the allowed
    // range.
    m_nStepNumber = 1;
    m_strInfo = LoadResourceText(kInfoText);
    UpdateData(FALSE);
    m_plot.SetProperty(kControlProperty68, VT_BOOL, FALSE);
    return TRUE;
}

void CProfileSimTabDlg::OnSelchangeAxis() {
    UpdateData(TRUE);
    m_strAxisCopy = m_strAxis;
}

BOOL CProfileSimTabDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    // Without help information the id is 0, which no case matches, so the page's general keyword
    // is used.
    const UINT id = pHelpInfo != nullptr ? static_cast<UINT>(pHelpInfo->iCtrlId) : 0;
    const POINT point = pHelpInfo != nullptr ? pHelpInfo->MousePos : POINT{0, 0};
    return CZephContextHelp::ShowContextHelp(GetHelpKeyword(id), point);
}

CString CProfileSimTabDlg::GetHelpKeyword(UINT id) {
    switch (id) {
    case kStepField:
    case kStepLabel:
        return LoadResourceText(15255);
    case kAxisBox:
    case kAxisLabel:
        return LoadResourceText(15253);
    case kInfoField:
        return LoadResourceText(15254);
    default:
        return LoadResourceText(6238);
    }
}

// Each axis has its own profile document; null means that the factory, the document or its data is
// absent.
CRivoAxisProfileData* CProfileSimTabDlg::GetStepTable(int axis) {
    CRivoProfileDataDoc* doc =
        m_pFactory != nullptr ? m_pFactory->GetAxisProfileDoc(m_strModuleName, axis) : nullptr;
    return doc != nullptr ? doc->GetAxisProfileData() : nullptr;
}

// One document holds the parameters of all axes, so the axis is picked from its data here and not
// by the factory as in GetStepTable.
CRivoAxisBasicParam* CProfileSimTabDlg::GetAxisRecord(int axis) {
    CRivoBasicParamDoc* doc = m_pFactory != nullptr ? m_pFactory->GetAxisParamDoc(m_strModuleName) : nullptr;
    CRivoMultiAxisBasicParam* data = doc != nullptr ? doc->GetAxisParameterData() : nullptr;
    return data != nullptr ? data->GetAxis(axis) : nullptr;
}

void CProfileSimTabDlg::ResetSimulation() {
    m_sim.ResetSimulation();
    m_strAxisCopy.Empty();
}

void CProfileSimTabDlg::ShowError(UINT text) {
    MessageBox(LoadResourceText(text), AfxGetAppName(), MB_ICONERROR);
}

// Puts zero in the middle with room for both directions, since reverse travel is plotted as
// negative speed. A largest speed of 1000 gives an axis from -1500 to 1500.
void CProfileSimTabDlg::ScaleSpeedAxis() {
    const double largest = m_sim.GetMaxSpeed();
    CiXYPlotXAxis axis = m_plot.GetYAxis(0);
    axis.SetSpan(3 * largest);
    axis.SetMin(-1.5 * largest);
}

BOOL CProfileSimTabDlg::CheckProfile() {
    if (!UpdateData(TRUE))
        return FALSE;
    m_strAxisCopy = m_strAxis;
    const CStringTokenizer names(LoadResourceText(kAxisNames), "\n", "");
    int axis = -1;
    // The position of the name in the resource text is the axis number, so the order of the names
    // must match the order of the axes. No match leaves -1 and leads to the same message as absent
    // data.
    for (int a = 0; a < 3 && axis < 0; ++a)
        if (names.GetAt(a) == m_strAxisCopy)
            axis = a;
    CRivoAxisProfileData* table = axis >= 0 ? GetStepTable(axis) : nullptr;
    CRivoAxisBasicParam* record = axis >= 0 ? GetAxisRecord(axis) : nullptr;
    if (table == nullptr || record == nullptr) {
        ShowError(kNoAxisText);
        return FALSE;
    }
    m_sim.SetAxis(axis);
    UINT text = 0;
    const CProfileSimCalc::CheckResult result =
        m_sim.CheckSteps(*table, *record, static_cast<int>(m_nStepNumber), text);
    if (result == CProfileSimCalc::CheckFailed) {
        ShowError(text);
        return FALSE;
    }
    // An early end also counts as passed, but leaves the speed axis as it is at this point.
    if (result == CProfileSimCalc::CheckComplete)
        ScaleSpeedAxis();
    return TRUE;
}

void CProfileSimTabDlg::RunSimulation() {
    BOOL translated = FALSE;
    // `translated` needs no test: text that is no number reads as 0, and -1 turns into a huge
    // unsigned value, so the range test refuses both.
    const UINT step = static_cast<UINT>(GetDlgItemInt(kStepField, &translated, TRUE));
    if (step < 1 || step > static_cast<UINT>(CProfileSimCalc::kLastStep)) {
        AfxMessageBox(LoadResourceText(kBadStepText), MB_ICONEXCLAMATION);
        return;
    }
    // Comes before the check, because the reset also clears the first step and the axis number
    // that the check stores.
    ResetSimulation();
    if (!CheckProfile())
        return;
    // Cleared after the check has passed, so a refused run leaves the previous curve in view.
    m_plot.ClearAllData();
    ScaleSpeedAxis();

    const int axis = m_sim.GetAxis();
    // Refreshes the fields at each step that has a distance. The callback holds this page, so it
    // is taken off again after the run.
    m_sim.OnPhasesCalculated = [this] { UpdateData(FALSE); };
    UINT text = 0;
    // Both pointers are used without a test because CheckProfile has just found them for this same
    // axis.
    const BOOL ended = m_sim.Run(*GetStepTable(axis), *GetAxisRecord(axis), text);
    m_sim.OnPhasesCalculated = nullptr;
    CiXYPlotXChannel channel = m_plot.GetChannel(0);
    for (const SimPoint& p : m_sim.GetPoints())
        channel.AddXY(p.x, p.y);
    // After the third repeat the run returns FALSE and the time axis keeps its range.
    if (ended) {
        CiXYPlotXAxis x = m_plot.GetXAxis(0);
        x.SetMin(0.0);
        x.SetSpan(m_sim.GetTime());
        m_plot.Invalidate(TRUE);
    }
    // Shown after the points are added, so the curve up to the stop is already in the plot.
    if (text != 0)
        ShowError(text);
    m_strInfo = LoadResourceText(kInfoText);
    UpdateData(FALSE);
}

void CProfileSimTabDlg::SendToolBarCommand(int command) {
    simpage::DoToolBarCommand(m_plot, command);
}
