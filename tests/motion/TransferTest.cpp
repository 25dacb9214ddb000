/*
 * Exercises the blocks exchanged with the controller: their sizes and frame layout, reading them
 * out of the documents, writing them back, and the text lines of a comparison. A framed block is a
 * start tag, a payload size, the payload, a checksum and an end tag; the position table goes
 * without a frame. Most tests take a block from one module and apply it to or compare it with the
 * second, which then plays the project. A refused block must leave both the data and the modified
 * flag as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadedLibrary.h"
#include "MotionModuleFixture.h"
#include "TestBytes.h"
#include "VerifyReport.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "foundation/ResourceHandleGuard.h"
#include "foundation/ResourceText.h"
#include "motion/Data.h"
#include "motion/MotionDuzozEvadModuleFactory.h"

namespace {

using testsupport::I32At;
using testsupport::MotionModule;
using testsupport::PutI32;
using testsupport::ResourceString;

class MotionTransfer : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        m.Register(tool);
        other.Register(tool);
    }

    std::vector<BYTE> Get(UINT kind, CDocument* doc, int index) {
        // The 0xAA filling makes bytes that GetPLCParam leaves unwritten stand out instead of
        // passing for zeros. Call this just for kinds that have a size: the -1 of an unknown kind
        // would become a huge length here.
        std::vector<BYTE> block(static_cast<size_t>(tool.GetParamSize(kind, doc)), 0xAA);
        EXPECT_TRUE(tool.GetPLCParam(kind, doc, block.data(), index, 0)) << kind << " " << index;
        return block;
    }
    // Takes the block by value, so the caller's copy stays the same and can be compared or applied
    // again afterwards.
    BOOL Set(UINT kind, CDocument* doc, std::vector<BYTE> block, int index) {
        return tool.SetPLCParam(kind, doc, block.data(), index, 0);
    }
    // Returns the comparison as plain strings; an empty result means that not even a header was
    // written. "PLC" is the name that the headers show for the block's side.
    std::vector<std::string> Verify(UINT kind, CDocument* doc, std::vector<BYTE> block, int index) {
        std::vector<CString> lines;
        tool.Verify(kind, doc, block.data(), index, 0, lines, "PLC");
        std::vector<std::string> out;
        for (const CString& l : lines)
            out.push_back(l.str());
        return out;
    }
    // A group the user added and edited: members 1 and 3, a speed limit, coordinates.
    CAxisGroupParam* EditedGroup(MotionModule& module, int number) {
        auto* g = new CAxisGroupParam();
        g->SetGroupIndex(number);
        g->SetAxisSetting(0, 1);
        g->SetAxisSetting(1, 3);
        g->SetSpeedLimit(250000.0);
        g->GetAxisGroupCoordiParam()->SetKinType(2);
        g->GetAxisGroupCoordiParam()->SetToolOffset(1, 12.5);
        EXPECT_TRUE(module.Groups().AddGroup(g));
        // The list keeps this very object, so the caller can go on editing the group through the
        // pointer; VerifyOtherKinds sets another speed limit that way and then reads it in the
        // block.
        return g;
    }
    // The axis header: the module and "Axis n" with the basic document's text, then the label.
    static std::string AxisHeader(const char* module, int axis) {
        CString a;
        // The index counts from 0 and the text from 1, so index 5 is shown as 6.
        a.Format("%s:%s %s", module, testsupport::FormattedText(13196, axis + 1).c_str(),
                 ResourceString(6244).c_str());
        CString h;
        h.Format(ResourceString(19405).c_str(), a.GetString(), "PLC");
        return h.str();
    }

    CMotionDuzozEvadModuleFactory factory;
    CAbstractParamInterface& tool = factory;
    // In the comparison tests m holds the project's values and other supplies the blocks, as if
    // read from the controller.
    MotionModule m{"MO1", 8, 16, 0x454};
    MotionModule other{"MO2", 8, 16, 0x454};
};

std::string Tag(const std::vector<BYTE>& b, size_t offset) {
    return std::string(b.begin() + static_cast<long>(offset), b.begin() + static_cast<long>(offset) + 4);
}

} // namespace

TEST_F(MotionTransfer, BlockSizesByKind) {
    struct Case {
        UINT kind;
        // The framed sizes are the payload plus 16 bytes of frame: 176 + 16 = 192, 80 + 16 = 96,
        // 48 + 16 = 64 and 272 + 16 = 288. Kind 218 has no frame: 6400 doubles of 8 bytes make
        // 51200. Other kinds give -1, and the document passed makes no difference.
        int size;
    } cases[] = {{1, 192}, {3, 96}, {7, 64}, {8, 288}, {218, 51200}, {2, -1}, {0, -1}, {4, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(tool.GetParamSize(c.kind, nullptr), c.size) << c.kind;
        EXPECT_EQ(tool.GetParamSize(c.kind, m.param.get()), c.size) << c.kind;
    }
}

TEST_F(MotionTransfer, DefaultAxisAndCommonFrames) {
    // Index 7 is the last axis of the eight-axis module.
    const std::vector<BYTE> axis = Get(PARAM_KIND_BASIC, m.param.get(), 7);
    EXPECT_EQ(Tag(axis, 0), "HEAD"); // 0: start tag
    EXPECT_EQ(I32At(axis, 4), 176);  // 4: payload size
    // The payload must be the packed record byte for byte, with nothing converted on the way into
    // the frame.
    const BYTE* packed = static_cast<StructMotionAxisBasicParam*>(*m.Axis(7))->bytes;
    EXPECT_EQ(std::vector<BYTE>(axis.begin() + 8, axis.begin() + 184),
              std::vector<BYTE>(packed, packed + 176));
    // Pins the checksum of an untouched axis, so a changed default or a field moved in the packed
    // record shows up here. The cast is needed because the value does not fit a positive 32-bit
    // int.
    EXPECT_EQ(static_cast<DWORD>(I32At(axis, 184)), 0xC9A758D0u); // 184: checksum
    EXPECT_EQ(Tag(axis, 188), "FOOT");                            // 188: end tag

    const std::vector<BYTE> common = Get(PARAM_KIND_COMMON, m.common.get(), 0);
    EXPECT_EQ(Tag(common, 0), "HEAD");
    EXPECT_EQ(I32At(common, 4), 80);
    // The checksum follows the payload: 8 + 80 = 88.
    EXPECT_EQ(static_cast<DWORD>(I32At(common, 88)), 0x8748430Au);
    EXPECT_EQ(Tag(common, 92), "FOOT");
}

// A group number the module does not hold still gives a complete, well-formed frame. Its zero
// payload is what the receiving side treats as "no group", and the sum over it is 0.
TEST_F(MotionTransfer, UnusedGroupFramesZeros) {
    std::vector<BYTE> expected = {'H',  'E', 'A', 'D',          // 0: start tag
                                  0x30, 0,   0,   0};           // 4: size 48
    expected.resize(8 + 48, 0);                                 // 8: 48 zero bytes
    for (BYTE b : {'\0', '\0', '\0', '\0', 'F', 'O', 'O', 'T'}) // 56: checksum 0, 60: end tag
        expected.push_back(b);
    EXPECT_EQ(Get(PARAM_KIND_AXIS_GROUP, m.groups.get(), 5), expected);

    const std::vector<BYTE> coordi = Get(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), 5);
    EXPECT_EQ(Tag(coordi, 0), "HEAD");
    EXPECT_EQ(I32At(coordi, 4), 272);
    // Covers the 272 payload bytes and the 4 checksum bytes behind them in one comparison, 276 in
    // all, up to the end tag at 284.
    EXPECT_EQ(std::vector<BYTE>(coordi.begin() + 8, coordi.begin() + 284), std::vector<BYTE>(276, 0));
    EXPECT_EQ(Tag(coordi, 284), "FOOT");
}

TEST_F(MotionTransfer, ChecksumWrapsAndLowerCaseTags) {
    BYTE words[12] = {1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // The sum runs over little-endian 32-bit words and wraps: 1 + 2 + 0xFFFFFFFF = 0x100000002, of
    // which 2 remains.
    EXPECT_EQ(factory.GetCheckSum(words, 12), 2u);
    // Six bytes hold one whole word; the two bytes left over are not added.
    EXPECT_EQ(factory.GetCheckSum(words, 6), 1u);

    char payload[8] = {1, 0, 0, 0, 3, 0, 0, 0};
    // The buffer must hold payload and frame: 4 + 4 + 8 + 4 + 4 = 24 bytes.
    CData data(24);
    factory.MakeHeaderFooterFrame(data, 8, payload, 1);
    const std::vector<BYTE> frame(data.GetBuffer(), data.GetBuffer() + 24);
    const std::vector<BYTE> expected = {'h', 'e', 'a', 'd',             // 0: lower-case start tag
                                        8,   0,   0,   0,               // 4: size
                                        1,   0,   0,   0,   3, 0, 0, 0, // 8: payload
                                        4,   0,   0,   0,               // 16: checksum 1 + 3
                                        'f', 'o', 'o', 't'};            // 20: lower-case end tag
    EXPECT_EQ(frame, expected);
    // The write position stands behind the end tag, so the frame filled the buffer exactly.
    EXPECT_EQ(data.GetPos(), 24);
}

TEST_F(MotionTransfer, UploadThenDownloadGivesTheSameFrame) {
    other.Axis(3)->SetSpeedLimit(150000.5);
    other.Axis(3)->SetUnit(1);
    other.common->GetAxisCommParameter()->SetEncPulsePerRev(1, 4096);
    // The last entry of the table, which shows that the transfer reaches its end.
    other.positions->GetPositionData()->SetPosition(6399, -12.25);
    EditedGroup(other, 9);

    struct Case {
        UINT kind;
        CDocument* from;
        CDocument* to;
        // The order of the cases matters: the group block must go in before its coordinates,
        // because m does not hold group 9 at first and coordinates for a missing group are
        // refused.
        int index;
    } cases[] = {{PARAM_KIND_BASIC, other.param.get(), m.param.get(), 3},
                 {PARAM_KIND_COMMON, other.common.get(), m.common.get(), 0},
                 {PARAM_KIND_AXIS_GROUP, other.groups.get(), m.groups.get(), 9},
                 {PARAM_KIND_AXIS_GROUP_COORDI, other.groups.get(), m.groups.get(), 9},
                 {PARAM_KIND_POSITION_DATA, other.positions.get(), m.positions.get(), 0}};
    for (const Case& c : cases) {
        const std::vector<BYTE> block = Get(c.kind, c.from, c.index);
        // Cleared for each case, since both group cases write to the same document and the first
        // would leave the flag set for the second.
        c.to->SetModifiedFlag(FALSE);
        EXPECT_TRUE(Set(c.kind, c.to, block, c.index)) << c.kind;
        EXPECT_TRUE(c.to->IsModified()) << c.kind;
        EXPECT_EQ(Get(c.kind, c.to, c.index), block) << c.kind;
    }
    EXPECT_DOUBLE_EQ(m.Axis(3)->GetSpeedLimit(), 150000.5);
    EXPECT_DOUBLE_EQ(m.positions->GetPositionData()->GetPosition(6399), -12.25);
}

// Damages one byte of a good frame at a time. The blocks from other carry values that differ from
// those in m, so a block taken over by mistake would show in the data.
TEST_F(MotionTransfer, DamagedFramesAreRefusedAndChangeNothing) {
    EditedGroup(m, 5);
    other.Axis(0)->SetSpeedLimit(1234.0);
    other.common->GetAxisCommParameter()->SetEncUnit(0, 2);
    // The group is added first and then edited in the list, by its place 0; its number becomes 5
    // to match the group held by m.
    other.Groups().AddGroup(new CAxisGroupParam());
    other.Groups().GetGroupData(0)->SetGroupIndex(5);
    other.Groups().GetGroupData(0)->SetSpeedLimit(777.0);
    other.Groups().GetGroupData(0)->GetAxisGroupCoordiParam()->SetKinType(1);

    struct Damage {
        const char* what;
        size_t offset;
        bool fromEnd; // the offset counts back from the block's end
        BYTE value;
    } damages[] = {{"start tag", 0, false, 'X'},
                   {"size field", 4, false, 0},
                   {"checksum", 8, true, 0x5A},
                   {"end tag", 1, true, 'x'}};
    struct Kind {
        UINT kind;
        CDocument* from;
        CDocument* to;
        int index;
    } kinds[] = {{PARAM_KIND_BASIC, other.param.get(), m.param.get(), 0},
                 {PARAM_KIND_COMMON, other.common.get(), m.common.get(), 0},
                 {PARAM_KIND_AXIS_GROUP, other.groups.get(), m.groups.get(), 5},
                 {PARAM_KIND_AXIS_GROUP, m.groups.get() /* zeros: invalid */, m.groups.get(), 6},
                 {PARAM_KIND_AXIS_GROUP_COORDI, other.groups.get(), m.groups.get(), 5}};
    for (const Kind& k : kinds) {
        const std::vector<BYTE> good = Get(k.kind, k.from, k.index);
        // The invalid group block (group 6 is not held) is aimed at group 5, which it would delete.
        const int target = k.from == k.to ? 5 : k.index;
        const std::vector<BYTE> before = Get(k.kind, k.to, target);
        for (const Damage& d : damages) {
            std::vector<BYTE> bad = good;
            // Offsets from the end fit all block sizes: in a 192-byte block, 8 is byte 184, where
            // the checksum starts, and 1 is byte 191. The value is XORed in, so it must not be 0
            // to have an effect; a 0 in the table therefore stands for flipping the lowest bit,
            // which turns a size of 176 into 177.
            bad[d.fromEnd ? bad.size() - d.offset : d.offset] ^= d.value == 0 ? 1 : d.value;
            k.to->SetModifiedFlag(FALSE);
            EXPECT_FALSE(Set(k.kind, k.to, bad, target)) << k.kind << " " << d.what;
            EXPECT_FALSE(k.to->IsModified()) << k.kind << " " << d.what;
            EXPECT_EQ(Get(k.kind, k.to, target), before) << k.kind << " " << d.what;
            // The count catches both a group added and group 5 deleted by the damaged zero block.
            EXPECT_EQ(m.Groups().GetGroupCount(), 1) << k.kind << " " << d.what;
        }
    }
}

