// Feeds arbitrary bytes to the Nembo parameter-file reader, from memory or through a Windows
// file handle over a real file, and builds the data objects from the parts as an import does:
// the basic parameters of any axis count, the common parameters and each axis's steps, each
// packed again as the next download would. An odd selector instead converts the file through
// the Rivo factory into a registered module, as the tool hands the factory the file's handle.
//
// Flags byte (after the header bits of FuzzInput.h): bits 1..2 the axis count of the basic
// parameters (0 to 3), bit 3 fails the handle's reads; for the factory, bits 1..5 set up the
// first module (FuzzProjects.h) and selector bit 1 converts into the second one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzProjects.h"
#include "rivo/NemboParameterFile.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"
#include "testing/StandInHooks.h"
#include "win/WinApi.h"

namespace {

// Runs `read` on a handle over the payload in a real file, its reads failing when flags bit 3
// says so.
template <class F> void ThroughHandle(const fuzzinput::Input& in, F read) {
    const std::string path = fuzzinput::WriteTempFile("parameters.nmb", in.data, in.size);
    HANDLE h = CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        std::abort();
    winstandin::SetFileReadFailure((in.flags & 0x08) != 0);
    read(h);
    winstandin::SetFileReadFailure(false);
    if (!CloseHandle(h))
        std::abort();
}

BOOL ReadThroughFile(CNemboParameterFile& file, const fuzzinput::Input& in) {
    BOOL ok = FALSE;
    ThroughHandle(in, [&](HANDLE h) { ok = file.Read(h); });
    return ok;
}

void ConvertThroughFactory(const fuzzinput::Input& in) {
    fuzzproject::StartLibrary();
    fuzzproject::Project<fuzzproject::Rivo> p(in);
    const CString name = (in.selector & 0x02) != 0 ? p.second.Name() : p.first.Name();
    ThroughHandle(in, [&](HANDLE h) {
        void* file = h;
        UINT result = 0;
        p.tool.SerializeForConvertNemboFile(file, name, result);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    if (in.selector & 0x01) {
        ConvertThroughFactory(in);
        return 0;
    }
    CNemboParameterFile file;
    const BOOL ok =
        (in.flags & fuzzinput::kThroughFile) ? ReadThroughFile(file, in) : file.Read(in.data, in.size);
    if (!ok)
        return 0;
    const int count = (in.flags >> 1) & 3;
    CRivoMultiAxisBasicParam basic(file.GetBasicSlots(), count);
    for (int k = 0; k < basic.GetAxisNum(); ++k)
        static_cast<void>(static_cast<StructRivoAxisBasicParam*>(*basic.GetAxis(k)));
    static_cast<void>(static_cast<StructRivoCommonParam*>(CRivoCommonParam(file.GetCommon())));
    for (int a = 0; a < CNemboParameterFile::kAxisCount; ++a)
        CRivoAxisProfileData(file.GetSteps(a)).GetPLCBlock();
    return 0;
}
