// Feeds arbitrary bytes to every Lumo archive and block reader: a load either succeeds or
// throws CArchiveException; it never reads outside the data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TovanDuzozEvad.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisData.h"

namespace {
template <class F> void Load(const uint8_t* data, size_t size, F read) {
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try {
        read(ar);
    } catch (const CArchiveException&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const uint8_t which = data[0] % 11;
    const UINT version = 0x300 + static_cast<UINT>(data[1]) * 2;
    data += 2;
    size -= 2;
    switch (which) {
    case 0:
        Load(data, size, [](CArchive& ar) {
            CLumoMultiAxisBasicParam p;
            p.Serialize(ar);
        });
        break;
    case 1:
        Load(data, size, [&](CArchive& ar) {
            CLumoMultiAxisBasicParam p;
            p.Serialize(ar, static_cast<int>(version));
        });
        break;
    case 2:
        Load(data, size, [&](CArchive& ar) {
            CLumoAxisCommonParam p;
            p.Serialize(ar, version);
        });
        break;
    case 3:
        Load(data, size, [&](CArchive& ar) {
            CLumoAxisProfileData p;
            p.Serialize(ar, 0, 2, version);
        });
        break;
    case 4:
        Load(data, size, [&](CArchive& ar) {
            CLumoAxisProfileData p;
            p.Serialize(ar, 1, 1);
        });
        break;
    case 5:
        Load(data, size, [&](CArchive& ar) {
            CLumoAxisProfileData p;
            p.Serialize(ar, 1, 0);
        });
        break;
    case 6:
        Load(data, size, [](CArchive& ar) {
            CLumoMultiAxisData p(4);
            p.Serialize(ar);
        });
        break;
    case 7:
        Load(data, size, [](CArchive& ar) {
            CString s;
            ar >> s;
        });
        break;
    case 8:
    case 9:
    case 10: {
        // A module export file as the tool hands it over: a 16-bit module type, then a record.
        static CModuleConfig config;
        config.AxisNum = 4;
        config.GetModuleBasicInfo()->SetModuleType(0x105);
        config.GetModuleBasicInfo()->SetVersion(static_cast<int>(version));
        if (which == 8) {
            CLumoAxisParameterDoc doc;
            doc.SetInterfacePtr(nullptr, &config);
            Load(data, size, [&](CArchive& ar) {
                doc.SerializeFileExportImport(ar, version % 4, 1, static_cast<int>(version));
            });
        } else if (which == 9) {
            CLumoAxisCommParamDoc doc;
            doc.SetInterfacePtr(nullptr, &config);
            Load(data, size,
                 [&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, static_cast<int>(version)); });
        } else {
            CLumoAxisProfileDataDoc doc;
            doc.SetInterfacePtr(nullptr, &config);
            Load(data, size,
                 [&](CArchive& ar) { doc.SerializeFileExportImport(ar, 1, static_cast<int>(version)); });
        }
        break;
    }
    }
    return 0;
}
