// Hosted ActiveX controls. A control is made by its class identifier inside a parent window
// and driven through its dispatch interface. The stand-in knows the controls registered under
// their class identifiers (the PDF viewer is registered always) and records every dispatch
// call, in order, with its identifier and argument.
#pragma once

#include <functional>
#include <vector>

#include "mfc/CString.h"
#include "mfc/Wnd.h"
#include "win/WinTypes.h"

#pragma GCC visibility push(default)

struct CLSID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
typedef const CLSID& REFCLSID;
inline bool operator==(const CLSID& a, const CLSID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

typedef LONG DISPID;
typedef unsigned short VARTYPE;

#ifndef DISPATCH_METHOD
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4
#endif
#ifndef VT_EMPTY
#define VT_EMPTY 0
#define VT_BSTR 8
#define VT_BOOL 11
#endif
// Argument lists of InvokeHelper, one byte per argument. A BSTR argument is passed as a
// UTF-8 text (LPCTSTR), a BOOL as BOOL.
#define VTS_BSTR "\x08"
#define VTS_BOOL "\x0B"

// One argument or result of a dispatch call.
struct DispatchValue {
    VARTYPE vt = VT_EMPTY;
    CString text;
    BOOL flag = FALSE;
};

struct DispatchCall {
    UINT controlId; // the control's window identifier
    DISPID id;
    WORD flags;
    DispatchValue arg; // VT_EMPTY when the call had none
};

// The behaviour of a control class: answers one dispatch call.
using DispatchHandler =
    std::function<DispatchValue(DISPID id, WORD flags, const std::vector<DispatchValue>& args)>;

class COleControlWnd : public CWnd {
  public:
    COleControlWnd() = default;
    ~COleControlWnd() override;

    // Makes the control of class `clsid` as a child window; FALSE when no such control is
    // registered or the window cannot be made.
    virtual BOOL CreateControl(REFCLSID clsid, LPCTSTR windowName, DWORD style, const RECT& rect,
                               CWnd* parent, UINT id);
    // Calls the control's member `dispId`; the arguments follow `paramInfo` (VTS_* bytes).
    // Without a control nothing is called and the result is left alone.
    void InvokeHelper(DISPID dispId, WORD flags, VARTYPE vtRet, void* pvRet, const char* paramInfo, ...);

    const std::vector<DispatchCall>& GetDispatchCalls() const { return m_calls; }

  private:
    DispatchHandler m_handler;
    std::vector<DispatchCall> m_calls;
};

namespace activexstandin {

// Registers a control class: each control made gets a handler from `make`.
void RegisterControlClass(REFCLSID clsid, std::function<DispatchHandler()> make);
// The PDF viewer's class identifier, CA8A9780-280D-11CF-A24D-444553540000.
const CLSID& PdfViewerClsid();
// Every dispatch call of every control since the last clear, in order.
const std::vector<DispatchCall>& GetDispatchLog();
void ClearDispatchLog();
// What the PDF viewer made last was asked to show: the file it loaded and its named destination.
CString GetViewerFile();
CString GetViewerDestination();

} // namespace activexstandin

#pragma GCC visibility pop
