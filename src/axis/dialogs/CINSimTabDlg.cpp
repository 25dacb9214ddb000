/*
 * Runs a circular-interpolation preview: it reads the points and choices from the page, works out
 * centre, radii and direction, and sends the path to a plot control. Simulate packs the list
 * selections into a mode byte and passes it with the points to CalcCircularPath, which returns 0
 * or an error code for ShowSimulationError to turn into a message. The geometry is checked before
 * the axes are set, so a refused input leaves the cleared plot empty. The end points travel to
 * MarkEndPoints through members.
 */
#include "axis/dialogs/CINSimTabDlg.h"

#include <cmath>

#include "HostServices.h"
#include "dialogs/SimulationPage.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "foundation/StringTokenizer.h"
#include "mfc/DataExchange.h"
#include "mfc/ModuleState.h"

namespace {

constexpr int kPlot = 6036, kModeList = 6037, kDirectionList = 6038, kArcList = 6042;
constexpr int kTurns = 6043;
constexpr int kMaxTurns = 100;
constexpr UINT kArcTexts = 6210, kDirectionTexts = 6211, kModeTexts = 6212, kErrorFormat = 6213;
constexpr UINT kStartLabel = 6203, kEndLabel = 6204;

constexpr double kTwoPi = 6.28318530717958;
constexpr double kPi = 3.14159265358979;
constexpr double kLargestRadius = 2147483647.0;

constexpr simpage::HelpKeyword kKeywords[] = {
    {6033, 6228}, {6206, 6228}, {6034, 6229}, {6207, 6229}, {6035, 6230}, {6208, 6230},
    {6037, 6223}, {6201, 6223}, {6038, 6224}, {6202, 6224}, {6039, 6232}, {6210, 6232},
    {6040, 6233}, {6211, 6233}, {6041, 6234}, {6212, 6234}, {6042, 6225}, {6203, 6225},
    {6043, 6226}, {6204, 6226}, {6200, 6222}, {6205, 6227}, {6209, 6231},
};

struct ErrorText {
    int code;
    UINT text;
};
constexpr ErrorText kErrorTexts[] = {
    {CCINSimTabDlg::kRadiusTooSmall, 6214}, {CCINSimTabDlg::kThirdOnEndPoint, 6215},
    {CCINSimTabDlg::kStartIsEnd, 6216},     {CCINSimTabDlg::kRadiusTooLarge, 6217},
    {CCINSimTabDlg::kPointsInLine, 6218},
};

// The difference of two ints can reach almost 2^32 and a product of two such differences almost
// 2^64, too much for a signed 64-bit integer.
__extension__ typedef __int128 Wide;

// Which side of the line from P1 to P2 the third point lies on, exactly: positive on the
// clockwise side, negative on the counter-clockwise side, 0 on the line.
int SideOf(int x1, int y1, int x2, int y2, int x3, int y3) {
    // From (0,0) to (10,0) with the third point (5,5) this is 10 * 5 - 0 * 5 = 50, so the result
    // is 1: the arc over that point runs clockwise.
    const Wide cross = static_cast<Wide>(static_cast<LONGLONG>(x2) - x1) * (static_cast<LONGLONG>(y3) - y1) -
                       static_cast<Wide>(static_cast<LONGLONG>(y2) - y1) * (static_cast<LONGLONG>(x3) - x1);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

// Gives the angle counter-clockwise from the positive X direction; r must be above zero. Rounding
// can push the ratio just past 1, where acos has no result, hence the limits. As acos covers only
// the upper half, a point below the centre is mirrored: (0,-5) around the origin gives 270
// degrees, not 90.
double AngleOf(double x, double y, double cx, double cy, double r) {
    double c = (x - cx) / r;
    if (c > 1.0)
        c = 1.0;
    if (c < -1.0)
        c = -1.0;
    double angle = std::acos(c);
    if (y - cy < 0)
        angle = kTwoPi - angle;
    return angle;
}

int Selection(const CComboBox& box) {
    return box.GetSafeHwnd() != nullptr ? box.GetCurSel() : 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CCINSimTabDlg, CDialog)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

// The page's template and texts come from the resource library for as long as it lives.
CCINSimTabDlg::CCINSimTabDlg(CWnd* pParent) : CDialog(IDD, pParent), m_hPrevResource(AfxGetResourceHandle()) {
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
}

CCINSimTabDlg::~CCINSimTabDlg() {
    // The window goes while the control members still exist and the resource library is still
    // selected.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    AfxSetResourceHandle(m_hPrevResource);
}

void CCINSimTabDlg::SetOwnerWnd(HWND hOwner) {
    m_hOwner = hOwner;
}

void CCINSimTabDlg::SetModuleInfo(CDuzozEvadModuleFactory* factory, CString moduleName) {
    m_pFactory = factory;
    m_strModuleName = moduleName;
}

void CCINSimTabDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPlot, m_Plot);
    DDX_Control(pDX, kModeList, m_ModeList);
    DDX_Control(pDX, kDirectionList, m_DirectionList);
    DDX_Control(pDX, kArcList, m_ArcList);
    simpage::ExchangePoints(pDX, m_nStartX, m_nEndX, m_nThirdX, m_nStartY, m_nEndY, m_nThirdY);
    DDX_Text(pDX, kTurns, m_nTurns);
    // MFC expects a range check straight after the exchange of its field. Being last, a refused
    // turn count comes when the points have already been read.
    DDV_MinMaxInt(pDX, m_nTurns, 0, kMaxTurns);
}

