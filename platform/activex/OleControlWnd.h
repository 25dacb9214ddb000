// Hosted ActiveX controls. A control is made by its class identifier inside a parent window
// and driven through its dispatch interface. The stand-in knows the controls registered under
// their class identifiers (the PDF viewer is registered always) and records every dispatch
// call, in order, with its identifier and argument.
#pragma once

#include <cstdarg>
#include <functional>
#include <utility>
#include <vector>

#include "mfc/CString.h"
#include "mfc/DataExchange.h"
#include "mfc/Wnd.h"
#include "win/WinTypes.h"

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
#define VT_I4 3
#define VT_R8 5
#define VT_CY 6
#define VT_BSTR 8
#define VT_DISPATCH 9
#define VT_BOOL 11
#endif
// Argument lists of InvokeHelper, one byte per argument. A BSTR argument is passed as a
// UTF-8 text (LPCTSTR), a BOOL as BOOL, an I4 as LONG, an R8 as double, a CY as CY and a
// DISPATCH as LPDISPATCH.
#define VTS_I4 "\x03"
#define VTS_R8 "\x05"
#define VTS_CY "\x06"
#define VTS_BSTR "\x08"
#define VTS_DISPATCH "\x09"
#define VTS_BOOL "\x0B"
#define VTS_COLOR VTS_I4
#define VTS_NONE ""

typedef DWORD OLE_COLOR;
// A currency value: the amount times 10000.
struct CY {
    LONGLONG int64;
};

struct IDispatch;
typedef IDispatch* LPDISPATCH;

// One argument or result of a dispatch call.
struct DispatchValue {
    VARTYPE vt = VT_EMPTY;
    CString text;
    BOOL flag = FALSE;
    LONG lVal = 0;
    double dblVal = 0.0;
    LONGLONG cyVal = 0;
    // A result holds one reference for the caller; an argument is the caller's. Recorded
    // calls keep no object.
    IDispatch* pdispVal = nullptr;
};

// A dispatch object of a control (an axis, a channel, a font): counted references, and one
// entry point for every member.
struct IDispatch {
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual DispatchValue Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args) = 0;

  protected:
    virtual ~IDispatch() = default;
};

struct DispatchCall {
    UINT controlId; // the control's window identifier
    DISPID id;
    WORD flags;
    DispatchValue arg; // VT_EMPTY when the call had none
    // The object called: "control" for the control itself, else the object's own name
    // ("x axis 0", "channel 0", "label 1", "font of label 1", "toolbar 0").
    CString target = "control";
    std::vector<DispatchValue> args;
};

// The behaviour of a control class: answers one dispatch call.
using DispatchHandler =
    std::function<DispatchValue(DISPID id, WORD flags, const std::vector<DispatchValue>& args)>;

class COleControlWnd : public CWnd, public afxdetail::CBindableControl {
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
    // Property access of the control: `vt` is the property's type, the value follows.
    void SetProperty(DISPID dispId, VARTYPE vt, ...);
    void GetProperty(DISPID dispId, VARTYPE vt, void* pvProp);
    // Called by DDX_Control once this object has taken over the control of a dialog template:
    // a wrapper of a known control class makes its control here. FALSE fails the exchange.
    BOOL OnTemplateBound() override { return TRUE; }

    const std::vector<DispatchCall>& GetDispatchCalls() const { return m_calls; }

  protected:
    // Makes the control's behaviour this handler's (for a wrapper that makes its own control).
    void SetHandler(DispatchHandler handler) { m_handler = std::move(handler); }
    void Invoke(DISPID dispId, WORD flags, VARTYPE vtRet, void* pvRet, std::vector<DispatchValue> args);

  private:
    DispatchHandler m_handler;
    std::vector<DispatchCall> m_calls;
};

namespace activexstandin {

// Registers a control class: each control made gets a handler from `make`.
void RegisterControlClass(REFCLSID clsid, std::function<DispatchHandler()> make);
// The PDF viewer's class identifier, CA8A9780-280D-11CF-A24D-444553540000.
const CLSID& PdfViewerClsid();
// Adds a call of a control's object to the log of every dispatch call.
void RecordDispatchCall(const DispatchCall& call);
// The arguments `paramInfo` names, read from `list`.
std::vector<DispatchValue> ReadArguments(const char* paramInfo, va_list list);
// Stores `result` at `pvRet` as `vtRet` asks; a result of another type leaves it alone, and
// an object that is not stored is released.
void StoreResult(DispatchValue result, VARTYPE vtRet, void* pvRet);

} // namespace activexstandin
