// The Motion parameter detail dialog: one parameter group of one axis in the Motion
// basic-parameter grid, beside the family's parameter manual opened at that group's named
// destination. It edits a clone of every axis's basic parameters; the view that opened it
// takes the clone back on OK. The axis list has no entries for axes 33 to 36.
#pragma once

#include "dialogs/ManualDetailDlg.h"
#include "gridkit/AxisGridOwner.h"
#include "mfc/Controls.h"
#include "mfc/Dialog.h"

#pragma GCC visibility push(default)

class CMotionAxisParameterDoc;
class CMotionBasicParamGridWnd;
class CMultiMotionAxisBasicParam;

class CMotionParamDetailDlg : public CManualDetailDlg, public CAxisGridOwner {
  public:
    explicit CMotionParamDetailDlg(CWnd* pParent = nullptr);
    ~CMotionParamDetailDlg() override;

    void SetDocument(CMotionAxisParameterDoc* pDoc) { m_pDocument = pDoc; }
    // The view's grid cell the dialog opens at: its row picks the group, its column the axis.
    void SetStartCell(int row, int col);
    // Takes the clone when it is not NULL (the dialog then owns it); always the axis count.
    void SetAxisData(CMultiMotionAxisBasicParam* pClone, int axisCount);
    CMultiMotionAxisBasicParam* GetAxisData() const { return m_pClone; }
    int DoModal() override;

    int GetModuleAxis() const override { return m_nAxisCount; }
    // The range the grid wrote out for its current cell, in control 6019.
    void ShowRangeText(const CString& text) override;

    void SetGroupRows(int group);
    void ShowGroup();
    CString GetNamedDest(int group) const;

    // The axis list's position of an axis number and back: axes 33 to 36 have no entry.
    static int AxisListPos(int axisNumber);
    static int AxisOfListPos(int pos);

    int GetGroup() const { return m_walk.Group(); }
    int GetAxisNumber() const { return m_walk.Axis(); }
    int GetFirstRow() const { return m_walk.FirstRow(); }
    int GetLastRow() const { return m_walk.LastRow(); }
    CMotionBasicParamGridWnd* GetGrid() const { return m_pGrid; }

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
    CMultiMotionAxisBasicParam* m_pClone = nullptr;
    CMotionBasicParamGridWnd* m_pGrid = nullptr;
    CMotionAxisParameterDoc* m_pDocument = nullptr;
    int m_nAxisCount = 0;
    CDetailGroupWalk m_walk;
};

#pragma GCC visibility pop
