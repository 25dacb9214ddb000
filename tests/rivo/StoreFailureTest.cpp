/*
 * Runs the shared store-failure checks on Rivo modules: failed stores must leave the documents
 * modified, and a project cut short must leave the target's titles and data as they were.
 */
#include <gtest/gtest.h>

#include "FamilyStoreChecks.h"
#include "LoadedLibrary.h"
#include "RivoModuleFixture.h"
#include "rivo/RivoDuzozEvadModuleFactory.h"

namespace {

class RivoStoreFailure : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    CRivoDuzozEvadModuleFactory factory;
    testsupport::RivoModule m{"RivoA", 3, 6, 0x300};
};

} // namespace

TEST_F(RivoStoreFailure, EveryRecordOnAFullDiskLeavesItsDocumentsModified) {
    m.Register(factory);
    testsupport::ExpectFailedStoresLeaveEveryDocumentModified(factory, m);
}

TEST_F(RivoStoreFailure, ACutProjectLeavesTheDocumentItWasReadingAsItWas) {
    // One axis each: every cut is loaded, so the cost grows with the square of the size.
    CRivoDuzozEvadModuleFactory sourceFactory, targetFactory;
    // The two modules have different names, so a title taken over from the cut project would show
    // on the target.
    testsupport::RivoModule source{"SRC", 1, 6, 0x300};
    testsupport::RivoModule target{"RivoB", 1, 6, 0x300};
    source.Register(sourceFactory);
    target.Register(targetFactory);
    testsupport::ExpectCutProjectKeepsTitlesAndData(sourceFactory, source, targetFactory, target);
}
