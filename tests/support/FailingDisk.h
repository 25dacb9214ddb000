// A disk that fills up: a file that takes `room` bytes and refuses the next one, buffered as
// the C library buffers a file (4 KiB reach the disk at a time, the rest at a flush or the
// close), so that a failure in the last bytes shows only where the real file shows it. Also a
// project cut short, and the checks a family's store and load tests share.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ModuleConfig.h"
#include "mfc/Afx.h"

namespace testsupport {

class FailingDiskFile : public CFile {
  public:
    static constexpr size_t kBuffer = 4096;

    explicit FailingDiskFile(size_t room) : m_room(room) {}

    void Write(const void* buffer, UINT count) override {
        const BYTE* in = static_cast<const BYTE*>(buffer);
        m_pending.insert(m_pending.end(), in, in + count);
        if (m_pending.size() >= kBuffer)
            ToDisk(m_pending.size() - m_pending.size() % kBuffer);
    }
    void Flush() override { ToDisk(m_pending.size()); }
    void Close() override {
        if (m_closed)
            return;
        m_closed = true;
        ToDisk(m_pending.size());
    }
    ULONGLONG GetLength() const override { return m_written + m_pending.size(); }
    ULONGLONG GetPosition() const override { return GetLength(); }

    size_t Written() const { return m_written; }

  private:
    void ToDisk(size_t count) {
        const size_t fits = m_written + count <= m_room ? count : m_room - m_written;
        m_written += fits;
        m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
        if (fits < count)
            AfxThrowFileException(CFileException::diskFull, 28, "/full/disk");
    }

    size_t m_room;
    size_t m_written = 0;
    bool m_closed = false;
    std::vector<BYTE> m_pending;
};

// What the tool does around a factory's store: an archive on a file, closed, then the file.
using StoreInto = std::function<void(CArchive&)>;

inline void StoreAndClose(CFile& file, const StoreInto& store) {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
    file.Close();
}

// The bytes a store writes when the disk has room.
inline std::vector<BYTE> StoredBytes(const StoreInto& store) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    return file.GetBytes();
}

// For a disk that refuses any one of the last 8 KiB of the store (the very last byte
// included), and for a full device: the store reports the failure, and every document it
// wrote is still modified. `markModified` runs before each try; `stillModified` says whether
// every document and edit bit is still as it marked them.
inline void ExpectFailedStoresLeaveModified(const StoreInto& store, const std::function<void()>& markModified,
                                            const std::function<bool()>& stillModified) {
    const size_t size = StoredBytes(store).size();
    ASSERT_GT(size, 0u);
    const size_t first = size > 8192 ? size - 8192 : 0;
    for (size_t room = first; room < size; ++room) {
        markModified();
        FailingDiskFile file(room);
        bool reported = false;
        try {
            StoreAndClose(file, store);
        } catch (const CFileException& e) {
            reported = e.m_cause == CFileException::diskFull;
        }
        ASSERT_TRUE(reported) << "room for " << room << " of " << size << " bytes";
        ASSERT_TRUE(stillModified()) << "room for " << room << " of " << size << " bytes";
    }
    markModified();
    bool reported = false;
    try {
        CFile full("/dev/full", CFile::modeCreate | CFile::modeWrite);
        StoreAndClose(full, store);
    } catch (const CFileException& e) {
        reported = e.m_cause == CFileException::diskFull;
    }
    EXPECT_TRUE(reported) << "a full device";
    EXPECT_TRUE(stillModified()) << "a full device";

    // With room for all of it the store is done and marks its documents saved.
    markModified();
    FailingDiskFile file(size);
    StoreAndClose(file, store);
    EXPECT_EQ(file.Written(), size);
}

// Loads `load` from the first `length` bytes of `bytes`; true when the load failed with an
// archive exception, as a cut-short project does.
inline bool LoadOfCutFails(const std::vector<BYTE>& bytes, size_t length, const StoreInto& load) {
    CMemFile file(bytes.data(), static_cast<UINT>(length));
    CArchive ar(&file, CArchive::load);
    try {
        load(ar);
    } catch (const CArchiveException&) {
        return true;
    }
    return false;
}

} // namespace testsupport