TEST_F(MotionTransfer, RefusedTargets) {
    const std::vector<BYTE> axis = Get(PARAM_KIND_BASIC, m.param.get(), 0);
    const std::vector<BYTE> group = Get(PARAM_KIND_AXIS_GROUP, m.groups.get(), 0);
    // A refused read must not write to the buffer, which the filling makes visible.
    std::vector<BYTE> untouched(192, 0xAA);
    // An axis outside the module, a group number outside 0 .. 15, a document not registered
    // under the kind, another kind.
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, m.param.get(), untouched.data(), 8, 0));
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_AXIS_GROUP, m.groups.get(), untouched.data(), 16, 0));
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), untouched.data(), -1, 0));
    EXPECT_FALSE(tool.GetPLCParam(PARAM_KIND_BASIC, m.common.get(), untouched.data(), 0, 0));
    EXPECT_FALSE(tool.GetPLCParam(2, m.param.get(), untouched.data(), 0, 0));
    EXPECT_EQ(untouched, std::vector<BYTE>(192, 0xAA));

    auto unregistered =
        std::unique_ptr<CMotionAxisParameterDoc>(testsupport::CreateDocument<CMotionAxisParameterDoc>());
    EXPECT_FALSE(Set(PARAM_KIND_BASIC, m.param.get(), axis, 8));
    EXPECT_FALSE(Set(PARAM_KIND_BASIC, unregistered.get(), axis, 0));
    // The zero block itself is no reason to refuse: GroupsAndTheirCoordinates applies one under
    // number 0 with success. The number 16 is.
    EXPECT_FALSE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), group, 16));
    EXPECT_FALSE(Set(2, m.param.get(), axis, 0));
    EXPECT_FALSE(m.param->IsModified());
    EXPECT_FALSE(m.groups->IsModified());
    // A comparison that cannot find its target stays silent instead of reporting damage or a
    // missing group.
    EXPECT_TRUE(Verify(PARAM_KIND_BASIC, unregistered.get(), axis, 0).empty());
    EXPECT_TRUE(Verify(PARAM_KIND_BASIC, m.param.get(), axis, 8).empty());
}

