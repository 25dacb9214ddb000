// Feeds arbitrary bytes to every record reader of every family (Lumo, Rivo, Axis, the axis
// groups and Motion, with their legacy export records) and to CString's archive reader: a load either
// succeeds or throws CArchiveException; it never reads outside the data.
//
// Flags byte (after the header bits of FuzzInput.h): bits 1..2 pick the profile's legacy
// form, bits 3..4 the module class a profile or legacy record is read for. A CString input
// may put a hostile length in front of its payload (see HostileText).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzInput.h"
#include "TovanDuzozEvad.h"
#include "axis/data/AxisBasicLegacy.h"
#include "axis/data/AxisBasicParam.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/AxisProfileStepData.h"
#include "axis/data/CommonRecords.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/data/MultiAxisData.h"
#include "axis/data/StepRecords.h"
#include "axisgroup/data/AxisGroupCoordiParam.h"
#include "axisgroup/data/AxisGroupManager.h"
#include "axisgroup/data/AxisGroupParam.h"
#include "lumo/data/LegacyBasicRecord0.h"
#include "lumo/data/LegacyBasicRecord1.h"
#include "lumo/data/LumoAxisBasicParam.h"
#include "lumo/data/LumoAxisCommonParam.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoAxisProfileStepData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisData.h"
#include "motion/data/MotionAxisBasicParam.h"
#include "motion/data/MotionAxisCommonParam.h"
#include "motion/data/MotionPositionData.h"
#include "motion/data/MultiMotionAxisBasicParam.h"
#include "rivo/data/RivoAxisBasicParam.h"
#include "rivo/data/RivoAxisProfileData.h"
#include "rivo/data/RivoAxisProfileStepData.h"
#include "rivo/data/RivoCommonParam.h"
#include "rivo/data/RivoMultiAxisBasicParam.h"

