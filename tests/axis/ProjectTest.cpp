/*
 * Stores module documents through the factory's archive calls and compares block snapshots taken
 * before and after. A whole project is checked record by record for title, order and size, then
 * loaded into a second factory whose module has the same name, axis count and data version. Other
 * tests write one kind of one module, import records laid out for other module classes, and import
 * where no document matches. Blocks and AnyModified supply the two facts most tests compare: the
 * content and the modified state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ArchiveBytes.h"
#include "AxisModuleFixture.h"
#include "BlockTransfer.h"
#include "LoadedLibrary.h"
#include "axis/DuzozEvadModuleFactory.h"
#include "axis/data/AxisCommonParam.h"
#include "axis/data/AxisProfileData.h"
#include "axis/data/AxisProfileStepData.h"
#include "mfc/Archive.h"

namespace {

using testsupport::AxisModule;
using testsupport::Download;

// The module's every block, parameters, then common, then the profiles.
std::vector<std::vector<BYTE>> Blocks(CAbstractParamInterface& tool, AxisModule& m) {
    std::vector<std::vector<BYTE>> blocks;
    // Parameters give one block per axis, picked by the last argument; the common and profile
    // documents give one block each, at index 0.
    for (int a = 0; a < m.config.AxisNum; ++a)
        blocks.push_back(Download(tool, PARAM_KIND_BASIC, m.param.get(), a));
    blocks.push_back(Download(tool, PARAM_KIND_COMMON, m.common.get(), 0));
    for (auto& p : m.profiles)
        blocks.push_back(Download(tool, PARAM_KIND_PROFILE, p.get(), 0));
    return blocks;
}

bool AnyModified(AxisModule& m) {
    bool modified = m.param->IsModified() || m.common->IsModified();
    for (auto& p : m.profiles)
        modified = modified || p->IsModified();
    return modified;
}

// Changes a document of each kind and raises its update flag, so that storing has a modified state
// to clear. It needs a module with at least eight axes and seven profiles. Step 399 is the last of
// a profile's 400, so a record stored or loaded short would lose the edit.
void Edit(AxisModule& m) {
    m.Axis(3)->SetSpeedLimit(123456);
    m.Axis(7)->SetUnit(1);
    m.param->SetUpdateFlag(1, 1);
    m.common->GetAxisCommParameter()->SetCommonSelect1(1);
    m.common->SetUpdateFlag(1);
    CAxisProfileStepData* step = m.profiles[6]->GetAxisProfileData()->GetStep(399);
    step->SetStepPosition1(-4242);
    step->SetStepSpeed(777);
    m.profiles[6]->SetUpdateFlag(1);
}

// The data version decides the size of an axis record, so paramBytes, which leaves out the title,
// goes with it: 4 + 8 * 220 = 1764 bytes at 0x315 and 4 + 8 * 200 = 1604 at 0x303.
struct ProjectLayout {
    int version;
    size_t paramBytes;
};

class AxisProject : public testing::TestWithParam<ProjectLayout> {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
};

} // namespace

// Parameters: a 32-bit axis count and 8 records; each profile: its 32-bit step count, a 32-bit
// count of the steps stored and 400 steps of 58 bytes; common: one record of 36 bytes.
TEST_P(AxisProject, TenTitledRecordsInRegistrationOrderThatLoadBackUnmodified) {
    const ProjectLayout layout = GetParam();
    CDuzozEvadModuleFactory factory;
    AxisModule m("AX1", 8, 14, layout.version);
    m.Register(factory);
    Edit(m);
    const std::vector<BYTE> bytes = testsupport::Store([&](CArchive& ar) { factory.Serialize(ar); });
    EXPECT_FALSE(AnyModified(m)) << "a stored project clears the modified state";

    // The order expected in the archive is parameters, profiles, common, which is not the order
    // Blocks uses. With eight profiles that makes ten records.
    std::vector<CDocument*> order = {m.param.get()};
    std::vector<size_t> sizes = {layout.paramBytes};
    for (auto& p : m.profiles) {
        order.push_back(p.get());
        // 8 + 400 * 58 = 23208 bytes for each profile, whatever the data version.
        sizes.push_back(8 + 400 * 58);
    }
    order.push_back(m.common.get());
    sizes.push_back(36);
    testsupport::Load(bytes, [&](CArchive& ar) {
        // Records carry no length of their own here, so a wrong size or order in one makes the
        // next title come out wrong. The ASSERT inside the lambda leaves just the lambda.
        for (size_t i = 0; i < order.size(); ++i) {
            CString title;
            ar >> title;
            EXPECT_EQ(title, order[i]->GetTitle()) << "record " << i;
            std::vector<BYTE> data(sizes[i]);
            ASSERT_EQ(ar.Read(data.data(), static_cast<UINT>(data.size())), data.size()) << "record " << i;
        }
        // At the end of the archive Read returns 0 bytes instead of throwing, which shows that
        // nothing follows the last record.
        BYTE extra = 0;
        EXPECT_EQ(ar.Read(&extra, 1), 0u) << "ten records and nothing more";
    });

    CDuzozEvadModuleFactory fresh;
    AxisModule loaded("AX1", 8, 14, layout.version);
    loaded.Register(fresh);
    testsupport::Load(bytes, [&](CArchive& ar) { fresh.Serialize(ar); });
    // The blocks are compared inside EXPECT_TRUE, so a failure reports the mismatch without
    // printing the bytes.
    EXPECT_TRUE(Blocks(fresh, loaded) == Blocks(factory, m));
    EXPECT_FALSE(AnyModified(loaded));
    EXPECT_EQ(loaded.profiles[3]->GetTitle(), m.profiles[3]->GetTitle());
}

// Runs the layout test once per data version. The generated suffix, such as DataVersion0x315, has
// just letters and digits, as test names require.
INSTANTIATE_TEST_SUITE_P(Versions, AxisProject,
                         testing::Values(ProjectLayout{0x315, 4 + 8 * 220},
                                         ProjectLayout{0x303, 4 + 8 * 200}),
                         [](const testing::TestParamInfo<ProjectLayout>& info) {
                             char name[32];
                             std::snprintf(name, sizeof name, "DataVersion0x%X",
                                           static_cast<unsigned>(info.param.version));
                             return std::string(name);
                         });

TEST(AxisProjectModule, SelectedModuleWritesOneKindOfOneConfiguration) {
    testsupport::EnsureLibraryLoaded();
    CDuzozEvadModuleFactory factory;
    // The modules differ in axis count, so the size of the output tells them apart: three profiles
    // for b, two for a.
    AxisModule a("AX1", 2, 14, 0x315), b("AX2", 3, 14, 0x315);
    a.Register(factory);
    b.Register(factory);
    const std::vector<BYTE> profiles = testsupport::Store(
        [&](CArchive& ar) { factory.SerializeSelectedModule(&b.config, ar, PARAM_KIND_PROFILE); });
    // A stored title takes more than its characters, so its size is measured by storing it alone.
    // The expected total is these sizes plus 3 * 23208 = 69624 bytes.
    size_t titles = 0;
    for (auto& p : b.profiles)
        titles += testsupport::Store([&](CArchive& ar) { ar << p->GetTitle(); }).size();
    EXPECT_EQ(profiles.size(), titles + 3 * (8 + 400 * 58));
    EXPECT_TRUE(
        testsupport::Store([&](CArchive& ar) { factory.SerializeSelectedModule(&b.config, ar, 4); }).empty());
}

// An import of a record of another module class changes the document and leaves it
// unmodified; a record cut short before the bytes its conversion uses throws and changes nothing.
TEST(AxisProjectImport, RecordsOfOtherClassesAreReadAtTheirSize) {
    testsupport::EnsureLibraryLoaded();
    // type is the word the file begins with, version is passed to the import call, and bytes is
    // the size of the record after that word.
    struct Case {
        const char* what;
        int kind;
        WORD type;
        int version;
        size_t bytes;
    } cases[] = {{"class-2 basic record at 0x307", PARAM_KIND_BASIC, 0x100, 0x307, 264},
                 {"class-0 basic record", PARAM_KIND_BASIC, 6, 0x300, 176},
                 {"class-0 common record", PARAM_KIND_COMMON, 6, 0x300, 44},
                 {"class-2 common record", PARAM_KIND_COMMON, 0x100, 0x300, 40},
                 {"class-0 steps: the step count, the count and 40-byte steps", PARAM_KIND_PROFILE, 6, 0x300,
                  8 + 3 * 40}};
    for (const Case& c : cases) {
        // Each case runs twice on a new factory and module: once with the full record and once cut
        // short.
        for (size_t size : {c.bytes, size_t{0}}) {
            CDuzozEvadModuleFactory factory;
            AxisModule m("AX1", 4, 14, 0x315);
            m.Register(factory);
            // The type word goes low byte first: 0x100 becomes 00 01.
            std::vector<BYTE> file = {static_cast<BYTE>(c.type & 0xFF), static_cast<BYTE>(c.type >> 8)};
            // The 0x01 filler gives the full record content that differs from the document's. With
            // size 0 the file ends right after the type word.
            file.resize(2 + size, 0x01);
            if (c.kind == PARAM_KIND_PROFILE) {
                // A full file has 2 + 8 + 3 * 40 = 130 bytes; the short one has 2 + 8 + 20 = 30,
                // so both counts can be read but the first step breaks off. The assign also wipes
                // the type word, and since the type is 6 its low byte is enough to put it back.
                file.assign(2 + (size == 0 ? 8 + 20 : size), 0x00); // all three steps, or half of one
                file[0] = static_cast<BYTE>(c.type);
                // The offsets in these comments count from after the type word, so file[18] is
                // offset 16, which is 8 bytes into the first step.
                file[2] = 3;  // 0 the step count 3
                file[6] = 3;  // 4 the count of steps that follow, 3
                file[18] = 5; // 16 the first step's speed, 5
            }
            const auto before = Blocks(factory, m);
            bool threw = false;
            try {
                testsupport::Load(file, [&](CArchive& ar) {
                    factory.SerializeForFileExportImport(ar, "AX1", c.kind, 1, 1, c.version);
                });
            } catch (const CArchiveException&) {
                threw = true;
            }
            if (size == c.bytes) {
                EXPECT_FALSE(threw) << c.what;
                EXPECT_TRUE(Blocks(factory, m) != before) << c.what;
                EXPECT_FALSE(AnyModified(m)) << c.what;
            } else {
                EXPECT_TRUE(threw) << c.what << ", cut short";
                EXPECT_FALSE(AnyModified(m)) << c.what << ", cut short";
                EXPECT_TRUE(Blocks(factory, m) == before) << c.what << ", cut short";
            }
        }
    }
}

TEST(AxisProjectImport, NoDocumentNoImport) {
    testsupport::EnsureLibraryLoaded();
    CDuzozEvadModuleFactory factory;
    AxisModule m("AX1", 4, 14, 0x315);
    m.Register(factory);
    // The same call exports or imports according to the direction of the archive, so this export
    // supplies real profile bytes for the attempts below.
    const std::vector<BYTE> exported = testsupport::Store([&](CArchive& ar) {
        factory.SerializeForFileExportImport(ar, "AX1", PARAM_KIND_PROFILE, 2, 0, 0x315);
    });
    EXPECT_FALSE(exported.empty());
    const auto before = Blocks(factory, m);
    // Each call misses in a different way: a profile index beyond the module's four axes, a module
    // name that was not registered, and 4 as the kind. Bytes are there to be read, so unchanged
    // blocks show that a missing document stops the import.
    testsupport::Load(exported, [&](CArchive& ar) {
        factory.SerializeForFileExportImport(ar, "AX1", PARAM_KIND_PROFILE, 5, 0, 0x315);
        factory.SerializeForFileExportImport(ar, "AX9", PARAM_KIND_BASIC, 0, 0, 0x315);
        factory.SerializeForFileExportImport(ar, "AX1", 4, 0, 0, 0x315);
    });
    EXPECT_TRUE(Blocks(factory, m) == before);
}
