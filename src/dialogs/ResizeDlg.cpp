/*
 * Moves and stretches a dialog's registered controls while the user drags one of its edges.
 * OnInitDialog records the opening size as both baseline and minimum, and AddControl stores a
 * rectangle and a mode per dragged edge, so it needs existing windows. During a drag OnSizing
 * notes the edge, and the OnSize that follows passes the records to LayoutControl, which picks a
 * mode for each direction and lets ApplyMode compute the new edges. Relative modes build on the
 * last rectangle, proportional ones on the initial rectangle.
 */
#include "dialogs/ResizeDlg.h"

#include "foundation/StoredUnits.h"
#include "mfc/ClipRegion.h"

IMPLEMENT_DYNAMIC(CResizeDlg, CDialog)

BEGIN_MESSAGE_MAP(CResizeDlg, CDialog)
ON_WM_SIZING()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

// The values are single bits so that a corner can carry two edges: bottom right is 4 + 8 = 12.
constexpr UINT kEdgeLeft = 1, kEdgeTop = 2, kEdgeRight = 4, kEdgeBottom = 8;

UINT EdgeBits(UINT sizingEdge) {
    switch (sizingEdge) {
    case WMSZ_LEFT:
        return kEdgeLeft;
    case WMSZ_RIGHT:
        return kEdgeRight;
    case WMSZ_TOP:
        return kEdgeTop;
    case WMSZ_TOPLEFT:
        return kEdgeTop | kEdgeLeft;
    case WMSZ_TOPRIGHT:
        return kEdgeTop | kEdgeRight;
    case WMSZ_BOTTOM:
        return kEdgeBottom;
    case WMSZ_BOTTOMLEFT:
        return kEdgeBottom | kEdgeLeft;
    case WMSZ_BOTTOMRIGHT:
        return kEdgeBottom | kEdgeRight;
    default:
        // No edge, as when the size changes without a drag, gives 0, and OnSize then moves
        // nothing.
        return 0;
    }
}

bool IsProportionalMode(UINT mode) {
    // These two modes compute from the initial rectangle, so LayoutControl must not overwrite it
    // in their records.
    return mode == 4 || mode == 5;
}

// The sizes one axis of a layout works with.
struct AxisSizes {
    // Opened at 400, last laid out at 500 and now 520 wide, a dialog has a `sinceLast` of 20 and a
    // `growth` of 120.
    int sinceLast; // size change since the last layout
    int growth;    // size change since the dialog was initialised
    int newSize;
    int initialSize;
};

// Applies one layout mode to the near and far edge of one axis.
void ApplyMode(UINT mode, LONG& nearEdge, LONG& farEdge, const AxisSizes& s, double ratioA, double ratioB) {
    // The near edge is left or top, the far edge right or bottom. Mode 0 and values without a case
    // leave both as they are.
    switch (mode) {
    case 1:
        // The near edge stays, so the control stretches by the change.
        farEdge += s.sinceLast;
        break;
    case 2:
        // Both edges shift equally, so the control moves and keeps its extent.
        nearEdge += s.sinceLast;
        farEdge += s.sinceLast;
        break;
    case 3: {
        // The centre is put at `ratioA` of the new size with the extent unchanged: ratio 0.5, size
        // 600 and extent 100 give 250 to 350.
        const LONG extent = farEdge - nearEdge;
        nearEdge = storedunits::TruncToI32(ratioA * s.newSize - extent / 2);
        farEdge = nearEdge + extent;
        break;
    }
    case 4:
        // An initial size of 0 gives no scale: the edges stay.
        if (s.initialSize != 0) {
            // Both edges scale with the dialog and no ratio is read: from 400 to 600, edges 40 and
            // 100 become 60 and 150.
            nearEdge = storedunits::TruncToI32(static_cast<double>(nearEdge) * s.newSize / s.initialSize);
            farEdge = storedunits::TruncToI32(static_cast<double>(farEdge) * s.newSize / s.initialSize);
        }
        break;
    case 5: {
        // `ratioA` is the share of the growth that shifts the control and `ratioB` the share that
        // widens it. With growth 100, ratios 0.25 and 0.5 and edges 40 and 100, the result is 65
        // to 175.
        const LONG initialNear = nearEdge;
        const LONG extent = farEdge - nearEdge;
        nearEdge = initialNear + storedunits::TruncToI32(s.growth * ratioA);
        farEdge = storedunits::TruncToI32(initialNear + s.growth * ratioA + extent + s.growth * ratioB);
        break;
    }
    default:
        break;
    }
}

} // namespace

