/*
 * Registers axis modules with their factories and passes both to the shared checks on failed
 * stores and cut projects.
 */
#include <gtest/gtest.h>

#include "AxisModuleFixture.h"
#include "FamilyStoreChecks.h"
#include "LoadedLibrary.h"
#include "axis/DuzozEvadModuleFactory.h"

namespace {

class AxisStoreFailure : public testing::Test {
  protected:
    void SetUp() override { testsupport::EnsureLibraryLoaded(); }
    CDuzozEvadModuleFactory factory;
    // Declared after the factory, so the module is destroyed before it.
    testsupport::AxisModule m{"AX1", 2, 14, 0x315};
};

} // namespace

TEST_F(AxisStoreFailure, EveryRecordOnAFullDiskLeavesItsDocumentsModified) {
    m.Register(factory);
    testsupport::ExpectFailedStoresLeaveEveryDocumentModified(factory, m);
}

TEST_F(AxisStoreFailure, ACutProjectLeavesTheDocumentItWasReadingAsItWas) {
    // One axis each: every cut is loaded, so the cost grows with the square of the size.
    CDuzozEvadModuleFactory sourceFactory, targetFactory;
    // Source and target differ only in name, SRC and AX2, and each has a factory of its own.
    testsupport::AxisModule source{"SRC", 1, 14, 0x315};
    testsupport::AxisModule target{"AX2", 1, 14, 0x315};
    source.Register(sourceFactory);
    target.Register(targetFactory);
    testsupport::ExpectCutProjectKeepsTitlesAndData(sourceFactory, source, targetFactory, target);
}
