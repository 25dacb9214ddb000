// A Lumo record written to and read from an archive in the form of a data version, or in its
// unversioned form.
#pragma once

#include <vector>

#include "ArchiveBytes.h"

namespace testsupport {

inline constexpr UINT kUnversioned = 0xFFFFFFFF; // marks the unversioned form in the tests' tables

template <class Record> std::vector<BYTE> StoreAt(Record& r, UINT version) {
    return Store([&](CArchive& ar) {
        if (version == kUnversioned)
            r.Serialize(ar);
        else
            r.Serialize(ar, version);
    });
}

template <class Record> void LoadAt(Record& r, const std::vector<BYTE>& bytes, UINT version) {
    Load(bytes, [&](CArchive& ar) {
        if (version == kUnversioned)
            r.Serialize(ar);
        else
            r.Serialize(ar, version);
    });
}

} // namespace testsupport
