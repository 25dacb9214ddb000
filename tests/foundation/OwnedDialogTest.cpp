/*
 * Exercises a holder that owns at most one dialog, using a fake dialog that records the calls made
 * on it. Show builds a dialog, gives it the factory and module name, and creates its window.
 * Copying or assigning a holder never transfers a dialog. The count of living dialogs is static,
 * so the test sets it to zero first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/OwnedDialog.h"

namespace {

struct FakeFactory {};

// Counts the dialogs alive and records how each was made.
struct FakeDialog {
    static constexpr UINT IDD = 4711;
    static inline int alive = 0;
    explicit FakeDialog(CWnd* parent) : parent(parent) { ++alive; }
    ~FakeDialog() { --alive; }
    void SetModuleInfo(FakeFactory* f, CString name) {
        factory = f;
        module = name;
    }
    void Create(UINT id, CWnd* owner) {
        createdId = id;
        createdOwner = owner;
    }
    CWnd* parent;
    FakeFactory* factory = nullptr;
    CString module;
    // Starts at a value other than IDD, so a missing Create call shows up.
    UINT createdId = 0;
    CWnd* createdOwner = nullptr;
};

using Owned = registry::COwnedDialog<FakeDialog>;

} // namespace

TEST(OwnedDialog, ShowReplacesTheDialogAndCopiesOwnNone) {
    FakeDialog::alive = 0;
    FakeFactory factory;
    {
        // The inner scope destroys both holders before the final count is checked.
        Owned owned;
        EXPECT_EQ(owned.Get(), nullptr);
        owned.Show(&factory, "M1");
        ASSERT_NE(owned.Get(), nullptr);
        EXPECT_EQ(owned.Get()->factory, &factory);
        EXPECT_EQ(owned.Get()->module, "M1");
        EXPECT_EQ(owned.Get()->createdId, FakeDialog::IDD);
        EXPECT_EQ(owned.Get()->createdOwner, owned.Get()->parent);

        owned.Show(&factory, "M2");
        EXPECT_EQ(FakeDialog::alive, 1) << "the first dialog went before the second came";
        EXPECT_EQ(owned.Get()->module, "M2");

        Owned copy(owned);
        EXPECT_EQ(copy.Get(), nullptr);
        EXPECT_EQ(owned.Get()->module, "M2") << "the original keeps its dialog";

        const Owned& same = owned;
        // Assigning through a reference to the same object hands operator= its own address.
        owned = same;
        ASSERT_NE(owned.Get(), nullptr) << "taking its own state keeps the dialog";

        copy.Show(&factory, "M3");
        EXPECT_EQ(FakeDialog::alive, 2);
        copy = owned;
        EXPECT_EQ(copy.Get(), nullptr) << "taking another's state drops the dialog";
        EXPECT_EQ(FakeDialog::alive, 1);
        EXPECT_NE(owned.Get(), nullptr);
    }
    EXPECT_EQ(FakeDialog::alive, 0);
}
