// Everything of the MFC stand-in in one include.
#pragma once

#include "mfc/Archive.h"
#include "mfc/CString.h"
#include "mfc/Clipboard.h"
#include "mfc/CmdTarget.h"
#include "mfc/Collections.h"
#include "mfc/Controls.h"
#include "mfc/DataExchange.h"
#include "mfc/Dialog.h"
#include "mfc/Document.h"
#include "mfc/Exception.h"
#include "mfc/File.h"
#include "mfc/Gdi.h"
#include "mfc/Geometry.h"
#include "mfc/Menu.h"
#include "mfc/MessageBox.h"
#include "mfc/ModuleState.h"
#include "mfc/Object.h"
#include "mfc/ResourceTable.h"
#include "mfc/SystemMetrics.h"
#include "mfc/TChar.h"
#include "mfc/WaitCursor.h"
#include "mfc/WindowPos.h"
#include "mfc/Wnd.h"
#include "win/WinApi.h"
#include "win/WinTypes.h"

#pragma GCC visibility push(default)

#pragma GCC visibility pop
