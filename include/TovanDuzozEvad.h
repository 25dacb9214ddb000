// What a host includes to use the library: start-up, exported records and the tool's classes.
#pragma once

#include "HostServices.h"
#include "ModuleConfig.h"
#include "SlaveManager.h"
#include "foundation/LibraryStartup.h"
#include "foundation/QuarnCode.h"
#include "foundation/QuarnCommandType.h"
#include "foundation/QuarnPLCCode.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/Afx.h"
