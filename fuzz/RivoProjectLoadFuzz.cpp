// Project and export files loaded into the Rivo factory's project with two modules (ProjectLoad.h).
#include "ProjectLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzproject::LoadProject<fuzzproject::Rivo>(data, size);
}
