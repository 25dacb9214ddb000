// A view as the tool creates it with its frame: made from its run-time class, its window,
// added to the document, the first update. Free of GoogleTest, so that any program can use it.
#pragma once

#include <memory>

#include "mfc/Document.h"

namespace testsupport {

template <class View>
std::unique_ptr<View> OpenViewOn(CDocument* doc, const CRect& rect = CRect(0, 0, 900, 700)) {
    std::unique_ptr<View> view(static_cast<View*>(RUNTIME_CLASS(View)->CreateObject()));
    if (!view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, rect, nullptr, 1))
        return nullptr;
    doc->AddView(view.get());
    view->OnInitialUpdate();
    return view;
}

} // namespace testsupport
