// What the tests of the Axis and the Motion family's common-parameter grid share: the grid as
// its view sets it up, on the common document of the family's module or on a loose record
// without a document, and the notices it sends the tool. A family's fixture makes the module,
// then opens the grid with OpenGrid.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "AbstractParamInterface.h"
#include "GridTestSupport.h"
#include "ViewGridFixture.h"
#include "mfc/Document.h"
#include "testing/SimulatedUser.h"

namespace testsupport {

template <class Module, class Grid> class CommonGridFixture : public ViewGridFixture<Module, Grid, CView> {
  protected:
    using CommonData =
        std::remove_pointer_t<decltype(std::declval<Module&>().common->GetAxisCommParameter())>;

    // The view's window and the grid as the common-parameter view creates them, on the common
    // document or, without it, on the loose record.
    void OpenGrid(bool withDocument) {
        const CRect rect(0, 0, 600, 400);
        if (withDocument)
            this->OpenGridOnView(rect, "common", Data(), this->module->common.get());
        else
            this->OpenGridOnView(rect, "common", &loose, nullptr);
        this->module->common->SetModifiedFlag(FALSE);
        simuser::Reset();
    }
    CommonData* Data() { return this->module->common->GetAxisCommParameter(); }
    static std::vector<afxstandin::LoggedMessage> CommMessages() {
        return MainWindowMessagesOf(WM_COMM_PARAM_CHANGED);
    }

    CommonData loose;
};

} // namespace testsupport
