// Loads arbitrary project and export files into a registered project of one family: the
// factory's Serialize, SerializeSelectedModule of every kind, each document's Serialize, and
// export import through the factory of every kind with and without the module type. A load
// either succeeds or throws CArchiveException; it never reads outside the data.
//
// The selector picks, in turn: the factory's project; the selected module of each kind; each
// document; each kind's import with the type, then without it. Flags byte (after the header
// bits of FuzzInput.h): bits 1..5 set up the first module (FuzzProjects.h), bits 6..7 the
// axis an export is imported into and the profile document read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "FuzzProjects.h"

namespace fuzzproject {

template <class F> int LoadProject(const uint8_t* data, size_t size) {
    fuzzinput::Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    StartLibrary();
    Project<F> p(in);
    const int axis = (in.flags >> 6) & 3;
    const int version = static_cast<int>(in.version);
    const std::vector<KindDocument> docs = ExportDocuments(p.first, axis);
    const size_t n = docs.size();
    const size_t pick = in.selector % (1 + 4 * n);
    fuzzinput::Load(in, [&](CArchive& ar) {
        if (pick == 0) {
            p.tool.Serialize(ar);
        } else if (pick <= n) {
            p.tool.SerializeSelectedModule(&p.first.config, ar, static_cast<int>(docs[pick - 1].kind));
        } else if (pick <= 2 * n) {
            docs[pick - 1 - n].doc->Serialize(ar);
        } else {
            const size_t i = (pick - 1 - 2 * n) / 2;
            const int withType = (pick - 1 - 2 * n) % 2 == 0 ? 1 : 0;
            p.tool.SerializeForFileExportImport(ar, p.first.Name(), static_cast<int>(docs[i].kind), axis,
                                                withType, version);
        }
    });
    return 0;
}

} // namespace fuzzproject
