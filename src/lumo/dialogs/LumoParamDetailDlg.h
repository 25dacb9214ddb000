// The parameter detail dialog: one parameter group of one axis in a basic-parameter grid,
// beside the family's parameter manual opened at that group's named destination. It edits a
// copy of every axis's basic parameters; the view that opened it takes the copy back on OK.
#pragma once

#include "dialogs/ManualDetailDlg.h"
#include "grid/GridDefs.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

class CLumoAxisParameterDoc;
class CLumoBasicParamGridWnd;
class CLumoMultiAxisBasicParam;

class CLumoParamDetailDlg : public CManualDetailDlg {
  public:
    explicit CLumoParamDetailDlg(CWnd* pParent);
    ~CLumoParamDetailDlg() override;

    void SetModuleType(UINT type);
    void SetParamDoc(CLumoAxisParameterDoc* pDoc) { m_pDocument = pDoc; }
    // The cell of the view's grid the dialog opens at: its row is an item, its column an axis.
    void SetCurrentItem(ROWCOL row, ROWCOL col);
    // Takes the data when it is not NULL (the dialog then owns it); always the axis count.
    void SetParamData(CLumoMultiAxisBasicParam* pData, int axisCount);
    CLumoMultiAxisBasicParam* GetParamData() const { return m_pData; }
    int GetAxisCount() const { return m_nAxisCount; }
    // The range of the grid's current cell, in control 6019; empty when both bounds are 0.
    void ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode, int scaleKind);
    CString GetManualDestination() const;
    int DoModal() override;

    int GetGroupNumber() const { return m_walk.Group(); }
    int GetAxisNumber() const { return m_walk.Axis(); }
    int GetFirstItem() const { return m_walk.FirstRow(); }
    int GetLastItem() const { return m_walk.LastRow(); }
    CLumoBasicParamGridWnd* GetGrid() const { return m_pGrid; }

    BOOL OnInitDialog() override;
    void OnSelchangeGroup();
    void OnSelchangeAxis();
    void OnPrevGroup();
    void OnNextGroup();

    static constexpr UINT kTemplateId = 6001;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    void UpdatePage();

    CComboBox m_groupList;
    CComboBox m_axisList;
    UINT m_nModuleType = 0;
    CLumoMultiAxisBasicParam* m_pData = nullptr;
    CLumoBasicParamGridWnd* m_pGrid = nullptr;
    CLumoAxisParameterDoc* m_pDocument = nullptr;
    int m_nAxisCount = 0;
    CDetailGroupWalk m_walk;
};
