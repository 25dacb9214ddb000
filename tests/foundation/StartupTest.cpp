/*
 * Drives the library's DllMain and its initialisation under simulated failures, then tests the
 * resource handle guard and the resource loader by themselves. The failure switches and logs are
 * global, so the fixture resets them around each test, and a test sets its failures before it
 * attaches. Attaching starts the extension module before it looks for resources; a failure there
 * or in reading the version fails the attach, whereas missing resources do not.
 */
#include <gtest/gtest.h>

#include "TovanDuzozEvad.h"
#include "foundation/ResourceHandleGuard.h"
#include "grid/GridApp.h"
#include "testing/HostStandIn.h"
#include "testing/StandInHooks.h"

// Each test attaches and detaches the library the way the tool's loader does.
class Startup : public testing::Test {
  protected:
    void SetUp() override {
        hoststandin::ResetResourceLoadLog();
        hoststandin::SetResourceLoadFails(false, false);
        winstandin::SetVersionRefusal(winstandin::VersionRefusal::None);
        afxstandin::SetExtensionInitFails(false);
        // A new module for each test, so counting the libraries of this instance leaves out those
        // of other tests.
        instance = resources::CreateModule("TovanDuzozEvad");
    }
    void TearDown() override {
        // Detaches while the instance still exists, hence before FreeModule. This also runs after
        // a failed attach, and a second time in the test that detaches by itself.
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        hoststandin::SetResourceLoadFails(false, false);
        winstandin::SetVersionRefusal(winstandin::VersionRefusal::None);
        afxstandin::SetExtensionInitFails(false);
        resources::FreeModule(instance);
    }
    HINSTANCE instance = nullptr;
};

TEST_F(Startup, FindsTheResourceLibraryWithTheFirstCall) {
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(hoststandin::GetResourceLoadLog().keyedCalls, 1);
    EXPECT_EQ(hoststandin::GetResourceLoadLog().plainCalls, 0);
    EXPECT_NE(GetResourceUtil()->GetResourceHandle(), nullptr);
    EXPECT_EQ(afxstandin::CountLibraries(instance), 1);
}

TEST_F(Startup, FallsBackToThePlainLoadOnceAndStillAttaches) {
    // The first flag fails the keyed load, the second the plain one; here only the keyed load
    // fails, so the fallback finds the library.
    hoststandin::SetResourceLoadFails(true, false);
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(hoststandin::GetResourceLoadLog().plainCalls, 1);
    EXPECT_NE(GetResourceUtil()->GetResourceHandle(), nullptr);
}

TEST_F(Startup, AttachesWithoutAnyResourceLibrary) {
    hoststandin::SetResourceLoadFails(true, true);
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(hoststandin::GetResourceLoadLog().plainCalls, 1);
    EXPECT_EQ(GetResourceUtil()->GetResourceHandle(), nullptr);
}

TEST_F(Startup, BasicVersionRecordWhenTheExtendedOneIsRefused) {
    winstandin::SetVersionRefusal(winstandin::VersionRefusal::Extended);
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    const OSVERSIONINFOEXW* info = GetOSVersionInfo();
    // 276 bytes is the basic record: five 4-byte fields plus 128 two-byte characters, 20 + 256.
    // The service pack, suite and product fields lie beyond it, so they must read as zero.
    EXPECT_EQ(info->dwOSVersionInfoSize, 276u);
    EXPECT_EQ(info->wServicePackMajor, 0);
    EXPECT_EQ(info->wServicePackMinor, 0);
    EXPECT_EQ(info->wSuiteMask, 0);
    EXPECT_EQ(info->wProductType, 0);
    EXPECT_EQ(info->wReserved, 0);
    // One refused call for the extended record, then one for the basic record.
    EXPECT_EQ(winstandin::GetVersionCallCount(), 2);
}

TEST_F(Startup, FailsWhenNoVersionRecordCanBeRead) {
    winstandin::SetVersionRefusal(winstandin::VersionRefusal::Both);
    EXPECT_FALSE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(afxstandin::CountLibraries(instance), 0);
}

TEST_F(Startup, FailsWhenTheExtensionModuleCannotStart) {
    afxstandin::SetExtensionInitFails(true);
    EXPECT_FALSE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // No load was even tried, which shows that the extension module starts first.
    EXPECT_EQ(hoststandin::GetResourceLoadLog().keyedCalls, 0);
}

TEST_F(Startup, DetachReleasesAndTerminatesAlsoAfterAFailedAttach) {
    winstandin::SetVersionRefusal(winstandin::VersionRefusal::Both);
    EXPECT_FALSE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // Windows itself sends a detach when an attach made through LoadLibrary returns FALSE, so
    // cleaning up after a half-finished start has to work.
    EXPECT_TRUE(DllMain(instance, DLL_PROCESS_DETACH, nullptr));
    EXPECT_EQ(hoststandin::GetResourceLoadLog().unloadCalls, 1);
    EXPECT_EQ(GetResourceUtil()->GetResourceHandle(), nullptr);
    EXPECT_FALSE(GetExtensionModule()->bInitialized);
    EXPECT_TRUE(DllMain(instance, DLL_THREAD_ATTACH, nullptr));
}

