// What a host includes to use the library: start-up, exported records and the tool's classes.
#pragma once

#include "AbstractParamInterface.h"
#include "HostServices.h"
#include "ModuleConfig.h"
#include "SlaveManager.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/docs/AxisGroupParameterDoc.h"
#include "axisgroup/views/AxisGroupParamView.h"
#include "foundation/LibraryStartup.h"
#include "foundation/QuarnCode.h"
#include "foundation/QuarnCommandType.h"
#include "foundation/QuarnPLCCode.h"
#include "foundation/ResourceHandleGuard.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "lumo/views/LumoAxisBasicParamView.h"
#include "lumo/views/LumoAxisComParamView.h"
#include "lumo/views/LumoAxisProfileView.h"
#include "mfc/Afx.h"
#include "rivo/NemboParameterFile.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"
#include "rivo/dialogs/RivoSimulationDlg.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"
#include "rivo/views/RivoBasicParamView.h"
#include "rivo/views/RivoCommParamView.h"
#include "rivo/views/RivoProfileDataView.h"

#pragma GCC visibility push(default)

#pragma GCC visibility pop
