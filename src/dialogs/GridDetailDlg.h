// What the Axis-style detail dialogs share over their family's grid, document and axis list:
// a clone of every axis's basic parameters shown group by group through a group walk, the
// page buttons and the group list, and the grid made for the modal loop and deleted after it.
// A family gives its groups, names its list texts and fills its axis list.
#pragma once

#include "dialogs/ManualDetailDlg.h"
#include "gridkit/AxisGridOwner.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

template <class TGrid, class TDoc, class TData>
class CGridDetailDlg : public CManualDetailDlg, public CAxisGridOwner {
  public:
    template <int N>
    CGridDetailDlg(CWnd* pParent, const char* manualName, const DetailGroup (&groups)[N], int lastStep)
        : CManualDetailDlg(kTemplateId, pParent, manualName), m_walk(groups, lastStep) {}
    ~CGridDetailDlg() override {
        // The grid is a child of this dialog's window: it goes before the window does.
        delete m_pGrid;
        m_pGrid = nullptr;
        DestroyWindow();
        delete m_pClone;
    }

    void SetDocument(TDoc* pDoc) { m_pDocument = pDoc; }
    // The view's grid cell the dialog opens at: its row picks the group, its column the axis.
    void SetStartCell(int row, int col) { m_walk.StartAt(row, col); }
    // Takes the clone when it is not NULL (the dialog then owns it); always the axis count.
    void SetAxisData(TData* pClone, int axisCount) {
        if (pClone != nullptr && pClone != m_pClone) {
            delete m_pClone;
            m_pClone = pClone;
        }
        m_nAxisCount = axisCount;
    }
    TData* GetAxisData() const { return m_pClone; }
    int DoModal() override {
        const int result = CManualDetailDlg::DoModal();
        delete m_pGrid;
        m_pGrid = nullptr;
        return result;
    }

    int GetModuleAxis() const override { return m_nAxisCount; }

    void SetGroupRows(int group) { m_walk.TakeRows(group); }
    void ShowGroup() {
        ShowWalkGroup(m_walk, m_pGrid, [this](int axis, ROWCOL first, ROWCOL last) {
            m_pGrid->ShowAxisItems(axis, first, last);
        });
        ShowPageButtons();
    }
    CString GetNamedDest(int /*group*/) const { return m_walk.Destination(m_walk.Group()); }

    int GetGroup() const { return m_walk.Group(); }
    int GetAxisNumber() const { return m_walk.Axis(); }
    int GetFirstRow() const { return m_walk.FirstRow(); }
    int GetLastRow() const { return m_walk.LastRow(); }
    TGrid* GetGrid() const { return m_pGrid; }

    void OnSelChangeGroup() {
        ChooseWalkGroup(m_walk, m_groupList);
        ShowGroup();
    }
    void OnPrevGroup() {
        StepWalkGroup(m_walk, -1, m_groupList);
        ShowGroup();
    }
    void OnNextGroup() {
        StepWalkGroup(m_walk, 1, m_groupList);
        ShowGroup();
    }

    static constexpr UINT kTemplateId = 6001;
    static constexpr UINT kAxisListId = 6002;
    static constexpr UINT kPrevButtonId = 6003;
    static constexpr UINT kNextButtonId = 6004;
    static constexpr UINT kGroupListId = 6005;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CManualDetailDlg::DoDataExchange(pDX);
        DDX_Control(pDX, kGroupListId, m_groupList);
        DDX_Control(pDX, kAxisListId, m_axisList);
    }
    // The first steps of OnInitDialog: the manual, the start cell kept to the module's axes,
    // the grid over the clone in the placeholder showing every row, and the icon.
    void OpenManualAndGrid() {
        OpenManual();
        m_walk.ClampStart(m_nAxisCount);
        m_pGrid = new TGrid();
        m_pGrid->SetParamData(m_pClone, m_pDocument);
        m_pGrid->SetOwner(this);
        m_pGrid->SubclassDlgItem(kGridPlaceholderId, this);
        m_pGrid->InitGrid(this, FALSE);
        m_pGrid->SetShowAll(TRUE);
        LoadDialogIcon();
    }
    // The last steps: the walk's group shown, the start cell made current, the layout.
    void ShowStartCell() {
        ShowGroup();
        UpdateData(FALSE);
        m_pGrid->SelectCell(static_cast<ROWCOL>(m_walk.StartRow()), static_cast<ROWCOL>(m_walk.StartCol()));
        AddButtonAndViewerLayout();
        Invalidate(FALSE);
    }
    // Run after the shared group display; a family with its own button rule sets them again.
    virtual void ShowPageButtons() {}

    static constexpr UINT kGridPlaceholderId = 6009;

    CComboBox m_groupList;
    CComboBox m_axisList;
    TData* m_pClone = nullptr;
    TGrid* m_pGrid = nullptr;
    TDoc* m_pDocument = nullptr;
    int m_nAxisCount = 0;
    CDetailGroupWalk m_walk;
};