BOOL CCINSimTabDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Plot.CallMethod(18);
    m_Plot.CallMethod(4);
    // The base call above runs the first data exchange, which attaches the combo boxes; before it
    // they have no window and would be skipped.
    InitChoiceLists();
    m_nStartX = m_nStartY = m_nEndX = m_nEndY = m_nThirdX = m_nThirdY = 0;
    UpdateData(FALSE);
    return TRUE;
}

void CCINSimTabDlg::OnOK() {}

void CCINSimTabDlg::InitChoiceLists() {
    const struct {
        CComboBox* box;
        UINT texts;
    } lists[] = {{&m_ModeList, kModeTexts}, {&m_DirectionList, kDirectionTexts}, {&m_ArcList, kArcTexts}};
    for (const auto& list : lists) {
        if (list.box->GetSafeHwnd() == nullptr)
            continue;
        list.box->ResetContent();
        // One text holds all entries of a list, one per line. Their order matters, because the
        // selected index goes straight into the mode byte.
        const CStringTokenizer entries(LoadResourceText(list.texts), "\n", "");
        for (int i = 0; i < entries.GetCount(); ++i)
            list.box->AddString(entries.GetAt(i).GetString());
        list.box->SetCurSel(0);
    }
}

// A refused field has shown its message; the run still goes on with what was read.
void CCINSimTabDlg::Simulate() {
    m_Plot.ClearAllData();
    m_Plot.RemoveAllLabels();
    UpdateData(TRUE);
    // Kind 2 with both other lists on their second entry gives 128 + 32 + 16 = 176. A list without
    // a selection returns -1, which the mask turns into kind 3, and that kind computes nothing.
    BYTE mode =
        static_cast<BYTE>(((Selection(m_ModeList) & 3) << kKindShift) |
                          ((Selection(m_DirectionList) & 1) << 5) | ((Selection(m_ArcList) & 1) << 4));
    const int result =
        CalcCircularPath(m_nStartX, m_nStartY, m_nEndX, m_nEndY, m_nThirdX, m_nThirdY, &mode, m_nTurns);
    if (result != 0)
        ShowSimulationError(result);
}