TEST_F(Startup, InitialiseTwiceInitialisesTheKitOnceAndInsertsTwice) {
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // Comes after the attach, so the kit's count covers only the two calls below.
    gxstandin::ResetAppState();
    EXPECT_FALSE(InitializeNetNemboDuzozEvadDll()); // no application object yet
    {
        CWinApp app("Tovan");
        EXPECT_TRUE(InitializeNetNemboDuzozEvadDll());
    }
    EXPECT_EQ(GXGetAppState()->m_nInitCount, 1);
    EXPECT_EQ(GXGetAppState()->m_nMfcVersion, 0x0B00);
    // One library from the attach and one from each initialise call, including the call that
    // returned false.
    EXPECT_EQ(afxstandin::CountLibraries(instance), 3);
}

TEST_F(Startup, InitialiseInsertsIntoTheModuleStateCurrentAtTheCall) {
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // Static, so the state outlives this body: TearDown detaches the library only after the body
    // has returned.
    static AFX_MODULE_STATE hostState;
    afxstandin::SetCurrentModuleState(&hostState);
    InitializeNetNemboDuzozEvadDll();
    // The current state is global; putting back null lets the second count below, and later tests,
    // see the default state again.
    afxstandin::SetCurrentModuleState(nullptr);
    EXPECT_EQ(afxstandin::CountLibraries(instance, &hostState), 1);
    EXPECT_EQ(afxstandin::CountLibraries(instance), 1);
}

TEST_F(Startup, GuardMakesTheResourceLibraryCurrentForItsScope) {
    ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
    // Makes a module without string 1 current, so a successful load inside the scope can only come
    // from the guard's handle.
    AfxSetResourceHandle(instance);
    CString text;
    EXPECT_FALSE(text.LoadString(1));
    {
        CResourceHandleGuard guard(GetResourceUtil()->GetResourceHandle());
        EXPECT_TRUE(text.LoadString(1));
        EXPECT_EQ(text, "TovanDuzozEvadRes");
    }
    EXPECT_FALSE(text.LoadString(1));
    EXPECT_EQ(AfxGetResourceHandle(), instance);
}

TEST(ResourceHandleGuard, NestedGuardsRestoreInReverseOrder) {
    HINSTANCE outer = resources::CreateModule("outer");
    HINSTANCE inner = resources::CreateModule("inner");
    HINSTANCE before = resources::CreateModule("before");
    // Three distinct modules, so the current handle always tells which guard is in force.
    AfxSetResourceHandle(before);
    {
        CResourceHandleGuard a(outer);
        EXPECT_EQ(AfxGetResourceHandle(), outer);
        {
            CResourceHandleGuard b(inner);
            EXPECT_EQ(AfxGetResourceHandle(), inner);
        }
        EXPECT_EQ(AfxGetResourceHandle(), outer);
    }
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // The handle still refers to a module that is about to be freed, so it is cleared first.
    AfxSetResourceHandle(nullptr);
    for (HINSTANCE h : {outer, inner, before})
        resources::FreeModule(h);
}

TEST(ResourceUtil, SettingNamesTheFolderAndPathsAreRefused) {
    CResourceUtil util;
    const std::string dir = testing::TempDir();
    {
        // The scope closes the file before it is loaded. It is named Probe.res although the load
        // below asks for Probe.dll: the loader swaps the extension.
        CFile f((dir + "/Probe.res").c_str(), CFile::modeCreate | CFile::modeWrite);
        // Eight bytes: the identifier 7, a tab, the five letters of the text and a newline.
        f.Write("7\tseven\n", 8);
    }
    setenv("TOVAN_RESOURCE_DIR", dir.c_str(), 1);
    EXPECT_EQ(util.LoadResource("ZORU", "../Probe.dll"), 0);
    EXPECT_NE(util.LoadResource("ZORU", "Probe.dll"), 0);
    // The environment belongs to the whole process, so the setting would otherwise reach later
    // tests. The strings already loaded stay available.
    unsetenv("TOVAN_RESOURCE_DIR");
    ASSERT_NE(resources::FindString(util.GetResourceHandle(), 7), nullptr);
    EXPECT_EQ(*resources::FindString(util.GetResourceHandle(), 7), "seven");
    util.UnloadResource();
    EXPECT_EQ(util.GetResourceHandle(), nullptr);
    EXPECT_EQ(util.GetLanguageDirectory("ZORU"), "English");
}
