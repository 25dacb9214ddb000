// A Rivo module as the tool sets it up.
#pragma once

#include "ModuleFixture.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "rivo/docs/RivoBasicParamDoc.h"
#include "rivo/docs/RivoCommParamDoc.h"
#include "rivo/docs/RivoProfileDataDoc.h"

namespace testsupport {

using RivoModule = FamilyModule<CRivoBasicParamDoc, CRivoCommParamDoc, CRivoProfileDataDoc>;

} // namespace testsupport
