/*
 * Checks the byte forms of an axis group (a 48-byte block, an archive record whose layout depends
 * on the version, and a shorter export record) along with its comparison texts, its copies and the
 * coordinates object it owns. Most tests set up a group, turn it into bytes, compare these with a
 * literal table and load them into a fresh group. Pack doubles as an equality check, but the block
 * carries no units, input selection or coordinates, so those are checked on their own. The failure
 * tests shorten or spoil a record and then check that the group kept its former state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "LoadedLibrary.h"
#include "TestBytes.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "foundation/ResourceText.h"
#include "mfc/Exception.h"

namespace {

using Block = std::array<BYTE, 48>;
using Bytes = std::vector<BYTE>;

// The cast calls the group's conversion to a block pointer, and the bytes are copied out at once,
// so two packed groups can be compared side by side. Equal blocks mean equal enable flag, mapped
// members, speed limit and low 16 bits of the index, and nothing more.
Block Pack(const CAxisGroupParam& group) {
    Block b;
    std::memcpy(b.data(), static_cast<StructAxisGroupParam*>(group)->bytes, b.size());
    return b;
}

// The reverse of Pack: gives the type that the group's block constructor takes.
StructAxisGroupParam ToStruct(const Block& b) {
    StructAxisGroupParam s;
    std::memcpy(s.bytes, b.data(), b.size());
    return s;
}

std::string Text(UINT id) {
    return LoadResourceText(id).str();
}

// Plain strings let a whole list of lines be compared with a literal vector.
std::vector<std::string> Strings(const std::vector<CString>& lines) {
    std::vector<std::string> out;
    for (const CString& line : lines)
        out.push_back(line.str());
    return out;
}

// Serialize serves both directions and the archive decides which. The version picks the layout:
// below 0x402, 0x402 to 0x416, 0x417 to 0x453, and from 0x454.
Bytes StoreRecord(CAxisGroupParam& group, int version) {
    return testsupport::Store([&](CArchive& ar) { group.Serialize(ar, version); });
}

// The export record leaves out the index, units, input selection and enable flag, so an import
// cannot change them.
Bytes ExportRecord(CAxisGroupParam& group, int version) {
    return testsupport::Store([&](CArchive& ar) { group.Export(ar, version); });
}

// Gives the coordinates' own bytes, which are compared with the tail of both the archive record
// and the export record from version 0x454.
Bytes CoordinateRecord(CAxisGroupCoordiParam& coordinates, int version) {
    return testsupport::Store([&](CArchive& ar) { coordinates.Export(ar, version); });
}

// A group unlike the defaults in every archived value.
void Fill(CAxisGroupParam& g) {
    // Also sets the enable flag to 1 and passes the number on to the group's coordinates, which
    // the records below depend on.
    g.SetGroupIndex(5);
    g.SetGroupUnit(2);
    g.SetGroupSpdUnit(1);
    g.SetSpeedLimit(1234.5);
    g.SetInpSel(3);
    for (int i = 0; i < 4; ++i)
        g.SetAxisSetting(i, static_cast<BYTE>(i + 1));
}

class AxisGroupParam : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

} // namespace

// A new group has index 0 but is not enabled, so the index alone does not tell whether a group is
// in use. SetGroupIndex is what enables it.
TEST_F(AxisGroupParam, DefaultGroupIsInvalidUntilItGetsANumber) {
    CAxisGroupParam g;
    EXPECT_FALSE(g.IsValidAxisGroup());
    EXPECT_EQ(g.GetGroupEnable(), 0u);
    EXPECT_EQ(g.GetSpeedLimit(), 2e7);
    EXPECT_EQ(g.GetPulsePerRev(), 0x20000u);
    EXPECT_EQ(g.GetLengthPerRev(), 20000u);
    EXPECT_NE(g.GetAxisGroupCoordiParam(), nullptr);

    EXPECT_TRUE(g.SetGroupIndex(7));
    EXPECT_TRUE(g.IsValidAxisGroup());
    EXPECT_EQ(g.GetGroupIndex(), 7);
    EXPECT_EQ(g.GetGroupEnable(), 1u);
    EXPECT_EQ(g.GetAxisGroupCoordiParam()->GetGroupIndex(), 7);

    // ClearData sets the number and the axis count 0 and so leaves the group invalid; the flag stays.
    EXPECT_TRUE(g.ClearData());
    EXPECT_EQ(g.GetGroupEnable(), 1u);
    EXPECT_FALSE(g.IsValidAxisGroup());
    // GetAxisCount still answers 4, although the record below holds 0 as its second word.
    EXPECT_EQ(g.GetAxisCount(), 4);
    // An old record holds as many zero words as the axis count: none here.
    EXPECT_EQ(StoreRecord(g, 0x401), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(AxisGroupParam, DefaultGroupPacksToItsBlock) {
    // clang-format off
    const Block expected = {
        0x00, 0x00, 0x00, 0x00,                          // 0 GroupEnable 0
        0x00, 0x00, 0x00, 0x00,                          // 4 members 1 to 4
        0x00, 0x00, 0x00, 0x00, 0xD0, 0x12, 0x73, 0x41,  // 8 SpeedLimit 2e7
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // 16 reserved
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // 28 reserved
        0x00, 0x00,                                      // 40 GroupIndex 0
        0, 0, 0, 0, 0, 0,                                // 42 reserved
    };
    // clang-format on
    EXPECT_EQ(Pack(CAxisGroupParam()), expected);
}

TEST_F(AxisGroupParam, EnabledGroupPacksItsFieldsAndMapsMembers) {
    CAxisGroupParam g;
    // The index has more than 16 bits on purpose: the block keeps the low half, so 0x10003 comes
    // back as 3.
    g.SetGroupIndex(0x10003);
    g.SetSpeedLimit(-1.5);
    // One member below the mapped range, both ends of it, and 40, which is already a mapped value.
    const BYTE members[4] = {1, 33, 36, 40};
    for (int i = 0; i < 4; ++i)
        g.SetAxisSetting(i, members[i]);
    // clang-format off
    const Block expected = {
        0x01, 0x00, 0x00, 0x00,                          // 0 GroupEnable 1
        1, 37, 40, 40,                                   // 4 members: 33 to 36 travel as 37 to 40
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xBF,  // 8 SpeedLimit -1.5
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // 16 reserved
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // 28 reserved
        0x03, 0x00,                                      // 40 GroupIndex: its low 16 bits
        0, 0, 0, 0, 0, 0,                                // 42 reserved
    };
    // clang-format on
    EXPECT_EQ(Pack(g), expected);

    const StructAxisGroupParam block = ToStruct(expected);
    CAxisGroupParam back(&block);
    EXPECT_EQ(back.GetAxisSetting(0), 1u);
    EXPECT_EQ(back.GetAxisSetting(1), 33u);
    EXPECT_EQ(back.GetAxisSetting(2), 36u);
    // The mapping loses information: 36 and 40 both travel as 40, and reading subtracts 4 from 37
    // to 40. A member set to 40 therefore returns as 36.
    EXPECT_EQ(back.GetAxisSetting(3), 36u);
    EXPECT_EQ(back.GetSpeedLimit(), -1.5);
    EXPECT_EQ(back.GetGroupIndex(), 3);
    EXPECT_TRUE(back.IsValidAxisGroup());
}

TEST_F(AxisGroupParam, BlockIsReadUnlessItsFirstMemberExceeds40) {
    struct Case {
        BYTE first;
        BYTE indexLow, indexHigh;
        bool valid;
        UINT member1;
        int groupIndex;
    };
    // The values sit on both sides of each limit: 32 is read as it stands, 37 becomes 33, 40
    // becomes 36, and 41 is refused. The index bytes 0xFF 0xFF must read as 65535, not -1, so the
    // field is unsigned.
    const Case cases[] = {
        {40, 2, 0, true, 36, 2}, {37, 0, 0, true, 33, 0},   {32, 0xFF, 0xFF, true, 32, 65535},
        {41, 2, 0, false, 0, 0}, {0xFF, 2, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Zeroed first, because just the bytes that matter are set below.
        Block b{};
        b[0] = 1;       // GroupEnable 1
        b[4] = c.first; // member 1
        b[5] = 2;       // member 2
        // The highest byte of the double at offset 8; 0x40 there with zeros below it makes 2.0.
        b[15] = 0x40;   // SpeedLimit 2.0
        b[40] = c.indexLow;
        b[41] = c.indexHigh;
        const StructAxisGroupParam block = ToStruct(b);
        CAxisGroupParam g(&block);
        SCOPED_TRACE(static_cast<int>(c.first));
        EXPECT_EQ(g.IsValidAxisGroup(), c.valid);
        EXPECT_EQ(g.GetAxisSetting(0), c.member1);
        EXPECT_EQ(g.GetGroupIndex(), c.groupIndex);
        // A refused block is dropped as a whole: the speed limit stays at the default 2e7, and
        // member 2 and the index are not taken either, although their bytes are in order.
        EXPECT_EQ(g.GetSpeedLimit(), c.valid ? 2.0 : 2e7);
        EXPECT_EQ(g.GetAxisSetting(1), c.valid ? 2u : 0u);
        EXPECT_EQ(g.GetGroupUnit(), 0u);
        EXPECT_NE(g.GetAxisGroupCoordiParam(), nullptr);
    }
}

TEST_F(AxisGroupParam, NullBlockGivesTheDefaults) {
    // The cast gives the null the block pointer's type, so the constructor tested above is the one
    // chosen.
    CAxisGroupParam g(static_cast<const StructAxisGroupParam*>(nullptr));
    EXPECT_EQ(Pack(g), Pack(CAxisGroupParam()));
    EXPECT_NE(g.GetAxisGroupCoordiParam(), nullptr);
}

TEST_F(AxisGroupParam, NameIsTheNumberFromOneInTwoCharacters) {
    // Text 19222 is a format with one %s, which takes the index plus one, padded to two
    // characters: index 0 gives " 1" and index 15 gives "16".
    CString one, sixteen;
    one.Format(Text(19222).c_str(), " 1");
    sixteen.Format(Text(19222).c_str(), "16");
    CAxisGroupParam g;
    EXPECT_EQ(g.GetName(), one);
    g.SetGroupIndex(15);
    EXPECT_EQ(g.GetName(), sixteen);
    EXPECT_NE(Text(19222).find("%s"), std::string::npos);

    // An archived number is taken as it stands, the largest one too.
    const Bytes record = {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    testsupport::Load(record, [&](CArchive& ar) { g.Serialize(ar, 0x417); });
    EXPECT_EQ(g.GetGroupIndex(), 0x7FFFFFFF);
    CString largest;
    // The largest signed 32-bit number plus one does not fit its own type, so the name has to be
    // worked out in a wider or unsigned type to give this and not a negative number.
    largest.Format(Text(19222).c_str(), "2147483648");
    EXPECT_EQ(g.GetName(), largest);
}

// Valid positions are 0 to 3, so -1 and 4 lie just outside at each end. The packed block is
// compared too, to show that neither write landed in another packed field.
TEST_F(AxisGroupParam, MembersOutsideTheArrayReadZeroAndStoreNothing) {
    CAxisGroupParam g;
    g.SetAxisSetting(-1, 9);
    g.SetAxisSetting(4, 9);
    for (int i = -1; i <= 4; ++i)
        EXPECT_EQ(g.GetAxisSetting(i), 0u) << i;
    EXPECT_EQ(Pack(g), Pack(CAxisGroupParam()));
}

TEST_F(AxisGroupParam, RecordBelow0x402) {
    CAxisGroupParam g;
    Fill(g);
    const Bytes expected = {
        0x05, 0, 0, 0, // GroupIndex 5
        0x04, 0, 0, 0, // AxisCount 4
        0,    0, 0, 0, // a zero word
        0,    0, 0, 0, // one zero word per axis
        0,    0, 0, 0, //
        0,    0, 0, 0, //
        0,    0, 0, 0, //
    };
    // The members, units and speed limit that Fill set are not part of this layout and are lost
    // without an error.
    EXPECT_EQ(StoreRecord(g, 0x401), expected);

    CAxisGroupParam back;
    testsupport::Load(expected, [&](CArchive& ar) { back.Serialize(ar, 0x401); });
    EXPECT_EQ(back.GetGroupIndex(), 5);
    EXPECT_EQ(back.GetSpeedLimit(), 2e7);
    // A loaded index does not enable the group as SetGroupIndex does, and this layout carries no
    // enable flag.
    EXPECT_FALSE(back.IsValidAxisGroup());
}

TEST_F(AxisGroupParam, RecordFrom0x402AddsUnitsAndSpeedLimit) {
    CAxisGroupParam g;
    Fill(g);
    const Bytes expected = {
        0x05, 0, 0, 0,                                              // 0 GroupIndex 5
        0x04, 0, 0, 0,                                              // 4 AxisCount 4
        0,    0, 0, 0,                                              // 8 a zero word
        0,    0, 0, 0, 0, 0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, // 12 four zero words
        0x02, 0, 0, 0,                                              // 28 GroupUnit 2
        0,    0, 0, 0, 0, 0x4A, 0x93, 0x40,                         // 32 SpeedLimit 1234.5
        0x03, 0, 0, 0,                                              // 40 InpSel 3
        0x01, 0, 0, 0,                                              // 44 GroupSpdUnit 1
    };
    // 0x402 and 0x416 are the first and last versions that use this layout, so both ends are
    // tested.
    EXPECT_EQ(StoreRecord(g, 0x402), expected);
    EXPECT_EQ(StoreRecord(g, 0x416), expected);

    CAxisGroupParam back;
    // Set beforehand to show that loading a record without members puts 0 in their place and does
    // not keep the old ones.
    back.SetAxisSetting(0, 7);
    testsupport::Load(expected, [&](CArchive& ar) { back.Serialize(ar, 0x416); });
    EXPECT_EQ(back.GetGroupIndex(), 5);
    EXPECT_EQ(back.GetGroupUnit(), 2u);
    EXPECT_EQ(back.GetSpeedLimit(), 1234.5);
    EXPECT_EQ(back.GetInpSel(), 3u);
    EXPECT_EQ(back.GetGroupSpdUnit(), 1u);
    EXPECT_EQ(back.GetAxisSetting(0), 0u);
    EXPECT_FALSE(back.IsValidAxisGroup());
}

// With an axis count of 2 the loader skips 4 + 8 bytes after the count, so GroupUnit is read at
// offset 20. If it skipped four axis words regardless, it would read from offset 28 and get wrong
// values. The nonzero 9s show that the dropped words may hold anything.
TEST_F(AxisGroupParam, OldRecordDropsAsManyWordsAsItsAxisCount) {
    const Bytes record = {
        0x01, 0, 0, 0,                   // GroupIndex 1
        0x02, 0, 0, 0,                   // AxisCount 2
        0x09, 0, 0, 0,                   // dropped
        0x09, 0, 0, 0, 9, 0, 0,    0,    // two dropped words
        0x03, 0, 0, 0,                   // GroupUnit 3
        0,    0, 0, 0, 0, 0, 0xF0, 0x3F, // SpeedLimit 1
        0,    0, 0, 0, 0, 0, 0,    0,    // InpSel, GroupSpdUnit
    };
    CAxisGroupParam g;
    testsupport::Load(record, [&](CArchive& ar) { g.Serialize(ar, 0x402); });
    EXPECT_EQ(g.GetGroupUnit(), 3u);
    EXPECT_EQ(g.GetSpeedLimit(), 1.0);
    EXPECT_FALSE(g.IsValidAxisGroup());
}

TEST_F(AxisGroupParam, OldRecordWithABadAxisCountFailsAndChangesNothing) {
    // Valid counts reach from 0 to 4. These are one below, one above and the largest possible.
    for (int count : {-1, 5, 0x7FFFFFFF}) {
        Bytes record = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        testsupport::PutI32(record, 4, count);
        // The spare bytes make sure that a count of 5 fails for its value and not for lack of
        // data: such a record needs 52 bytes and has 76.
        record.resize(record.size() + 64, 0);
        CAxisGroupParam g;
        Fill(g);
        // Taken from a filled group, so that a reset to the defaults would also be noticed.
        const Block before = Pack(g);
        EXPECT_THROW(testsupport::Load(record, [&](CArchive& ar) { g.Serialize(ar, 0x402); }),
                     CArchiveException)
            << count;
        EXPECT_EQ(Pack(g), before);
        // The unit is not part of the block and has to be checked apart from it.
        EXPECT_EQ(g.GetGroupUnit(), 2u);
    }
}

TEST_F(AxisGroupParam, RecordFrom0x417HoldsMembersAndEnable) {
    CAxisGroupParam g;
    Fill(g);
    // 40 shows that the archive keeps members as they are. It loads as 40 again, whereas the block
    // form would give back 36.
    g.SetAxisSetting(3, 40);
    const Bytes expected = {
        0x05, 0, 0, 0,                       // 0 GroupIndex 5
        1,    2, 3, 40,                      // 4 members, unmapped
        0x02, 0, 0, 0,                       // 8 GroupUnit 2
        0,    0, 0, 0,  0, 0x4A, 0x93, 0x40, // 12 SpeedLimit 1234.5
        0x03, 0, 0, 0,                       // 20 InpSel 3
        0x01, 0, 0, 0,                       // 24 GroupSpdUnit 1
        0x01, 0, 0, 0,                       // 28 GroupEnable 1
    };
    EXPECT_EQ(StoreRecord(g, 0x417), expected);
    EXPECT_EQ(StoreRecord(g, 0x453), expected);

    CAxisGroupParam back;
    testsupport::Load(expected, [&](CArchive& ar) { back.Serialize(ar, 0x453); });
    EXPECT_EQ(Pack(back), Pack(g));
    // From this layout on the enable flag is stored, so the loaded group is valid without a call
    // to SetGroupIndex.
    EXPECT_TRUE(back.IsValidAxisGroup());
    EXPECT_EQ(back.GetGroupUnit(), 2u);
    EXPECT_EQ(back.GetInpSel(), 3u);
    EXPECT_EQ(back.GetGroupSpdUnit(), 1u);
    EXPECT_EQ(back.GetAxisSetting(3), 40u);
}

// The table is built by appending in file order, so a moved line shifts what follows. The first 32
// bytes are the layout of version 0x417 and the other 260 are the coordinates.
TEST_F(AxisGroupParam, RecordFrom0x454IsTheGroupThenItsCoordinates) {
    CAxisGroupParam g;
    Fill(g);
    Bytes expected = {
        0x05, 0, 0, 0,                      // 0 GroupIndex 5
        1,    2, 3, 4,                      // 4 members
        0x02, 0, 0, 0,                      // 8 GroupUnit 2
        0,    0, 0, 0, 0, 0x4A, 0x93, 0x40, // 12 SpeedLimit 1234.5
        0x03, 0, 0, 0,                      // 20 InpSel 3
        0x01, 0, 0, 0,                      // 24 GroupSpdUnit 1
        0x01, 0, 0, 0,                      // 28 GroupEnable 1
    };
    const auto zeros = [&](size_t n) { expected.insert(expected.end(), n, 0); };
    // Appends a double from its high bytes and fills the low ones with zeros. For 180 that is five
    // zeros and then 0x80, 0x66, 0x40. The bytes are given from low to high.
    const auto real = [&](std::initializer_list<BYTE> highBytes) {
        zeros(8 - highBytes.size());
        expected.insert(expected.end(), highBytes);
    };
    zeros(16);                // 32 KinType, KinExtParam, WorkSpaceType, WorkSpaceError
    zeros(24);                // 48 PCSTrans
    zeros(24);                // 72 PCSRot
    real({0x80, 0x66, 0x40}); // 96 KinParam 180
    real({0x40, 0x7F, 0x40}); // 104 500
    real({0x5E, 0x40});       // 112 120
    real({0x44, 0x40});       // 120 40
    zeros(64);                // 128 KinParam[4..11]
    zeros(24);                // 192 ToolOffset
    real({0x40, 0x65, 0x40}); // 216 WorkSpaceParam 170
    real({0x40, 0x65, 0xC0}); // 224 -170
    real({0x40, 0x65, 0x40}); // 232 170
    real({0x40, 0x65, 0xC0}); // 240 -170
    real({0xC0, 0x77, 0xC0}); // 248 -380
    real({0x20, 0x82, 0xC0}); // 256 -580
    zeros(16);                // 264 WorkSpaceParam[6..7]
    expected.insert(expected.end(), {0xFF, 0xFE, 0xFF, 0x00}); // 280 Name, empty
    expected.insert(expected.end(), {0x05, 0, 0, 0});          // 284 GroupIndex 5, given by SetGroupIndex
    // The coordinates have a unit of their own: Fill sets the group's unit to 2 and this one stays
    // 0, unlike the index, which is passed on.
    zeros(4);                                                  // 288 GroupUnit 0
    ASSERT_EQ(expected.size(), 292u);
    EXPECT_EQ(StoreRecord(g, 0x454), expected);

    CAxisGroupParam back;
    testsupport::Load(expected, [&](CArchive& ar) { back.Serialize(ar, 0x454); });
    EXPECT_EQ(StoreRecord(back, 0x454), expected);
    EXPECT_EQ(back.GetAxisGroupCoordiParam()->GetGroupIndex(), 5);
}

TEST_F(AxisGroupParam, RecordFrom0x454CarriesTheCoordinates) {
    CAxisGroupParam g;
    Fill(g);
    // A value other than the default 180, so the reload below shows that it came from the record.
    g.GetAxisGroupCoordiParam()->SetKinParam(0, 99.25);
    const Bytes record = StoreRecord(g, 0x454);
    ASSERT_EQ(record.size(), 292u);
    // The record splits at 32: the head equals what version 0x453 writes, and the rest equals what
    // the coordinates write on their own.
    const Bytes head(record.begin(), record.begin() + 32);
    EXPECT_EQ(head, StoreRecord(g, 0x453));
    EXPECT_EQ(Bytes(record.begin() + 32, record.end()),
              CoordinateRecord(*g.GetAxisGroupCoordiParam(), 0x454));

    CAxisGroupParam back;
    testsupport::Load(record, [&](CArchive& ar) { back.Serialize(ar, 0x454); });
    EXPECT_EQ(back.GetAxisGroupCoordiParam()->GetKinParam(0), 99.25);
    EXPECT_EQ(StoreRecord(back, 0x454), record);
}

// Each of the four layouts loses its last byte, so the failure comes after almost everything has
// been read. The group must therefore be changed only once the whole record is in, or the earlier
// fields would already be overwritten.
TEST_F(AxisGroupParam, RecordThatEndsEarlyChangesNothing) {
    CAxisGroupParam source;
    Fill(source);
    source.GetAxisGroupCoordiParam()->SetKinParam(0, 7.0);
    for (int version : {0x401, 0x402, 0x417, 0x454}) {
        Bytes record = StoreRecord(source, version);
        record.pop_back();
        CAxisGroupParam g;
        EXPECT_THROW(testsupport::Load(record, [&](CArchive& ar) { g.Serialize(ar, version); }),
                     CArchiveException)
            << version;
        EXPECT_EQ(Pack(g), Pack(CAxisGroupParam()));
        EXPECT_EQ(g.GetGroupUnit(), 0u);
        EXPECT_EQ(g.GetAxisGroupCoordiParam()->GetKinParam(0), 180.0);
    }
}

TEST_F(AxisGroupParam, ExportRecord) {
    CAxisGroupParam g;
    Fill(g);
    const Bytes expected = {
        1, 2, 3, 4,                      // 0 members, unmapped
        0, 0, 0, 0, 0, 0x4A, 0x93, 0x40, // 4 SpeedLimit 1234.5
    };
    EXPECT_EQ(ExportRecord(g, 0x453), expected);
    const Bytes full = ExportRecord(g, 0x454);
    // 4 member bytes, 8 for the speed limit and 260 for the coordinates make 272.
    ASSERT_EQ(full.size(), 272u);
    EXPECT_EQ(Bytes(full.begin(), full.begin() + 12), expected);
    EXPECT_EQ(Bytes(full.begin() + 12, full.end()), CoordinateRecord(*g.GetAxisGroupCoordiParam(), 0x454));

    CAxisGroupParam back;
    // The export record has no index, so this 9 has to survive the import.
    back.SetGroupIndex(9);
    testsupport::Load(full, [&](CArchive& ar) { back.Import(ar, 0x454); });
    EXPECT_EQ(back.GetGroupIndex(), 9);
    EXPECT_EQ(back.GetAxisSetting(2), 3u);
    EXPECT_EQ(back.GetSpeedLimit(), 1234.5);
    // Exporting again compares the imported coordinates as well, without naming each field.
    EXPECT_EQ(ExportRecord(back, 0x454), full);

    // A short file leaves the group as it was.
    CAxisGroupParam kept;
    EXPECT_THROW(
        testsupport::Load(Bytes(full.begin(), full.end() - 1), [&](CArchive& ar) { kept.Import(ar, 0x454); }),
        CArchiveException);
    EXPECT_EQ(Pack(kept), Pack(CAxisGroupParam()));
}

TEST_F(AxisGroupParam, VerifyComparesTheSpeedLimit) {
    CString count;
    count.Format(Text(19406).c_str(), 1);
    // The object that Compare is called on comes first in the text, and the one passed in comes
    // second.
    const std::string differ = "\t" + Text(19164) + ": 20000000 vs. 10000000";

    CAxisGroupParam project, module;
    module.SetSpeedLimit(1e7);
    std::vector<CString> lines;
    EXPECT_TRUE(project.Compare(3, &module, lines));
    // A difference gives four lines: the difference, an empty one, the count and another empty
    // one. Equal groups give two, the second of them empty.
    EXPECT_EQ(Strings(lines), (std::vector<std::string>{differ, "", count.str(), ""}));

    lines.clear();
    EXPECT_TRUE(project.Compare(0, &project, lines));
    EXPECT_EQ(Strings(lines), (std::vector<std::string>{Text(19407), ""}));

    lines.clear();
    // NaN is not equal to itself, so even a comparison of the group with itself counts as a
    // difference and gives four lines.
    CAxisGroupParam nan;
    nan.SetSpeedLimit(std::nan(""));
    EXPECT_TRUE(nan.Compare(0, &nan, lines));
    EXPECT_EQ(lines.size(), 4u);

    lines.clear();
    // A null group returns false and adds no lines, which sets it apart from a comparison that
    // found no difference.
    EXPECT_FALSE(project.Compare(0, nullptr, lines));
    EXPECT_TRUE(lines.empty());
}

TEST_F(AxisGroupParam, CompareTextBySelectorAndKind) {
    const std::string none = Text(19408);
    struct Case {
        DWORD s1, s2;
        double v1, v2;
        int kind;
        std::string text;
    };
    // The kind sets how each side is written. Kind 1 prints both with up to 15 significant digits;
    // kind 2 prints the first as a whole number and kind 4 the second. Halves go to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4. The selector 0x55AA puts a fixed text in place of
    // the number. Kind 0 leaves both sides empty.
    const Case cases[] = {
        {0, 0, 0.1, 2.5, 1, "0.1 vs. 2.5"},
        {0, 0, 1.0 / 3.0, 2e7, 1, "0.333333333333333 vs. 20000000"},
        {0, 1, 2.5, 2.5, 2, "2 vs. 2.5"},
        {3, 0, 1.25, 3.5, 4, "1.25 vs. 4"},
        {0x55AA, 0, 1.0, 1.0, 3, none + " vs. 1"},
        {0, 0x55AA, 1.0, 1.0, 9, " vs. " + none},
        {0, 0, 1.0, 1.0, 0, " vs. "},
    };
    CAxisGroupParam g;
    for (const Case& c : cases)
        EXPECT_EQ(g.MakeCompareMsgFormat(c.s1, c.s2, c.v1, c.v2, c.kind).str(), c.text) << c.text;
}

// Assignment and Clone take over the fields of the block and the unit, but not the coordinates.
// The target keeps its own object with 2.0 in it, and the clone has a new one with the default 180
// instead of the source's 1.0.
TEST_F(AxisGroupParam, CopyAndCloneLeaveTheCoordinatesAndName) {
    CAxisGroupParam source;
    Fill(source);
    source.SetPulsePerRev(5);
    source.GetAxisGroupCoordiParam()->SetKinParam(0, 1.0);
    source.GetName();

    CAxisGroupParam target;
    target.GetAxisGroupCoordiParam()->SetKinParam(0, 2.0);
    CAxisGroupCoordiParam* kept = target.GetAxisGroupCoordiParam();
    target = source;
    EXPECT_EQ(Pack(target), Pack(source));
    EXPECT_EQ(target.GetGroupUnit(), 2u);
    // The pulses per revolution are not copied either: the target keeps its default, not the
    // source's 5.
    EXPECT_EQ(target.GetPulsePerRev(), 0x20000u);
    EXPECT_EQ(target.GetAxisGroupCoordiParam(), kept);
    EXPECT_EQ(kept->GetKinParam(0), 2.0);

    CAxisGroupParam* clone = source.Clone();
    EXPECT_EQ(Pack(*clone), Pack(source));
    EXPECT_EQ(clone->GetAxisGroupCoordiParam()->GetKinParam(0), 180.0);
    // Clone returns a new object that the caller has to delete.
    delete clone;

    // Copying a group onto itself must leave it as it was.
    target.Copy(target);
    EXPECT_EQ(Pack(target), Pack(source));
}

// The copy constructor differs from assignment and Clone: it copies the coordinates' values into
// an object of its own.
TEST_F(AxisGroupParam, CopiedGroupOwnsItsOwnCoordinates) {
    CAxisGroupParam source;
    Fill(source);
    source.GetAxisGroupCoordiParam()->SetKinParam(0, 1.0);
    {
        CAxisGroupParam copy(source);
        EXPECT_NE(copy.GetAxisGroupCoordiParam(), source.GetAxisGroupCoordiParam());
        EXPECT_EQ(copy.GetAxisGroupCoordiParam()->GetKinParam(0), 1.0);
        EXPECT_EQ(copy.GetAxisGroupCoordiParam()->GetGroupIndex(), 5);
        EXPECT_EQ(Pack(copy), Pack(source));
    }
    // Read after the inner block has destroyed the copy. If the two shared one object, it would be
    // gone by now.
    EXPECT_EQ(source.GetAxisGroupCoordiParam()->GetKinParam(0), 1.0);
}

// Passing null is ignored and the group keeps its object. Otherwise the group takes over the new
// object and stops owning the former one, so the caller must fetch that pointer before the call
// and delete it, but must not delete the one passed in.
TEST_F(AxisGroupParam, ReplacedCoordinatesGoToTheCaller) {
    CAxisGroupParam g;
    CAxisGroupCoordiParam* previous = g.GetAxisGroupCoordiParam();
    g.SetAxisGroupCoordiParam(nullptr);
    EXPECT_EQ(g.GetAxisGroupCoordiParam(), previous);

    CAxisGroupCoordiParam* given = new CAxisGroupCoordiParam();
    g.SetAxisGroupCoordiParam(given);
    EXPECT_EQ(g.GetAxisGroupCoordiParam(), given);
    delete previous;
}

TEST_F(AxisGroupParam, InterfacesAnswerForTheGroup) {
    CAxisGroupParam g;
    g.SetGroupIndex(2);
    IAxisGroup* asGroup = &g;
    IItem* asItem = &g;
    EXPECT_EQ(asGroup->GetGroupIndex(), 2);
    EXPECT_EQ(asItem->GetName(), g.GetName());
    // Setting a print property has no effect: the answer is 1 after a 0 was set, and also for
    // index 7, which was not set.
    asItem->SetPrintProperty(0, 0);
    EXPECT_EQ(asItem->GetPrintProperty(0), 1);
    EXPECT_EQ(asItem->GetPrintProperty(7), 1);
    EXPECT_TRUE(g.AddAxis(3));
    EXPECT_EQ(AXIS_GROUP_NONE, 0x55AA);
}
