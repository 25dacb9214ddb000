// A record whose fields are described once, as a table, and the routines that walk it.
//
// A family describes a record by a traits class:
//   using Value = int32_t (or double);        how every field is held
//   static constexpr int kFieldCount;         fields are numbered 0 .. kFieldCount - 1
//   static constexpr Width WidthOf(int f);    the field's width in archive records
//   static constexpr Value DefaultOf(int f);
//   static constexpr blockfield::Place PlaceOf(int f);   where the field sits in the PLC block
//   static constexpr const ArchiveEntry (&ArchiveOrder())[N];   the archive record's order
// FieldValues<Traits> holds the values and gives them defaults, copying, packing into and
// unpacking from the block, the archive record at a data version, and conversion from the
// fixed-offset records of other module classes. What a family shows, compares or labels stays
// in its own table beside these.
//
// Archive records: each entry is written at its field's width, little-endian; a U16 field
// keeps its low 16 bits, and an entry appears only at the data versions its gate names.
//
// A record of doubles may hold 32- and 16-bit words beside its doubles: every such word is
// exact in a double, so the table keeps it there and turns it back into its word (unsigned
// for U32 and U16, signed for I32) at the block and in the archive.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "foundation/BlockField.h"
#include "foundation/ByteOrder.h"
#include "mfc/Archive.h"

