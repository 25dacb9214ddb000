#include "axis/grids/ComParamGridWnd.h"

#include "ModuleConfig.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "foundation/LibraryStartup.h"
#include "foundation/ResourceHandleGuard.h"
#include "gridkit/ItemGridSetup.h"

namespace {

constexpr UINT kGridId = 7200;
constexpr ROWCOL kEncoder2Rows[] = {3, 4, 7, 8, 12};

} // namespace

CComParamGridWnd::CComParamGridWnd() = default;

CComParamGridWnd::~CComParamGridWnd() = default;

void CComParamGridWnd::SetParamData(CAxisCommonParam* pData, CAxisCommParamDoc* pDoc) {
    if (pData)
        m_pData = pData;
    if (pDoc)
        m_pDocument = pDoc;
}

BOOL CComParamGridWnd::InitGrid(CWnd* pParent, BOOL bPrint) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL;
    if (bPrint) {
        Create(style, CRect(0, 0, 500, 500), CWnd::GetDesktopWindow(), kGridId);
    } else {
        CRect rect;
        if (pParent)
            pParent->GetWindowRect(&rect);
        Create(style, CRect(0, 0, rect.Width(), rect.Height()), pParent, kGridId);
    }

    Initialize();
    CGXGridParam* param = GetParam();
    param->EnableUndo(FALSE);
    param->EmptyUndoList();
    param->EmptyRedoList();
    EnableWheelMouse(TRUE);
    itemgridsetup::ApplyEditSettings(*param);

    SetRowCount(kRowCount);
    SetColCount(2);
    SetRowHeight(0, 0, 26);
    SetRowHeight(1, kRowCount, 19);
    const OSVERSIONINFOEXW* os = GetOSVersionInfo();
    const int d = (os && os->dwMajorVersion >= 6 && os->dwMinorVersion >= 1) ? -15 : 0;
    SetColWidth(0, 0, 80 + d);
    SetColWidth(1, 1, 200 + d);
    SetColWidth(2, 2, 160 + d);
    SetMergeCellsMode(10, TRUE);
    ChangeStandardStyle(CGXStyle()
                            .SetFont(itemgridsetup::LoadFont(m_nFontResourceId))
                            .SetVerticalAlignment(DT_VCENTER)
                            .SetHorizontalAlignment(DT_RIGHT));
    ShowWindow(bPrint ? SW_HIDE : SW_SHOW);

    CModuleConfig* config = m_pDocument ? m_pDocument->GetModuleConfig() : nullptr;
    if (config != nullptr) {
        if (config->GetEncoderCount() == 1)
            for (ROWCOL row : kEncoder2Rows)
                HideRows(row, row);
        if (!config->IsBoskStdDizAzuzModule())
            HideRows(13, 14);
    }
    return TRUE;
}