int CCINSimTabDlg::CalcCircularPath(int x1, int y1, int x2, int y2, int x3, int y3, BYTE* mode, int turns) {
    // A turn count is stored before its range check refuses it, and Simulate carries on, so 101
    // turns can arrive here; they plot nothing and raise no second message.
    if (turns < 0 || turns > kMaxTurns)
        return 0;
    // Kind 0 takes the third point as the centre, 1 as a point on the arc, and 2 takes its X value
    // as the radius and ignores Y.
    const int kind = (*mode >> kKindShift) & 3;
    const double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2, X3 = x3, Y3 = y3;
    double cx = 0.0, cy = 0.0, rs = 0.0, re = 0.0;
    switch (kind) {
    case 1: {
        if ((x3 == x1 && y3 == y1) || (x3 == x2 && y3 == y2))
            return kThirdOnEndPoint;
        if (x1 == x2 && y1 == y2)
            return kStartIsEnd;
        // The exact side, so that neither a truncated line value nor an overflow decides it.
        const int side = SideOf(x1, y1, x2, y2, x3, y3);
        // The sign also sets the direction bit below, replacing the user's choice: three points
        // leave only one way round.
        if (side == 0)
            return kPointsInLine;
        *mode = static_cast<BYTE>(side > 0 ? (*mode & ~kCounterClockwise) : (*mode | kCounterClockwise));
        const double d = (X1 - X3) * (Y2 - Y3) - (X3 - X2) * (Y3 - Y1);
        // Rounding in doubles can still bring d to zero after the exact test has passed, and the
        // centre is divided by it.
        if (d == 0)
            return kPointsInLine;
        // The centre is where two perpendicular bisectors meet. For (0,0), (10,0) and (5,5), d, k1
        // and k2 are all 50, which gives the centre (5,0) and radius 5.
        const double k1 = (Y2 - Y3) * (Y2 + Y3) - (X3 - X2) * (X3 + X2);
        const double k2 = (Y3 - Y1) * (Y3 + Y1) - (X1 - X3) * (X1 + X3);
        cx = (k1 * (Y3 - Y1) - k2 * (Y2 - Y3)) / (2 * d);
        cy = (k1 * (X1 - X3) - k2 * (X3 - X2)) / (2 * d);
        rs = std::sqrt((X1 - cx) * (X1 - cx) + (Y1 - cy) * (Y1 - cy));
        re = rs;
        break;
    }
    case 0:
        if ((x3 == x1 && y3 == y1) || (x3 == x2 && y3 == y2))
            return kThirdOnEndPoint;
        cx = X3;
        cy = Y3;
        // The two radii may differ, and the path then spirals from one to the other. Equal start
        // and end points are allowed here and give a full circle.
        rs = std::sqrt((X1 - X3) * (X1 - X3) + (Y1 - Y3) * (Y1 - Y3));
        re = std::sqrt((X2 - X3) * (X2 - X3) + (Y2 - Y3) * (Y2 - Y3));
        break;
    case 2: {
        double r = X3;
        if (x1 == x2 && y1 == y2)
            return kStartIsEnd;
        const double l = std::sqrt((X1 - X2) * (X1 - X2) + (Y1 - Y2) * (Y1 - Y2));
        // A radius below half the chord cannot reach both points. Up to 20 percent short is
        // accepted and raised to half the chord: for a chord of 100, 45 becomes 50 and 39 is
        // refused.
        if (l / 2 > r) {
            if (!(r >= 0.8 * l / 2))
                return kRadiusTooSmall;
            cx = X1 + (X2 - X1) / 2;
            cy = Y1 + (Y2 - Y1) / 2;
            r = l / 2;
        } else {
            const double q = r * r / (l * l);
            // The distance from the chord's middle to the centre, in chord lengths. From (0,0) to
            // (6,0) with radius 5 it is 2/3, so the centre is (3,-4) or (3,4). The test keeps
            // rounding from giving a negative root.
            const double h = q > 0.25 ? std::sqrt(q - 0.25) : 0.0;
            // Equal bits put the centre to the right of the line from start to end. With
            // kOtherSide clear this yields the shorter arc in either direction, with it set the
            // longer one.
            const bool sameBits = ((*mode & kCounterClockwise) != 0) == ((*mode & kOtherSide) != 0);
            const double s = sameBits ? 1.0 : -1.0;
            cx = (X1 + X2) / 2 + s * h * (Y2 - Y1);
            cy = (Y1 + Y2) / 2 + s * h * (X1 - X2);
        }
        rs = re = r;
        break;
    }
    default:
        // The list offers three kinds; any other computes nothing.
        return 0;
    }
    // Three points almost in line can give an enormous circle; it is refused before the plot is
    // touched.
    if (rs > kLargestRadius)
        return kRadiusTooLarge;

    // Both axes get the same span of 2.6 radii, leaving 0.3 of a radius free on each side: radius
    // 100 around 0 shows -130 to 130.
    CiXYPlotXAxis xAxis = m_Plot.GetXAxis(0);
    xAxis.SetMin(cx - rs - 0.3 * rs);
    xAxis.SetSpan(2 * rs + 0.3 * 2 * rs);
    CiXYPlotXAxis yAxis = m_Plot.GetYAxis(0);
    yAxis.SetMin(cy - rs - 0.3 * rs);
    yAxis.SetSpan(2 * rs + 0.3 * 2 * rs);

    m_dStartX = X1;
    m_dStartY = Y1;
    m_dEndX = X2;
    m_dEndY = Y2;
    MarkEndPoints();

    const double as = AngleOf(X1, Y1, cx, cy, rs);
    const double ae = AngleOf(X2, Y2, cx, cy, re);
    const bool clockwise = (*mode & kCounterClockwise) == 0;
    // The clockwise sweep, above zero and at most a full turn: 90 to 0 degrees is 90, 0 to 90 is
    // 270, and equal angles give 360. Counter-clockwise takes the rest of the turn, except that a
    // full turn stays full instead of becoming zero.
    double sweep = as > ae ? as - ae : kTwoPi - (ae - as);
    if (!clockwise && sweep != kTwoPi)
        sweep = kTwoPi - sweep;
    const double total = sweep + turns * kTwoPi;
    const double step = kPi / 180;
    const int n = static_cast<int>(std::ceil(total / step));

    CiXYPlotXChannel channel = m_Plot.GetChannel(0);
    double angle = as;
    double r = rs;
    // Adds the points between the ends: a total of 89.5 degrees gives n = 90 and 89 points, one
    // degree apart.
    for (int i = 0; i < n - 1; ++i) {
        if (clockwise) {
            angle -= step;
            if (angle < 0)
                angle += kTwoPi;
        } else {
            angle += step;
            if (angle >= kTwoPi)
                angle -= kTwoPi;
        }
        // Each step takes an equal share of the radius difference, so the radius changes evenly
        // along the path and stays constant when both radii are equal.
        r -= (step / total) * (rs - re);
        channel.AddXY(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return 0;
}

void CCINSimTabDlg::MarkEndPoints() {
    // The offset is a share of the coordinate itself: the label for (100,200) goes to (110,230),
    // and one for the origin sits on the point.
    simpage::AddPointLabel(m_Plot, kStartLabel, m_dStartX + 0.1 * m_dStartX, m_dStartY + 0.15 * m_dStartY);
    simpage::AddPointLabel(m_Plot, kEndLabel, m_dEndX + 0.1 * m_dEndX, m_dEndY + 0.15 * m_dEndY);
}

void CCINSimTabDlg::ShowSimulationError(int code) {
    // A code without an entry in the table shows nothing.
    for (const ErrorText& entry : kErrorTexts)
        if (entry.code == code) {
            CWinApp* app = AfxGetApp();
            const CString text =
                formatcheck::Format(LoadResourceText(kErrorFormat), LoadResourceText(entry.text));
            MessageBox(text.GetString(), app ? app->m_pszAppName : nullptr, MB_ICONEXCLAMATION);
            return;
        }
}

void CCINSimTabDlg::OnToolBarCommand(int command) {
    simpage::DoToolBarCommand(m_Plot, command);
}

BOOL CCINSimTabDlg::OnHelpInfo(HELPINFO* pHelpInfo) {
    return simpage::ShowHelp(pHelpInfo, GetHelpKeyword(simpage::HelpControlId(pHelpInfo)));
}

CString CCINSimTabDlg::GetHelpKeyword(UINT controlId) const {
    // Several controls can share a keyword: 6033 and 6206 both lead to 6228.
    return simpage::FindHelpKeyword(kKeywords, sizeof kKeywords / sizeof kKeywords[0], controlId);
}
