// A view that counts its updates and remembers the hint of the last one, to see what a redraw
// reached.
#pragma once

#include "mfc/Document.h"

namespace testsupport {

class HintView : public CView {
  public:
    void OnUpdate(CView*, LPARAM hint, CObject*) override {
        lastHint = static_cast<int>(hint);
        ++updates;
    }
    void OnDraw(CDC*) override {}
    int lastHint = -1;
    int updates = 0;
};

} // namespace testsupport
