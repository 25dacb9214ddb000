// The range lists a record keeps beside its values: a lower and an upper bound per item and the
// item values as 32-bit signed integers. A value walks both bound lists in item order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

namespace rangelists {

// A value as a list entry: truncated toward zero, held to the 32-bit range, NaN as 0, so that
// no double is converted out of range.
constexpr int32_t EntryOf(double v) {
    if (!(v == v))
        return 0;
    if (v <= -2147483648.0)
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// A list of entries that lives in a table of constants: the bounds every record of a kind
// shares, so that no record holds a copy of its own.
class CBoundList {
  public:
    using value_type = int32_t;
    using const_iterator = const int32_t*;
    using iterator = const_iterator;

    template <size_t N> void Refer(const int32_t (&table)[N]) {
        m_entries = table;
        m_size = N;
    }
    void clear() { m_size = 0; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int32_t operator[](size_t i) const { return m_entries[i]; }
    const_iterator begin() const { return m_entries; }
    const_iterator end() const { return m_entries + m_size; }
    friend bool operator==(const CBoundList& list, const std::vector<int32_t>& entries) {
        return list.size() == entries.size() && std::equal(list.begin(), list.end(), entries.begin());
    }

  private:
    const int32_t* m_entries = nullptr;
    size_t m_size = 0;
};

// A list of up to N entries held in place, without a block of its own on the heap.
template <size_t N> class CEntryList {
  public:
    using value_type = int32_t;
    using const_iterator = const int32_t*;
    using iterator = const_iterator;

    // Entries past N are not kept.
    void push_back(int32_t v) {
        if (m_size < N)
            m_entries[m_size++] = v;
    }
    // The entries of a table of constants, as many as there is room for.
    template <size_t M> void Assign(const int32_t (&table)[M]) {
        m_size = std::min(M, N);
        std::copy(table, table + m_size, m_entries);
    }
    void clear() { m_size = 0; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    int32_t operator[](size_t i) const { return m_entries[i]; }
    const_iterator begin() const { return m_entries; }
    const_iterator end() const { return m_entries + m_size; }
    friend bool operator==(const CEntryList& list, const std::vector<int32_t>& entries) {
        return list.size() == entries.size() && std::equal(list.begin(), list.end(), entries.begin());
    }

  private:
    // Only the first m_size entries are ever read.
    int32_t m_entries[N];
    size_t m_size = 0;
};

// FALSE at the first value below its lower bound, then at the first above its upper bound;
// entries are paired while both lists have one.
template <class MinList, class MaxList, class Values>
BOOL AllWithin(const MinList& minList, const MaxList& maxList, const Values& values) {
    for (size_t i = 0; i < minList.size() && i < values.size(); ++i)
        if (values[i] < minList[i])
            return FALSE;
    for (size_t i = 0; i < maxList.size() && i < values.size(); ++i)
        if (values[i] > maxList[i])
            return FALSE;
    return TRUE;
}

} // namespace rangelists
