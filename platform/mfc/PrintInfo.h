// What a print job tells the views and documents: the page range, the page being printed, the
// drawing rectangle in device units and the print dialog's settings. The stand-in's printer is
// a page of 4800 by 6600 device pixels at 600 dots per inch.
#pragma once

#include "mfc/Geometry.h"
#include "mfc/Object.h"
#include "win/Export.h"

#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_RETURNDC 0x00000100
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000

struct PRINTDLG {
    DWORD lStructSize = sizeof(PRINTDLG);
    HWND hwndOwner = nullptr;
    DWORD Flags = 0;
    WORD nFromPage = 0;
    WORD nToPage = 0;
    WORD nMinPage = 0;
    WORD nMaxPage = 0;
    WORD nCopies = 1;
    HINSTANCE hInstance = nullptr;
};

// The print dialog's settings; no dialog is shown in the stand-in.
class TOVAN_EXPORT CPrintDialog : public CObject {
    DECLARE_DYNAMIC(CPrintDialog)
  public:
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION);
    PRINTDLG m_pd;
    BOOL m_bPrintSetupOnly;
};

// Owns its print dialog. A copy shares the dialog: whoever copies clears the copy's m_pPD
// before the copy is destroyed.
class TOVAN_EXPORT CPrintInfo {
  public:
    static constexpr int PageWidth = 4800;
    static constexpr int PageHeight = 6600;

    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = default;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

    CPrintDialog* m_pPD;
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CRect m_rectDraw{0, 0, PageWidth, PageHeight};
    LPVOID m_lpUserData = nullptr;

  private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
