// The base of the parameter detail dialogs: a dialog the user can resize by its frame. Each
// registered control carries a layout record saying how it follows the dialog when a given
// edge is dragged; all registered controls move in one deferred batch after each size change.
#pragma once

#include "mfc/Collections.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"
#include "mfc/Geometry.h"
#include "mfc/WindowPos.h"

// The layout record of one control. Layout modes, per edge of the dialog being dragged:
// 0 keeps the control's extent, 1 moves its far edge by the size change, 2 shifts it by the
// size change, 3 centres it at a ratio of the new size, 4 scales both edges from the initial
// layout, 5 splits the growth since the initial layout between its position and its extent.
struct StructResizeControlInfo {
    UINT nID = 0;
    // One 32-bit word: bits 0-3, 4-7, 8-11, 12-15 the modes, bit 16 and bit 17 the flags.
    UINT leftMode : 4 = 0;
    UINT rightMode : 4 = 0;
    UINT topMode : 4 = 0;
    UINT bottomMode : 4 = 0;
    UINT clipOnErase : 1 = 1;               // left out of the background erase while visible
    UINT invalidateOnMove : 1 = 0;          // the control and its old place are repainted on a move
    CRect rect;                             // dialog client coordinates
    double ratio[4] = {1.0, 1.0, 1.0, 1.0}; // 0 and 1 horizontal, 2 and 3 vertical
};

class CResizeDlg : public CDialog {
    DECLARE_DYNAMIC(CResizeDlg)
  public:
    CResizeDlg(UINT nIDTemplate, CWnd* pParent);
    ~CResizeDlg() override;

    // Registers the dialog control `nID`, or replaces its record in place, with its current
    // rectangle. Flags: bit 0 clip on erase, bit 1 invalidate on move.
    void AddControl(UINT nID, int leftMode, int rightMode, int topMode, int bottomMode, DWORD flags,
                    double ratio0, double ratio1, double ratio2, double ratio3);
    void AllowGrow(BOOL bHorz, BOOL bVert);
    void HideSizeGrip();
    // Replaces the stored rectangle of a registered control (NULL: its current one);
    // -1 when the control is not registered.
    int SetControlRect(UINT nID, const CRect* pRect);

    BOOL OnInitDialog() override;
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnSize(UINT nType, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    BOOL OnEraseBkgnd(CDC* pDC);

    static constexpr UINT kSizeGripId = 50;

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    INT_PTR FindControl(UINT nID) const;
    CRect GetControlClientRect(const CWnd* control) const;
    void LayoutControl(StructResizeControlInfo& info, UINT edges, const CRect& newClient, HDWP& batch);

    CArray<StructResizeControlInfo, StructResizeControlInfo&> m_controls;
    CRect m_rcLastClient;    // screen coordinates
    CRect m_rcInitialClient; // screen coordinates
    LONG m_nMinTrackWidth = 32;
    LONG m_nMinTrackHeight = 32;
    BOOL m_bGrowHorz = TRUE;
    BOOL m_bGrowVert = TRUE;
    UINT m_nSizingEdge = 0;
    CStatic m_sizeGrip;
};
