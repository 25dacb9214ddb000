// What the Axis data make on the heap when they are loaded or made from a block: each step list
// and record once, with no default one made first and thrown away.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "HeapCount.h"
#include "HeapCountDefinitions.h"
#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "axis/data/MultiAxisBasicParam.h"
#include "axis/docs/AxisProfileDataDoc.h"

namespace {

using testsupport::heap::CountAtLeast;
using testsupport::heap::Counting;
using testsupport::heap::Window;

constexpr size_t kStepList = 400 * sizeof(int32_t) * 17;

TEST(AxisHeap, ALoadedProfileDocumentMakesOneStepList) {
    testsupport::EnsureLibraryLoaded();
    CModuleConfig config;
    config.AxisNum = 1;
    config.GetModuleBasicInfo()->SetName("Axis1");
    config.GetModuleBasicInfo()->SetVersion(0x315);
    CAxisProfileDataDoc doc;
    doc.SetInterfacePtr(nullptr, &config);
    doc.GetAxisProfileData()->GetStep(399)->SetStepSpeed(77);
    const std::vector<BYTE> record = testsupport::Store([&](CArchive& ar) { doc.Serialize(ar); });
    doc.GetAxisProfileData()->GetStep(399)->SetStepSpeed(1);

    Counting counting;
    testsupport::Load(record, [&](CArchive& ar) { doc.Serialize(ar); });
    const Window w = counting.Stop();
    EXPECT_EQ(CountAtLeast(w.sizes, kStepList), 1u);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStep(399)->GetStepSpeed(), 77u);
    EXPECT_EQ(doc.GetAxisProfileData()->GetStepCount(), 400);
}

// A record made from its block holds what a default record of the list's type holds after the
// block's record was copied in: the block's values and the list's module type.
TEST(AxisHeap, RecordsFromAnImageAreMadeOnceEach) {
    CMultiAxisBasicParam axes;
    axes.GetAxis(5)->SetSpeedLimit(4321);
    axes.GetAxis(5)->SetPulsePerRev(77);
    const BYTE* image = axes.MakePLCImage();
    const std::vector<BYTE> bytes(image, image + CMultiAxisBasicParam::kImageSize);

    Counting counting;
    const CMultiAxisBasicParam made(bytes.data(), CMultiAxisBasicParam::kMaxAxisCount);
    const Window w = counting.Stop();
    EXPECT_EQ(CountAtLeast(w.sizes, sizeof(CAxisBasicParam)), 8u) << "one record an axis";
    for (int a = 0; a < CMultiAxisBasicParam::kMaxAxisCount; ++a) {
        SCOPED_TRACE(a);
        CAxisBasicParam expected;
        expected.SetModuleType(CMultiAxisBasicParam::kDefaultModuleType, TRUE);
        StructAxisBasicParam block;
        std::memcpy(block.bytes, bytes.data() + CAxisBasicParam::kBlockSize * a, sizeof block.bytes);
        expected.Copy(CAxisBasicParam(&block));
        EXPECT_EQ(made.GetAxis(a)->GetModuleType(), expected.GetModuleType());
        const StructAxisBasicParam* madeBlock = *made.GetAxis(a);
        const std::vector<BYTE> got(madeBlock->bytes, madeBlock->bytes + CAxisBasicParam::kBlockSize);
        const StructAxisBasicParam* expectedBlock = expected;
        EXPECT_EQ(
            got, std::vector<BYTE>(expectedBlock->bytes, expectedBlock->bytes + CAxisBasicParam::kBlockSize));
    }
    EXPECT_EQ(made.GetAxis(5)->GetSpeedLimit(), 4321);
}

} // namespace
