// What the Lumo data make on the heap when they are loaded or made from a block: each step list
// once, with no list of default steps made first and thrown away.
#include <gtest/gtest.h>

#include <vector>

#include "ArchiveBytes.h"
#include "HeapCount.h"
#include "HeapCountDefinitions.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "lumo/data/LumoAxisProfileData.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/data/LumoMultiAxisData.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"

namespace {

using testsupport::heap::CountAtLeast;
using testsupport::heap::Counting;
using testsupport::heap::Window;

// A list of 400 steps takes a block of at least this many bytes; nothing else of a profile does.
constexpr size_t kStepList = 400 * sizeof(int32_t) * 17;

TEST(LumoHeap, ALoadedProfileDocumentMakesOneStepList) {
    testsupport::EnsureLibraryLoaded();
    CModuleConfig config;
    config.AxisNum = 1;
    config.GetModuleBasicInfo()->SetName("Lumo1");
    config.GetModuleBasicInfo()->SetVersion(0x317);
    CLumoAxisProfileDataDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    doc.GetAxisProfileData()->GetStep(399)->SetSpeed(77);
    const std::vector<BYTE> record = testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    doc.GetAxisProfileData()->GetStep(399)->SetSpeed(1);

    Counting counting;
    testsupport::Load(record, [&](CArchive& ar) { doc.Serialize(ar); });
    const Window w = counting.Stop();
    EXPECT_EQ(CountAtLeast(w.sizes, kStepList), 1u);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(399)->GetSpeed(), 77u);
}

TEST(LumoHeap, RecordsFromImagesAreMadeOnceEach) {
    CLumoMultiAxisData module(CLumoMultiAxisData::kMaxAxisCount);
    module.GetProfile(3)->GetStep(5)->SetPosition(-9);
    module.GetAxis(2)->SetSpeedLimit(123456);
    const std::vector<BYTE> image(module.GetPLCImage(),
                                  module.GetPLCImage() + CLumoMultiAxisData::kImageSize);
    {
        Counting counting;
        const CLumoMultiAxisData made(image.data(), CLumoMultiAxisData::kMaxAxisCount);
        const Window w = counting.Stop();
        EXPECT_EQ(CountAtLeast(w.sizes, kStepList), 4u) << "one step list an axis";
        EXPECT_EQ(made.GetProfile(3)->GetStep(5)->GetPosition(), -9);
        EXPECT_EQ(made.GetAxis(2)->GetSpeedLimit(), 123456);
    }
    {
        const BYTE* axes = image.data() + CLumoMultiAxisData::kBasicOffset;
        Counting counting;
        const CLumoMultiAxisBasicParam made(axes, CLumoMultiAxisBasicParam::kMaxAxisCount);
        const Window w = counting.Stop();
        EXPECT_EQ(CountAtLeast(w.sizes, sizeof(CLumoAxisBasicParam)), 4u) << "one record an axis";
        EXPECT_EQ(made.GetAxis(2)->GetSpeedLimit(), 123456);
    }
}

} // namespace
