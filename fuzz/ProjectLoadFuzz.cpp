// Loads arbitrary project and export files into a registered Lumo project: the factory's and
// each document's Serialize, SerializeSelectedModule of every kind, and export import through
// the factory of every kind with and without the module type. A load either succeeds or
// throws CArchiveException; it never reads outside the data.
//
// Flags byte (after the header bits of FuzzInput.h): bits 1..3 pick the first module's type,
// bits 4..5 its axis count less one, bits 6..7 the axis an export is imported into.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzLumoProject.h"

namespace {

using fuzzinput::Input;
using fuzzproject::Project;

struct Reader {
    const char* name;
    void (*read)(Project& p, const Input& in, CArchive& ar);
};

int Axis(const Input& in) {
    return (in.flags >> 6) & 3;
}
int Version(const Input& in) {
    return static_cast<int>(in.version);
}

void ImportExport(Project& p, const Input& in, CArchive& ar, UINT kind, int withType) {
    p.factory.SerializeForFileExportImport(ar, "LUMO_A", static_cast<int>(kind), Axis(in), withType,
                                           Version(in));
}

// Later families append their project and export readers here.
const Reader kReaders[] = {
    {"factory project", [](Project& p, const Input&, CArchive& ar) { p.factory.Serialize(ar); }},
    {"selected basic",
     [](Project& p, const Input&, CArchive& ar) {
         p.factory.SerializeSelectedModule(&p.first.config, ar, PARAM_KIND_BASIC);
     }},
    {"selected profile",
     [](Project& p, const Input&, CArchive& ar) {
         p.factory.SerializeSelectedModule(&p.first.config, ar, PARAM_KIND_PROFILE);
     }},
    {"selected common",
     [](Project& p, const Input&, CArchive& ar) {
         p.factory.SerializeSelectedModule(&p.first.config, ar, PARAM_KIND_COMMON);
     }},
    {"basic document", [](Project& p, const Input&, CArchive& ar) { p.first.param->Serialize(ar); }},
    {"common document", [](Project& p, const Input&, CArchive& ar) { p.first.common->Serialize(ar); }},
    {"profile document", [](Project& p, const Input&, CArchive& ar) { p.first.profiles[0]->Serialize(ar); }},
    {"import basic typed",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_BASIC, 1); }},
    {"import basic",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_BASIC, 0); }},
    {"import profile typed",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_PROFILE, 1); }},
    {"import profile",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_PROFILE, 0); }},
    {"import common typed",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_COMMON, 1); }},
    {"import common",
     [](Project& p, const Input& in, CArchive& ar) { ImportExport(p, in, ar, PARAM_KIND_COMMON, 0); }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    fuzzproject::StartLibrary();
    const Reader& reader = kReaders[in.selector % (sizeof kReaders / sizeof kReaders[0])];
    Project project(fuzzproject::ModuleType(in.flags >> 1), ((in.flags >> 4) & 3) + 1, Version(in));
    fuzzinput::Load(in, [&](CArchive& ar) { reader.read(project, in, ar); });
    return 0;
}
