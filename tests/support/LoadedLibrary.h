// The library loaded as the tool loads it, for the tests of one program: an application
// object with a main window, the entry routine attached and the exported initialisation run.
// Use it from a test program's own main or as a test environment:
//   testing::AddGlobalTestEnvironment(new testsupport::LoadedLibrary);
// or, simpler, call testsupport::EnsureLibraryLoaded() at the start of a test or fixture.
#pragma once

#include <gtest/gtest.h>

#include "TovanDuzozEvad.h"

namespace testsupport {

class LoadedLibrary : public testing::Environment {
  public:
    void SetUp() override { EnsureLibraryLoaded(); }

    static void EnsureLibraryLoaded() {
        static State* state = nullptr;
        if (state)
            return;
        state = new State; // kept to the end of the process, as the tool keeps the library
    }

  private:
    struct State {
        CWinApp app{"Tovan"};
        CFrameWnd mainWnd;
        HINSTANCE instance = nullptr;
        State() {
            mainWnd.Create(nullptr, "Tovan", WS_OVERLAPPED, CRect(0, 0, 1280, 1024), nullptr, 0);
            app.m_pMainWnd = &mainWnd;
            instance = resources::CreateModule("TovanDuzozEvad");
            if (!DllMain(instance, DLL_PROCESS_ATTACH, nullptr))
                ADD_FAILURE() << "the library did not attach";
            InitializeNetNemboDuzozEvadDll();
            if (GetResourceUtil()->GetResourceHandle() == nullptr)
                ADD_FAILURE() << "the resource library was not found";
        }
    };
};

inline void EnsureLibraryLoaded() {
    LoadedLibrary::EnsureLibraryLoaded();
}

} // namespace testsupport
