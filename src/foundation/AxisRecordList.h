// The records of every axis of one module, axis 0 first: an axis count and as many owned
// records. The Axis and Motion lists hold one each and keep their own classes around it;
// what differs between them (how a record is made for a load, the family's limit) is passed
// in.
//
// The count from outside (a caller, an archive) is held to 0 .. Limit; an archived count
// outside it fails the load before anything is made (listarchive), and a load that fails
// part-way leaves the list as it was.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ListArchive.h"
#include "mfc/Archive.h"

template <class Record, int Limit> class AxisRecordList {
  public:
    using Owned = std::unique_ptr<Record>;

    explicit AxisRecordList(int count) : m_count(HeldToLimit(count)) {}

    static int HeldToLimit(int count) { return std::clamp(count, 0, Limit); }

    int Count() const { return m_count; }

    // Deletes every record; the count stays.
    void Clear() { m_records.clear(); }

    // Replaces the records by count records from `make()`.
    template <class Make> void Rebuild(Make make) {
        Clear();
        m_records.reserve(static_cast<size_t>(m_count));
        for (int i = 0; i < m_count; ++i)
            m_records.push_back(make());
    }

    // Appends default records or deletes the last ones; records below the new count keep
    // their data.
    void SetCount(int n) {
        n = HeldToLimit(n);
        if (n == m_count)
            return;
        Resize(static_cast<size_t>(n));
        m_count = n;
    }

    Record* At(int index) const {
        if (index < 0 || index >= m_count || static_cast<size_t>(index) >= m_records.size())
            return nullptr;
        return m_records[static_cast<size_t>(index)].get();
    }

    // Copies `src` into the record at `index`; FALSE where At gives NULL or `src` is NULL.
    BOOL CopyInto(int index, const Record* src) {
        Record* record = At(index);
        if (record == nullptr || src == nullptr)
            return FALSE;
        record->Copy(*src);
        return TRUE;
    }

    // Takes `src`'s count and as many records, each copied with the record's own Copy.
    void CopyFrom(const AxisRecordList& src) {
        if (&src == this)
            return;
        Resize(src.m_records.size());
        m_count = src.m_count;
        for (size_t i = 0; i < m_records.size(); ++i)
            m_records[i]->Copy(*src.m_records[i]);
    }

    // The number of records, then each record through `serializeOne(record)`; a load makes
    // each record with `make()` before it reads its own.
    template <class Make, class SerializeOne>
    void Serialize(CArchive& ar, Make make, SerializeOne serializeOne) {
        if (ar.IsStoring()) {
            listarchive::Store(ar, m_records, [&](Owned& record) { serializeOne(*record); });
            return;
        }
        auto loaded = listarchive::Load<Owned>(ar, Limit, [&](CArchive&) {
            Owned record = make();
            serializeOne(*record);
            return record;
        });
        m_records = std::move(loaded);
        m_count = static_cast<int>(m_records.size());
    }

    // Zeroes `image` (Limit blocks of `blockSize`) and writes record i's block at blockSize * i.
    template <class Block> void PackImage(BYTE* image, int blockSize) const {
        std::memset(image, 0, static_cast<size_t>(Limit) * static_cast<size_t>(blockSize));
        const size_t packed = std::min(m_records.size(), static_cast<size_t>(Limit));
        for (size_t i = 0; i < packed; ++i) {
            const Block* block = *m_records[i];
            std::memcpy(image + static_cast<size_t>(blockSize) * i, block->bytes,
                        static_cast<size_t>(blockSize));
        }
    }

  private:
    void Resize(size_t wanted) {
        while (m_records.size() < wanted)
            m_records.push_back(std::make_unique<Record>());
        if (m_records.size() > wanted)
            m_records.resize(wanted);
    }

    int m_count;
    std::vector<Owned> m_records;
};
