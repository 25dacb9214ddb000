/*
 * Lets the user settle a group number and a set of axes in a modal dialog. The caller sets the
 * number, the mask and the used numbers before DoModal; OnInitDialog turns them into control
 * states. From then on the spin and edit handlers keep m_nGroupNumber on a free number, while the
 * axes live in the check boxes alone until OnOK gathers them into m_dwAxisMask. Both results are
 * meant to be read after DoModal has returned IDOK.
 */
#include "axisgroup/dialogs/AxisGroupSetDlg.h"

#include "HostServices.h"
#include "foundation/FormatCheck.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceText.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"

namespace {
constexpr UINT kTemplate = 19269;
// The axis boxes have consecutive ids, 19272 to 19303, so box i is reached as kFirstAxisBox + i.
constexpr int kCheckAll = 19270, kClearAll = 19271, kFirstAxisBox = 19272, kGroupEdit = 19312,
              kGroupSpin = 19313;
constexpr int kAxisCount = 32;
constexpr int kFirstNumber = 1, kLastNumber = 16;
constexpr int kMinAxes = 2, kMaxAxes = 4;
constexpr UINT kNumberUsedText = 19315, kAllUsedText = 19316, kAxisCountText = 19318,
               kNumberRangeText = 19320;
} // namespace

IMPLEMENT_DYNAMIC(CAxisGroupSetDlg, CDialog)

BEGIN_MESSAGE_MAP(CAxisGroupSetDlg, CDialog)
ON_NOTIFY(UDN_DELTAPOS, kGroupSpin, OnDeltaposGroupSpin)
ON_EN_KILLFOCUS(kGroupEdit, OnKillfocusGroupEdit)
ON_EN_CHANGE(kGroupEdit, OnChangeGroupEdit)
ON_BN_CLICKED(kCheckAll, OnCheckAllAxes)
ON_BN_CLICKED(kClearAll, OnClearAllAxes)
END_MESSAGE_MAP()

CAxisGroupSetDlg::CAxisGroupSetDlg(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CAxisGroupSetDlg::AddUsedGroupNumber(int number, int value) {
    // Use is judged by the key alone, so a value of 0 still marks the number as used.
    m_usedGroupNumbers[number] = value;
}

BOOL CAxisGroupSetDlg::IsGroupNumberUsed(int number) const {
    return m_usedGroupNumbers.count(number) != 0 ? TRUE : FALSE;
}

int CAxisGroupSetDlg::DoModal() {
    // The template and the texts are the resource library's.
    const HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(GetResourceUtil()->GetResourceHandle());
    const int result = CDialog::DoModal();
    // The handlers load their message texts while the modal loop runs, so the handle may go back
    // only after it has ended.
    AfxSetResourceHandle(saved);
    return result;
}

void CAxisGroupSetDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGroupSpin, m_spinGroup);
    DDX_Control(pDX, kGroupEdit, m_editGroup);
    DDX_Text(pDX, kGroupEdit, m_nGroupNumber);
    DDV_MinMaxInt(pDX, m_nGroupNumber, kFirstNumber, kLastNumber);
}

BOOL CAxisGroupSetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // With 1 and 2 in use the search stops at 3. With all sixteen in use it ends at 17, the
    // message appears and m_nGroupNumber keeps its value below 1.
    if (m_nGroupNumber < kFirstNumber) {
        int number = kFirstNumber;
        while (number <= kLastNumber && IsGroupNumberUsed(number))
            ++number;
        if (number <= kLastNumber) {
            m_nGroupNumber = number;
            SetDlgItemInt(kGroupEdit, static_cast<UINT>(number));
        } else {
            AfxMessageBox(LoadResourceText(kAllUsedText));
        }
    } else {
        m_spinGroup.SetPos(m_nGroupNumber);
    }
    m_spinGroup.SetRange(kFirstNumber, kLastNumber);
    for (int i = 0; i < kAxisCount; ++i)
        SendDlgItemMessage(kFirstAxisBox + i, BM_SETCHECK,
                           (m_dwAxisMask >> i) & 1u ? BST_CHECKED : BST_UNCHECKED);
    // Filling the edit above raises EN_CHANGE; OnChangeGroupEdit ignores it until this flag is
    // set.
    m_bInitialized = 1;
    return TRUE;
}

