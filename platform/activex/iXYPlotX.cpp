/*
 * Hosts the plot inside a control window and turns typed calls into dispatch calls. A member goes
 * through InvokeHelper, and the handler set by MakePlot passes the identifier, flags and arguments
 * to XYPlotControl::Invoke. Indexed getters wrap the returned object in its own driver class.
 */
#include "activex/iXYPlotX.h"

// The window goes first, while m_plot, which the handler points to, is still alive.
CiXYPlotX::~CiXYPlotX() {
    DestroyWindow();
}

BOOL CiXYPlotX::MakePlot() {
    m_plot = std::make_unique<XYPlotControl>();
    // Needs the window to exist, since the identifier is read from it.
    m_plot->SetControlId(static_cast<UINT>(GetDlgCtrlID()));
    XYPlotControl* plot = m_plot.get();
    // The lambda holds a plain pointer, so m_plot must not be replaced without setting a new
    // handler.
    SetHandler([plot](DISPID id, WORD flags, const std::vector<DispatchValue>& args) {
        return plot->Invoke(id, flags, args);
    });
    return TRUE;
}

BOOL CiXYPlotX::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(GetClsid(), windowName, style, rect, parent, id);
}

BOOL CiXYPlotX::CreateControl(REFCLSID clsid, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                              UINT id) {
    // Refuses a second creation while a window exists, and a class identifier other than the
    // plot's.
    if (m_hWnd != nullptr || !(clsid == GetClsid()))
        return FALSE;
    if (!CreateEx(0, XYPlotControl::GetClassName(), windowName, style, rect, parent, id))
        return FALSE;
    return MakePlot();
}

BOOL CiXYPlotX::OnTemplateBound() {
    // A plot already made is kept, with its data.
    return m_plot ? TRUE : MakePlot();
}

void CiXYPlotX::ClearAllData() {
    InvokeHelper(79, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
}

void CiXYPlotX::RemoveAllLabels() {
    InvokeHelper(60, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
}

LONG CiXYPlotX::AddLabel() {
    // Stays -1 when the call stores no index.
    LONG index = -1;
    InvokeHelper(62, DISPATCH_METHOD, VT_I4, &index, VTS_NONE);
    return index;
}

namespace {
LPDISPATCH GetIndexed(CiXYPlotX& plot, DISPID id, LONG index) {
    LPDISPATCH object = nullptr;
    plot.InvokeHelper(id, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, VTS_I4, index);
    return object;
}
} // namespace

CiXYPlotXLabel CiXYPlotX::GetLabel(LONG index) {
    return CiXYPlotXLabel(GetIndexed(*this, 64, index));
}

CiXYPlotXAxis CiXYPlotX::GetXAxis(LONG index) {
    return CiXYPlotXAxis(GetIndexed(*this, 1, index));
}

CiXYPlotXAxis CiXYPlotX::GetYAxis(LONG index) {
    return CiXYPlotXAxis(GetIndexed(*this, 2, index));
}

CiXYPlotXChannel CiXYPlotX::GetChannel(LONG index) {
    return CiXYPlotXChannel(GetIndexed(*this, 500, index));
}

CiXYPlotXToolBar CiXYPlotX::GetToolBar(LONG index) {
    return CiXYPlotXToolBar(GetIndexed(*this, 5, index));
}

LONG CiXYPlotX::CallMethod(DISPID method) {
    LONG result = 0;
    InvokeHelper(method, DISPATCH_METHOD, VT_I4, &result, VTS_NONE);
    return result;
}

BOOL CiXYPlotX::WriteSvg(const char* path) const {
    if (!m_plot)
        return FALSE;
    CRect client;
    GetClientRect(&client);
    return m_plot->WriteSvg(path, client.Size());
}
