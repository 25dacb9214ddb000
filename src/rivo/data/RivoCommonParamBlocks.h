// The byte images of a Rivo module's common parameters: the PLC block, the common record of a
// Nembo parameter file and the common records of module classes 1 and 2, all little-endian.
#pragma once

#include "win/WinTypes.h"

struct StructRivoCommonParam {
    BYTE bytes[44];
};

struct StructNemboCommonParam {
    BYTE bytes[44];
};

struct StructCommonParamClass1 {
    BYTE bytes[56];
};

struct StructCommonParamClass2 {
    BYTE bytes[40];
};