void CAxisGroupSetDlg::OnDeltaposGroupSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* pNMUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    const long long from = pNMUpDown->iPos;
    const long long step = pNMUpDown->iDelta;
    // The spin moves by itself only onto a free neighbour; every other outcome is placed here
    // or keeps the number.
    *pResult = 1;
    if (step == 0)
        return;
    for (int i = 1; i <= kLastNumber; ++i) {
        // From 3 with step 1 and 4 and 5 in use, the candidates are 4, 5 and then 6, which is
        // taken. The 64-bit arithmetic keeps a large step times i from overflowing.
        const long long candidate = from + step * i;
        if (candidate < kFirstNumber || candidate > kLastNumber)
            return;
        const int number = static_cast<int>(candidate);
        if (IsGroupNumberUsed(number))
            continue;
        m_nGroupNumber = number;
        if (i == 1) {
            *pResult = 0;
        } else {
            // *pResult stays 1 here, or the control would add its own step to the position just
            // set.
            m_spinGroup.SetPos(number);
            SetDlgItemInt(kGroupEdit, static_cast<UINT>(number));
        }
        return;
    }
}

void CAxisGroupSetDlg::RefuseTypedNumber(const CString& text) {
    m_spinGroup.SetPos(m_nGroupNumber);
    AfxMessageBox(text);
    // The message box takes the focus, so the edit gets it back only after the box is closed.
    m_editGroup.SetFocus();
    m_editGroup.SetSel(0, -1);
}

void CAxisGroupSetDlg::OnKillfocusGroupEdit() {
    BOOL unreadable = FALSE;
    const int number = m_spinGroup.GetPos32(&unreadable);
    // A text that is no number from 1 to 16 leaves the spin unreadable.
    if (unreadable)
        RefuseTypedNumber(formatcheck::Format(LoadResourceText(kNumberRangeText), kFirstNumber, kLastNumber));
    else if (IsGroupNumberUsed(number))
        RefuseTypedNumber(LoadResourceText(kNumberUsedText));
}

void CAxisGroupSetDlg::OnChangeGroupEdit() {
    if (!m_bInitialized)
        return;
    // The stored number stays a free one within 1 to 16, so that leaving the edit can go
    // back to it and OK never hands out a used or impossible number.
    const int kept = m_nGroupNumber;
    // UpdateData stores the typed number before its range check fails: typing 17 puts 17 into the
    // member, so the kept number has to be written back.
    if (!UpdateData(TRUE) || IsGroupNumberUsed(m_nGroupNumber))
        m_nGroupNumber = kept;
}

void CAxisGroupSetDlg::CheckAllAxes(int check) {
    // The state message raises no click notification, and the mask stays as it is until OnOK.
    for (int i = 0; i < kAxisCount; ++i)
        SendDlgItemMessage(kFirstAxisBox + i, BM_SETCHECK, static_cast<WPARAM>(check));
}

void CAxisGroupSetDlg::OnCheckAllAxes() {
    CheckAllAxes(BST_CHECKED);
}

void CAxisGroupSetDlg::OnClearAllAxes() {
    CheckAllAxes(BST_UNCHECKED);
}

void CAxisGroupSetDlg::OnOK() {
    DWORD mask = 0;
    int count = 0;
    for (int i = 0; i < kAxisCount; ++i) {
        if (SendDlgItemMessage(kFirstAxisBox + i, BM_GETCHECK) == BST_CHECKED) {
            // Axes 1, 3 and 4 are bits 0, 2 and 3, giving 1 + 4 + 8 = 13 and a count of 3.
            mask += static_cast<DWORD>(1) << i;
            ++count;
        }
    }
    // Stored before the count is judged; after a refusal the dialog stays open and the next OK
    // overwrites it.
    m_dwAxisMask = mask;
    if (count >= kMinAxes && count <= kMaxAxes)
        EndDialog(IDOK);
    else
        AfxMessageBox(formatcheck::Format(LoadResourceText(kAxisCountText), kMinAxes, kMaxAxes),
                      MB_ICONEXCLAMATION);
}

void CAxisGroupSetDlg::OnCancel() {
    EndDialog(IDCANCEL);
}
