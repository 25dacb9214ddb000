// The Axis parameter detail dialog: one parameter group of one axis in a basic-parameter grid,
// beside the family's parameter manual opened at that group's named destination. It edits a
// clone of every axis's basic parameters; the view that opened it takes the clone back on OK.
#pragma once

#include "dialogs/ManualDetailDlg.h"
#include "gridkit/AxisGridOwner.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

#pragma GCC visibility push(default)

class CAxisParameterDoc;
class CBasicParamGridWnd;
class CMultiAxisBasicParam;

class CParamDetailDlg : public CManualDetailDlg, public CAxisGridOwner {
  public:
    explicit CParamDetailDlg(CWnd* pParent = nullptr);
    ~CParamDetailDlg() override;

    void SetDocument(CAxisParameterDoc* pDoc) { m_pDocument = pDoc; }
    // The view's grid cell the dialog opens at: its row picks the group, its column the axis.
    void SetStartCell(int row, int col);
    // Takes the clone when it is not NULL (the dialog then owns it); always the axis count.
    void SetAxisData(CMultiAxisBasicParam* pClone, int axisCount);
    CMultiAxisBasicParam* GetAxisData() const { return m_pClone; }
    int DoModal() override;

    int GetModuleAxis() const override { return m_nAxisCount; }
    // The range of the grid's current cell, in control 6019; empty when both bounds are 0.
    void ShowRangeText(double* pMin, double* pMax, DWORD unitCode, int scaleKind) override;

    void SetGroupRows(int group);
    void ShowGroup();
    CString GetNamedDest(int group) const;

    int GetGroup() const { return m_walk.Group(); }
    int GetAxisNumber() const { return m_walk.Axis(); }
    int GetFirstRow() const { return m_walk.FirstRow(); }
    int GetLastRow() const { return m_walk.LastRow(); }
    CBasicParamGridWnd* GetGrid() const { return m_pGrid; }

    BOOL OnInitDialog() override;
    void OnSelChangeGroup();
    void OnSelChangeAxis();
    void OnPrevGroup();
    void OnNextGroup();

    static constexpr UINT kTemplateId = 6001;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    CComboBox m_groupList;
    CComboBox m_axisList;
    CMultiAxisBasicParam* m_pClone = nullptr;
    CBasicParamGridWnd* m_pGrid = nullptr;
    CAxisParameterDoc* m_pDocument = nullptr;
    int m_nAxisCount = 0;
    CDetailGroupWalk m_walk;
};

#pragma GCC visibility pop
