// A modeless dialog a factory owns: every Show replaces the one shown before with a fresh dialog
// for the named module, and a copy of the factory owns none (the original keeps its own).
#pragma once

#include "mfc/CString.h"
#include "mfc/ModuleState.h"
#include "mfc/Wnd.h"

namespace registry {

template <class Dlg> class COwnedDialog {
  public:
    COwnedDialog() = default;
    COwnedDialog(const COwnedDialog&) {}
    // Taking another factory's state drops the dialog this one showed.
    COwnedDialog& operator=(const COwnedDialog& other) {
        if (this != &other)
            Reset();
        return *this;
    }
    ~COwnedDialog() { Reset(); }

    Dlg* Get() const { return m_pDlg; }

    void Reset() {
        delete m_pDlg;
        m_pDlg = nullptr;
    }

    template <class Factory> void Show(Factory* factory, const CString& moduleName) {
        Reset();
        CWnd* mainWnd = AfxGetMainWnd();
        m_pDlg = new Dlg(mainWnd);
        m_pDlg->SetModuleInfo(factory, moduleName);
        m_pDlg->Create(Dlg::IDD, mainWnd);
    }

  private:
    Dlg* m_pDlg = nullptr;
};

} // namespace registry
