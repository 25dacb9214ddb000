// The Lumo views take the shared view commands and one of their own.
#pragma once

#include "gridkit/ViewCommands.h"

#pragma GCC visibility push(default)

constexpr UINT ID_PROFILE_STEP_DLG = 6022;

#pragma GCC visibility pop