TEST_F(MotionTransfer, GroupsAndTheirCoordinates) {
    EditedGroup(other, 3);
    const std::vector<BYTE> group = Get(PARAM_KIND_AXIS_GROUP, other.groups.get(), 3);
    const std::vector<BYTE> coordi = Get(PARAM_KIND_AXIS_GROUP_COORDI, other.groups.get(), 3);
    // The bytes are copied out inside the lambda because the default group they belong to ends
    // with it.
    const std::vector<BYTE> defaults = [] {
        CAxisGroupParam fresh;
        fresh.SetGroupIndex(3);
        const BYTE* p = static_cast<StructAxisCoordinateParam*>(*fresh.GetAxisGroupCoordiParam())->bytes;
        return std::vector<BYTE>(p, p + 272);
    }();
    // Strips the 8 bytes in front of the payload and the 8 behind it, which leaves 272 of the 288
    // bytes.
    const auto payload = [](const std::vector<BYTE>& b) {
        return std::vector<BYTE>(b.begin() + 8, b.end() - 8);
    };

    // Coordinates for a group the module does not hold: refused, nothing changed.
    EXPECT_FALSE(Set(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), coordi, 3));
    EXPECT_EQ(m.Groups().GetGroupCount(), 0);
    EXPECT_FALSE(m.groups->IsModified());

    // Kind 7 makes the group with default coordinates; kind 8 then gives it its own.
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), group, 3));
    // The argument is the group's number, not its place: the list holds one group, and it is found
    // under 3.
    ASSERT_NE(m.Groups().GetGroupDataFromGroupCount(3), nullptr);
    EXPECT_EQ(payload(Get(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), 3)), defaults);
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), coordi, 3));
    EXPECT_EQ(Get(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), 3), coordi);

    // A valid block replacing the group keeps its coordinates.
    other.Groups().GetGroupDataFromGroupCount(3)->SetSpeedLimit(99.5);
    const std::vector<BYTE> changed = Get(PARAM_KIND_AXIS_GROUP, other.groups.get(), 3);
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), changed, 3));
    EXPECT_EQ(m.Groups().GetGroupCount(), 1);
    EXPECT_DOUBLE_EQ(m.Groups().GetGroupDataFromGroupCount(3)->GetSpeedLimit(), 99.5);
    EXPECT_EQ(Get(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(), 3), coordi);

    // The same block under another number makes that group; an invalid block (zeros) deletes
    // the group and marks the document modified, and changes nothing where there is none.
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), changed, 12));
    // The number comes from the call, not from where the block was read.
    EXPECT_EQ(m.Groups().GetGroupDataFromGroupCount(12)->GetGroupIndex(), 12);
    // Group 0 is not held, so this is the framed zero block.
    const std::vector<BYTE> invalid = Get(PARAM_KIND_AXIS_GROUP, m.groups.get(), 0);
    m.groups->SetModifiedFlag(FALSE);
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), invalid, 0));
    EXPECT_FALSE(m.groups->IsModified());
    EXPECT_TRUE(Set(PARAM_KIND_AXIS_GROUP, m.groups.get(), invalid, 3));
    EXPECT_TRUE(m.groups->IsModified());
    EXPECT_EQ(m.Groups().GetGroupDataFromGroupCount(3), nullptr);
    // Groups 3 and 12 were held; with 3 deleted, 12 is left.
    EXPECT_EQ(m.Groups().GetGroupCount(), 1);
}

