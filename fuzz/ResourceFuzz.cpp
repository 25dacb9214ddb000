// Feeds arbitrary bytes to the resource library's loader as a real .res file on disk: through
// CResourceUtil as the library finds its data, and through the table loader itself. A damaged
// file loads fewer texts or none; it never reads outside the data. Every text the file names
// is then looked up through the current resource handle, as the library's texts are.
//
// The header's selector and version are not used; the flags byte's bit 1 picks the loader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "TovanDuzozEvad.h"
#include "foundation/ResourceHandleGuard.h"
#include "mfc/ResourceTable.h"

namespace {

// Looks up every identifier at the start of a line of the file (bounded), and one beside each.
void LookUpTexts(HINSTANCE module, const fuzzinput::Input& in) {
    CResourceHandleGuard guard(module);
    const std::string content(reinterpret_cast<const char*>(in.data), in.size);
    size_t at = 0;
    for (int line = 0; line < 256 && at < content.size(); ++line) {
        UINT id = 0;
        for (size_t i = at; i < content.size() && i < at + 9 && content[i] >= '0' && content[i] <= '9'; ++i)
            id = id * 10 + static_cast<UINT>(content[i] - '0');
        for (const UINT probe : {id, id + 1}) {
            CString text;
            if (text.LoadString(probe))
                text.GetLength();
        }
        at = content.find('\n', at);
        if (at == std::string::npos)
            break;
        ++at;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    static const bool folderSet = setenv("TOVAN_RESOURCE_DIR", fuzzinput::TempFolder().c_str(), 1) == 0;
    if (!folderSet)
        std::abort();
    const std::string path = fuzzinput::WriteTempFile("FuzzRes.res", in.data, in.size);
    if (in.flags & 0x02) {
        HINSTANCE module = resources::LoadModuleFile(path);
        if (module) {
            LookUpTexts(module, in);
            resources::FreeModule(module);
        }
    } else {
        CResourceUtil util;
        if (util.LoadResource("FuzzRes", "FuzzRes.dll"))
            LookUpTexts(util.GetResourceHandle(), in);
    }
    return 0;
}
