/*
 * Checks how the fixed-layout class 0 (176 bytes) and class 2 (272 bytes) binary records turn into
 * a CAxisBasicParam. Two builder functions lay out a record item by item with filler in the gaps,
 * and a matching table lists the values expected from it. The tests feed those bytes in by direct
 * copy or through a CArchive, construct a Record from the filled struct and compare it field by
 * field through AllFields. Class 2 loading also takes a version number, which decides how many
 * bytes are missing at the end. A builder and its table must be changed together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "BasicParamTestFields.h"
#include "TestBytes.h"
#include "axis/data/AxisBasicLegacy.h"
#include "foundation/LegacyShortening.h"

using namespace axisbasictest;
using testsupport::PutI32;
using testsupport::PutU16;

namespace {

// Bytes no conversion reads: whatever lies there must not reach the record.
constexpr BYTE kFiller = 0xEE;

using Expected = std::map<std::string, int64_t>;

// Every field the record does not name is 0, except where `others` says otherwise.
void ExpectFields(const Record& r, const Expected& expected, const char* what) {
    // The loop runs over the fields, not over the table, so a field missing from the table is
    // still compared, against 0. Keys must match FieldAccess::name exactly, brackets included, as
    // in AccTime[0].
    for (const FieldAccess& f : AllFields()) {
        const auto it = expected.find(f.name);
        EXPECT_EQ(f.get(r), it == expected.end() ? 0 : it->second) << what << ": " << f.name;
    }
}

// PutU16 writes the 2-byte items and PutI32 the 4-byte ones. Gaps between items keep the filler,
// for example bytes 18-21 between TravelPerRev and SpeedLimit, so a conversion that reads a wrong
// offset there yields 0xEE bytes instead of a plausible 0.
std::vector<BYTE> Class0Record() {
    std::vector<BYTE> b(176, kFiller);
    PutU16(b, 0, 1);         // 0 Unit
    PutU16(b, 2, 2);         // 2 BasicSelect2
    PutU16(b, 6, 100);       // 6 AccTime[0] and DecTime[0]
    PutU16(b, 8, 200);       // 8 AccTime[1] and DecTime[1]
    PutU16(b, 10, 300);      // 10 AccTime[2] and DecTime[2]
    PutU16(b, 12, 400);      // 12 AccTime[3] and DecTime[3]
    PutU16(b, 14, 0xFFFF);   // 14 PulsePerRev, read unsigned: 65535
    PutU16(b, 16, 5000);     // 16 TravelPerRev
    PutI32(b, 22, 123456);   // 22 SpeedLimit
    PutI32(b, 26, 1000000);  // 26 SoftUpperLimit
    PutI32(b, 30, -1000000); // 30 SoftLowerLimit
    PutU16(b, 34, 7);        // 34 ExtPosition1
    PutU16(b, 36, 800);      // 36 ExtTime1
    PutU16(b, 38, 60);       // 38 ExtPercent1
    PutU16(b, 44, 1);        // 44 ExtSelect2
    PutU16(b, 46, 2);        // 46 ExtSelect3
    PutU16(b, 50, 1);        // 50 ExtSelect4
    PutU16(b, 52, 1);        // 52 ExtSelect5
    PutU16(b, 56, 1);        // 56 ExtSelect6
    PutU16(b, 60, 3);        // 60 ExtSelect7
    PutU16(b, 64, 1500);     // 64 ManualTime1 and ManualTime2
    PutU16(b, 66, 150);      // 66 ManualSpeed3
    PutI32(b, 68, 40000);    // 68 ManualSpeed1
    PutI32(b, 72, 4000);     // 72 ManualSpeed2
    PutI32(b, 76, -500);     // 76 OriginPosition1
    PutI32(b, 80, 600);      // 80 OriginPosition2
    PutI32(b, 84, 3000);     // 84 OriginSpeed1
    PutI32(b, 88, 300);      // 88 OriginSpeed2
    PutU16(b, 92, 11);       // 92 OriginTime3
    PutU16(b, 96, 1200);     // 96 OriginTime1 and OriginTime2
    PutU16(b, 98, 12);       // 98 OriginTime4
    PutU16(b, 100, 4);       // 100 OriginSelect1
    // OriginSelect2 defaults to 1, so writing 0 shows that the record's value replaces the
    // default. kClass0 can leave the field out because ExpectFields takes a missing name as 0.
    PutU16(b, 102, 0);       // 102 OriginSelect2
    PutI32(b, 108, 65);      // 108 ItemValue65
    PutI32(b, 112, 66);      // 112 ItemValue66
    PutI32(b, 116, 67);      // 116 ItemValue67
    PutI32(b, 120, 68);      // 120 ItemValue68; 124-135 unread (ItemValue69 is 0)
    PutI32(b, 136, 70);      // 136 ItemValue70
    PutI32(b, 148, 1);       // 148 ItemSelect48
    PutI32(b, 152, 2);       // 152 ItemSelect49
    PutI32(b, 156, 3);       // 156 ItemSelect50
    PutI32(b, 160, 1);       // 160 ItemSelect51
    PutI32(b, 164, 0);       // 164 ItemSelect52
    PutI32(b, 168, 1);       // 168 ItemSelect53
    // 0xFFF6 is 65526 unsigned and 65526 - 65536 = -10 signed, while the 0xFFFF at offset 14 must
    // stay 65535. The two words hold the conversion to opposite sign handling.
    PutU16(b, 172, 0xFFF6);  // 172 ItemPercent, signed: -10
    return b;
}

// CycleLength has no bytes in a class 0 record, yet it must come out as 36000000, the same number
// as its default. Other fields without bytes, such as SpeedUnit, must come out as 0.
const Expected kClass0 = {
    {"Unit", 1},
    {"BasicSelect2", 2},
    {"AccTime[0]", 100},
    {"AccTime[1]", 200},
    {"AccTime[2]", 300},
    {"AccTime[3]", 400},
    {"DecTime[0]", 100},
    {"DecTime[1]", 200},
    {"DecTime[2]", 300},
    {"DecTime[3]", 400},
    {"PulsePerRev", 65535},
    {"TravelPerRev", 5000},
    {"SpeedLimit", 123456},
    {"SoftUpperLimit", 1000000},
    {"SoftLowerLimit", -1000000},
    {"CycleLength", 36000000},
    {"ExtPosition1", 7},
    {"ExtTime1", 800},
    {"ExtPercent1", 60},
    {"ExtSelect2", 1},
    {"ExtSelect3", 2},
    {"ExtSelect4", 1},
    {"ExtSelect5", 1},
    {"ExtSelect6", 1},
    {"ExtSelect7", 3},
    {"ManualTime1", 1500},
    {"ManualTime2", 1500},
    {"ManualSpeed3", 150},
    {"ManualSpeed1", 40000},
    {"ManualSpeed2", 4000},
    {"OriginPosition1", -500},
    {"OriginPosition2", 600},
    {"OriginSpeed1", 3000},
    {"OriginSpeed2", 300},
    {"OriginTime3", 11},
    {"OriginTime1", 1200},
    {"OriginTime2", 1200},
    {"OriginTime4", 12},
    {"OriginSelect1", 4},
    {"ItemValue65", 65},
    {"ItemValue66", 66},
    {"ItemValue67", 67},
    {"ItemValue68", 68},
    {"ItemValue70", 70},
    {"ItemSelect48", 1},
    {"ItemSelect49", 2},
    {"ItemSelect50", 3},
    {"ItemSelect51", 1},
    {"ItemSelect53", 1},
    {"ItemPercent", -10},
};

// Unlike class 0, this layout stores acceleration and deceleration times separately, so AccTime
// and DecTime get different values (101-104 and 201-204) and a mix-up between them shows.
std::vector<BYTE> Class2Record() {
    std::vector<BYTE> b(272, kFiller);
    PutI32(b, 0, 2);          // 0 Unit
    PutI32(b, 4, 300000);     // 4 PulsePerRev
    PutI32(b, 8, 40000);      // 8 TravelPerRev
    PutI32(b, 12, 3);         // 12 BasicSelect2
    PutI32(b, 16, 1);         // 16 SpeedUnit; 20-27 unread
    PutI32(b, 28, 7000000);   // 28 SpeedLimit
    PutI32(b, 32, 101);       // 32 AccTime[0]
    PutI32(b, 36, 102);       // 36 AccTime[1]
    PutI32(b, 40, 103);       // 40 AccTime[2]
    PutI32(b, 44, 104);       // 44 AccTime[3]
    PutI32(b, 48, 201);       // 48 DecTime[0]
    PutI32(b, 52, 202);       // 52 DecTime[1]
    PutI32(b, 56, 203);       // 56 DecTime[2]
    PutI32(b, 60, 204);       // 60 DecTime[3]
    PutI32(b, 64, 9);         // 64 BasicTime1
    PutI32(b, 68, 800000);    // 68 SoftUpperLimit
    PutI32(b, 72, -800000);   // 72 SoftLowerLimit
    PutU16(b, 76, 33);        // 76 ExtPosition1
    // Both readings of this word are expected: 65534 for ExtTime1 and 65534 - 65536 = -2 for
    // ItemPercent. Changing the value means changing two entries of kClass2.
    PutU16(b, 78, 0xFFFE);    // 78 ExtTime1 65534 and ItemPercent -2, one word
    PutI32(b, 80, 40);        // 80 ExtPercent1; 84-87 unread
    PutI32(b, 88, 1);         // 88 ExtSelect2
    PutI32(b, 92, 2);         // 92 ExtSelect3
    PutI32(b, 96, 1);         // 96 ExtSelect4
    PutI32(b, 100, 1);        // 100 ExtSelect5
    PutI32(b, 104, 1);        // 104 ExtSelect6
    PutI32(b, 108, 2);        // 108 ExtSelect7
    PutI32(b, 112, 1);        // 112 ExtSelect8
    PutI32(b, 116, 12345);    // 116 ExtPosition3
    PutI32(b, 120, 1);        // 120 ExtSelect10
    PutI32(b, 124, 1);        // 124 ExtSelect11
    PutI32(b, 128, 50000);    // 128 ManualSpeed1
    PutI32(b, 132, 5000);     // 132 ManualSpeed2
    PutI32(b, 136, 1100);     // 136 ManualTime1
    PutI32(b, 140, 1300);     // 140 ManualTime2
    PutI32(b, 144, 250);      // 144 ManualSpeed3
    PutI32(b, 148, -7);       // 148 OriginPosition1
    PutI32(b, 152, 6000);     // 152 OriginSpeed1
    PutI32(b, 156, 600);      // 156 OriginSpeed2
    PutI32(b, 160, 1400);     // 160 OriginTime1
    PutI32(b, 164, 1600);     // 164 OriginTime2
    PutU16(b, 168, 21);       // 168 OriginTime3
    // This 4-byte item starts at 170, between the words at 168 and 174, so it is not aligned to
    // four bytes. Rounding its offset to 168 or 172 would mix in a neighbouring word.
    PutI32(b, 170, 77);       // 170 OriginPosition2
    PutU16(b, 174, 22);       // 174 OriginTime4
    PutI32(b, 176, 5);        // 176 OriginSelect1
    PutI32(b, 180, 1);        // 180 OriginSelect2
    PutI32(b, 184, 165);      // 184 ItemValue65
    PutI32(b, 188, 166);      // 188 ItemValue66
    PutI32(b, 192, 167);      // 192 ItemValue67
    PutI32(b, 196, 168);      // 196 ItemValue68
    PutI32(b, 200, 169);      // 200 ItemValue69
    PutI32(b, 204, 170);      // 204 ItemValue70; 208-223 unread
    PutI32(b, 224, 72000000); // 224 CycleLength
    PutI32(b, 228, 1);        // 228 ExtSelect1
    PutI32(b, 232, 1);        // 232 ExtSelect12
    PutI32(b, 236, 1);        // 236 ExtSelect9; 240-263 unread
    // The last eight bytes hold the two counts, which are the first items to go when an older
    // version stores a shorter record.
    PutI32(b, 264, 5);        // 264 BasicCount1
    PutI32(b, 268, 6);        // 268 BasicCount2
    return b;
}

// CycleLength is read from the record here, so it is 72000000 and not the fixed 36000000 of class
// 0. ItemSelect48 to ItemSelect53 have no place in this layout and are expected as 0 by being left
// out.
const Expected kClass2 = {
    {"Unit", 2},
    {"PulsePerRev", 300000},
    {"TravelPerRev", 40000},
    {"BasicSelect2", 3},
    {"SpeedUnit", 1},
    {"SpeedLimit", 7000000},
    {"AccTime[0]", 101},
    {"AccTime[1]", 102},
    {"AccTime[2]", 103},
    {"AccTime[3]", 104},
    {"DecTime[0]", 201},
    {"DecTime[1]", 202},
    {"DecTime[2]", 203},
    {"DecTime[3]", 204},
    {"BasicTime1", 9},
    {"SoftUpperLimit", 800000},
    {"SoftLowerLimit", -800000},
    {"ExtPosition1", 33},
    {"ExtTime1", 65534},
    {"ItemPercent", -2},
    {"ExtPercent1", 40},
    {"ExtSelect2", 1},
    {"ExtSelect3", 2},
    {"ExtSelect4", 1},
    {"ExtSelect5", 1},
    {"ExtSelect6", 1},
    {"ExtSelect7", 2},
    {"ExtSelect8", 1},
    {"ExtPosition3", 12345},
    {"ExtSelect10", 1},
    {"ExtSelect11", 1},
    {"ManualSpeed1", 50000},
    {"ManualSpeed2", 5000},
    {"ManualTime1", 1100},
    {"ManualTime2", 1300},
    {"ManualSpeed3", 250},
    {"OriginPosition1", -7},
    {"OriginSpeed1", 6000},
    {"OriginSpeed2", 600},
    {"OriginTime1", 1400},
    {"OriginTime2", 1600},
    {"OriginTime3", 21},
    {"OriginPosition2", 77},
    {"OriginTime4", 22},
    {"OriginSelect1", 5},
    {"OriginSelect2", 1},
    {"ItemValue65", 165},
    {"ItemValue66", 166},
    {"ItemValue67", 167},
    {"ItemValue68", 168},
    {"ItemValue69", 169},
    {"ItemValue70", 170},
    {"CycleLength", 72000000},
    {"ExtSelect1", 1},
    {"ExtSelect12", 1},
    {"ExtSelect9", 1},
    {"BasicCount1", 5},
    {"BasicCount2", 6},
};

// The fields a class-2 record holds from `offset` on: those a shortened record loses.
const std::map<std::string, int> kClass2Offsets = {
    {"CycleLength", 224}, {"ExtSelect1", 228},  {"ExtSelect12", 232},
    {"ExtSelect9", 236},  {"BasicCount1", 264}, {"BasicCount2", 268},
};

// A file holding `record`'s first `length` bytes, then a marker the reader must not take.
std::vector<BYTE> FileOf(const std::vector<BYTE>& record, size_t length) {
    // The length must not exceed the record's size, since the end iterator is computed without a
    // check.
    std::vector<BYTE> file(record.begin(), record.begin() + static_cast<long>(length));
    // The marker differs from the filler, so a reader that stops too early picks up a record byte
    // or 0xEE, and one that goes too far finds the marker already gone.
    file.push_back(0xA5);
    return file;
}

} // namespace

// A version maps to the number of bytes cut from the end, and the stored length is 272 minus that
// number: 0x304 gives 16, so 256 bytes are stored.
TEST(AxisBasicLegacy, ShorteningOfOlderRecordsByVersionComparedSigned) {
    struct Case {
        int version;
        int n;
    };
    // The amounts do not simply fall as versions rise: 0x307 gives 8 but 0x308 goes back to 12, so
    // the ranges cannot be merged into one descending scale. The negative versions must count as
    // oldest; compared unsigned, -1 would be above 0x315 and give 0.
    const Case cases[] = {{0x000, 24}, {0x303, 24}, {0x304, 16}, {0x305, 16}, {0x306, 12},
                          {0x307, 8},  {0x308, 12}, {0x30F, 12}, {0x310, 8},  {0x311, 4},
                          {0x314, 4},  {0x315, 0},  {0x456, 0},  {-1, 24},    {INT_MIN, 24}};
    for (const Case& c : cases) {
        EXPECT_EQ(legacyshortening::ShortenedBy(c.version), c.n) << std::hex << c.version;
        EXPECT_EQ(axisbasiclegacy::Class2StoredLength(c.version), static_cast<UINT>(272 - c.n))
            << std::hex << c.version;
    }
}

// Skips the loader and tests the conversion alone, so a failure here points at the Record
// constructor and not at reading from the archive.
TEST(AxisBasicLegacy, Class0RecordFillsItsItemsAndFixesTheRest) {
    StructBasicParamClass0 record;
    const std::vector<BYTE> bytes = Class0Record();
    // The copy is as long as the builder's vector, so that vector must not be larger than the
    // struct's byte array.
    std::memcpy(record.bytes, bytes.data(), bytes.size());
    ExpectFields(Record(&record), kClass0, "class 0");
}

// Runs the same bytes through the loader and then reads one more byte, which proves that the
// loader consumed the trailing filler at 174-175 as well.
TEST(AxisBasicLegacy, Class0RecordLoadsWholeFromAFile) {
    const std::vector<BYTE> file = FileOf(Class0Record(), 176);
    testsupport::Load(file, [](CArchive& ar) {
        StructBasicParamClass0 record;
        axisbasiclegacy::LoadClass0(ar, record);
        ExpectFields(Record(&record), kClass0, "class 0 from a file");
        BYTE marker = 0;
        ar >> marker;
        EXPECT_EQ(marker, 0xA5) << "the record is 176 bytes";
    });
    // Keeping 173 bytes leaves offsets 0-172, so only the first half of ItemPercent is there. Half
    // an item must raise an exception and not produce a value.
    const std::vector<BYTE> truncated(file.begin(), file.begin() + 173);
    testsupport::Load(truncated, [](CArchive& ar) {
        StructBasicParamClass0 record;
        EXPECT_THROW(axisbasiclegacy::LoadClass0(ar, record), CArchiveException)
            << "ItemPercent at 172-173 is missing";
    });
}

// Uses all 272 bytes with no version involved, which gives the baseline that the shortened records
// below are compared with.
TEST(AxisBasicLegacy, Class2RecordOfTheLatestVersionFillsEveryItem) {
    StructBasicParamClass2 record;
    const std::vector<BYTE> bytes = Class2Record();
    std::memcpy(record.bytes, bytes.data(), bytes.size());
    ExpectFields(Record(&record), kClass2, "class 2");
}

// For each version the test works out the stored length, sets the expected value of each cut field
// to 0, loads a file of exactly that length and checks fields, raw bytes and archive position.
TEST(AxisBasicLegacy, Class2RecordOfAnOlderVersionReadsShorterAndItsTailIsZero) {
    for (int version : {0x300, 0x304, 0x306, 0x307, 0x30F, 0x310, 0x311, 0x315, 0x456}) {
        const size_t length = 272 - static_cast<size_t>(legacyshortening::ShortenedBy(version));
        Expected expected = kClass2;
        // A field survives only if all four of its bytes are stored. At 0x311 the length is 268:
        // BasicCount1 ends at 264 + 4 = 268 and stays 5, while BasicCount2 ends at 272 and becomes
        // 0.
        for (const auto& [field, offset] : kClass2Offsets)
            if (static_cast<size_t>(offset) + 4 > length)
                expected[field] = 0;
        testsupport::Load(FileOf(Class2Record(), length), [&](CArchive& ar) {
            StructBasicParamClass2 record;
            axisbasiclegacy::LoadClass2(ar, record, version);
            // The version appears in decimal in failure messages, so 0x300 shows as 768.
            const std::string what = "class 2 at version " + std::to_string(version);
            ExpectFields(Record(&record), expected, what.c_str());
            // Looks at the raw struct because the fields do not cover every byte. At full length,
            // as for 0x315, the loop has nothing to do. A failed ASSERT_EQ leaves only this
            // lambda, and the next version still runs.
            for (size_t i = length; i < StructBasicParamClass2::kSize; ++i)
                ASSERT_EQ(record.bytes[i], 0) << what << ", byte " << i;
            BYTE marker = 0;
            ar >> marker;
            EXPECT_EQ(marker, 0xA5) << what;
        });
    }
}

// Separates the stored length from the used length: a file may lack trailing bytes that no field
// needs, but not a byte that one does.
TEST(AxisBasicLegacy, Class2RecordThatEndsBeforeItsLastUsedByteFails) {
    // At 0x300 the record is 248 bytes and the last field read ends at 240 (ExtSelect9).
    EXPECT_EQ(axisbasiclegacy::Class2UsedLength(0x300), 240u);
    const std::vector<BYTE> bytes = Class2Record();
    // The file has 240 of the 248 stored bytes. The missing eight belong to no field, so loading
    // must succeed and ExtSelect9, at 236-239, must still be read.
    testsupport::Load(std::vector<BYTE>(bytes.begin(), bytes.begin() + 240), [](CArchive& ar) {
        StructBasicParamClass2 record;
        EXPECT_NO_THROW(axisbasiclegacy::LoadClass2(ar, record, 0x300));
        EXPECT_EQ(Record(&record).GetExtSelect9(), 1);
    });
    // One byte less cuts into ExtSelect9, so the load must throw.
    testsupport::Load(std::vector<BYTE>(bytes.begin(), bytes.begin() + 239), [](CArchive& ar) {
        StructBasicParamClass2 record;
        EXPECT_THROW(axisbasiclegacy::LoadClass2(ar, record, 0x300), CArchiveException);
    });
}

TEST(AxisBasicLegacy, NullRecordsGiveTheDefaults) {
    // The casts choose the constructor, since a bare nullptr would fit either pointer type.
    const Record from0(static_cast<const StructBasicParamClass0*>(nullptr));
    const Record from2(static_cast<const StructBasicParamClass2*>(nullptr));
    const Record defaults;
    // A null record differs from one filled with zeros: OriginSelect2, for example, must be 1 here
    // and not 0.
    for (const FieldAccess& f : AllFields()) {
        EXPECT_EQ(f.get(from0), f.get(defaults)) << f.name;
        EXPECT_EQ(f.get(from2), f.get(defaults)) << f.name;
    }
}
