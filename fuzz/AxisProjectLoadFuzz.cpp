// Project and export files loaded into the Axis factory's project with two modules, each with a drive per
// axis (ProjectLoad.h).
#include "ProjectLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzproject::LoadProject<fuzzproject::Axis>(data, size);
}
