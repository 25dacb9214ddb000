/*
 * Makes the PDF viewer control and drives it by dispatch calls, each with a fixed member number
 * and one argument. Create has to succeed first: without a control InvokeHelper does nothing, so
 * the setters have no effect.
 */
#include "activex/AcroAXDocShim.h"

const CLSID& CAcroAXDocShim::GetClsid() {
    return activexstandin::PdfViewerClsid();
}

BOOL CAcroAXDocShim::Create(LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(GetClsid(), windowName, style, rect, parent, id);
}

BOOL CAcroAXDocShim::LoadFile(LPCTSTR fileName) {
    // Stays FALSE when there is no control or its answer is not a VT_BOOL, because InvokeHelper
    // then leaves it alone.
    BOOL result = FALSE;
    InvokeHelper(2, DISPATCH_METHOD, VT_BOOL, &result, VTS_BSTR, fileName);
    return result;
}

void CAcroAXDocShim::setShowToolbar(BOOL on) {
    InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BOOL, on);
}

void CAcroAXDocShim::setNamedDest(LPCTSTR nameDest) {
    InvokeHelper(13, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BSTR, nameDest);
}

void CAcroAXDocShim::setView(LPCTSTR viewMode) {
    InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BSTR, viewMode);
}

void CAcroAXDocShim::setPageMode(LPCTSTR pageMode) {
    InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BSTR, pageMode);
}

void CAcroAXDocShim::setShowScrollbars(BOOL on) {
    InvokeHelper(25, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BOOL, on);
}
