// The save-changes question of the three Lumo documents: Yes commits the working copy into
// the saved copy, No restores it, Cancel keeps both and the frame open.
#include <gtest/gtest.h>

#include "LoadedLibrary.h"
#include "ModuleConfig.h"
#include "foundation/ResourceText.h"
#include "lumo/data/LumoMultiAxisBasicParam.h"
#include "lumo/docs/LumoAxisCommParamDoc.h"
#include "lumo/docs/LumoAxisParameterDoc.h"
#include "lumo/docs/LumoAxisProfileDataDoc.h"
#include "testing/StandInHooks.h"

namespace {

// One value of each document's working copy that the tests change and read back.
struct ParamDocValue {
    using Doc = CLumoAxisParameterDoc;
    static void Set(Doc& d, int v) { d.GetAxisParameterData()->GetAxis(0)->SetSpeedLimit(v); }
    static int Get(Doc& d) { return d.GetAxisParameterData()->GetAxis(0)->GetSpeedLimit(); }
    // A new document holds this value in both copies. It must differ from the 11, 12 and 22 the
    // tests write, or a restored value could not be told from an edit.
    static constexpr int kDefault = 100000;
};
struct CommDocValue {
    using Doc = CLumoAxisCommParamDoc;
    static void Set(Doc& d, int v) { d.GetAxisCommParameter()->SetCommonUpperLimit(v); }
    static int Get(Doc& d) { return d.GetAxisCommParameter()->GetCommonUpperLimit(); }
    static constexpr int kDefault = 2147483647;
};
struct ProfileDocValue {
    using Doc = CLumoAxisProfileDataDoc;
    static void Set(Doc& d, int v) { d.GetAxisProfileData()->GetStep(3)->SetPosition(v); }
    static int Get(Doc& d) { return d.GetAxisProfileData()->GetStep(3)->GetPosition(); }
    static constexpr int kDefault = 0;
};

// The same tests run for each document type. The parameter V names the document and says how to
// change and read one of its values, so a further document needs one such struct and an entry in
// DocValues.
template <class V> class LumoSaveModifiedTest : public testing::Test {
  protected:
    using Doc = typename V::Doc;
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        afxstandin::ClearMessageBoxes();
        afxstandin::ClearMessageLog();
        config.AxisNum = 1;
        config.GetModuleBasicInfo()->SetName("Lumo");
        config.GetModuleBasicInfo()->SetModuleType(13);
        // The configuration is filled before the document is registered with it. No factory is
        // passed, so the document works without its sister documents.
        doc.SetInterfacePtr(nullptr, &config);
    }
    // An edit as the grids make it: the working copy changes and the document is marked.
    void Edit(int value) {
        // The setter writes straight into the working copy and does not mark the document. Without
        // the flag SaveModified would ask nothing.
        V::Set(doc, value);
        doc.SetModifiedFlag(TRUE);
    }
    BOOL Answer(int answer) {
        // The answer has to be waiting before the call, because the question is asked and answered
        // inside SaveModified.
        afxstandin::ScriptMessageBoxAnswer(answer);
        return doc.SaveModified();
    }

    // The configuration is declared before the document, so it is built first and destroyed last,
    // and the address given to the document stays valid.
    CModuleConfig config;
    Doc doc;
};

using DocValues = testing::Types<ParamDocValue, CommDocValue, ProfileDocValue>;
TYPED_TEST_SUITE(LumoSaveModifiedTest, DocValues);

TYPED_TEST(LumoSaveModifiedTest, UnmodifiedDocumentAsksNothing) {
    // The fixture is a template, so its members are reached through this; the plain names would
    // not be found.
    EXPECT_TRUE(this->doc.SaveModified());
    EXPECT_TRUE(afxstandin::GetShownMessageBoxes().empty());
}

TYPED_TEST(LumoSaveModifiedTest, QuestionIsTheResourceTextWithYesNoCancel) {
    this->Edit(11);
    this->Answer(IDYES);
    const auto& shown = afxstandin::GetShownMessageBoxes();
    // This has to stop the test on failure, since the lines below read the first entry.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, LoadResourceText(13123));
    // If the text could not be loaded, both sides of the comparison above might be empty and still
    // agree.
    EXPECT_FALSE(shown[0].text.IsEmpty());
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_YESNOCANCEL));
}

TYPED_TEST(LumoSaveModifiedTest, YesCommits) {
    this->Edit(11);
    EXPECT_TRUE(this->Answer(IDYES));
    EXPECT_FALSE(this->doc.IsModified());
    EXPECT_EQ(TypeParam::Get(this->doc), 11);
    // The committed value is what a later No comes back to.
    this->Edit(22);
    EXPECT_TRUE(this->Answer(IDNO));
    EXPECT_EQ(TypeParam::Get(this->doc), 11);
}

TYPED_TEST(LumoSaveModifiedTest, NoRestores) {
    this->Edit(11);
    EXPECT_TRUE(this->Answer(IDNO));
    EXPECT_FALSE(this->doc.IsModified());
    EXPECT_EQ(TypeParam::Get(this->doc), TypeParam::kDefault);
}

TYPED_TEST(LumoSaveModifiedTest, CancelKeepsBothCopies) {
    this->Edit(11);
    // FALSE tells the framework not to close the document.
    EXPECT_FALSE(this->Answer(IDCANCEL));
    EXPECT_TRUE(this->doc.IsModified());
    EXPECT_EQ(TypeParam::Get(this->doc), 11) << "the working copy keeps the edit";
    // The document is still marked, so it can be asked again. No then brings the initial value
    // back, which shows that Cancel had not committed the 11.
    EXPECT_TRUE(this->Answer(IDNO));
    EXPECT_EQ(TypeParam::Get(this->doc), TypeParam::kDefault) << "the saved copy was not touched";
}

TYPED_TEST(LumoSaveModifiedTest, AnswersLeaveTheToolsEditBitAndSendNothing) {
    this->Edit(11);
    // Registration may already have set the bit, so the count is compared with its value before
    // the answers and not with 0.
    const int calls = this->config.GetModuleBasicInfo()->GetEditBitCallCount();
    this->Answer(IDYES);
    this->Edit(12);
    this->Answer(IDNO);
    EXPECT_EQ(this->config.GetModuleBasicInfo()->GetEditBitCallCount(), calls);
    EXPECT_TRUE(afxstandin::GetMessageLog().empty());
}

} // namespace