namespace testsupport {

// The documents of one module, as a project holds them.
struct ModuleDocuments {
    CModuleConfig* config = nullptr;
    std::vector<CDocument*> docs;

    void MarkModified() const {
        for (CDocument* d : docs)
            d->SetModifiedFlag(TRUE);
        config->GetModuleBasicInfo()->SetEditBit(1);
    }
    bool AllModified() const {
        for (CDocument* d : docs)
            if (!d->IsModified())
                return false;
        return config->GetModuleBasicInfo()->GetEditBit() == 1;
    }
    // Each document's title and data as a store writes them.
    std::vector<std::vector<BYTE>> Snapshot() const {
        std::vector<std::vector<BYTE>> shots;
        for (CDocument* d : docs)
            shots.push_back(StoredBytes([d](CArchive& ar) {
                ar << d->GetTitle();
                d->Serialize(ar);
            }));
        return shots;
    }
};

// Where a project is cut for the load tests: at every byte, but under the sanitizers, which
// make every load many times slower, at every byte of each document's first and last KiB and
// at every 61st byte between.
inline bool CutHere(size_t at, size_t begin, size_t end) {
#if defined(__SANITIZE_ADDRESS__)
    return at < begin + 1024 || at + 1024 >= end || (at - begin) % 61 == 0;
#else
    (void)at, (void)begin, (void)end;
    return true;
#endif
}

// A project cut short and loaded into `target`: the load fails, the documents before the cut
// hold what `source` stored, and the one the cut falls in and every later one keep their
// titles and data. A project is its documents' records one after the other, so the record
// each cut falls in is known. Cuts only lengthen, so what an earlier cut loaded stays loaded.
inline void ExpectCutLoadsKeepTitlesAndData(const ModuleDocuments& source, const StoreInto& storeSource,
                                            const ModuleDocuments& target, const StoreInto& loadTarget) {
    const std::vector<BYTE> bytes = StoredBytes(storeSource);
    const auto stored = source.Snapshot();
    const auto kept = target.Snapshot();
    ASSERT_EQ(stored.size(), kept.size());
    std::vector<size_t> ends;
    std::vector<CString> titles;
    for (size_t i = 0; i < kept.size(); ++i) {
        ASSERT_NE(stored[i], kept[i]) << "document " << i << " must differ from the project's";
        ends.push_back((i == 0 ? 0 : ends.back()) + stored[i].size());
        titles.push_back(target.docs[i]->GetTitle());
    }
    ASSERT_EQ(ends.back(), bytes.size()) << "the project is its documents' records in turn";
    const auto dataOf = [&](size_t i) {
        return ModuleDocuments{target.config, {target.docs[i]}}.Snapshot()[0];
    };
    size_t loaded = 0;
    for (size_t length = 0; length < bytes.size(); ++length) {
        size_t reading = 0;
        while (ends[reading] <= length)
            ++reading;
        if (!CutHere(length, reading == 0 ? 0 : ends[reading - 1], ends[reading]))
            continue;
        ASSERT_TRUE(LoadOfCutFails(bytes, length, loadTarget)) << "cut at " << length;
        for (; loaded < reading; ++loaded) {
            ASSERT_EQ(target.docs[loaded]->GetTitle(), source.docs[loaded]->GetTitle())
                << "document " << loaded;
            ASSERT_EQ(dataOf(loaded), stored[loaded]) << "document " << loaded;
        }
        for (size_t i = reading; i < kept.size(); ++i)
            ASSERT_EQ(target.docs[i]->GetTitle(), titles[i]) << "document " << i << ", cut at " << length;
        ASSERT_EQ(dataOf(reading), kept[reading]) << "document " << reading << ", cut at " << length;
    }
}

} // namespace testsupport
