// The texts a grid keeps from the resource library: split as the tokenizer splits them, and
// loaded again from whatever handle is current when that handle changes.
#include <gtest/gtest.h>

#include <vector>

#include "gridkit/ResourceTextCache.h"
#include "mfc/ModuleState.h"
#include "mfc/ResourceTable.h"

namespace {

// Each test gets a fresh fixture and with it an empty cache, so nothing cached under one test's
// modules can answer for another.
class ResourceTextCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        before = AfxGetResourceHandle();
        first = resources::CreateModule("first");
        second = resources::CreateModule("second");
        resources::AddString(first, 10, " Off \n\nOn\n  \nAuto");
        resources::AddString(first, 11, "Speed,Limit,extra");
        resources::AddString(second, 10, "Aus\nEin");
        AfxSetResourceHandle(first);
    }
    // The previous handle goes back before the modules are freed, so the current handle does not
    // name a freed module.
    void TearDown() override {
        AfxSetResourceHandle(before);
        resources::FreeModule(first);
        resources::FreeModule(second);
    }
    static std::vector<CString> List(std::initializer_list<const char*> entries) {
        return std::vector<CString>(entries.begin(), entries.end());
    }

    HINSTANCE before = nullptr, first = nullptr, second = nullptr;
    CResourceTextCache cache;
};

// Splitting happens before trimming. In text 10 the empty piece between two adjacent separators is
// dropped, while the line of two spaces survives and trims to an empty entry, which puts Auto at
// index 3. An index outside the list gives an empty text.
TEST_F(ResourceTextCacheTest, EntriesAreTrimmedAndEmptyLinesAreNone) {
    EXPECT_EQ(cache.Text(10), " Off \n\nOn\n  \nAuto");
    EXPECT_EQ(cache.Entries(10, '\n'), List({"Off", "On", "", "Auto"}));
    EXPECT_EQ(cache.EntryAt(10, '\n', 3), "Auto");
    EXPECT_EQ(cache.EntryAt(10, '\n', 4), "");
    EXPECT_EQ(cache.EntryAt(10, '\n', -1), "");
    EXPECT_EQ(cache.EntryAt(11, ',', 1), "Limit");
    EXPECT_TRUE(cache.Entries(12, '\n').empty()) << "a text the handle lacks";
    EXPECT_EQ(cache.Text(12), "");
}

// The cache is not told of a switch, so it has to notice the new handle on the next call. Text 11
// was already read under the first handle and must still come back empty under the second.
TEST_F(ResourceTextCacheTest, AnotherHandleIsReadAfresh) {
    EXPECT_EQ(cache.EntryAt(10, '\n', 1), "On");
    EXPECT_EQ(cache.EntryAt(11, ',', 0), "Speed");
    AfxSetResourceHandle(second);
    EXPECT_EQ(cache.EntryAt(10, '\n', 1), "Ein");
    EXPECT_EQ(cache.Text(11), "") << "the second handle holds no text 11";
    AfxSetResourceHandle(nullptr);
    EXPECT_TRUE(cache.Entries(10, '\n').empty());
    AfxSetResourceHandle(first);
    EXPECT_EQ(cache.Entries(10, '\n'), List({"Off", "On", "", "Auto"}));
    EXPECT_EQ(cache.EntryAt(11, ',', 2), "extra");
}

} // namespace