CResizeDlg::CResizeDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CResizeDlg::~CResizeDlg() {
    m_sizeGrip.DestroyWindow();
    m_controls.RemoveAll();
}

INT_PTR CResizeDlg::FindControl(UINT nID) const {
    for (INT_PTR i = 0; i < m_controls.GetSize(); ++i)
        if (m_controls[i].nID == nID)
            return i;
    return -1;
}

CRect CResizeDlg::GetControlClientRect(const CWnd* control) const {
    CRect r;
    control->GetWindowRect(&r);
    // Records are kept in client coordinates because that is what DeferWindowPos expects for child
    // windows.
    ScreenToClient(&r);
    return r;
}

void CResizeDlg::AddControl(UINT nID, int leftMode, int rightMode, int topMode, int bottomMode, DWORD flags,
                            double ratio0, double ratio1, double ratio2, double ratio3) {
    // A control the dialog does not have cannot be laid out, and a batch holding it would fail.
    const CWnd* control = GetDlgItem(static_cast<int>(nID));
    if (control == nullptr)
        return;
    StructResizeControlInfo info;
    info.nID = nID;
    // Four bits are kept of each mode, so -1 becomes 15, which ApplyMode ignores.
    info.leftMode = static_cast<UINT>(leftMode) & 0xF;
    info.rightMode = static_cast<UINT>(rightMode) & 0xF;
    info.topMode = static_cast<UINT>(topMode) & 0xF;
    info.bottomMode = static_cast<UINT>(bottomMode) & 0xF;
    // Bit 0 of `flags` keeps the control's area out of background erasing; bit 1 repaints the
    // control and its old place when it moves.
    info.clipOnErase = flags & 1;
    info.invalidateOnMove = (flags >> 1) & 1;
    info.rect = GetControlClientRect(control);
    info.ratio[0] = ratio0;
    info.ratio[1] = ratio1;
    info.ratio[2] = ratio2;
    info.ratio[3] = ratio3;

    // A control from 100 to 200 in a client width of 600 has its centre at 150 and gets ratio
    // 0.25, replacing the one passed in.
    CRect client;
    GetClientRect(&client);
    // Centring and scaling remember where the centre sits; an empty client area leaves the
    // ratio given.
    if ((info.leftMode == 3 || info.leftMode == 4 || info.rightMode == 3 || info.rightMode == 4) &&
        client.Width() != 0)
        info.ratio[0] = static_cast<double>((info.rect.left + info.rect.right) / 2) / client.Width();
    if ((info.topMode == 3 || info.topMode == 4 || info.bottomMode == 3 || info.bottomMode == 4) &&
        client.Height() != 0)
        info.ratio[2] = static_cast<double>((info.rect.top + info.rect.bottom) / 2) / client.Height();

    // Registering an id again replaces its record, so a control is not laid out twice in one pass.
    const INT_PTR at = FindControl(nID);
    if (at >= 0)
        m_controls[at] = info;
    else
        m_controls.Add(info);
}

void CResizeDlg::AllowGrow(BOOL bHorz, BOOL bVert) {
    // Nothing is resized here; the limits apply when Windows next asks OnGetMinMaxInfo.
    m_bGrowHorz = bHorz;
    m_bGrowVert = bVert;
}

void CResizeDlg::HideSizeGrip() {
    // The hidden grip stays registered and still follows the corner.
    m_sizeGrip.ShowWindow(SW_HIDE);
}

int CResizeDlg::SetControlRect(UINT nID, const CRect* pRect) {
    const INT_PTR at = FindControl(nID);
    if (at < 0)
        return -1;
    // After code moves a control itself, its record has to be renewed here, or the next relative
    // layout starts from the old place. A given rectangle must be in client coordinates; NULL
    // reads the control's present one. An id that is not registered gives -1.
    if (pRect != nullptr) {
        m_controls[at].rect = *pRect;
        return 0;
    }
    const CWnd* control = GetDlgItem(static_cast<int>(nID));
    if (control == nullptr)
        return -1;
    m_controls[at].rect = GetControlClientRect(control);
    return 0;
}

