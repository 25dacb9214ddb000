/*
 * Runs the circular-interpolation page: it reads three points, a mode and a direction, and plots
 * the resulting arc. CalcArc moves the fields into m_Arc and reports input it refuses;
 * RunSimulation calls it first, because MakePlot takes no points itself and works from what m_Arc
 * holds. The plot data then sets both axes, the two labels and the curve. As on the profile page,
 * the constructor switches the resource handle and the destructor restores it.
 */
#include "rivo/dialogs/RivoCINSimTabDlg.h"

#include "HostServices.h"
#include "dialogs/SimulationPage.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "mfc/DataExchange.h"
#include "mfc/ModuleState.h"

namespace {

constexpr UINT kModeThreePoint = 6201;
constexpr UINT kModeCentre = 6202;
constexpr UINT kStartLabel = 6203;
constexpr UINT kEndLabel = 6204;

constexpr int kPlot = 6036, kMode = 6037, kDirection = 6038;

// Compared with the direction box's text and written back to it, so both have to equal the box's
// entries. They are fixed here, while the mode names come from the resources.
const char* const kClockwise = "CW";
const char* const kCounterClockwise = "CCW";

// Pairs a control id with the id of its keyword text. Controls that belong together share a
// keyword, as 6037 and 15274 both lead to 6223.
constexpr simpage::HelpKeyword kKeywords[] = {
    {6200, 6222},  {6037, 6223}, {15274, 6223}, {6038, 6224}, {15275, 6224}, {6205, 6227}, {6033, 6228},
    {15276, 6228}, {6034, 6229}, {15277, 6229}, {6035, 6230}, {15278, 6230}, {6209, 6231}, {6039, 6232},
    {15279, 6232}, {6040, 6233}, {15280, 6233}, {6041, 6234}, {15281, 6234},
};

} // namespace

BEGIN_MESSAGE_MAP(CRivoCINSimTabDlg, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The page's template and texts come from the resource library for as long as it lives.
CRivoCINSimTabDlg::CRivoCINSimTabDlg(CWnd* pParent)
    : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CRivoCINSimTabDlg::~CRivoCINSimTabDlg() {
    // Closes the window before the plot member is destroyed and while the library's resources are
    // still current.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    AfxSetResourceHandle(m_hPrevResource);
}

void CRivoCINSimTabDlg::SetParentWnd(HWND hParent) {
    m_hParent = hParent;
    m_pParent = CWnd::FromHandle(hParent);
}

void CRivoCINSimTabDlg::SetModuleInfo(CRivoDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CRivoCINSimTabDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPlot, m_Plot);
    DDX_CBString(pDX, kMode, m_strMode);
    DDX_CBString(pDX, kDirection, m_strDirection);
    // Takes the three X values first and then the three Y values. All are int references, so a
    // mix-up would still compile.
    simpage::ExchangePoints(pDX, m_nStartX, m_nEndX, m_nThirdX, m_nStartY, m_nEndY, m_nThirdY);
}

BOOL CRivoCINSimTabDlg::OnInitDialog() {
    // Attaches the plot through the first data exchange, which the two calls below depend on.
    CDialog::OnInitDialog();
    m_Plot.CallMethod(18);
    m_Plot.CallMethod(4);
    // Loaded from the same text that CalcArc compares with, so the preset choice is recognized as
    // three-point mode.
    m_strMode = LoadResourceText(kModeThreePoint);
    m_strDirection = kClockwise;
    m_nStartX = m_nStartY = m_nEndX = m_nEndY = m_nThirdX = m_nThirdY = 0;
    // What the boxes show is what a run before any choice computes.
    m_Arc.SetMode(0.0);
    m_Arc.SetDirection(0.0);
    UpdateData(FALSE);
    return TRUE;
}

void CRivoCINSimTabDlg::OnOK() {}

