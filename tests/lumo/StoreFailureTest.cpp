/*
 * Hands modules registered with a factory to the shared store-failure checks, which do the
 * asserting; registration has to come first.
 */
#include <gtest/gtest.h>

#include "FamilyStoreChecks.h"
#include "LoadedLibrary.h"
#include "LumoModuleFixture.h"
#include "lumo/LumoDuzozEvadModuleFactory.h"

namespace {

class LumoStoreFailure : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    // Declared before the module, so it is destroyed after it.
    CLumoDuzozEvadModuleFactory factory;
    testsupport::LumoModule m{"LUMO1", 2, 13, 0x301};
};

} // namespace

TEST_F(LumoStoreFailure, EveryRecordOnAFullDiskLeavesItsDocumentsModified) {
    m.Register(factory);
    testsupport::ExpectFailedStoresLeaveEveryDocumentModified(factory, m);
}

TEST_F(LumoStoreFailure, ACutProjectLeavesTheDocumentItWasReadingAsItWas) {
    // One axis each: every cut is loaded, so the cost grows with the square of the size.
    CLumoDuzozEvadModuleFactory sourceFactory, targetFactory;
    testsupport::LumoModule source{"SRC", 1, 13, 0x301};
    // The two names differ, so a title taken over from the source can be told from the target's
    // own.
    testsupport::LumoModule target{"LUMO2", 1, 13, 0x301};
    source.Register(sourceFactory);
    target.Register(targetFactory);
    testsupport::ExpectCutProjectKeepsTitlesAndData(sourceFactory, source, targetFactory, target);
}
