// The base of the families' parameter detail dialogs: a resizable dialog with the family's
// parameter manual in a PDF viewer beside a page of parameters. It finds the manual, opens it
// in the viewer and keeps the viewer inside its placeholder, runs the modal loop on the
// resource library's texts and templates, and gives every control the same help.
#pragma once

#include <functional>

#include "activex/AcroAXDocShim.h"
#include "dialogs/DetailGroupWalk.h"
#include "dialogs/ResizeDlg.h"
#include "grid/GridKit.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

class CManualDetailDlg : public CResizeDlg {
  public:
    // `manualName` is the manual's file name, looked for in the language folder first.
    CManualDetailDlg(UINT nIDTemplate, CWnd* pParent, const char* manualName);
    ~CManualDetailDlg() override;

    CString GetManualPath();
    CAcroAXDocShim& GetViewer() { return m_viewer; }
    // The modal loop with the resource library's handle current.
    int DoModal() override;

    void OnPaint();
    BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    static constexpr UINT kViewerFrame = 6213;

  protected:
    // Creates the viewer over the placeholder, opens the manual fitted to the page width
    // without side panes, and disables the placeholder.
    void OpenManual();
    void ShowManualDestination(const CString& destination) { m_viewer.setNamedDest(destination); }
    void LoadDialogIcon();
    // The first `count` pieces of a "\n"-separated resource text (every piece when negative).
    static void FillComboFromText(CComboBox& box, UINT textId, int count);
    void SetPageButtons(int page, int lastPage);
    // The previous (step -1) or next (step 1) page, staying within 0 to `lastPage`; sets the
    // page buttons and selects the page in its box.
    int StepPage(int page, int step, int lastPage, CComboBox& pageBox);
    // The range text of the grid's current cell; empty when both bounds are 0 or the unit
    // has no format.
    void SetRangeText(const double* pMin, const double* pMax, DWORD unit, int kind);
    // OK and Cancel follow the dragged edges; the viewer's placeholder grows with the dialog.
    void AddButtonAndViewerLayout();

    // The group walk the families' dialogs share.
    // Shows the walk's group: the page buttons, the group's rows of the chosen axis in the grid
    // (`showRows(axis, first, last)`), the manual at the group's destination, and the range of
    // the grid's current cell.
    void ShowWalkGroup(const CDetailGroupWalk& walk, CGXGridCore* grid,
                       const std::function<void(int, ROWCOL, ROWCOL)>& showRows);
    // The group the box names, or the one a step away; the walk takes its rows.
    void ChooseWalkGroup(CDetailGroupWalk& walk, CComboBox& groupBox);
    void StepWalkGroup(CDetailGroupWalk& walk, int step, CComboBox& groupBox);
    // The group names and the first `axisCount` axis names, each box set to the walk's choice.
    static void FillWalkBoxes(const CDetailGroupWalk& walk, CComboBox& groupBox, UINT groupNames,
                              CComboBox& axisBox, UINT axisNames, int axisCount);

    DECLARE_MESSAGE_MAP()

  private:
    CAcroAXDocShim m_viewer;
    HICON m_hIcon = nullptr;
    const char* m_pszManualName;
};