BOOL CRivoCINSimTabDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    return simpage::ShowHelp(pHelpInfo, GetHelpKeyword(simpage::HelpControlId(pHelpInfo)));
}

CString CRivoCINSimTabDlg::GetHelpKeyword(UINT id) const {
    return simpage::FindHelpKeyword(kKeywords, sizeof kKeywords / sizeof kKeywords[0], id);
}

void CRivoCINSimTabDlg::SendToolBarCommand(int command) {
    simpage::DoToolBarCommand(m_Plot, command);
}

void CRivoCINSimTabDlg::ShowError(UINT textId) {
    CWinApp* app = AfxGetApp();
    MessageBox(LoadResourceText(textId), app ? app->m_pszAppName : nullptr, MB_ICONERROR);
}

// Passes the fields to m_Arc and computes. FALSE means the user has already been told why, so
// callers need no message of their own.
BOOL CRivoCINSimTabDlg::CalcArc() {
    // The exchange has told the user which field it refused; stale values draw no arc.
    if (!UpdateData(TRUE))
        return FALSE;
    const CRivoCircleArc::Point s{static_cast<double>(m_nStartX), static_cast<double>(m_nStartY)};
    const CRivoCircleArc::Point e{static_cast<double>(m_nEndX), static_cast<double>(m_nEndY)};
    const CRivoCircleArc::Point m{static_cast<double>(m_nThirdX), static_cast<double>(m_nThirdY)};

    // A text that matches neither name leaves the mode of the last run in m_Arc; the direction
    // below works the same way.
    if (m_strMode == LoadResourceText(kModeThreePoint))
        m_Arc.SetMode(0.0);
    else if (m_strMode == LoadResourceText(kModeCentre))
        m_Arc.SetMode(1.0);
    if (m_strDirection == kClockwise)
        m_Arc.SetDirection(0.0);
    else if (m_strDirection == kCounterClockwise)
        m_Arc.SetDirection(1.0);

    // Stays -1 unless Calc reports a direction, and in that case the user's own choice is left
    // alone.
    int found = -1;
    const UINT message = m_Arc.Calc(s, e, m, &found);
    if (message != 0) {
        ShowError(message);
        return FALSE;
    }
    if (found >= 0) {
        // Uses the same coding as SetDirection above, 0 for clockwise, so the box shows the
        // direction that was found.
        m_strDirection = found == 0 ? kClockwise : kCounterClockwise;
        UpdateData(FALSE);
    }
    return TRUE;
}

void CRivoCINSimTabDlg::RunSimulation() {
    // Cleared before the input is read, so a refused entry leaves an empty plot and not an arc
    // that no longer fits the fields.
    m_Plot.ClearAllData();
    m_Plot.RemoveAllLabels();
    if (!CalcArc())
        return;

    CRivoCircleArc::Plot plot;
    UINT message = 0;
    // MakePlot can fail without a message; the run then ends with the plot left empty.
    if (!m_Arc.MakePlot(&plot, &message)) {
        if (message != 0)
            ShowError(message);
        return;
    }
    CiXYPlotXAxis xAxis = m_Plot.GetXAxis(0);
    xAxis.SetSpan(plot.xSpan);
    xAxis.SetMin(plot.xMin);
    CiXYPlotXAxis yAxis = m_Plot.GetYAxis(0);
    yAxis.SetSpan(plot.ySpan);
    yAxis.SetMin(plot.yMin);
    simpage::AddPointLabel(m_Plot, kStartLabel, plot.startLabel.x, plot.startLabel.y);
    simpage::AddPointLabel(m_Plot, kEndLabel, plot.endLabel.x, plot.endLabel.y);
    CiXYPlotXChannel channel = m_Plot.GetChannel(0);
    // All points go to channel 0 in the order MakePlot lists them, which is the order in which the
    // curve is built up.
    for (const CRivoCircleArc::Point& p : plot.points)
        channel.AddXY(p.x, p.y);
}