namespace fieldtable {

enum class Width : uint8_t { I32, U32, U16, F64 };

constexpr int ArchiveBytes(Width w) {
    return w == Width::U16 ? 2 : w == Width::F64 ? 8 : 4;
}

// One value of an archive record. `since` 0 marks the base layout, present in the unversioned
// record and at every version; a versioned entry is present from `since` on, and also at
// exactly `alsoAt` when that is not 0.
struct ArchiveEntry {
    int field;
    UINT since;
    UINT alsoAt;
};

constexpr bool Present(const ArchiveEntry& e, bool versioned, UINT version) {
    return e.since == 0 || (versioned && (version >= e.since || (e.alsoAt != 0 && version == e.alsoAt)));
}

// How a value of another module class's record becomes this family's value.
enum class Conversion : uint8_t {
    Plain,
    // The other class counts this choice from 1, with 0 for "not set".
    LessOneUnlessZero,
    // The other class counts this choice from one below ours, with 0 for "not set".
    PlusOneUnlessZero,
    // The other class has no such value: the field takes the entry's `fixed` value.
    Fixed
};

// `size` bytes (2: unsigned, 4: signed) at `offset` of another module class's record go into
// `field`, and also into `alsoInto` when that names a field.
struct LegacyEntry {
    int offset;
    int size;
    int field;
    int alsoInto;
    Conversion conversion;
    int32_t fixed = 0;
};

// An entry that reads nothing and gives `field` the value `value`.
constexpr LegacyEntry FixedValue(int field, int32_t value) {
    return {0, 0, field, -1, Conversion::Fixed, value};
}

// One past the last byte a conversion reads: a shorter record cannot be converted.
template <size_t N> constexpr UINT LastByteUsed(const LegacyEntry (&entries)[N]) {
    UINT last = 0;
    for (const LegacyEntry& e : entries)
        if (e.conversion != Conversion::Fixed)
            last = std::max(last, static_cast<UINT>(e.offset + e.size));
    return last;
}

// The same for a record stored `length` bytes long: entries past its end read zeros, not the file.
template <size_t N> constexpr UINT LastByteUsedWithin(const LegacyEntry (&entries)[N], UINT length) {
    UINT last = 0;
    for (const LegacyEntry& e : entries)
        if (e.conversion != Conversion::Fixed && static_cast<UINT>(e.offset + e.size) <= length)
            last = std::max(last, static_cast<UINT>(e.offset + e.size));
    return last;
}

template <size_t N>
constexpr bool LegacyFits(const LegacyEntry (&entries)[N], UINT recordSize, int fieldCount) {
    for (const LegacyEntry& e : entries)
        if (e.field < 0 || e.field >= fieldCount)
            return false;
        else if (e.conversion == Conversion::Fixed)
            continue;
        else if (e.offset < 0 || (e.size != 2 && e.size != 4) ||
                 static_cast<UINT>(e.offset + e.size) > recordSize || e.field < 0 || e.field >= fieldCount)
            return false;
    return true;
}

// Reads another module class's record as its export file holds it: up to `size` bytes into a
// zeroed buffer, for a file can hold less than the record's full length. The record fails
// with CArchiveException (end of file) only when the bytes end before `used`, the end of the
// last byte its conversion reads.
void LoadLegacyBytes(CArchive& ar, BYTE* bytes, UINT size, UINT used);

template <class Traits> class FieldValues {
  public:
    using Value = typename Traits::Value;
    static constexpr int kCount = Traits::kFieldCount;
    static constexpr bool kDoubles = std::is_same_v<Value, double>;
    static_assert(kDoubles || std::is_same_v<Value, int32_t>, "fields are held as int32_t or double");

    void SetDefaults() {
        for (int f = 0; f < kCount; ++f)
            m_v[f] = Traits::DefaultOf(f);
    }
    void CopyFrom(const FieldValues& other) { std::copy(other.m_v, other.m_v + kCount, m_v); }

    Value Get(int f) const { return m_v[f]; }
    void Set(int f, Value v) { m_v[f] = v; }

    // Writes every field that `keep` accepts into `block`; the caller zeroed it.
    template <class Keep> void Pack(uint8_t* block, Keep keep) const {
        PackEach(block, keep, std::make_integer_sequence<int, kCount>());
    }
    void Pack(uint8_t* block) const {
        Pack(block, [](int) { return true; });
    }

    // Every field that has a place in the block takes its value from there.
    void Unpack(const uint8_t* block) { UnpackEach(block, std::make_integer_sequence<int, kCount>()); }

    // The same from another layout of the block, whose `Places::PlaceOf(f)` gives each place.
    template <class Places> void UnpackFrom(const uint8_t* block) {
        for (int f = 0; f < kCount; ++f) {
            const blockfield::Place p = Places::PlaceOf(f);
            if (p.kind == blockfield::Kind::None)
                continue;
            m_v[f] = FromBlock(block, p, Traits::WidthOf(f));
        }
    }

    // The archive record: the unversioned one, or the one at `version`.
    void Serialize(CArchive& ar, bool versioned, UINT version) {
        constexpr int entries = static_cast<int>(std::size(Traits::ArchiveOrder()));
        if (ar.IsLoading())
            LoadEach(ar, versioned, version, std::make_integer_sequence<int, entries>());
        else
            StoreEach(ar, versioned, version, std::make_integer_sequence<int, entries>());
    }

    // Converts another module class's record; fields it lacks keep their values.
    template <size_t N> void ApplyLegacy(const LegacyEntry (&entries)[N], const BYTE* record) {
        static_assert(!kDoubles, "legacy records hold integers");
        for (const LegacyEntry& e : entries) {
            if (e.conversion == Conversion::Fixed) {
                m_v[e.field] = e.fixed;
                continue;
            }
            int32_t v = e.size == 2 ? static_cast<int32_t>(bytes::GetU16(record + e.offset))
                                    : bytes::GetI32(record + e.offset);
            if (e.conversion == Conversion::LessOneUnlessZero && v != 0)
                v -= 1;
            else if (e.conversion == Conversion::PlusOneUnlessZero && v != 0)
                v = static_cast<int32_t>(static_cast<uint32_t>(v) + 1u);
            m_v[e.field] = Narrowed(e.field, v);
            if (e.alsoInto >= 0 && e.alsoInto < kCount)
                m_v[e.alsoInto] = Narrowed(e.alsoInto, v);
        }
    }

    // Reads a record laid out as the unversioned archive record.
    void ApplyArchiveLayout(const BYTE* record) {
        static_assert(!kDoubles, "legacy records hold integers");
        for (const ArchiveEntry& e : Traits::ArchiveOrder()) {
            if (!Present(e, false, 0))
                continue;
            const Width w = Traits::WidthOf(e.field);
            m_v[e.field] =
                w == Width::U16 ? static_cast<int32_t>(bytes::GetU16(record)) : bytes::GetI32(record);
            record += ArchiveBytes(w);
        }
    }

    // The size of the unversioned archive record.
    static constexpr UINT ArchiveLayoutSize() {
        UINT size = 0;
        for (const ArchiveEntry& e : Traits::ArchiveOrder())
            if (Present(e, false, 0))
                size += static_cast<UINT>(ArchiveBytes(Traits::WidthOf(e.field)));
        return size;
    }

    // Table checks a record states at compile time.
    static constexpr bool InOrder() {
        for (const ArchiveEntry& e : Traits::ArchiveOrder())
            if (e.field < 0 || e.field >= kCount)
                return false;
        return true;
    }
    static constexpr bool AllFit(int blockSize) {
        for (int f = 0; f < kCount; ++f)
            if (!blockfield::Fits(Traits::PlaceOf(f), blockSize))
                return false;
        return true;
    }
    static constexpr bool NoneCollide() {
        for (int i = 0; i < kCount; ++i)
            for (int j = i + 1; j < kCount; ++j)
                if (blockfield::Collide(Traits::PlaceOf(i), Traits::PlaceOf(j)))
                    return false;
        return true;
    }

  private:
    // The walks below are unrolled over the table, so that each field's place and width are
    // constants where its bytes are moved.
    template <int F> static constexpr blockfield::Place kPlace = Traits::PlaceOf(F);

    template <class Keep, int... F>
    void PackEach(uint8_t* block, Keep& keep, std::integer_sequence<int, F...>) const {
        (PackOne<F>(block, keep), ...);
    }
    template <int F, class Keep> void PackOne(uint8_t* block, Keep& keep) const {
        constexpr blockfield::Place p = kPlace<F>;
        if constexpr (p.kind != blockfield::Kind::None) {
            if (!keep(F))
                return;
            if constexpr (!kDoubles)
                blockfield::Write(block, p, m_v[F]);
            else if constexpr (p.kind == blockfield::Kind::F64)
                blockfield::WriteF64(block, p, m_v[F]);
            else
                blockfield::Write(block, p, WordOf(m_v[F], Traits::WidthOf(F)));
        }
    }

    template <int... F> void UnpackEach(const uint8_t* block, std::integer_sequence<int, F...>) {
        (UnpackOne<F>(block), ...);
    }
    template <int F> void UnpackOne(const uint8_t* block) {
        constexpr blockfield::Place p = kPlace<F>;
        if constexpr (p.kind != blockfield::Kind::None)
            m_v[F] = FromBlock(block, p, Traits::WidthOf(F));
    }

    static Value FromBlock(const uint8_t* block, const blockfield::Place& p, Width w) {
        if constexpr (!kDoubles)
            return blockfield::Read(block, p);
        else if (p.kind == blockfield::Kind::F64)
            return blockfield::ReadF64(block, p);
        else if (w == Width::I32)
            return static_cast<double>(blockfield::Read(block, p));
        else
            return static_cast<double>(static_cast<uint32_t>(blockfield::Read(block, p)));
    }

    // The word a double-held word field stands for. Its setters store whole words only; any
    // other value saturates (NaN as 0) rather than being converted out of range.
    static int32_t WordOf(double v, Width w) {
        if (!(v == v))
            return 0;
        if (w == Width::I32)
            return v <= -2147483648.0 ? INT32_MIN : v >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(v);
        const double top = w == Width::U16 ? 65535.0 : 4294967295.0;
        return static_cast<int32_t>(v <= 0.0   ? 0u
                                    : v >= top ? static_cast<uint32_t>(top)
                                               : static_cast<uint32_t>(v));
    }

    template <int... E>
    void LoadEach(CArchive& ar, bool versioned, UINT version, std::integer_sequence<int, E...>) {
        (LoadOne<E>(ar, versioned, version), ...);
    }
    template <int E> void LoadOne(CArchive& ar, bool versioned, UINT version) {
        constexpr ArchiveEntry e = Traits::ArchiveOrder()[E];
        if (e.since == 0 || Present(e, versioned, version))
            m_v[e.field] = ReadValue(ar, Traits::WidthOf(e.field));
    }
    template <int... E>
    void StoreEach(CArchive& ar, bool versioned, UINT version, std::integer_sequence<int, E...>) {
        (StoreOne<E>(ar, versioned, version), ...);
    }
    template <int E> void StoreOne(CArchive& ar, bool versioned, UINT version) const {
        constexpr ArchiveEntry e = Traits::ArchiveOrder()[E];
        if (e.since == 0 || Present(e, versioned, version))
            WriteValue(ar, Traits::WidthOf(e.field), m_v[e.field]);
    }

    static int32_t Narrowed(int f, int32_t v) { return Traits::WidthOf(f) == Width::U16 ? (v & 0xFFFF) : v; }

    static Value ReadValue(CArchive& ar, Width w) {
        if (kDoubles && w == Width::F64) {
            double v;
            ar >> v;
            return static_cast<Value>(v);
        } else if (kDoubles && w == Width::U32) {
            DWORD v;
            ar >> v;
            return static_cast<Value>(v);
        } else if (w == Width::U16) {
            WORD v;
            ar >> v;
            return v;
        } else {
            int v;
            ar >> v;
            return v;
        }
    }
    static void WriteValue(CArchive& ar, Width w, Value v) {
        if constexpr (kDoubles) {
            if (w == Width::F64)
                ar << v;
            else if (w == Width::U16)
                ar << static_cast<WORD>(WordOf(v, w));
            else if (w == Width::U32)
                ar << static_cast<DWORD>(static_cast<uint32_t>(WordOf(v, w)));
            else
                ar << static_cast<int>(WordOf(v, w));
        } else if (w == Width::U16) {
            ar << static_cast<WORD>(v);
        } else {
            ar << static_cast<int>(v);
        }
    }

    Value m_v[kCount];
};

} // namespace fieldtable
