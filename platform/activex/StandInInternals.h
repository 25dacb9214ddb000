// What the ActiveX stand-in records of the controls' calls: held by the stand-in, read and
// cleared by the test support library (testing/StandInHooks.h). Nothing here is a host's.
#pragma once

#include <vector>

#include "activex/OleControlWnd.h"
#include "mfc/CString.h"

namespace activexstate {
// Every dispatch call of every control and of their objects, in order.
std::vector<DispatchCall>& DispatchLog();
// What the PDF viewer made last was asked to show: the file it loaded and its named destination.
CString& ViewerFile();
CString& ViewerDestination();
} // namespace activexstate
