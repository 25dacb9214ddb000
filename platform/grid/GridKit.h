// Everything of the grid kit in one include.
#pragma once

#include "grid/GXCellTipPlugin.h"
#include "grid/GXCheckBox.h"
#include "grid/GXCheckListComboBox.h"
#include "grid/GXComboBoxWnd.h"
#include "grid/GXControl.h"
#include "grid/GXDrawing.h"
#include "grid/GXEditControl.h"
#include "grid/GXGridCore.h"
#include "grid/GXGridParam.h"
#include "grid/GXGridWnd.h"
#include "grid/GXHeader.h"
#include "grid/GXLongOperation.h"
#include "grid/GXProperties.h"
#include "grid/GXPushButton.h"
#include "grid/GXRange.h"
#include "grid/GXRangeList.h"
#include "grid/GXStatic.h"
#include "grid/GXStyle.h"
#include "grid/GXTextCellTipWnd.h"
#include "grid/GridApp.h"
#include "grid/GridDefs.h"

#pragma GCC visibility push(default)

#pragma GCC visibility pop
