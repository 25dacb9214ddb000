// The Lumo views take the shared view commands.
#pragma once

#include "gridkit/ViewCommands.h"
