/*
 * Makes controls from a table of classes and carries dispatch calls to the handler function of
 * each control. A call's arguments are decoded by their type bytes, recorded in the control's own
 * list and in the common log, passed to the handler, and the answer is written to the caller's
 * variable. A handler must be in place first, from CreateControl or SetHandler. The class table,
 * the log and the viewer's state are shared by all controls and have no locking.
 */
#include "activex/OleControlWnd.h"

#include <memory>
#include <utility>

#include "activex/StandInInternals.h"

namespace {

// `make` is run once per control created, so a handler can carry state of its own.
struct ControlClass {
    CLSID clsid;
    std::function<DispatchHandler()> make;
};

std::vector<ControlClass>& Classes();

// Made on first use and not deleted, so it can be used while other static objects are still being
// built or already being destroyed.
std::vector<DispatchCall>& Log() {
    static auto* log = new std::vector<DispatchCall>();
    return *log;
}

// One record for all viewers: the last load or destination from any of them replaces what was
// there.
struct ViewerState {
    CString file;
    CString destination;
};
ViewerState& Viewer() {
    static auto* viewer = new ViewerState();
    return *viewer;
}

constexpr CLSID kPdfViewer = {0xCA8A9780, 0x280D, 0x11CF, {0xA2, 0x4D, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The PDF viewer: its six methods; loading succeeds for any path that is not empty (whether
// it shows a document is the viewer's own affair).
DispatchHandler MakePdfViewer() {
    return [](DISPID id, WORD, const std::vector<DispatchValue>& args) {
        DispatchValue result;
        const DispatchValue arg = args.empty() ? DispatchValue() : args.front();
        if (id == 2) {
            Viewer().file = arg.text;
            // A destination belongs to the file before, so it has to be set again after each load.
            Viewer().destination.Empty();
            // The type must be set, since StoreResult passes on a result only when its type is the
            // one asked for.
            result.vt = VT_BOOL;
            result.flag = arg.text.IsEmpty() ? FALSE : TRUE;
        } else if (id == 13) {
            Viewer().destination = arg.text;
        }
        return result;
    };
}

std::vector<ControlClass>& Classes() {
    static auto* classes = new std::vector<ControlClass>{{kPdfViewer, MakePdfViewer}};
    return *classes;
}

} // namespace

COleControlWnd::~COleControlWnd() {
    // Done here while m_handler and m_calls still exist; they are gone by the time the base class
    // destructor runs.
    DestroyWindow();
}

BOOL COleControlWnd::CreateControl(REFCLSID clsid, LPCTSTR windowName, DWORD style, const RECT& rect,
                                   CWnd* parent, UINT id) {
    // One object hosts one window; a second call fails and leaves the first control working.
    if (m_hWnd != nullptr)
        return FALSE;
    for (const ControlClass& c : Classes()) {
        if (!(c.clsid == clsid))
            continue;
        if (!CreateEx(0, "AtlAxWin", windowName, style, rect, parent, id))
            return FALSE;
        // Made only once the window exists, so a failed CreateEx does not leave a handler without
        // a window.
        m_handler = c.make();
        return TRUE;
    }
    return FALSE;
}

void COleControlWnd::InvokeHelper(DISPID dispId, WORD flags, VARTYPE vtRet, void* pvRet,
                                  const char* paramInfo, ...) {
    va_list list;
    va_start(list, paramInfo);
    std::vector<DispatchValue> args = activexstandin::ReadArguments(paramInfo, list);
    va_end(list);
    Invoke(dispId, flags, vtRet, pvRet, std::move(args));
}

void COleControlWnd::SetProperty(DISPID dispId, VARTYPE vt, ...) {
    // One type byte and a terminator form a list of one argument: VT_BOOL gives the bytes 11 and
    // 0, the same as VTS_BOOL.
    const char info[2] = {static_cast<char>(vt), 0};
    va_list list;
    va_start(list, vt);
    std::vector<DispatchValue> args = activexstandin::ReadArguments(info, list);
    va_end(list);
    Invoke(dispId, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, std::move(args));
}

void COleControlWnd::GetProperty(DISPID dispId, VARTYPE vt, void* pvProp) {
    Invoke(dispId, DISPATCH_PROPERTYGET, vt, pvProp, {});
}

void COleControlWnd::Invoke(DISPID dispId, WORD flags, VARTYPE vtRet, void* pvRet,
                            std::vector<DispatchValue> args) {
    if (!m_handler)
        return;
    DispatchCall call{static_cast<UINT>(GetDlgCtrlID()),
                      dispId,
                      flags,
                      args.empty() ? DispatchValue() : args.front(),
                      "control",
                      args};
    // Recording takes no reference, so a kept pointer could outlive its object. Only the copies
    // are cleared; the handler still gets `args` with the objects in it.
    call.arg.pdispVal = nullptr;
    for (DispatchValue& a : call.args)
        a.pdispVal = nullptr;
    // Recorded before the handler runs, so calls the handler makes in turn come later in the log.
    m_calls.push_back(call);
    Log().push_back(call);
    activexstandin::StoreResult(m_handler(dispId, flags, args), vtRet, pvRet);
}

namespace activexstandin {

void RegisterControlClass(REFCLSID clsid, std::function<DispatchHandler()> make) {
    // There is no check for duplicates and CreateControl takes the first match, so a class
    // registered twice keeps its first behaviour.
    Classes().push_back({clsid, std::move(make)});
}

const CLSID& PdfViewerClsid() {
    return kPdfViewer;
}

// Stores the call as given; the caller has to clear its object pointers first.
void RecordDispatchCall(const DispatchCall& call) {
    Log().push_back(call);
}

// Each byte gives both the value's type and how va_arg must read it, so bytes and arguments have
// to agree in number, order and type. "\x03\x08" reads a LONG, then a text pointer. A null or
// empty list gives no arguments.
std::vector<DispatchValue> ReadArguments(const char* paramInfo, va_list list) {
    std::vector<DispatchValue> args;
    for (const char* p = paramInfo; p != nullptr && *p != 0; ++p) {
        DispatchValue v;
        v.vt = static_cast<VARTYPE>(static_cast<unsigned char>(*p));
        switch (v.vt) {
        case VT_BSTR: {
            const char* text = va_arg(list, const char*);
            v.text = text ? text : "";
            break;
        }
        case VT_BOOL:
            v.flag = va_arg(list, BOOL);
            break;
        case VT_I4:
            v.lVal = va_arg(list, LONG);
            break;
        case VT_R8:
            v.dblVal = va_arg(list, double);
            break;
        case VT_CY:
            v.cyVal = va_arg(list, CY).int64;
            break;
        case VT_DISPATCH:
            v.pdispVal = va_arg(list, IDispatch*);
            break;
        default:
            // Nothing is read for an unlisted type. A new type needs its own case, or the bytes
            // after it would read the wrong argument.
            break;
        }
        args.push_back(v);
    }
    return args;
}

// Takes over the object reference in `result`: it goes to the caller or is released. Types must
// match exactly, so a VT_I4 result asked for as VT_R8 leaves the variable unchanged.
void StoreResult(DispatchValue result, VARTYPE vtRet, void* pvRet) {
    const bool stored = pvRet != nullptr && result.vt == vtRet;
    if (stored) {
        switch (vtRet) {
        case VT_BOOL:
            *static_cast<BOOL*>(pvRet) = result.flag;
            break;
        case VT_BSTR:
            *static_cast<CString*>(pvRet) = result.text;
            break;
        case VT_I4:
            *static_cast<LONG*>(pvRet) = result.lVal;
            break;
        case VT_R8:
            *static_cast<double*>(pvRet) = result.dblVal;
            break;
        case VT_CY:
            static_cast<CY*>(pvRet)->int64 = result.cyVal;
            break;
        case VT_DISPATCH:
            *static_cast<IDispatch**>(pvRet) = result.pdispVal;
            // The reference now belongs to the caller, so the release below must be skipped.
            return;
        default:
            break;
        }
    }
    if (result.pdispVal != nullptr)
        result.pdispVal->Release();
}

} // namespace activexstandin

namespace activexstate {
std::vector<DispatchCall>& DispatchLog() {
    return Log();
}
CString& ViewerFile() {
    return Viewer().file;
}
CString& ViewerDestination() {
    return Viewer().destination;
}
} // namespace activexstate