TEST_F(MotionTransfer, VerifyBasicLinesProjectFirst) {
    // Stands before the first text lookup and lives to the end of the test, so the expected texts
    // and the compared lines are made under the same resource handle.
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const std::string speed = ResourceString(19334);
    const std::string travel = ResourceString(19332);
    const std::string upper = ResourceString(19340);
    // Made with the number 1, because the modules differ in a single value on each axis compared
    // below.
    const std::string summary = testsupport::FormattedText(13157, 1);
    const std::string none = ResourceString(13165);
    const std::string damaged = ResourceString(19403);

    m.Axis(0)->SetSpeedLimit(20000000.0);
    other.Axis(0)->SetSpeedLimit(150000.5);
    m.Axis(1)->SetTravelPerRev(10.0);
    other.Axis(1)->SetTravelPerRev(20.0);
    m.Axis(2)->SetSoftUpperLimit(1.5);
    other.Axis(2)->SetSoftUpperLimit(2.0);

    struct Case {
        int axis;
        // The spacing is part of the expected text: the travel line has no blank after its colon,
        // the other two do.
        std::string line;
    } cases[] = {{0, "\t" + speed + ": 20000000 vs. 150000.5"},
                 {1, "\t" + travel + ":10 vs. 20"},
                 {2, "\t" + upper + ": 1.5 vs. 2"}};
    // The lines are the header, the difference with the project's value first, a blank line, the
    // summary and a closing blank line.
    for (const Case& c : cases)
        EXPECT_EQ(
            Verify(PARAM_KIND_BASIC, m.param.get(), Get(PARAM_KIND_BASIC, other.param.get(), c.axis), c.axis),
            (std::vector<std::string>{AxisHeader("MO1", c.axis), c.line, "", summary, ""}))
            << c.axis;

    const std::vector<BYTE> same = Get(PARAM_KIND_BASIC, m.param.get(), 5);
    EXPECT_EQ(Verify(PARAM_KIND_BASIC, m.param.get(), same, 5),
              (std::vector<std::string>{AxisHeader("MO1", 5), none, ""}));
    std::vector<BYTE> bad = same;
    // Byte 190 lies in the end tag at 188 to 191. The damage message replaces the comparison,
    // although the payload is still equal.
    bad[190] = 'X';
    EXPECT_EQ(Verify(PARAM_KIND_BASIC, m.param.get(), bad, 5),
              (std::vector<std::string>{AxisHeader("MO1", 5), "", damaged, ""}));
}

