// The dispatch wrapper of the PDF viewer control: each member is one method of the control.
#pragma once

#include "activex/OleControlWnd.h"
#include "mfc/CString.h"

class CAcroAXDocShim : public COleControlWnd {
  public:
    static const CLSID& GetClsid();
    BOOL Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL LoadFile(LPCTSTR fileName);     // 2
    void setShowToolbar(BOOL on);        // 3
    void setNamedDest(LPCTSTR nameDest); // 13
    void setView(LPCTSTR viewMode);      // 18
    void setPageMode(LPCTSTR pageMode);  // 11
    void setShowScrollbars(BOOL on);     // 25
};