namespace {

using fuzzinput::Input;

// One row of the table below: a label and the function that runs one record's load. `read` is a
// plain function pointer, so a row's lambda must capture nothing; what it needs beyond the
// archive, the data version and the flags, reaches it through `in`. The archive already runs over
// the payload, so a row reads its record from `ar` and not from `in.data`. `name` takes no part in
// the choice of a row; the position does.
struct Reader {
    const char* name;
    void (*read)(const Input& in, CArchive& ar);
};

// Reads texts until the archive ends, as a project's titles are read one after the other.
void ReadTexts(const Input&, CArchive& ar) {
    // An archive that ends inside a text leaves this loop through CArchiveException, which
    // fuzzinput::Load catches. The bound is for long payloads: an empty text uses up a single zero
    // length byte, so a payload of 1000 zero bytes stops after 64 texts and the call returns
    // normally.
    for (int i = 0; i < 64; ++i) {
        CString s;
        ar >> s;
    }
}

// The row's index is what the selector byte is matched against, so a row put in the middle shifts
// each later one and changes which reader an existing seed or corpus file reaches. Each lambda
// loads into a newly built object, so nothing loaded from one input is left in it for the next.
// Where a record has both an unversioned and a versioned Serialize, each overload has its own row.
const Reader kReaders[] = {
    {"multi-axis basic", [](const Input&, CArchive& ar) { CLumoMultiAxisBasicParam().Serialize(ar); }},
    {"multi-axis basic versioned",
     [](const Input& in, CArchive& ar) {
         // The header's version is unsigned and may be any 32-bit value; after the cast those from
         // 0x80000000 up arrive as negative versions.
         CLumoMultiAxisBasicParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"basic", [](const Input&, CArchive& ar) { CLumoAxisBasicParam().Serialize(ar); }},
    {"basic versioned",
     [](const Input& in, CArchive& ar) { CLumoAxisBasicParam().Serialize(ar, in.version); }},
    {"common", [](const Input&, CArchive& ar) { CLumoAxisCommonParam().Serialize(ar); }},
    {"common versioned",
     [](const Input& in, CArchive& ar) { CLumoAxisCommonParam().Serialize(ar, in.version); }},
    {"step", [](const Input&, CArchive& ar) { CLumoAxisProfileStepData().Serialize(ar); }},
    {"step versioned",
     [](const Input& in, CArchive& ar) { CLumoAxisProfileStepData().Serialize(ar, in.version); }},
    {"profile",
     [](const Input& in, CArchive& ar) {
         // Both arguments run from 0 to 3 and are independent of each other. Flags 0x0C, for
         // example, give legacy form (0x0C >> 1) & 3 = 2 and module class (0x0C >> 3) & 3 = 1. Bit
         // 0 is left out because Load uses it to choose between file and memory.
         CLumoAxisProfileData().Serialize(ar, (in.flags >> 1) & 3, static_cast<WORD>((in.flags >> 3) & 3));
     }},
    {"profile versioned",
     [](const Input& in, CArchive& ar) {
         CLumoAxisProfileData().Serialize(ar, (in.flags >> 1) & 3, static_cast<WORD>((in.flags >> 3) & 3),
                                          in.version);
     }},
    {"whole module", [](const Input&, CArchive& ar) { CLumoMultiAxisData(4).Serialize(ar); }},
    {"legacy basic 0", [](const Input&, CArchive& ar) { LegacyBasicRecord0().Load(ar); }},
    {"legacy basic 1", [](const Input& in, CArchive& ar) { LegacyBasicRecord1().Load(ar, in.version); }},
    {"legacy common 0", [](const Input&, CArchive& ar) { CLumoAxisCommonParam::LegacyRecord0().Load(ar); }},
    {"legacy common 1", [](const Input&, CArchive& ar) { CLumoAxisCommonParam::LegacyRecord1().Load(ar); }},
    {"legacy step 0", [](const Input&, CArchive& ar) { CLumoAxisProfileStepData::LegacyRecord0().Load(ar); }},
    {"legacy step 1", [](const Input&, CArchive& ar) { CLumoAxisProfileStepData::LegacyRecord1().Load(ar); }},
    {"texts", ReadTexts},
    {"axis group versioned",
     [](const Input& in, CArchive& ar) { CAxisGroupParam().Serialize(ar, static_cast<int>(in.version)); }},
    {"axis group import",
     [](const Input& in, CArchive& ar) { CAxisGroupParam().Import(ar, static_cast<int>(in.version)); }},
    {"axis-group container versioned",
     [](const Input& in, CArchive& ar) { CAxisGroupManager().Serialize(ar, static_cast<int>(in.version)); }},
    {"motion axis versioned",
     [](const Input& in, CArchive& ar) {
         CMotionAxisBasicParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"motion axis list versioned",
     [](const Input& in, CArchive& ar) {
         CMultiMotionAxisBasicParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"motion common",
     [](const Input& in, CArchive& ar) {
         CMotionAxisCommonParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"motion position table",
     [](const Input& in, CArchive& ar) {
         // Comments travel only at 0x411: half the inputs read them whatever their version.
         const int version = (in.flags & 0x02) != 0 ? 0x411 : static_cast<int>(in.version);
         // Bit 1 has a different use here than in the profile rows: set, it overrides the header's
         // version with 0x411; clear, the header's version is passed on, whatever it is.
         CMotionPositionData().Serialize(ar, version);
     }},
    {"motion axis", [](const Input&, CArchive& ar) { CMotionAxisBasicParam().Serialize(ar); }},
    {"motion axis list", [](const Input&, CArchive& ar) { CMultiMotionAxisBasicParam().Serialize(ar); }},
    {"motion common unversioned", [](const Input&, CArchive& ar) { CMotionAxisCommonParam().Serialize(ar); }},
    {"motion position table unversioned",
     [](const Input&, CArchive& ar) { CMotionPositionData().Serialize(ar); }},
    {"axis group coordinates versioned",
     [](const Input& in, CArchive& ar) {
         CAxisGroupCoordiParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"axis group coordinates import",
     [](const Input& in, CArchive& ar) { CAxisGroupCoordiParam().Import(ar, static_cast<int>(in.version)); }},
    {"rivo basic", [](const Input&, CArchive& ar) { CRivoAxisBasicParam().Serialize(ar); }},
    {"rivo multi-axis basic", [](const Input&, CArchive& ar) { CRivoMultiAxisBasicParam().Serialize(ar); }},
    {"rivo common", [](const Input&, CArchive& ar) { CRivoCommonParam().Serialize(ar); }},
    {"rivo step", [](const Input&, CArchive& ar) { CRivoAxisProfileStepData().Serialize(ar); }},
    {"rivo profile",
     [](const Input& in, CArchive& ar) {
         CRivoAxisProfileData().Serialize(ar, (in.flags >> 1) & 3, static_cast<WORD>((in.flags >> 3) & 3));
     }},
    {"axis basic", [](const Input&, CArchive& ar) { CAxisBasicParam().Serialize(ar); }},
    {"axis basic versioned",
     [](const Input& in, CArchive& ar) { CAxisBasicParam().Serialize(ar, static_cast<int>(in.version)); }},
    {"axis multi-axis basic", [](const Input&, CArchive& ar) { CMultiAxisBasicParam().Serialize(ar); }},
    {"axis multi-axis basic versioned",
     [](const Input& in, CArchive& ar) {
         CMultiAxisBasicParam().Serialize(ar, static_cast<int>(in.version));
     }},
    {"axis common", [](const Input&, CArchive& ar) { CAxisCommonParam().Serialize(ar); }},
    {"axis common versioned",
     [](const Input& in, CArchive& ar) { CAxisCommonParam().Serialize(ar, static_cast<int>(in.version)); }},
    {"axis step", [](const Input&, CArchive& ar) { CAxisProfileStepData().Serialize(ar); }},
    {"axis step versioned",
     [](const Input& in, CArchive& ar) {
         CAxisProfileStepData().Serialize(ar, static_cast<int>(in.version));
     }},
    {"axis profile",
     [](const Input& in, CArchive& ar) {
         // The legacy form is masked to one bit here, so it is 0 or 1 where the Lumo and Rivo
         // profiles get 0 to 3. Flag bit 2 therefore has no effect on this row, while the module
         // class still comes from bits 3..4.
         CAxisProfileData().Serialize(ar, (in.flags >> 1) & 1, static_cast<WORD>((in.flags >> 3) & 3));
     }},
    {"axis profile versioned",
     [](const Input& in, CArchive& ar) {
         CAxisProfileData().Serialize(ar, (in.flags >> 1) & 1, static_cast<WORD>((in.flags >> 3) & 3),
                                      static_cast<int>(in.version));
     }},
    {"axis whole module", [](const Input&, CArchive& ar) { CMultiAxisData(8).Serialize(ar); }},
    {"axis legacy basic 0",
     [](const Input&, CArchive& ar) {
         StructBasicParamClass0 record;
         axisbasiclegacy::LoadClass0(ar, record);
     }},
    {"axis legacy basic 2",
     [](const Input& in, CArchive& ar) {
         StructBasicParamClass2 record;
         // Of the two axis legacy basic loaders only this one takes the data version.
         axisbasiclegacy::LoadClass2(ar, record, static_cast<int>(in.version));
     }},
    {"axis legacy common 0",
     [](const Input&, CArchive& ar) { axiscommon::StructCommonParamClass0().Load(ar); }},
    {"axis legacy common 2",
     [](const Input&, CArchive& ar) { axiscommon::StructCommonParamClass2().Load(ar); }},
    {"axis legacy step 0", [](const Input&, CArchive& ar) { axisstep::StructProfileStepClass0().Load(ar); }},
    {"axis legacy step 2", [](const Input&, CArchive& ar) { axisstep::StructProfileStepClass2().Load(ar); }},
};

// A text whose length field the input names outright, so that the 16- and 32-bit forms and
// lengths beyond the file are reached at once: the payload's first byte picks the form, the
// next four bytes are the length, the rest follows as the characters.
std::vector<uint8_t> HostileText(Input in) {
    // TakeBytes yields 0 for bytes that are not there, so an empty payload gives form 0 and length
    // 0, and the result is a single zero byte.
    const uint32_t form = fuzzinput::TakeBytes(in, 1);
    const uint32_t len = fuzzinput::TakeBytes(in, 4);
    std::vector<uint8_t> bytes;
    if (form & 1) // the wide form's marker
        bytes.insert(bytes.end(), {0xFF, 0xFE, 0xFF});
    switch ((form >> 1) & 3) {
    case 0:
        // Only the low byte of the length is kept. If it is 0xFF, it is itself the escape to the
        // 16-bit form, and the reader takes the length from the characters that follow.
        bytes.push_back(static_cast<uint8_t>(len));
        break;
    case 1:
        bytes.insert(bytes.end(), {0xFF, static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8)});
        break;
    // Picks 2 and 3 both land here, so half of the form bytes give the 32-bit length.
    default:
        bytes.insert(bytes.end(),
                     {0xFF, 0xFF, 0xFF, static_cast<uint8_t>(len), static_cast<uint8_t>(len >> 8),
                      static_cast<uint8_t>(len >> 16), static_cast<uint8_t>(len >> 24)});
        break;
    }
    bytes.insert(bytes.end(), in.data, in.data + in.size);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in;
    // Inputs shorter than the 6-byte header are dropped. The payload is not copied: `in.data`
    // points into the fuzzer's buffer, which is valid for this call only.
    if (!fuzzinput::Take(data, size, in))
        return 0;
    constexpr size_t kCount = sizeof kReaders / sizeof kReaders[0];
    // The selectors past the table read one hostile text.
    if (in.selector % (kCount + 1) == kCount) {
        const std::vector<uint8_t> text = HostileText(in);
        // The copy keeps the flags, so bit 0 still chooses between a disk file and memory for the
        // built text. `t.data` points into `text`, which has to stay alive until Load returns.
        Input t = in;
        t.data = text.data();
        t.size = text.size();
        fuzzinput::Load(t, [](CArchive& ar) {
            CString s;
            ar >> s;
        });
        return 0;
    }
    const Reader& reader = kReaders[in.selector % (kCount + 1)];
    // Load calls the lambda before it returns, so capturing by reference is enough. It swallows
    // CArchiveException alone; another exception leaves this function and ends the run as a
    // finding.
    fuzzinput::Load(in, [&](CArchive& ar) { reader.read(in, ar); });
    return 0;
}
