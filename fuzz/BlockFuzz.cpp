// Feeds arbitrary bytes to every reader of a PLC block: the records' block and legacy-record
// constructors, the multi-axis images with any axis count, the Motion frame, and every
// family factory's SetPLCParam and Verify of every kind on a registered module. Each block
// lies in a buffer of exactly the size its reader is given, so a read past it is caught; a
// block taken is then packed again as the next download would.
//
// Flags byte (after the header bits of FuzzInput.h): bits 1..5 set up the first module
// (FuzzProjects.h), bits 6..7 the axis or group a block is transferred for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "FuzzProjects.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoAxisProfileStepData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisData.h"
#include "motion/MotionBlockFrame.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/data/MotionPositionData.h"

namespace {

using fuzzinput::Input;

// The payload cut or zero-padded to `size`, in a buffer of that size alone.
std::unique_ptr<BYTE[]> Block(const Input& in, size_t size) {
    auto block = std::make_unique<BYTE[]>(size);
    std::memcpy(block.get(), in.data, std::min(size, in.size));
    return block;
}

template <class Record> void FromLegacy(const Input& in) {
    typename Record::LegacyRecord0 r0;
    typename Record::LegacyRecord1 r1;
    std::memcpy(r0.bytes, in.data, std::min<size_t>(sizeof r0.bytes, in.size));
    std::memcpy(r1.bytes, in.data, std::min<size_t>(sizeof r1.bytes, in.size));
    Record(&r0).GetPLCImage();
    Record(&r1).GetPLCImage();
}

// A block of a kind moved into the first module of a registered project of family F and
// packed again, or verified against it. `Kind` 0 takes the kind off the front of the payload,
// then the axis or group index too (any value, the negative and out-of-range ones included);
// otherwise the index is the flags' bits 6..7.
template <class F, UINT Kind> void Transfer(Input in, bool verify) {
    UINT kind = Kind;
    int axis = (in.flags >> 6) & 3;
    if (Kind == 0) {
        kind = fuzzinput::TakeBytes(in, 4);
        axis = static_cast<int>(static_cast<int8_t>(fuzzinput::TakeBytes(in, 1)));
    }
    fuzzproject::StartLibrary();
    fuzzproject::Project<F> p(in);
    CDocument* doc = p.first.param.get();
    for (const fuzzproject::KindDocument& d : fuzzproject::BlockDocuments(p.first, axis < 0 ? 0 : axis))
        if (d.kind == kind)
            doc = d.doc;
    const int size = p.tool.GetParamSize(kind, doc);
    // A kind the factory has no block for reads nothing: it gets the payload at its own size.
    const auto block = Block(in, size > 0 ? static_cast<size_t>(size) : in.size);
    if (verify) {
        std::vector<CString> lines;
        p.tool.Verify(kind, doc, block.get(), axis, 0, lines, "PLC");
    } else if (p.tool.SetPLCParam(kind, doc, block.get(), axis, 0) && size > 0) {
        std::vector<BYTE> back(static_cast<size_t>(size));
        p.tool.GetPLCParam(kind, doc, back.data(), axis, 0);
    }
}
template <class F, UINT Kind> void Upload(Input in) {
    Transfer<F, Kind>(in, false);
}
template <class F, UINT Kind> void VerifyBlock(Input in) {
    Transfer<F, Kind>(in, true);
}

struct Reader {
    const char* name;
    void (*read)(Input in);
};

const Reader kReaders[] = {
    {"basic block",
     [](Input in) { CLumoAxisBasicParam(Block(in, CLumoAxisBasicParam::kBlockSize).get()).GetPLCImage(); }},
    {"common block",
     [](Input in) { CLumoAxisCommonParam(Block(in, CLumoAxisCommonParam::kBlockSize).get()).GetPLCImage(); }},
    {"step block",
     [](Input in) {
         CLumoAxisProfileStepData(Block(in, CLumoAxisProfileStepData::kBlockSize).get()).GetPLCImage();
     }},
    {"profile block",
     [](Input in) { CLumoAxisProfileData(Block(in, CLumoAxisProfileData::kBlockSize).get()).GetPLCImage(); }},
    {"multi-axis basic image",
     [](Input in) {
         // Any count; the image holds the blocks of the axes the count is held to.
         const int count = static_cast<int>(fuzzinput::TakeBytes(in, 4));
         const int held = count < 0 ? 0 : count > 4 ? 4 : count;
         const auto image =
             Block(in, static_cast<size_t>(held) * CLumoAxisBasicParam::kBlockSize + (held == 0));
         CLumoMultiAxisBasicParam(image.get(), count).GetPLCImage();
     }},
    {"whole module image",
     [](Input in) {
         const int count = static_cast<int>(fuzzinput::TakeBytes(in, 4));
         CLumoMultiAxisData(Block(in, CLumoMultiAxisData::kImageSize).get(), count).GetPLCImage();
     }},
    {"legacy basic records",
     [](Input in) {
         LegacyBasicRecord0 r0;
         LegacyBasicRecord1 r1;
         std::memcpy(r0.bytes, in.data, std::min<size_t>(sizeof r0.bytes, in.size));
         std::memcpy(r1.bytes, in.data, std::min<size_t>(sizeof r1.bytes, in.size));
         CLumoAxisBasicParam(&r0).GetPLCImage();
         CLumoAxisBasicParam(&r1).GetPLCImage();
     }},
    {"legacy common records", [](Input in) { FromLegacy<CLumoAxisCommonParam>(in); }},
    {"legacy step records", [](Input in) { FromLegacy<CLumoAxisProfileStepData>(in); }},
    {"lumo upload basic", Upload<fuzzproject::Lumo, PARAM_KIND_BASIC>},
    {"lumo upload common", Upload<fuzzproject::Lumo, PARAM_KIND_COMMON>},
    {"lumo upload profile", Upload<fuzzproject::Lumo, PARAM_KIND_PROFILE>},
    {"lumo upload any kind", Upload<fuzzproject::Lumo, 0>},
    {"lumo verify basic", VerifyBlock<fuzzproject::Lumo, PARAM_KIND_BASIC>},
    {"lumo verify common", VerifyBlock<fuzzproject::Lumo, PARAM_KIND_COMMON>},
    {"lumo verify profile", VerifyBlock<fuzzproject::Lumo, PARAM_KIND_PROFILE>},
    {"lumo verify any kind", VerifyBlock<fuzzproject::Lumo, 0>},
    {"motion frames",
     [](Input in) {
         // Each framed kind's payload size (an axis group's 48 and its coordinates' 272 bytes too);
         // the frame lies in a buffer of exactly its length.
         for (const int size :
              {CMotionAxisBasicParam::kBlockSize, CMotionAxisCommonParam::kBlockSize, 48, 272}) {
             const auto framed = Block(in, static_cast<size_t>(size) + 16);
             const BYTE* payload = motionframe::ReadFrame(framed.get(), size);
             if (payload != nullptr && size == CMotionAxisBasicParam::kBlockSize) {
                 StructMotionAxisBasicParam block;
                 std::memcpy(block.bytes, payload, sizeof block.bytes);
                 const StructMotionAxisBasicParam* packed = CMotionAxisBasicParam(&block);
                 (void)packed;
             } else if (payload != nullptr && size == CMotionAxisCommonParam::kBlockSize) {
                 StructMotionAxisCommonParam block;
                 std::memcpy(block.bytes, payload, sizeof block.bytes);
                 const StructMotionAxisCommonParam* packed = CMotionAxisCommonParam(&block);
                 (void)packed;
             }
         }
     }},
    {"motion position block",
     [](Input in) {
         auto block = std::make_unique<StructMotionPositionData>();
         std::memcpy(block->bytes, in.data, std::min(sizeof block->bytes, in.size));
         const StructMotionPositionData* packed = CMotionPositionData(block.get());
         (void)packed;
     }},
    {"rivo upload basic", Upload<fuzzproject::Rivo, PARAM_KIND_BASIC>},
    {"rivo upload common", Upload<fuzzproject::Rivo, PARAM_KIND_COMMON>},
    {"rivo upload profile", Upload<fuzzproject::Rivo, PARAM_KIND_PROFILE>},
    {"rivo upload any kind", Upload<fuzzproject::Rivo, 0>},
    {"rivo verify basic", VerifyBlock<fuzzproject::Rivo, PARAM_KIND_BASIC>},
    {"rivo verify common", VerifyBlock<fuzzproject::Rivo, PARAM_KIND_COMMON>},
    {"rivo verify profile", VerifyBlock<fuzzproject::Rivo, PARAM_KIND_PROFILE>},
    {"rivo verify any kind", VerifyBlock<fuzzproject::Rivo, 0>},
    {"axis upload basic", Upload<fuzzproject::Axis, PARAM_KIND_BASIC>},
    {"axis upload common", Upload<fuzzproject::Axis, PARAM_KIND_COMMON>},
    {"axis upload profile", Upload<fuzzproject::Axis, PARAM_KIND_PROFILE>},
    {"axis upload any kind", Upload<fuzzproject::Axis, 0>},
    {"axis verify basic", VerifyBlock<fuzzproject::Axis, PARAM_KIND_BASIC>},
    {"axis verify common", VerifyBlock<fuzzproject::Axis, PARAM_KIND_COMMON>},
    {"axis verify profile", VerifyBlock<fuzzproject::Axis, PARAM_KIND_PROFILE>},
    {"axis verify any kind", VerifyBlock<fuzzproject::Axis, 0>},
    {"motion upload basic", Upload<fuzzproject::Motion, PARAM_KIND_BASIC>},
    {"motion upload common", Upload<fuzzproject::Motion, PARAM_KIND_COMMON>},
    {"motion upload group", Upload<fuzzproject::Motion, PARAM_KIND_AXIS_GROUP>},
    {"motion upload group coordinates", Upload<fuzzproject::Motion, PARAM_KIND_AXIS_GROUP_COORDI>},
    {"motion upload positions", Upload<fuzzproject::Motion, PARAM_KIND_POSITION_DATA>},
    {"motion upload any kind", Upload<fuzzproject::Motion, 0>},
    {"motion verify basic", VerifyBlock<fuzzproject::Motion, PARAM_KIND_BASIC>},
    {"motion verify common", VerifyBlock<fuzzproject::Motion, PARAM_KIND_COMMON>},
    {"motion verify group", VerifyBlock<fuzzproject::Motion, PARAM_KIND_AXIS_GROUP>},
    {"motion verify group coordinates", VerifyBlock<fuzzproject::Motion, PARAM_KIND_AXIS_GROUP_COORDI>},
    {"motion verify positions", VerifyBlock<fuzzproject::Motion, PARAM_KIND_POSITION_DATA>},
    {"motion verify any kind", VerifyBlock<fuzzproject::Motion, 0>},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    kReaders[in.selector % (sizeof kReaders / sizeof kReaders[0])].read(in);
    return 0;
}
