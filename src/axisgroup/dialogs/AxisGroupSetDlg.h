// The dialog in which a user picks the number of a new axis group (1 to 16 as shown) and its
// two to four member axes out of 32. The caller names the numbers other groups use; the
// dialog keeps the user away from them.
#pragma once

#include <map>

#include "mfc/Controls.h"
#include "mfc/Dialog.h"

class CAxisGroupSetDlg : public CDialog {
    DECLARE_DYNAMIC(CAxisGroupSetDlg)
  public:
    explicit CAxisGroupSetDlg(CWnd* pParent);

    // As shown, 1 to 16; 0 asks for the first free number.
    void SetGroupNumber(int number) { m_nGroupNumber = number; }
    int GetGroupNumber() const { return m_nGroupNumber; }
    // Bit i set: axis i + 1 is a member.
    void SetAxisMask(DWORD mask) { m_dwAxisMask = mask; }
    DWORD GetAxisMask() const { return m_dwAxisMask; }
    void AddUsedGroupNumber(int number, int value);
    BOOL IsGroupNumberUsed(int number) const;

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnDeltaposGroupSpin(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKillfocusGroupEdit();
    void OnChangeGroupEdit();
    void OnCheckAllAxes();
    void OnClearAllAxes();

  protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

  private:
    void RefuseTypedNumber(const CString& text);
    void CheckAllAxes(int check);

    CSpinButtonCtrl m_spinGroup;
    CEdit m_editGroup;
    std::map<int, int> m_usedGroupNumbers;
    int m_nGroupNumber = 0;
    DWORD m_dwAxisMask = 3;
    int m_bInitialized = 0;
};
