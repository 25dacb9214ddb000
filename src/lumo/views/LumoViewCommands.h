// The Lumo views take the shared view commands.
#pragma once

#include "gridkit/ViewCommands.h"

#pragma GCC visibility push(default)
#pragma GCC visibility pop