TEST_F(MotionTransfer, VerifyOtherKinds) {
    CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
    const std::string damaged = ResourceString(19403);
    const auto groupHeader = [](int number) {
        CString n;
        // The number is padded to two places: number 4 gives " 5" and number 11 gives "12".
        n.Format("%2d", number + 1);
        CString name;
        name.Format(ResourceString(19222).c_str(), n.GetString());
        CString h;
        h.Format(ResourceString(19405).c_str(), ("MO1:" + name.str()).c_str(), "PLC");
        return h.str();
    };
    CString commonHeader;
    commonHeader.Format(ResourceString(13153).c_str(), "MO1", "PLC");
    CString positionHeader;
    positionHeader.Format(ResourceString(19395).c_str(), "MO1", "PLC");

    // Common parameters: the header, then the record's comparison; a damaged frame instead.
    std::vector<std::string> common =
        Verify(PARAM_KIND_COMMON, m.common.get(), Get(PARAM_KIND_COMMON, m.common.get(), 0), 0);
    // Stops the test here, since front and back need at least one line.
    ASSERT_FALSE(common.empty());
    EXPECT_EQ(common.front(), commonHeader.str());
    EXPECT_EQ(common.back(), "");
    std::vector<BYTE> bad = Get(PARAM_KIND_COMMON, m.common.get(), 0);
    // The result "hxAD" is neither of the two start tags, upper-case or lower-case.
    bad[0] = 'h';
    bad[1] = 'x';
    EXPECT_EQ(Verify(PARAM_KIND_COMMON, m.common.get(), bad, 0),
              (std::vector<std::string>{commonHeader.str(), "", damaged, ""}));

    // Groups: a held group compares its speed limit; a missing one against a new default
    // group when the block is valid, else the no-valid-group lines.
    EditedGroup(m, 4);
    // Both modules hold the same group 4 apart from this limit, so the speed line is the one to
    // expect.
    EditedGroup(other, 4)->SetSpeedLimit(300000.0);
    const std::vector<BYTE> moduleGroup = Get(PARAM_KIND_AXIS_GROUP, other.groups.get(), 4);
    const std::vector<std::string> held = Verify(PARAM_KIND_AXIS_GROUP, m.groups.get(), moduleGroup, 4);
    ASSERT_EQ(held.size(), 5u);
    EXPECT_EQ(held[0], groupHeader(4));
    EXPECT_EQ(held[1], "\t" + ResourceString(19164) + ": 250000 vs. 300000");
    // Group 10 is not in m, so the project's side shows the limit of a new group, 20000000.
    const std::vector<std::string> fresh = Verify(PARAM_KIND_AXIS_GROUP, m.groups.get(), moduleGroup, 10);
    ASSERT_EQ(fresh.size(), 5u);
    EXPECT_EQ(fresh[1], "\t" + ResourceString(19164) + ": 20000000 vs. 300000");
    EXPECT_EQ(
        Verify(PARAM_KIND_AXIS_GROUP, m.groups.get(), Get(PARAM_KIND_AXIS_GROUP, m.groups.get(), 11), 11),
        (std::vector<std::string>{groupHeader(11), "", ResourceString(19409), ""}));
    std::vector<BYTE> badGroup = moduleGroup;
    // The checksum of a 64-byte group block lies at 56 to 59, so this changes its third byte.
    badGroup[58] ^= 1;
    EXPECT_EQ(Verify(PARAM_KIND_AXIS_GROUP, m.groups.get(), badGroup, 4),
              (std::vector<std::string>{groupHeader(4), "", damaged, ""}));
    // Coordinates are not compared: even a valid block gives no lines for this kind.
    EXPECT_TRUE(Verify(PARAM_KIND_AXIS_GROUP_COORDI, m.groups.get(),
                       Get(PARAM_KIND_AXIS_GROUP_COORDI, other.groups.get(), 4), 4)
                    .empty());

    // The position table travels without a frame.
    other.positions->GetPositionData()->SetPosition(0, 5.0);
    const std::vector<std::string> positions =
        Verify(PARAM_KIND_POSITION_DATA, m.positions.get(),
               Get(PARAM_KIND_POSITION_DATA, other.positions.get(), 0), 0);
    ASSERT_GE(positions.size(), 4u);
    EXPECT_EQ(positions.front(), positionHeader.str());
    EXPECT_EQ(positions.back(), "");
}
