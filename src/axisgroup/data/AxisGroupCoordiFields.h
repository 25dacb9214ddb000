// The fields of one axis group's coordinate parameters, described once.
//
// Four choice words and 29 doubles. Each list is in declaration order, which is also the
// archive order (the words, then the doubles), with each field's default, item number and its
// place in the 272-byte PLC block. The doubles follow one another in the block from byte 8.
#pragma once

#include <cstdint>

#include "foundation/BlockField.h"
#include "foundation/FieldTable.h"
#include "win/WinTypes.h"

// The byte image of one group's coordinate block, little-endian.
struct StructAxisCoordinateParam {
    BYTE bytes[272];
};

namespace axiscoordi {

inline constexpr int kBlockSize = 272;
inline constexpr int kVersionRecord = 0x454;
inline constexpr int kNoItem = 0;

inline constexpr UINT kNameFormat = 19222;
inline constexpr UINT kNoDifferenceLine = 19407;
inline constexpr UINT kNoGroupText = 19408;
inline constexpr UINT kKinTypeList = 19422;
inline constexpr UINT kWorkSpaceTypeList = 19423;
inline constexpr UINT kWorkSpaceErrorList = 19424;

using Width = fieldtable::Width;

enum Word : int { KinType, KinExtParam, WorkSpaceType, WorkSpaceError, WordCount };

// The doubles by the first index of each array.
enum Real : int {
    PCSTrans = 0,
    PCSRot = 3,
    KinParam = 6,
    ToolOffset = 18,
    WorkSpaceParam = 21,
    RealCount = 29
};

inline constexpr int kPCSTransCount = 3;
inline constexpr int kPCSRotCount = 3;
inline constexpr int kKinParamCount = 12;
inline constexpr int kToolOffsetCount = 3;
inline constexpr int kWorkSpaceParamCount = 8;
inline constexpr int kWorkSpaceTypeCount = 4;
inline constexpr int kWorkSpaceDefaultCount = 6;

struct WordInfo {
    Word field;
    int32_t def;
    int item;
    blockfield::Place block;
};

struct RealInfo {
    double def;
    int item;
};

// Only the low 8 bits of the first three words and bit 0 of the last reach the block.
inline constexpr WordInfo kWords[WordCount] = {
    {KinType, 0, 10, blockfield::InWord32(0, 0, 8)},
    {KinExtParam, 0, kNoItem, blockfield::InWord32(0, 8, 8)},
    {WorkSpaceType, 0, 18, blockfield::InWord32(0, 16, 8)},
    {WorkSpaceError, 0, 19, blockfield::InWord32(0, 24, 1)},
};

// clang-format off
inline constexpr RealInfo kReals[RealCount] = {
    // PCSTrans
    {0, 26}, {0, 27}, {0, 28},
    // PCSRot
    {0, 29}, {0, 30}, {0, 31},
    // KinParam
    {180, 11}, {500, 12}, {120, 13}, {40, 14},
    {0, kNoItem}, {0, kNoItem}, {0, kNoItem}, {0, kNoItem},
    {0, kNoItem}, {0, kNoItem}, {0, kNoItem}, {0, kNoItem},
    // ToolOffset
    {0, 15}, {0, 16}, {0, 17},
    // WorkSpaceParam
    {170, 20}, {-170, 21}, {170, 22}, {-170, 23}, {-380, 24}, {-580, 25},
    {0, kNoItem}, {0, kNoItem},
};
// clang-format on

inline constexpr int kRealsOffset = 8;

static_assert(PCSRot == PCSTrans + kPCSTransCount && KinParam == PCSRot + kPCSRotCount &&
                  ToolOffset == KinParam + kKinParamCount &&
                  WorkSpaceParam == ToolOffset + kToolOffsetCount &&
                  RealCount == WorkSpaceParam + kWorkSpaceParamCount,
              "the arrays follow one another");

constexpr bool WordsInOrder() {
    for (int i = 0; i < WordCount; ++i)
        if (kWords[i].field != i)
            return false;
    return true;
}
static_assert(WordsInOrder(), "kWords is indexed by Word");

// The workspace limits each workspace type starts with.
inline constexpr double kWorkSpaceDefaults[kWorkSpaceTypeCount][kWorkSpaceDefaultCount] = {
    {170, -170, 170, -170, -380, -580},
    {170, -380, -580, 0, 0, 0},
    {380, 150, 45, 245, 172, 0},
    {170, 0, -380, -580, 45, -45},
};

using ArchiveEntry = fieldtable::ArchiveEntry;

struct WordTraits {
    using Value = int32_t;
    static constexpr int kFieldCount = WordCount;
    static constexpr Width WidthOf(int) { return Width::U32; }
    static constexpr Value DefaultOf(int f) { return kWords[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return kWords[f].block; }
    static constexpr const ArchiveEntry (&ArchiveOrder())[WordCount] { return kArchiveOrder; }
    static constexpr ArchiveEntry kArchiveOrder[WordCount] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
};

struct RealTraits {
    using Value = double;
    static constexpr int kFieldCount = RealCount;
    static constexpr Width WidthOf(int) { return Width::F64; }
    static constexpr Value DefaultOf(int f) { return kReals[f].def; }
    static constexpr blockfield::Place PlaceOf(int f) { return blockfield::AtF64(kRealsOffset + 8 * f); }
    static constexpr const ArchiveEntry (&ArchiveOrder())[RealCount] { return kArchiveOrder; }
    static constexpr ArchiveEntry kArchiveOrder[RealCount] = {
        {0, 0, 0},  {1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {4, 0, 0},  {5, 0, 0},  {6, 0, 0},  {7, 0, 0},
        {8, 0, 0},  {9, 0, 0},  {10, 0, 0}, {11, 0, 0}, {12, 0, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0},
        {16, 0, 0}, {17, 0, 0}, {18, 0, 0}, {19, 0, 0}, {20, 0, 0}, {21, 0, 0}, {22, 0, 0}, {23, 0, 0},
        {24, 0, 0}, {25, 0, 0}, {26, 0, 0}, {27, 0, 0}, {28, 0, 0},
    };
};

} // namespace axiscoordi
