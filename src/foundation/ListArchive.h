// A list in an archive: its length as a 32-bit signed count, then each element's record.
// The count from a file decides how many records follow, so it is checked against the
// family's limit before anything is made: a count below 0 or above the limit fails the load
// with CArchiveException (bad index). A list that fails part-way is never half taken: the
// elements are read into a list of their own, which the caller takes when all are read.
#pragma once

#include <memory>
#include <vector>

#include "mfc/Archive.h"

namespace listarchive {

// Marks the constructor of a list that a load is about to fill whole: it makes none of the
// default elements the load would only throw away.
struct ToBeLoaded {
    explicit ToBeLoaded() = default;
};

int ReadCount(CArchive& ar, int limit);

// Reads `size` bytes whole, failing as a field read past the end does: with CArchiveException
// (end of file) naming the archive's file. A record read so moves through the archive once,
// not a field at a time.
[[noreturn]] void ThrowShortRead(CArchive& ar);
inline void ReadBytes(CArchive& ar, BYTE* bytes, UINT size) {
    if (ar.Read(bytes, size) != size)
        ThrowShortRead(ar);
}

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

// A list whose elements' records all have `size` bytes moves through the archive as one
// run: its length, then the records, each written by `encode(element, bytes)`.
template <class List, class Encode> void StoreRecords(CArchive& ar, List& list, UINT size, Encode encode) {
    ar << static_cast<int>(list.size());
    const size_t total = list.size() * size;
    if (total == 0)
        return;
    const std::unique_ptr<BYTE[]> records(new BYTE[total]);
    BYTE* at = records.get();
    for (auto& element : list) {
        encode(element, at);
        at += size;
    }
    ar.Write(records.get(), static_cast<UINT>(total));
}

// The same loaded: the count, checked as Load checks it, then the records read whole, and each
// element made at the list's end by `appendOne(list, bytes)` from its record.
template <class T, class AppendOne>
std::vector<T> LoadRecords(CArchive& ar, int limit, UINT size, AppendOne appendOne) {
    const int count = ReadCount(ar, limit);
    std::vector<T> loaded;
    const size_t total = static_cast<size_t>(count) * size;
    if (total == 0) {
        loaded.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            appendOne(loaded, nullptr);
        return loaded;
    }
    const std::unique_ptr<BYTE[]> records(new BYTE[total]);
    ReadBytes(ar, records.get(), static_cast<UINT>(total));
    loaded.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        appendOne(loaded, records.get() + static_cast<size_t>(i) * size);
    return loaded;
}

// The same with each element read where the list keeps it: `appendOne(list)` reads one
// element and makes it at the list's end.
template <class T, class AppendOne> std::vector<T> LoadInPlace(CArchive& ar, int limit, AppendOne appendOne) {
    const int count = ReadCount(ar, limit);
    std::vector<T> loaded;
    loaded.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        appendOne(loaded);
    return loaded;
}

} // namespace listarchive
