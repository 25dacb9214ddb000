/*
 * Pins down the two byte forms of CAxisGroupCoordiParam, the 272-byte block and the archive
 * record, along with its accessors, copying, defaults, range table, comparison text and name. A
 * test typically starts from a default object or from Changed(), turns it into bytes with Pack or
 * testsupport::Store, and compares them with bytes spelled out by hand or taken earlier. Pack
 * shows only what the block holds, so group number and unit are checked through their getters or
 * the record, and the stored name through the record. Tests that ask for a name or a resource text
 * load the library first.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "foundation/ResourceText.h"
#include "mfc/Exception.h"

namespace {

using Bytes = std::vector<BYTE>;

// The object converts to a pointer to its packed block, and the bytes are copied out of it, so the
// result outlives a temporary argument such as the one in Pack(CAxisGroupCoordiParam()). Group
// number, unit and name are not part of the block: two objects that differ only in these pack to
// equal bytes.
Bytes Pack(const CAxisGroupCoordiParam& p) {
    const StructAxisCoordinateParam* block = p;
    return Bytes(block->bytes, block->bytes + sizeof block->bytes);
}

// Takes a braced list because each D macro below expands to eight comma-separated bytes; {D180,
// D500} is therefore a single list of 16 bytes, in order.
void Append(Bytes& to, std::initializer_list<BYTE> bytes) {
    to.insert(to.end(), bytes);
}

// The count is in bytes. A double 0.0 is eight zero bytes, so three zero elements need a count of
// 24.
void AppendZeros(Bytes& to, size_t count) {
    to.insert(to.end(), count, 0);
}

// The doubles the tests use, as their eight little-endian bytes.
#define D180 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x66, 0x40
// Worked example: 500 is 1.953125 * 2^8, so the biased exponent is 1023 + 8 = 0x407 and the
// fraction 0.953125 is 0xF4 / 256. That gives 0x407F400000000000, stored with the lowest byte
// first.
#define D500 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x7F, 0x40
#define D120 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5E, 0x40
#define D40 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x44, 0x40
#define D170 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x65, 0x40
#define DM170 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x65, 0xC0
#define DM380 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x77, 0xC0
#define DM580 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x82, 0xC0
#define D1_5 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F
// The sign is the top bit of the last byte: 2.25 is 1.125 * 2, or 0x4002000000000000, and the
// minus sign turns the leading 0x40 into 0xC0.
#define DM2_25 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xC0
#define D0_5 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F
#define D0 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00

// One non-default value in every array, the first and last element of each, and in every word.
CAxisGroupCoordiParam Changed() {
    CAxisGroupCoordiParam p;
    p.SetKinType(2);
    p.SetKinExtParam(0x12);
    p.SetWorkSpaceType(3);
    p.SetWorkSpaceError(1);
    p.SetPCSTrans(0, 1.5);
    p.SetPCSTrans(2, -2.25);
    p.SetPCSRot(0, 0.5);
    p.SetPCSRot(2, 1.5);
    // Only the last KinParam element changes. Elements 0 to 3 keep their defaults 180, 500, 120
    // and 40, so the expected bytes of a changed object still contain them.
    p.SetKinParam(11, -2.25);
    p.SetToolOffset(0, 0.5);
    p.SetToolOffset(2, -2.25);
    p.SetWorkSpaceParam(7, 1.5);
    return p;
}

} // namespace

// The trailing numbers are byte offsets into the block. Each is the previous offset plus the size
// just appended, for example 88 + 64 = 152 for ToolOffset[0], so a shifted field can be traced to
// its place.
TEST(AxisGroupCoordiBlock, DefaultObjectPacksToTheDefaultBlock) {
    Bytes expected;
    Append(expected,
           {0x00, 0x00, 0x00, 0x00}); // 0 bit field: KinType, KinExtParam, WorkSpaceType, WorkSpaceError
    Append(expected, {0x00, 0x00, 0x00, 0x00}); // 4 reserved
    AppendZeros(expected, 24);                  // 8 PCSTrans[0..2]
    AppendZeros(expected, 24);                  // 32 PCSRot[0..2]
    Append(expected, {D180});                   // 56 KinParam[0]
    Append(expected, {D500});                   // 64 KinParam[1]
    Append(expected, {D120});                   // 72 KinParam[2]
    Append(expected, {D40});                    // 80 KinParam[3]
    AppendZeros(expected, 64);                  // 88 KinParam[4..11]
    AppendZeros(expected, 24);                  // 152 ToolOffset[0..2]
    Append(expected, {D170});                   // 176 WorkSpaceParam[0]
    Append(expected, {DM170});                  // 184 WorkSpaceParam[1]
    Append(expected, {D170});                   // 192 WorkSpaceParam[2]
    Append(expected, {DM170});                  // 200 WorkSpaceParam[3]
    Append(expected, {DM380});                  // 208 WorkSpaceParam[4]
    Append(expected, {DM580});                  // 216 WorkSpaceParam[5]
    AppendZeros(expected, 16);                  // 224 WorkSpaceParam[6..7]
    AppendZeros(expected, 32);                  // 240 reserved
    // Checks the hand-written bytes before they are used: 8 + 24 + 24 + 96 + 24 + 64 + 32 = 272. A
    // slip in a zero count stops the test here instead of appearing as a packing difference.
    ASSERT_EQ(expected.size(), 272u);
    EXPECT_EQ(Pack(CAxisGroupCoordiParam()), expected);
    EXPECT_EQ(sizeof(StructAxisCoordinateParam), 272u);
}

TEST(AxisGroupCoordiBlock, ChangedObjectPacksEachValueAtItsPlace) {
    Bytes expected;
    // The four values share one 32-bit word: KinType in bits 0 to 7, KinExtParam in 8 to 15,
    // WorkSpaceType in 16 to 23 and WorkSpaceError in bit 24. Here the word is 0x01031202, with
    // its low byte first.
    Append(expected,
           {0x02, 0x12, 0x03, 0x01}); // 0 KinType 2, KinExtParam 0x12, WorkSpaceType 3, WorkSpaceError bit 24
    AppendZeros(expected, 4);         // 4 reserved
    Append(expected, {D1_5});         // 8 PCSTrans[0]
    Append(expected, {D0});           // 16 PCSTrans[1]
    Append(expected, {DM2_25});       // 24 PCSTrans[2]
    Append(expected, {D0_5});         // 32 PCSRot[0]
    Append(expected, {D0});           // 40 PCSRot[1]
    Append(expected, {D1_5});         // 48 PCSRot[2]
    Append(expected, {D180, D500, D120, D40});                  // 56 KinParam[0..3]
    // Seven elements, 4 to 10, at 8 bytes each make 56, which puts KinParam[11] at 88 + 56 = 144.
    AppendZeros(expected, 56);                                  // 88 KinParam[4..10]
    Append(expected, {DM2_25});                                 // 144 KinParam[11]
    Append(expected, {D0_5});                                   // 152 ToolOffset[0]
    Append(expected, {D0});                                     // 160 ToolOffset[1]
    Append(expected, {DM2_25});                                 // 168 ToolOffset[2]
    Append(expected, {D170, DM170, D170, DM170, DM380, DM580}); // 176 WorkSpaceParam[0..5]
    Append(expected, {D0});                                     // 224 WorkSpaceParam[6]
    Append(expected, {D1_5});                                   // 232 WorkSpaceParam[7]
    AppendZeros(expected, 32);                                  // 240 reserved
    ASSERT_EQ(expected.size(), 272u);
    const Bytes packed = Pack(Changed());
    EXPECT_EQ(packed, expected);

    // Reading it back gives every value, and a second packing the same bytes.
    StructAxisCoordinateParam block;
    std::memcpy(block.bytes, packed.data(), packed.size());
    const CAxisGroupCoordiParam read(&block);
    // Packing the object that was read covers all the block's values at once; the two getters
    // after it show that the values also arrive where callers read them.
    EXPECT_EQ(Pack(read), expected);
    EXPECT_EQ(read.GetKinExtParam(), 0x12u);
    EXPECT_EQ(read.GetWorkSpaceParam(7), 1.5);
}

// Each word is set to a value too wide for its field. The extra bits must be dropped rather than
// spill over: bit 8 of 0x1AB would turn WorkSpaceType's 0x02 into 0x03, and bit 8 of 0x102 would
// set WorkSpaceError.
TEST(AxisGroupCoordiBlock, WordsKeepOnlyTheirBitsAndReadBackZeroExtended) {
    CAxisGroupCoordiParam p;
    p.SetKinType(0x1FF);
    p.SetKinExtParam(0x1AB);
    p.SetWorkSpaceType(0x102);
    p.SetWorkSpaceError(2);
    Bytes packed = Pack(p);
    EXPECT_EQ(packed[0], 0xFF); // KinType's low 8 bits
    EXPECT_EQ(packed[1], 0xAB); // KinExtParam's low 8 bits
    EXPECT_EQ(packed[2], 0x02); // WorkSpaceType's low 8 bits
    EXPECT_EQ(packed[3], 0x00); // WorkSpaceError 2 has bit 0 clear

    StructAxisCoordinateParam block;
    std::memcpy(block.bytes, packed.data(), packed.size());
    CAxisGroupCoordiParam read(&block);
    // 0xFF has its top bit set, so a sign-extending read would give 0xFFFFFFFF here instead of
    // 255.
    EXPECT_EQ(read.GetKinType(), 0xFFu);
    EXPECT_EQ(read.GetKinExtParam(), 0xABu);
    EXPECT_EQ(read.GetWorkSpaceType(), 2u);
    EXPECT_EQ(read.GetWorkSpaceError(), 0u);

    // Every bit set: the reserved bits and bytes are ignored and stay zero when packed again.
    std::memset(block.bytes, 0xFF, sizeof block.bytes);
    read = CAxisGroupCoordiParam(&block);
    // Only the words and the reserved bytes are checked from here on. Eight 0xFF bytes form a NaN,
    // which compares unequal even to itself, so the doubles can't be tested with a plain equality.
    EXPECT_EQ(read.GetKinType(), 0xFFu);
    EXPECT_EQ(read.GetKinExtParam(), 0xFFu);
    EXPECT_EQ(read.GetWorkSpaceType(), 0xFFu);
    EXPECT_EQ(read.GetWorkSpaceError(), 1u);
    packed = Pack(read);
    // Of the fourth byte only bit 0 is a value; the other seven bits went in as ones and must come
    // out as zeros.
    EXPECT_EQ(packed[3], 0x01);
    EXPECT_EQ(Bytes(packed.begin() + 4, packed.begin() + 8), Bytes(4, 0));
    EXPECT_EQ(Bytes(packed.begin() + 240, packed.end()), Bytes(32, 0));
}

TEST(AxisGroupCoordiBlock, ReadingLeavesNumberUnitAndNameClearedAndNullGivesDefaults) {
    const StructAxisCoordinateParam* packed = Changed();
    StructAxisCoordinateParam block = *packed;
    const CAxisGroupCoordiParam read(&block);
    // The block has no place for group number and unit, so an object built from one starts with
    // both at 0 and the caller has to set them.
    EXPECT_EQ(read.GetGroupIndex(), 0);
    EXPECT_EQ(read.GetGroupUnit(), 0u);

    // A null block pointer is allowed and leaves the same values as the default constructor.
    const CAxisGroupCoordiParam none(nullptr);
    EXPECT_EQ(Pack(none), Pack(CAxisGroupCoordiParam()));
}

TEST(AxisGroupCoordiAccessors, IndexesOutsideTheArraysReadZeroAndStoreNothing) {
    CAxisGroupCoordiParam p;
    const Bytes before = Pack(p);
    // These three arrays have elements 0 to 2, so 3 is the first index past the end. The negative
    // index must be refused as well.
    for (int i : {-1, 3, 100}) {
        p.SetPCSTrans(i, 9);
        p.SetPCSRot(i, 9);
        p.SetToolOffset(i, 9);
    }
    // KinParam has 12 elements and WorkSpaceParam 8, so 12 and 8 are their first invalid indexes.
    for (int i : {-1, 12})
        p.SetKinParam(i, 9);
    for (int i : {-1, 8})
        p.SetWorkSpaceParam(i, 9);
    // Comparing the whole block also catches a store that landed in a neighbouring array, which
    // reading back the one element would miss.
    EXPECT_EQ(Pack(p), before);
    EXPECT_EQ(p.GetPCSTrans(3), 0.0);
    EXPECT_EQ(p.GetPCSRot(-1), 0.0);
    EXPECT_EQ(p.GetKinParam(12), 0.0);
    EXPECT_EQ(p.GetToolOffset(3), 0.0);
    EXPECT_EQ(p.GetWorkSpaceParam(8), 0.0);
    EXPECT_EQ(p.GetKinParam(11), 0.0);
    // A valid index still gives its value, which shows that the zeros above come from the index
    // check and not from getters that answer 0 to everything.
    EXPECT_EQ(p.GetWorkSpaceParam(0), 170.0);
}

// The record is laid out differently from the block: each of the four small values takes a full
// 32-bit word, there are no reserved bytes, and name, group number and unit follow. With an empty
// name it is 16 + 232 + 4 + 8 = 260 bytes long.
TEST(AxisGroupCoordiRecord, RecordHoldsEveryValueThenNameNumberAndUnit) {
    CAxisGroupCoordiParam p = Changed();
    p.SetGroupIndex(5);
    p.SetGroupUnit(2);
    // The name is only written by GetName; a copy constructor carries it in.
    const Bytes record = testsupport::Store([&](CArchive& ar) { p.Serialize(ar, 0x454); });

    Bytes expected;
    Append(expected, {0x02, 0x00, 0x00, 0x00});                           // 0 KinType
    Append(expected, {0x12, 0x00, 0x00, 0x00});                           // 4 KinExtParam
    Append(expected, {0x03, 0x00, 0x00, 0x00});                           // 8 WorkSpaceType
    Append(expected, {0x01, 0x00, 0x00, 0x00});                           // 12 WorkSpaceError
    Append(expected, {D1_5, D0, DM2_25});                                 // 16 PCSTrans[0..2]
    Append(expected, {D0_5, D0, D1_5});                                   // 40 PCSRot[0..2]
    Append(expected, {D180, D500, D120, D40});                            // 64 KinParam[0..3]
    AppendZeros(expected, 56);                                            // 96 KinParam[4..10]
    Append(expected, {DM2_25});                                           // 152 KinParam[11]
    Append(expected, {D0_5, D0, DM2_25});                                 // 160 ToolOffset[0..2]
    Append(expected, {D170, DM170, D170, DM170, DM380, DM580, D0, D1_5}); // 184 WorkSpaceParam[0..7]
    // Three marker bytes and a length byte of 0 are how a CArchive writes an empty wide string.
    // The name is empty because GetName was not called; setting the group number alone doesn't
    // fill it.
    Append(expected, {0xFF, 0xFE, 0xFF, 0x00});                           // 248 Name: empty, in the wide form
    Append(expected, {0x05, 0x00, 0x00, 0x00});                           // 252 GroupIndex
    Append(expected, {0x02, 0x00, 0x00, 0x00});                           // 256 GroupUnit
    EXPECT_EQ(record, expected);

    // Export writes the same whatever the version; Import reads it back whole.
    EXPECT_EQ(testsupport::Store([&](CArchive& ar) { p.Export(ar, 0); }), expected);
    CAxisGroupCoordiParam read;
    testsupport::Load(record, [&](CArchive& ar) { read.Serialize(ar, 0x454); });
    // Pack leaves out group number and unit, so these need the two getter checks that follow.
    EXPECT_EQ(Pack(read), Pack(p));
    EXPECT_EQ(read.GetGroupIndex(), 5);
    EXPECT_EQ(read.GetGroupUnit(), 2u);
    CAxisGroupCoordiParam imported;
    // Version 0 is passed on purpose: Import, like Export, doesn't apply the version limit that
    // Serialize has, and reads the whole record.
    testsupport::Load(record, [&](CArchive& ar) { imported.Import(ar, 0); });
    EXPECT_EQ(Pack(imported), Pack(p));
}

TEST(AxisGroupCoordiRecord, NameRoundTripsInTheRecord) {
    testsupport::EnsureLibraryLoaded();
    CAxisGroupCoordiParam p;
    p.SetGroupIndex(2);
    // GetName has to run before the export, as it fills the stored name. Without the call the
    // record would carry the empty name and the round trip would prove nothing about it.
    const CString name = p.GetName();
    ASSERT_FALSE(name.IsEmpty());
    const Bytes record = testsupport::Store([&](CArchive& ar) { p.Export(ar, 0x454); });
    CAxisGroupCoordiParam read;
    testsupport::Load(record, [&](CArchive& ar) { read.Import(ar, 0x454); });
    const CAxisGroupCoordiParam copied(read);
    EXPECT_EQ(copied.GetGroupIndex(), 2);
    // The name is compared through a second record because GetName would fill it again and so hide
    // a name lost on the way. It passes through Import and two copy constructions, the second for
    // the temporary that is exported here.
    const Bytes again =
        testsupport::Store([&](CArchive& ar) { CAxisGroupCoordiParam(copied).Export(ar, 0); });
    EXPECT_EQ(again, record);
}

TEST(AxisGroupCoordiRecord, BeforeVersion0x454NothingIsReadOrWritten) {
    CAxisGroupCoordiParam p = Changed();
    // 0x454 is the first version whose Serialize moves this data; one below it, storing adds no
    // bytes at all.
    EXPECT_TRUE(testsupport::Store([&](CArchive& ar) { p.Serialize(ar, 0x453); }).empty());

    // A default record differs from p, whose KinType is 2, so anything taken from it by mistake
    // would change p's packed bytes.
    const Bytes other = testsupport::Store([&](CArchive& ar) { CAxisGroupCoordiParam().Export(ar, 0); });
    const Bytes before = Pack(p);
    testsupport::Load(other, [&](CArchive& ar) {
        p.Serialize(ar, 0x453);
        // Starts at -1 so that the 0 read next must come from the archive. It is the record's
        // KinType, which shows that Serialize left the read position alone; consuming bytes here
        // would shift whatever follows in an older file.
        int first = -1;
        ar >> first; // the record's first word is still there to read
        EXPECT_EQ(first, 0);
    });
    EXPECT_EQ(Pack(p), before);
}

TEST(AxisGroupCoordiRecord, CutRecordThrowsAndChangesNothing) {
    CAxisGroupCoordiParam p = Changed();
    p.SetGroupIndex(4);
    Bytes record = testsupport::Store([&](CArchive& ar) { CAxisGroupCoordiParam().Export(ar, 0); });
    // The cuts fall inside the first word, inside KinParam[4] (bytes 96 to 103), and one byte
    // before the end, in the middle of GroupUnit. In the last case all the other values have
    // already been read, so Import must store none of them until the read is complete.
    for (size_t keep : {size_t{3}, size_t{100}, record.size() - 1}) {
        const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(keep));
        const Bytes before = Pack(p);
        EXPECT_THROW(testsupport::Load(cut, [&](CArchive& ar) { p.Import(ar, 0x454); }), CArchiveException)
            << keep;
        EXPECT_EQ(Pack(p), before) << keep;
        EXPECT_EQ(p.GetGroupIndex(), 4) << keep;
    }
}

TEST(AxisGroupCoordiCopy, CopyTakesTheValuesButKeepsNumberUnitAndName) {
    testsupport::EnsureLibraryLoaded();
    CAxisGroupCoordiParam source = Changed();
    source.SetGroupIndex(5);
    source.SetGroupUnit(3);
    const CString sourceName = source.GetName();

    CAxisGroupCoordiParam target;
    target.SetGroupIndex(2);
    target.SetGroupUnit(1);
    const CString targetName = target.GetName();
    // Without two different names the later name checks could not tell a kept name from a copied
    // one.
    ASSERT_NE(sourceName, targetName);

    target.Copy(source);
    EXPECT_EQ(Pack(target), Pack(source));
    EXPECT_EQ(target.GetGroupIndex(), 2);
    EXPECT_EQ(target.GetGroupUnit(), 1u);
    // Cuts the name out of an exported record: it starts at offset 248, after the fixed-size
    // values, and ends 8 bytes before the end, where group number and unit stand. The export is
    // made from a copy-constructed temporary, which works because that constructor carries the
    // name along.
    const auto nameIn = [](const CAxisGroupCoordiParam& p) {
        const Bytes r = testsupport::Store([&](CArchive& ar) { CAxisGroupCoordiParam(p).Export(ar, 0); });
        return Bytes(r.begin() + 248, r.end() - 8);
    };
    const Bytes targetNameBytes = nameIn(target);

    CAxisGroupCoordiParam assigned;
    assigned.SetGroupIndex(7);
    // Assignment behaves like Copy, taking the values and keeping the target's own number, and
    // returns the object assigned to.
    EXPECT_EQ(&(assigned = source), &assigned);
    EXPECT_EQ(assigned.GetGroupIndex(), 7);
    EXPECT_EQ(Pack(assigned), Pack(source));

    // The copy constructor takes everything, the clone only the values.
    const CAxisGroupCoordiParam constructed(source);
    EXPECT_EQ(constructed.GetGroupIndex(), 5);
    EXPECT_EQ(constructed.GetGroupUnit(), 3u);
    EXPECT_EQ(nameIn(constructed), nameIn(source));
    // The target's name bytes were taken after Copy, so being different from the source's name
    // shows that Copy did not bring the name over.
    EXPECT_NE(nameIn(constructed), targetNameBytes);
    // The clone belongs to the caller, who deletes it. Its number and unit are 0, so code that
    // needs these has to set them, unlike with the copy constructor.
    CAxisGroupCoordiParam* clone = source.Clone();
    EXPECT_EQ(Pack(*clone), Pack(source));
    EXPECT_EQ(clone->GetGroupIndex(), 0);
    EXPECT_EQ(clone->GetGroupUnit(), 0u);
    delete clone;

    // Copying an object onto itself must leave it whole; clearing the target before reading the
    // source would lose the values here.
    target.Copy(target);
    EXPECT_EQ(Pack(target), Pack(source));
    EXPECT_EQ(nameIn(target), targetNameBytes);
}

TEST(AxisGroupCoordiDefaults, ClearDataRestoresDefaultsAndEmptiesTheName) {
    testsupport::EnsureLibraryLoaded();
    CAxisGroupCoordiParam p = Changed();
    p.SetGroupIndex(6);
    p.SetGroupUnit(2);
    // Called only to fill the stored name, so that ClearData has something to empty.
    p.GetName();
    EXPECT_TRUE(p.ClearData());
    EXPECT_EQ(Pack(p), Pack(CAxisGroupCoordiParam()));
    const Bytes record = testsupport::Store([&](CArchive& ar) { p.Export(ar, 0); });
    Bytes tail;
    Append(tail, {0xFF, 0xFE, 0xFF, 0x00}); // empty name
    Append(tail, {0x00, 0x00, 0x00, 0x00}); // GroupIndex 0
    Append(tail, {0x00, 0x00, 0x00, 0x00}); // GroupUnit 0
    // The last 12 bytes are the name's 4, the number's 4 and the unit's 4. A name that was still
    // there would push characters into this range.
    EXPECT_EQ(Bytes(record.end() - 12, record.end()), tail);
}

// Argument 1 selects the workspace limits. Entry i is the default of item 20 + i in the range
// table, or 0 where the type has no such row: type 1 has rows for items 20 to 22, so its entries 3
// to 5 become 0.
TEST(AxisGroupCoordiDefaults, SetToDefaultParamSetsTheWorkspaceLimitsOfEachType) {
    struct Case {
        int type;
        double limits[6];
    };
    for (const Case& c : {Case{0, {170, -170, 170, -170, -380, -580}}, Case{1, {170, -380, -580, 0, 0, 0}},
                          Case{2, {380, 150, 45, 245, 172, 0}}, Case{3, {170, 0, -380, -580, 45, -45}}}) {
        CAxisGroupCoordiParam p;
        // No expected limit is 7, so an element that still reads 7 was not written. This separates
        // entries set to 0 from those left alone, such as the last two.
        for (int i = 0; i < 8; ++i)
            p.SetWorkSpaceParam(i, 7);
        p.SetToDefaultParam(1, c.type);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p.GetWorkSpaceParam(i), c.limits[i]) << c.type << " " << i;
        EXPECT_EQ(p.GetWorkSpaceParam(6), 7.0);
        EXPECT_EQ(p.GetWorkSpaceParam(7), 7.0);
        EXPECT_EQ(p.GetKinParam(0), 180.0);
    }
    // Types -1 and 4 lie on either side of the valid 0 to 3 and must change nothing, whichever
    // group of parameters is asked for.
    for (int which : {1, 2, -1})
        for (int type : {-1, 4}) {
            CAxisGroupCoordiParam p = Changed();
            // Changed() leaves WorkSpaceParam[0] at its default of 170, so a reset of it would go
            // unseen without this odd value.
            p.SetWorkSpaceParam(0, 7);
            const Bytes before = Pack(p);
            p.SetToDefaultParam(which, type);
            EXPECT_EQ(Pack(p), before) << which << " " << type;
        }
}

// The kinematics parameters are the user's, even where the range table has defaults (type 2).
TEST(AxisGroupCoordiDefaults, NoKinematicsTypeResetsTheKinematicsParameters) {
    // Argument 0 selects the kinematics. All twelve elements hold 7, which differs from the
    // defaults, so a reset of even one shows up in the packed bytes.
    for (int type : {0, 1, 2, 3, 4, -1}) {
        CAxisGroupCoordiParam p = Changed();
        for (int i = 0; i < 12; ++i)
            p.SetKinParam(i, 7);
        const Bytes before = Pack(p);
        p.SetToDefaultParam(0, type);
        EXPECT_EQ(Pack(p), before) << type;
        EXPECT_EQ(p.GetKinParam(0), 7.0) << type;
    }
}

TEST(AxisGroupCoordiRange, RowsAreFoundBySelectorAndItemFirstMatchFirst) {
    struct Case {
        DWORD selector, item;
        double min, max, def;
    };
    // Used as a lower bound, eps admits only values above zero, while -big to big admits any
    // finite double. The literals are checked against DBL_EPSILON and DBL_MAX so that the exact
    // comparisons below hold.
    const double eps = 2.220446049250313e-16;
    const double big = 1.7976931348623157e+308;
    EXPECT_EQ(eps, DBL_EPSILON);
    EXPECT_EQ(big, DBL_MAX);
    for (const Case& c :
         {Case{2, 11, eps, big, 180}, Case{2, 14, eps, big, 40}, Case{0, 26, -big, big, 0},
          Case{0, 29, -360, 360, 0}, Case{0, 31, -360, 360, 0}, Case{0, 17, -big, big, 0},
          Case{0, 20, -big, big, 170}, Case{0, 25, -big, big, -580}, Case{1, 20, -big, big, 170},
          Case{1, 22, -big, big, -580}, Case{2, 20, eps, big, 380}, Case{2, 24, eps, big, 172},
          Case{3, 21, eps, big, 0}, Case{3, 23, -big, big, -580}, Case{3, 24, -360, 360, 45},
          Case{3, 25, -360, 360, -45}}) {
        // The starting values 1, 2 and 3 occur in no expected row, so a result that was not
        // written is noticed.
        double min = 1, max = 2, def = 3;
        EXPECT_TRUE(GetAxisGroupCoordiParamRange(c.selector, c.item, &min, &max, &def))
            << c.selector << " " << c.item;
        EXPECT_EQ(min, c.min) << c.selector << " " << c.item;
        EXPECT_EQ(max, c.max) << c.selector << " " << c.item;
        EXPECT_EQ(def, c.def) << c.selector << " " << c.item;
    }
    struct Missing {
        DWORD selector, item;
    };
    // A row is found only when selector and item both match: item 11 exists for selector 2 but not
    // for 0 or 1. A failed lookup returns false and leaves the three outputs as they were, so
    // callers may preset them.
    for (const Missing& m :
         {Missing{0, 11}, Missing{1, 11}, Missing{3, 14}, Missing{1, 23}, Missing{1, 25}, Missing{2, 25},
          Missing{2, 15}, Missing{0, 10}, Missing{0, 32}, Missing{4, 20}}) {
        double min = 1, max = 2, def = 3;
        EXPECT_FALSE(GetAxisGroupCoordiParamRange(m.selector, m.item, &min, &max, &def))
            << m.selector << " " << m.item;
        EXPECT_EQ(min, 1.0);
        EXPECT_EQ(max, 2.0);
        EXPECT_EQ(def, 3.0);
    }
    // 33 rows of 32 bytes, the room taken by two DWORDs and three doubles.
    EXPECT_EQ(sizeof AxisGroupCoordiParamRangeTable, 33u * 32u);
}

TEST(AxisGroupCoordiRange, TableDefaultsOfTheStartingTypesAreTheClearedValues) {
    // Kinematics type 2 and workspace type 0 are where a cleared object's values come from.
    const CAxisGroupCoordiParam p;
    // Items 11 to 14 belong to KinParam[0..3], so i = 2 looks up item 13 and expects 120. The
    // cleared object's own KinType is 0, although these values match selector 2.
    for (int i = 0; i < 4; ++i) {
        double def = -1;
        // Null may be passed for the outputs that are not wanted.
        ASSERT_TRUE(GetAxisGroupCoordiParamRange(2, static_cast<DWORD>(11 + i), nullptr, nullptr, &def));
        EXPECT_EQ(p.GetKinParam(i), def);
    }
    for (int i = 0; i < 6; ++i) {
        double def = -1;
        ASSERT_TRUE(GetAxisGroupCoordiParamRange(0, static_cast<DWORD>(20 + i), nullptr, nullptr, &def));
        EXPECT_EQ(p.GetWorkSpaceParam(i), def);
    }
}

TEST(AxisGroupCoordiCompare, ComparesNoValueAndSaysNothingDiffers) {
    testsupport::EnsureLibraryLoaded();
    CAxisGroupCoordiParam mine;
    CAxisGroupCoordiParam theirs = Changed();
    std::vector<CString> lines{"before"};
    // Compare answers TRUE although the two objects hold different values. It appends two lines, a
    // resource text and an empty one, after those already in the list.
    EXPECT_TRUE(mine.Compare(3, &theirs, lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], LoadResourceText(19407));
    EXPECT_EQ(lines[2], CString());

    // Without a second object Compare answers FALSE and adds no line.
    EXPECT_FALSE(mine.Compare(0, nullptr, lines));
    EXPECT_EQ(lines.size(), 3u);
}

TEST(AxisGroupCoordiCompare, ValueTextFollowsSelectorAndKind) {
    testsupport::EnsureLibraryLoaded();
    const CAxisGroupCoordiParam p;
    struct Case {
        DWORD s1, s2;
        double v1, v2;
        int kind;
        const char* text;
    };
    // Kind 1 writes both numbers in full, 2e7 without an exponent. Kind 2 rounds the first to a
    // whole number and kind 4 the second, with halves going to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. Kinds 0 and 5 leave both sides blank.
    for (const Case& c :
         {Case{0, 0, 2e7, 1e7, 1, "20000000 vs. 10000000"}, Case{0, 0, 0.125, 1.5, 1, "0.125 vs. 1.5"},
          Case{0, 1, 2.5, 2.5, 2, "2 vs. 2.5"}, Case{3, 0, 1.25, 3.5, 4, "1.25 vs. 4"},
          Case{0, 0, 1.5, 2.5, 0, " vs. "}, Case{0, 0, 1.5, 2.5, 5, " vs. "}}) {
        EXPECT_EQ(p.MakeCompareMsgFormat(c.s1, c.s2, c.v1, c.v2, c.kind), CString(c.text)) << c.text;
    }
    const CString none = LoadResourceText(19408);
    // 0x55AA as the first selector replaces the first number with the resource text; the second
    // number is still written.
    EXPECT_EQ(p.MakeCompareMsgFormat(0x55AA, 0, 1, 2, 1), none + " vs. 2");
}

TEST(AxisGroupCoordiName, TheLargestArchivedNumberIsNamedWithoutOverflow) {
    testsupport::EnsureLibraryLoaded();
    CAxisGroupCoordiParam coordi;
    // The name shows the group number plus one, so group 0 reads as 1.
    coordi.SetGroupIndex(0);
    EXPECT_NE(coordi.GetName().Find(" 1"), -1);
    // One more than 2147483647 doesn't fit a signed 32-bit int, so the addition must be done in a
    // wider or unsigned type to show 2147483648.
    coordi.SetGroupIndex(2147483647);
    EXPECT_NE(coordi.GetName().Find("2147483648"), -1);
}
