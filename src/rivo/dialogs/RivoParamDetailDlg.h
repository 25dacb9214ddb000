// The Rivo parameter detail dialog: one page of one axis's basic parameters in a
// basic-parameter grid, beside the family's parameter manual opened at that page's named
// destination. The grid edits a copy of the axis list that the dialog owns; the view that
// opened it takes the copy back on OK.
#pragma once

#include "dialogs/ManualDetailDlg.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

class CRivoBasicParamGridWnd;
class CRivoMultiAxisBasicParam;

class CRivoParamDetailDlg : public CManualDetailDlg {
  public:
    explicit CRivoParamDetailDlg(CWnd* pParent);
    ~CRivoParamDetailDlg() override;

    // The view's grid cell the dialog opens at: its row picks the page, its column the axis.
    void SetCurrentCell(int row, int col, int moduleType);
    void SetSectionRows(int page);
    // Takes the data when it is not NULL (the dialog then owns it); always the axis count.
    void SetEditData(CRivoMultiAxisBasicParam* pData, int axisCount);
    CRivoMultiAxisBasicParam* GetEditData() const { return m_pEditData; }
    int GetNumAxes() const { return m_nAxisCount; }
    int GetAxisCount() const { return GetNumAxes(); }
    // The range of the grid's current cell, in control 6019; empty when both bounds are 0.
    void ShowRangeText(const double* pMin, const double* pMax, DWORD unitCode, int kind);
    static CString GetNamedDest(int page);
    int DoModal() override;

    int GetPage() const { return m_walk.Group(); }
    int GetAxisNumber() const { return m_walk.Axis(); }
    int GetFirstRow() const { return m_walk.FirstRow(); }
    int GetLastRow() const { return m_walk.LastRow(); }
    int GetModuleType() const { return m_nModuleType; }
    CRivoBasicParamGridWnd* GetGrid() const { return m_pGrid; }

    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnSelchangeSection();
    void OnSelchangeAxis();
    void OnPrevSection();
    void OnNextSection();

    static constexpr UINT kTemplateId = 6001;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

  private:
    void ShowSection();

    CComboBox m_pageBox;
    CComboBox m_axisBox;
    CRivoMultiAxisBasicParam* m_pEditData = nullptr;
    CRivoBasicParamGridWnd* m_pGrid = nullptr;
    int m_nAxisCount = 0;
    CDetailGroupWalk m_walk;
    int m_nModuleType = 0;
};
