// Project and export files loaded into the Motion factory's project with two modules, each with its
// axis-group document (ProjectLoad.h).
#include "ProjectLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzproject::LoadProject<fuzzproject::Motion>(data, size);
}
