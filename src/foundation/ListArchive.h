// A list in an archive: its length as a 32-bit signed count, then each element's record.
// The count from a file decides how many records follow, so it is checked against the
// family's limit before anything is made: a count below 0 or above the limit fails the load
// with CArchiveException (bad index). A list that fails part-way is never half taken: the
// elements are read into a list of their own, which the caller takes when all are read.
#pragma once

#include <vector>

#include "mfc/Archive.h"

namespace listarchive {

int ReadCount(CArchive& ar, int limit);

template <class List, class WriteOne> void Store(CArchive& ar, List& list, WriteOne writeOne) {
    // The list's real length: a record never claims more elements than follow it.
    ar << static_cast<int>(list.size());
    for (auto& element : list)
        writeOne(element);
}

// `readOne(ar)` returns one element.
template <class T, class ReadOne> std::vector<T> Load(CArchive& ar, int limit, ReadOne readOne) {
    const int count = ReadCount(ar, limit);
    std::vector<T> loaded;
    loaded.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        loaded.push_back(readOne(ar));
    return loaded;
}

} // namespace listarchive
