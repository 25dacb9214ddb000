/*
 * Holds a dispatch object and calls its members, decoding arguments and storing results with the
 * same helpers as the controls. m_bAutoRelease says whether the reference is given back when the
 * object is dropped, replaced or the wrapper ends. Wrappers can be copied freely, as each copy
 * takes a reference of its own.
 */
#include "activex/OleDispatchDriver.h"

#include <cstdarg>

COleDispatchDriver::COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease)
    : m_lpDispatch(lpDispatch), m_bAutoRelease(bAutoRelease) {}

// The copy releases automatically even if `other` does not, because it has added a reference that
// only it can give back.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other)
    : m_lpDispatch(other.m_lpDispatch), m_bAutoRelease(TRUE) {
    if (m_lpDispatch != nullptr)
        m_lpDispatch->AddRef();
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) {
    if (this != &other) {
        // Added before the old one is released, as both wrappers may hold the same object: a count
        // of 1 goes to 2 and back to 1, where the reverse order would reach 0 and destroy it.
        if (other.m_lpDispatch != nullptr)
            other.m_lpDispatch->AddRef();
        ReleaseDispatch();
        m_lpDispatch = other.m_lpDispatch;
        m_bAutoRelease = TRUE;
    }
    return *this;
}

COleDispatchDriver::~COleDispatchDriver() {
    ReleaseDispatch();
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease) {
    // No reference is added for the new object; the one that comes with it is used.
    ReleaseDispatch();
    m_lpDispatch = lpDispatch;
    m_bAutoRelease = bAutoRelease;
}

LPDISPATCH COleDispatchDriver::DetachDispatch() {
    // Cleared without a release, so the caller must now release it.
    LPDISPATCH d = m_lpDispatch;
    m_lpDispatch = nullptr;
    return d;
}

void COleDispatchDriver::ReleaseDispatch() {
    if (m_lpDispatch != nullptr && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                                      const char* pbParamInfo, ...) {
    va_list list;
    va_start(list, pbParamInfo);
    const std::vector<DispatchValue> args = activexstandin::ReadArguments(pbParamInfo, list);
    va_end(list);
    Call(dwDispID, wFlags, vtRet, pvRet, args);
}

void COleDispatchDriver::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
    const char info[2] = {static_cast<char>(vtProp), 0};
    va_list list;
    va_start(list, vtProp);
    const std::vector<DispatchValue> args = activexstandin::ReadArguments(info, list);
    va_end(list);
    Call(dwDispID, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, args);
}

void COleDispatchDriver::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
    Call(dwDispID, DISPATCH_PROPERTYGET, vtProp, pvProp, {});
}

void COleDispatchDriver::Call(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                              const std::vector<DispatchValue>& args) const {
    if (m_lpDispatch == nullptr)
        return;
    activexstandin::StoreResult(m_lpDispatch->Invoke(dwDispID, wFlags, args), vtRet, pvRet);
}
