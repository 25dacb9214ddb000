// An Axis module as the tool sets it up.
#pragma once

#include "ModuleFixture.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisCommParamDoc.h"
#include "axis/docs/AxisParameterDoc.h"
#include "axis/docs/AxisProfileDataDoc.h"

namespace testsupport {

using AxisModule = FamilyModule<CAxisParameterDoc, CAxisCommParamDoc, CAxisProfileDataDoc>;

} // namespace testsupport