BOOL CResizeDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();

    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The initial rectangle stays as the base for proportional modes, while the last one advances
    // with every OnSize that has controls to lay out.
    m_rcInitialClient = client;
    m_rcLastClient = client;

    HBITMAP grip = LoadBitmap(nullptr, MAKEINTRESOURCE(OBM_SIZE));
    BITMAP bm{};
    // If the system's grip bitmap cannot be read, its size counts as 0 and the grip is made empty.
    if (grip == nullptr || GetObject(grip, sizeof(bm), &bm) == 0)
        bm = BITMAP{};
    if (m_sizeGrip.GetSafeHwnd() == nullptr)
        m_sizeGrip.Create(nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(0, 0, bm.bmWidth, bm.bmHeight),
                          this, kSizeGripId);
    m_sizeGrip.SetBitmap(grip);
    CRect inside;
    GetClientRect(&inside);
    // The grip keeps its place among the dialog's children (it was made last).
    m_sizeGrip.SetWindowPos(nullptr, inside.right - bm.bmWidth, inside.bottom - bm.bmHeight, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);
    // Mode 2 for all four edges keeps the grip in the bottom right corner through the same layout
    // as other controls.
    AddControl(kSizeGripId, 2, 2, 2, 2, 0, -1.0, -1.0, -1.0, -1.0);

    CRect window;
    GetWindowRect(&window);
    // The opening size, frame included, becomes the smallest size a drag can reach.
    m_nMinTrackWidth = window.Width();
    m_nMinTrackHeight = window.Height();
    return result;
}

void CResizeDlg::OnSizing(UINT fwSide, LPRECT pRect) {
    DefWindowProc(WM_SIZING, fwSide, reinterpret_cast<LPARAM>(pRect));
    // WM_SIZING arrives before the matching WM_SIZE, which does not tell the edge, so it is kept
    // for OnSize.
    m_nSizingEdge = fwSide;
}

void CResizeDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    if (!m_controls.IsEmpty()) {
        CRect client;
        GetClientRect(&client);
        ClientToScreen(&client);
        const UINT edges = EdgeBits(m_nSizingEdge);
        // A size change that does not come from dragging an edge (maximising) moves nothing.
        if (edges != 0) {
            // Collecting the moves lets Windows apply them together instead of redrawing after
            // each control.
            HDWP batch = BeginDeferWindowPos(static_cast<int>(m_controls.GetSize()));
            for (StructResizeControlInfo& info : m_controls)
                LayoutControl(info, edges, client, batch);
            EndDeferWindowPos(batch);
        }
        // This is updated even when nothing moved; otherwise the next drag would count a maximise
        // as part of its own change.
        m_rcLastClient = client;
    }
    // The edge serves one size change, so a later one without a drag is not mistaken for a drag.
    m_nSizingEdge = 0;
}

