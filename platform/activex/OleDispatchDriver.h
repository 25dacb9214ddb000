// A wrapper of one dispatch object (an axis, a channel, a font of a control): it holds one
// reference to the object and calls its members by dispatch identifier. Without an object
// nothing is called and results are left alone.
#pragma once

#include "activex/OleControlWnd.h"

class COleDispatchDriver {
  public:
    COleDispatchDriver() = default;
    // Takes over the reference `lpDispatch` carries (as a property get hands it out).
    explicit COleDispatchDriver(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    COleDispatchDriver(const COleDispatchDriver& other);
    COleDispatchDriver& operator=(const COleDispatchDriver& other);
    virtual ~COleDispatchDriver();

    void AttachDispatch(LPDISPATCH lpDispatch, BOOL bAutoRelease = TRUE);
    LPDISPATCH DetachDispatch();
    void ReleaseDispatch();

    void InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet, const char* pbParamInfo, ...);
    void SetProperty(DISPID dwDispID, VARTYPE vtProp, ...);
    void GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const;

    LPDISPATCH m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;

  private:
    void Call(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
              const std::vector<DispatchValue>& args) const;
};
