#include "rivo/dialogs/RivoParamDetailDlg.h"

#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/grids/RivoBasicParamGridWnd.h"

BEGIN_MESSAGE_MAP(CRivoParamDetailDlg, CResizeDlg)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRivoParamDetailDlg::CRivoParamDetailDlg(CWnd* pParent) : CResizeDlg(kTemplateId, pParent) {}

CRivoParamDetailDlg::~CRivoParamDetailDlg() {
    delete m_pGrid;
    delete m_pEditData;
}

void CRivoParamDetailDlg::SetCurrentCell(int row, int col, int moduleType) {
    m_nRow = row;
    m_nColumn = col;
    m_nModuleType = moduleType;
}

void CRivoParamDetailDlg::SetSectionRows(int) {}

void CRivoParamDetailDlg::SetEditData(CRivoMultiAxisBasicParam* pData, int axisCount) {
    if (pData != nullptr && pData != m_pEditData) {
        delete m_pEditData;
        m_pEditData = pData;
    }
    m_nAxisCount = axisCount;
}

void CRivoParamDetailDlg::ShowRangeText(const double*, const double*, DWORD, int) {}

CString CRivoParamDetailDlg::GetManualPath() {
    return CString();
}

CString CRivoParamDetailDlg::GetNamedDest(int) {
    return CString();
}

int CRivoParamDetailDlg::DoModal() {
    return CResizeDlg::DoModal();
}

BOOL CRivoParamDetailDlg::OnInitDialog() {
    return CResizeDlg::OnInitDialog();
}

void CRivoParamDetailDlg::OnSize(UINT nType, int cx, int cy) {
    CResizeDlg::OnSize(nType, cx, cy);
}

void CRivoParamDetailDlg::OnSelchangeSection() {}

void CRivoParamDetailDlg::OnSelchangeAxis() {}

void CRivoParamDetailDlg::OnPrevSection() {}

void CRivoParamDetailDlg::OnNextSection() {}

void CRivoParamDetailDlg::OnPaint() {}

BOOL CRivoParamDetailDlg::OnHelpInfo(HELPINFO*) {
    return FALSE;
}

void CRivoParamDetailDlg::DoDataExchange(CDataExchange* pDX) {
    CResizeDlg::DoDataExchange(pDX);
}

void CRivoParamDetailDlg::ShowSection() {}
