// Feeds arbitrary bytes to every reader of a PLC block: the records' block and legacy-record
// constructors, the multi-axis images with any axis count, and the factory's SetPLCParam and
// Verify of every kind. Each block lies in a buffer of exactly the size its reader is given,
// so a read past it is caught; a block is then packed again as the next download would.
//
// Flags byte (after the header bits of FuzzInput.h): bits 1..3 pick the first module's type,
// bits 4..5 its axis count less one, bits 6..7 the axis a block is transferred for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "FuzzLumoProject.h"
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

// The documents of the first module by kind, and the block size the factory gives each kind.
CDocument* Document(fuzzproject::Project& p, UINT kind) {
    switch (kind) {
    case PARAM_KIND_BASIC:
        return p.first.param.get();
    case PARAM_KIND_COMMON:
        return p.first.common.get();
    case PARAM_KIND_PROFILE:
        return p.first.profiles[0].get();
    default:
        return p.first.param.get();
    }
}

void Transfer(const Input& in, UINT kind, bool verify) {
    fuzzproject::StartLibrary();
    fuzzproject::Project p(fuzzproject::ModuleType(in.flags >> 1), ((in.flags >> 4) & 3) + 1,
                           static_cast<int>(in.version));
    const int size = p.factory.GetParamSize(kind, Document(p, kind));
    // A kind the factory has no block for reads nothing: it gets the payload at its own size.
    const auto block = Block(in, size > 0 ? static_cast<size_t>(size) : in.size);
    const int axis = (in.flags >> 6) & 3;
    if (verify) {
        std::vector<CString> lines;
        p.factory.Verify(kind, Document(p, kind), block.get(), axis, 0, lines, "PLC");
    } else if (p.factory.SetPLCParam(kind, Document(p, kind), block.get(), axis, 0) && size > 0) {
        std::vector<BYTE> back(static_cast<size_t>(size));
        p.factory.GetPLCParam(kind, Document(p, kind), back.data(), axis, 0);
    }
}

struct Reader {
    const char* name;
    void (*read)(Input in);
};

// Later families append their block readers here.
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
    {"upload basic", [](Input in) { Transfer(in, PARAM_KIND_BASIC, false); }},
    {"upload common", [](Input in) { Transfer(in, PARAM_KIND_COMMON, false); }},
    {"upload profile", [](Input in) { Transfer(in, PARAM_KIND_PROFILE, false); }},
    {"upload any kind", [](Input in) { Transfer(in, fuzzinput::TakeBytes(in, 4), false); }},
    {"verify basic", [](Input in) { Transfer(in, PARAM_KIND_BASIC, true); }},
    {"verify common", [](Input in) { Transfer(in, PARAM_KIND_COMMON, true); }},
    {"verify profile", [](Input in) { Transfer(in, PARAM_KIND_PROFILE, true); }},
    {"verify any kind", [](Input in) { Transfer(in, fuzzinput::TakeBytes(in, 4), true); }},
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
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    if (!fuzzinput::Take(data, size, in))
        return 0;
    kReaders[in.selector % (sizeof kReaders / sizeof kReaders[0])].read(in);
    return 0;
}