void CResizeDlg::LayoutControl(StructResizeControlInfo& info, UINT edges, const CRect& newClient,
                               HDWP& batch) {
    CWnd* control = GetDlgItem(static_cast<int>(info.nID));
    // A control destroyed since it was registered is left out rather than failing the batch.
    if (control == nullptr)
        return;

    const AxisSizes horz{newClient.Width() - m_rcLastClient.Width(),
                         newClient.Width() - m_rcInitialClient.Width(), newClient.Width(),
                         m_rcInitialClient.Width()};
    const AxisSizes vert{newClient.Height() - m_rcLastClient.Height(),
                         newClient.Height() - m_rcInitialClient.Height(), newClient.Height(),
                         m_rcInitialClient.Height()};

    // `leftMode` and `rightMode` belong to the dialog edge being dragged, not to the control's own
    // edges. Dragging just the bottom leaves `hMode` at 0.
    UINT hMode = 0;
    if ((edges & kEdgeLeft) && info.leftMode != 0)
        hMode = info.leftMode;
    else if ((edges & kEdgeRight) && info.rightMode != 0)
        hMode = info.rightMode;
    UINT vMode = 0;
    if ((edges & kEdgeTop) && info.topMode != 0)
        vMode = info.topMode;
    else if ((edges & kEdgeBottom) && info.bottomMode != 0)
        vMode = info.bottomMode;

    const bool hHasProportional = IsProportionalMode(info.leftMode) || IsProportionalMode(info.rightMode);
    const bool vHasProportional = IsProportionalMode(info.topMode) || IsProportionalMode(info.bottomMode);
    // Such an axis has no mode for the dragged edge, yet its record holds the initial position;
    // without this the control would jump back there.
    const bool hKeepsCurrent = hMode == 0 && hHasProportional;
    const bool vKeepsCurrent = vMode == 0 && vHasProportional;
    // A proportional record keeps its initial layout, so it is compared with where the
    // control is now.
    const bool proportional =
        IsProportionalMode(hMode) || IsProportionalMode(vMode) || hKeepsCurrent || vKeepsCurrent;

    const CRect current = GetControlClientRect(control);
    CRect r = info.rect;
    // The initial layout of a proportional record is no base for the relative modes: an axis
    // they move starts from where the control is now, or the changes of earlier drags are lost.
    const bool hFromCurrent = hKeepsCurrent || (proportional && hMode >= 1 && hMode <= 3);
    const bool vFromCurrent = vKeepsCurrent || (proportional && vMode >= 1 && vMode <= 3);
    if (hFromCurrent) {
        r.left = current.left;
        r.right = current.right;
    }
    if (vFromCurrent) {
        r.top = current.top;
        r.bottom = current.bottom;
    }
    ApplyMode(hMode, r.left, r.right, horz, info.ratio[0], info.ratio[1]);
    ApplyMode(vMode, r.top, r.bottom, vert, info.ratio[2], info.ratio[3]);

    // An unchanged rectangle is left out of the batch, which spares a needless move.
    const CRect compared = proportional ? current : info.rect;
    if (r == compared)
        return;
    if (info.invalidateOnMove)
        control->Invalidate(TRUE);
    // DeferWindowPos may return a different handle, and the next control and EndDeferWindowPos
    // must use that one; hence the reference parameter.
    batch = DeferWindowPos(batch, control->GetSafeHwnd(), nullptr, r.left, r.top, r.Width(), r.Height(),
                           SWP_NOZORDER);
    if (info.invalidateOnMove) {
        InvalidateRect(&compared, TRUE);
        UpdateWindow();
    }
    // `sinceLast` covers the latest change alone, so relative records advance: drags of 20 and 5
    // add up to 25.
    if (!proportional)
        info.rect = r;
}

void CResizeDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    // Windows sends this message while the window is being created, before the minimum is known;
    // the missing grip marks that time.
    if (lpMMI == nullptr || m_sizeGrip.GetSafeHwnd() == nullptr)
        return;
    lpMMI->ptMinTrackSize.x = m_nMinTrackWidth;
    lpMMI->ptMinTrackSize.y = m_nMinTrackHeight;
    // A maximum equal to the minimum fixes the width, for dragging and maximising alike.
    if (!m_bGrowHorz) {
        lpMMI->ptMaxSize.x = m_nMinTrackWidth;
        lpMMI->ptMaxTrackSize.x = m_nMinTrackWidth;
    }
    if (!m_bGrowVert) {
        lpMMI->ptMaxSize.y = m_nMinTrackHeight;
        lpMMI->ptMaxTrackSize.y = m_nMinTrackHeight;
    }
}

BOOL CResizeDlg::OnEraseBkgnd(CDC* pDC) {
    // With WS_CLIPCHILDREN Windows already keeps child areas out of the painting, so excluding
    // them here would be double work.
    if (pDC != nullptr && (GetStyle() & WS_CLIPCHILDREN) == 0) {
        for (const StructResizeControlInfo& info : m_controls) {
            if (!info.clipOnErase)
                continue;
            const CWnd* control = GetDlgItem(static_cast<int>(info.nID));
            // The grip is a child like any other: hidden, it is not left out.
            if (control == nullptr || !control->IsWindowVisible())
                continue;
            ExcludeClipRect(pDC, info.rect.left, info.rect.top, info.rect.right, info.rect.bottom);
        }
    }
    CDialog::OnEraseBkgnd(pDC);
    return FALSE;
}
