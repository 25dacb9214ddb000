// The tab window drawn with three-dimensional tabs: the same behaviour as its base.
#pragma once

#include "tabwnd/SECTabWndBase.h"

class SEC3DTabWnd : public SECTabWndBase {
  public:
    SEC3DTabWnd() = default;
};
