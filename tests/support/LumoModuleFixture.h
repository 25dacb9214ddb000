// A Lumo module as the tool sets it up.
#pragma once

#include "ModuleFixture.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"

namespace testsupport {

using LumoModule = FamilyModule<CLumoAxisParameterDoc, CLumoAxisCommParamDoc, CLumoAxisProfileDataDoc>;

} // namespace testsupport
