// Where the host services the library calls report to. The tool acts on these calls itself;
// this build hands them to one replaceable sink, which by default takes no notice of them.
#pragma once

#include "mfc/CString.h"
#include "win/Export.h"
#include "win/WinTypes.h"

class TOVAN_EXPORT CHostServiceSink {
  public:
    virtual ~CHostServiceSink() = default;

    virtual void StatusBarText(UINT pane, const CString& text);
    // What ShowContextHelp returns.
    virtual int ContextHelp(const CString& keyword, POINT point);
    // Each call of CResourceUtil::LoadResource (keyed or plain form); FALSE makes it fail
    // whatever is on disk.
    virtual BOOL ResourceLoad(BOOL keyed);
    virtual void ResourceUnload();
    // The language folder GetLanguageDirectory reports.
    virtual CString LanguageDirectory(const CString& key);

    // nullptr restores the default sink; the sink must outlive its use.
    static void Set(CHostServiceSink* sink);
    static CHostServiceSink& Get();
};
