// The byte images in which a Rivo step table travels.
#pragma once

#include "win/WinTypes.h"

// One step as the module holds it.
struct StructRivoAxisProfileStep {
    BYTE bytes[20];
};
// One step of a Nembo parameter file.
struct StructNemboAxisProfileStep {
    BYTE bytes[20];
};
// One step exported by a module of module class 1 or 2.
struct StructProfileStepClass1 {
    BYTE bytes[58];
};
struct StructProfileStepClass2 {
    BYTE bytes[58];
};
// The 400 steps of an axis, step n at 20 * n.
struct StructRivoAxisProfileData {
    BYTE bytes[8000];
};
struct StructNemboAxisProfileData {
    BYTE bytes[8000];
};
