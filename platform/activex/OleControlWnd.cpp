#include "activex/OleControlWnd.h"

#include <cstdarg>
#include <memory>
#include <utility>

namespace {

struct ControlClass {
    CLSID clsid;
    std::function<DispatchHandler()> make;
};

std::vector<ControlClass>& Classes();

std::vector<DispatchCall>& Log() {
    static auto* log = new std::vector<DispatchCall>();
    return *log;
}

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
            Viewer().destination.Empty();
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
    DestroyWindow();
}

BOOL COleControlWnd::CreateControl(REFCLSID clsid, LPCTSTR windowName, DWORD style, const RECT& rect,
                                   CWnd* parent, UINT id) {
    if (m_hWnd != nullptr)
        return FALSE;
    for (const ControlClass& c : Classes()) {
        if (!(c.clsid == clsid))
            continue;
        if (!CreateEx(0, "AtlAxWin", windowName, style, rect, parent, id))
            return FALSE;
        m_handler = c.make();
        return TRUE;
    }
    return FALSE;
}

void COleControlWnd::InvokeHelper(DISPID dispId, WORD flags, VARTYPE vtRet, void* pvRet,
                                  const char* paramInfo, ...) {
    if (!m_handler)
        return;
    std::vector<DispatchValue> args;
    va_list list;
    va_start(list, paramInfo);
    for (const char* p = paramInfo; p != nullptr && *p != 0; ++p) {
        DispatchValue v;
        v.vt = static_cast<VARTYPE>(static_cast<unsigned char>(*p));
        if (v.vt == VT_BSTR) {
            const char* text = va_arg(list, const char*);
            v.text = text ? text : "";
        } else if (v.vt == VT_BOOL) {
            v.flag = va_arg(list, BOOL);
        }
        args.push_back(v);
    }
    va_end(list);
    const DispatchCall call{static_cast<UINT>(GetDlgCtrlID()), dispId, flags,
                            args.empty() ? DispatchValue() : args.front()};
    m_calls.push_back(call);
    Log().push_back(call);
    const DispatchValue result = m_handler(dispId, flags, args);
    if (pvRet == nullptr)
        return;
    if (vtRet == VT_BOOL && result.vt == VT_BOOL)
        *static_cast<BOOL*>(pvRet) = result.flag;
    else if (vtRet == VT_BSTR && result.vt == VT_BSTR)
        *static_cast<CString*>(pvRet) = result.text;
}

namespace activexstandin {

void RegisterControlClass(REFCLSID clsid, std::function<DispatchHandler()> make) {
    Classes().push_back({clsid, std::move(make)});
}

const CLSID& PdfViewerClsid() {
    return kPdfViewer;
}

const std::vector<DispatchCall>& GetDispatchLog() {
    return Log();
}

void ClearDispatchLog() {
    Log().clear();
    Viewer() = ViewerState();
}

CString GetViewerFile() {
    return Viewer().file;
}

CString GetViewerDestination() {
    return Viewer().destination;
}

} // namespace activexstandin
