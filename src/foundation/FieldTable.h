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
#include <cstring>
#include <type_traits>
#include <utility>

#include "foundation/BlockField.h"
#include "foundation/ByteOrder.h"
#include "foundation/ListArchive.h"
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
    static constexpr bool NoDoubleWidths() {
        for (int f = 0; f < kCount; ++f)
            if (Traits::WidthOf(f) == Width::F64)
                return false;
        return true;
    }
    static_assert(kDoubles || NoDoubleWidths(), "a record of integers archives no double");

    void SetDefaults() {
        for (int f = 0; f < kCount; ++f)
            m_v[f] = Traits::DefaultOf(f);
    }
    // A copy of a known size, moved inline: a table copies hundreds of records in a row.
    void CopyFrom(const FieldValues& other) {
        if (&other != this)
            std::memcpy(m_v, other.m_v, sizeof m_v);
    }

    // Every field from its place in the block, or its default where it has none: the values
    // of a default record that then unpacked the block, each written once.
    void FromBlock(const uint8_t* block) { FromBlockEach(block, std::make_integer_sequence<int, kCount>()); }

    Value Get(int f) const { return m_v[f]; }
    void Set(int f, Value v) { m_v[f] = v; }

    // TRUE when every field of the list `Order` (an array of field numbers) holds the same
    // value in both; the fields are compared all at once, not one call or branch a field.
    template <const auto& Order> bool SameAt(const FieldValues& other) const {
        return SameEach<Order>(other, std::make_index_sequence<std::size(Order)>());
    }

    // Writes every field that `keep` accepts into `block`; the caller zeroed it.
    template <class Keep> void Pack(uint8_t* block, Keep keep) const {
        PackEach(block, keep, std::make_integer_sequence<int, kCount>());
        PackWords(block, keep, std::make_integer_sequence<int, kCount>());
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
    // The record moves as one block of bytes, so that the archive checks its room or its bytes
    // once a record rather than once a field.
    void Serialize(CArchive& ar, bool versioned, UINT version) {
        constexpr auto entries = std::make_integer_sequence<int, kArchiveEntries>();
        BYTE record[kArchiveMaxBytes];
        if (ar.IsLoading()) {
            const UINT size = RecordBytes(versioned, version, entries);
            listarchive::ReadBytes(ar, record, size);
            DecodeEach(record, versioned, version, entries);
        } else {
            ar.Write(record, static_cast<UINT>(EncodeEach(record, versioned, version, entries) - record));
        }
    }

    // The same record in a caller's bytes, for a list whose records move through the archive
    // together: its size at a version, and the record written into or read from `record`.
    static UINT RecordSize(bool versioned, UINT version) {
        return RecordBytes(versioned, version, std::make_integer_sequence<int, kArchiveEntries>());
    }
    void EncodeRecord(BYTE* record, bool versioned, UINT version) const {
        EncodeEach(record, versioned, version, std::make_integer_sequence<int, kArchiveEntries>());
    }
    void DecodeRecord(const BYTE* record, bool versioned, UINT version) {
        DecodeEach(record, versioned, version, std::make_integer_sequence<int, kArchiveEntries>());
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
    template <const auto& Order, size_t... I>
    bool SameEach(const FieldValues& other, std::index_sequence<I...>) const {
        if constexpr (kDoubles) {
            return ((m_v[Order[I]] == other.m_v[Order[I]]) & ...);
        } else {
            // Every field is looked at in table order, the ones not in the list masked out, so
            // that the compiler can compare neighbouring fields a vector at a time.
            uint32_t differing = 0;
            [&]<int... F>(std::integer_sequence<int, F...>) {
                ((differing |= (static_cast<uint32_t>(m_v[F]) ^ static_cast<uint32_t>(other.m_v[F])) &
                               (Listed<Order>(F) ? 0xFFFFFFFFu : 0u)),
                 ...);
            }
            (std::make_integer_sequence<int, kCount>());
            return differing == 0;
        }
    }
    template <const auto& Order> static constexpr bool Listed(int f) {
        for (const auto g : Order)
            if (static_cast<int>(g) == f)
                return true;
        return false;
    }

    // The walks below are unrolled over the table, so that each field's place and width are
    // constants where its bytes are moved.
    template <int F> static constexpr blockfield::Place kPlace = Traits::PlaceOf(F);

    template <class Keep, int... F>
    void PackEach(uint8_t* block, Keep& keep, std::integer_sequence<int, F...>) const {
        (PackOne<F>(block, keep), ...);
    }
    // Whole words and doubles; the bit runs go word by word below.
    template <int F, class Keep> void PackOne(uint8_t* block, Keep& keep) const {
        constexpr blockfield::Place p = kPlace<F>;
        if constexpr (p.kind != blockfield::Kind::None && !(kGather && kInWord<F>)) {
            if (!keep(F))
                return;
            if constexpr (p.kind == blockfield::Kind::F64)
                blockfield::WriteF64(block, p, static_cast<double>(m_v[F]));
            else
                blockfield::Write(block, p, WordValue<F>());
        }
    }

    // A bit run packed on its own is a read, merge and write back of its word per field;
    // instead the runs of one word are gathered in table order, a later run over the bits of an
    // earlier one as when each is written back, and the word is written once, merged with the
    // bits no kept field takes. That needs every field that meets another to be a run of the
    // same word.
    static constexpr bool InWordKind(blockfield::Kind k) {
        return k == blockfield::Kind::Bits32 || k == blockfield::Kind::Bits16;
    }
    static constexpr bool OnlyRunsOfOneWordMeet() {
        for (int i = 0; i < kCount; ++i)
            for (int j = i + 1; j < kCount; ++j) {
                const blockfield::Place a = Traits::PlaceOf(i), b = Traits::PlaceOf(j);
                const bool sameWord = InWordKind(a.kind) && a.kind == b.kind && a.offset == b.offset;
                if (blockfield::Collide(a, b) && !sameWord)
                    return false;
            }
        return true;
    }
    static constexpr bool kGather = OnlyRunsOfOneWordMeet();
    template <int F> static constexpr bool kInWord = InWordKind(kPlace<F>.kind);
    template <int F> static constexpr bool FirstOfWord() {
        for (int g = 0; g < F; ++g) {
            const blockfield::Place q = Traits::PlaceOf(g);
            if (q.kind == kPlace<F>.kind && q.offset == kPlace<F>.offset)
                return false;
        }
        return true;
    }
    template <int F> int32_t WordValue() const {
        if constexpr (kDoubles)
            return WordOf(m_v[F], Traits::WidthOf(F));
        else
            return m_v[F];
    }
    template <class Keep, int... F>
    void PackWords(uint8_t* block, Keep& keep, std::integer_sequence<int, F...> all) const {
        (PackWord<F>(block, keep, all), ...);
    }
    template <int F, class Keep, int... G>
    void PackWord(uint8_t* block, Keep& keep, std::integer_sequence<int, G...>) const {
        if constexpr (kGather && kInWord<F> && FirstOfWord<F>()) {
            constexpr blockfield::Place p = kPlace<F>;
            uint32_t taken = 0, bits = 0;
            (GatherInto<G, p>(keep, taken, bits), ...);
            if (taken == 0)
                return;
            uint8_t* at = block + p.offset;
            if constexpr (p.kind == blockfield::Kind::Bits32)
                bytes::PutU32(at, (bytes::GetU32(at) & ~taken) | bits);
            else
                bytes::PutU16(at, static_cast<uint16_t>((bytes::GetU16(at) & ~taken) | bits));
        }
    }
    template <int G, blockfield::Place P, class Keep>
    void GatherInto(Keep& keep, uint32_t& taken, uint32_t& bits) const {
        if constexpr (kInWord<G> && kPlace<G>.kind == P.kind && kPlace<G>.offset == P.offset) {
            if (!keep(G))
                return;
            constexpr uint32_t mask = blockfield::Mask(kPlace<G>);
            taken |= mask;
            bits = (bits & ~mask) | ((static_cast<uint32_t>(WordValue<G>()) << kPlace<G>.shift) & mask);
        }
    }

    template <int... F> void UnpackEach(const uint8_t* block, std::integer_sequence<int, F...>) {
        (UnpackOne<F>(block), ...);
    }
    // The fields are read from a copy of the block's bytes: the block may alias the record's
    // values, so each value stored would make every later field read its word again.
    static constexpr int BlockExtent() {
        int extent = 1;
        for (int f = 0; f < kCount; ++f) {
            const blockfield::Place p = Traits::PlaceOf(f);
            if (p.kind != blockfield::Kind::None)
                extent = std::max(extent, p.offset + blockfield::Bytes(p));
        }
        return extent;
    }
    template <int... F> void FromBlockEach(const uint8_t* block, std::integer_sequence<int, F...>) {
        uint8_t bytes[BlockExtent()];
        std::memcpy(bytes, block, sizeof bytes);
        ((m_v[F] = kPlace<F>.kind != blockfield::Kind::None ? FromBlock(bytes, kPlace<F>, Traits::WidthOf(F))
                                                            : Traits::DefaultOf(F)),
         ...);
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

    static constexpr int kArchiveEntries = static_cast<int>(std::size(Traits::ArchiveOrder()));
    static constexpr int ArchiveMaxBytes() {
        int size = 0;
        for (const ArchiveEntry& e : Traits::ArchiveOrder())
            size += ArchiveBytes(Traits::WidthOf(e.field));
        return size;
    }
    static constexpr int kArchiveMaxBytes = ArchiveMaxBytes();
    template <int E> static constexpr ArchiveEntry kEntry = Traits::ArchiveOrder()[E];
    template <int E> static bool EntryPresent(bool versioned, UINT version) {
        return kEntry<E>.since == 0 || Present(kEntry<E>, versioned, version);
    }

    template <int... E>
    static UINT RecordBytes(bool versioned, UINT version, std::integer_sequence<int, E...>) {
        return ((EntryPresent<E>(versioned, version) ? UINT{ArchiveBytes(Traits::WidthOf(kEntry<E>.field))}
                                                     : 0u) +
                ... + 0u);
    }
    template <int... E>
    void DecodeEach(const BYTE* record, bool versioned, UINT version, std::integer_sequence<int, E...>) {
        (DecodeOne<E>(record, versioned, version), ...);
    }
    template <int E> void DecodeOne(const BYTE*& record, bool versioned, UINT version) {
        if (!EntryPresent<E>(versioned, version))
            return;
        constexpr Width w = Traits::WidthOf(kEntry<E>.field);
        m_v[kEntry<E>.field] = DecodeValue<w>(record);
        record += ArchiveBytes(w);
    }
    template <int... E>
    BYTE* EncodeEach(BYTE* record, bool versioned, UINT version, std::integer_sequence<int, E...>) const {
        (EncodeOne<E>(record, versioned, version), ...);
        return record;
    }
    template <int E> void EncodeOne(BYTE*& record, bool versioned, UINT version) const {
        if (!EntryPresent<E>(versioned, version))
            return;
        constexpr Width w = Traits::WidthOf(kEntry<E>.field);
        EncodeValue<w>(record, m_v[kEntry<E>.field]);
        record += ArchiveBytes(w);
    }

    // The archive's forms: a double as its 8 IEEE bytes, a U32 held in a double unsigned, a
    // U16 unsigned, anything else as a signed 32-bit integer.
    template <Width W> static Value DecodeValue(const BYTE* p) {
        if constexpr (kDoubles && W == Width::F64)
            return static_cast<Value>(bytes::GetF64(p));
        else if constexpr (kDoubles && W == Width::U32)
            return static_cast<Value>(bytes::GetU32(p));
        else if constexpr (W == Width::U16)
            return static_cast<Value>(bytes::GetU16(p));
        else
            return static_cast<Value>(bytes::GetI32(p));
    }
    template <Width W> static void EncodeValue(BYTE* p, Value v) {
        if constexpr (kDoubles) {
            if constexpr (W == Width::F64)
                bytes::PutF64(p, static_cast<double>(v));
            else if constexpr (W == Width::U16)
                bytes::PutU16(p, static_cast<WORD>(WordOf(v, W)));
            else
                bytes::PutU32(p, static_cast<uint32_t>(WordOf(v, W)));
        } else if constexpr (W == Width::U16) {
            bytes::PutU16(p, static_cast<WORD>(v));
        } else {
            bytes::PutU32(p, static_cast<uint32_t>(v));
        }
    }

    static int32_t Narrowed(int f, int32_t v) { return Traits::WidthOf(f) == Width::U16 ? (v & 0xFFFF) : v; }

    Value m_v[kCount];
};

} // namespace fieldtable
