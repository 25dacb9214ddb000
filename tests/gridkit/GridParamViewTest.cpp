// The grid-view base's rules on a small view of its own: when a resize fills the view with the
// grid, and when the edit and row-set commands are enabled without the document's data.
#include <gtest/gtest.h>

#include <memory>

#include "GridTestGrid.h"
#include "LoadedLibrary.h"
#include "gridkit/GridParamView.h"
#include "mfc/Document.h"
#include "testing/SimulatedUser.h"

namespace {

// Tests how GridViewRules steer CGridParamView, using a minimal document, grid and view. Open
// stores the wanted rules in a global, constructs a view with them, attaches it to the shared
// document and then makes its grid. The tests send a resize or menu commands and look at the
// grid's width, the enabled commands, the document's row set and the update count of a second
// view. The document's data flag is switched by hand, so no real data is needed.
class CRulesTestDoc : public CDocument {
    DECLARE_DYNCREATE(CRulesTestDoc)
  public:
    int GetParamView() const { return m_nView; }
    void SetParamView(int view) { m_nView = view; }

    bool m_bHasData = true;
    int m_nView = 0;
};

IMPLEMENT_DYNCREATE(CRulesTestDoc, CDocument)

class CRulesTestGrid : public CTableGrid {
  public:
    void SetShowAll(BOOL showAll) { m_bShowAll = showAll; }
    BOOL m_bShowAll = FALSE;
};

// A global carries the rules because the view is constructed without arguments, as its run-time
// class requires. It has to be filled before a view is made.
gridviews::GridViewRules g_rules{};

class CRulesTestView
    : public CGridParamView<CView, CRulesTestGrid, CRulesTestDoc, gridviews::ParamRowSet<CRulesTestDoc>> {
    DECLARE_DYNCREATE(CRulesTestView)
  public:
    CRulesTestView() : CGridParamView(g_rules) {}

    // `ready` false leaves the grid made but the view not yet ready, as during its set-up.
    void MakeGrid(bool ready) {
        // The grid must exist before it is created as a child window of the view. Its width of 100
        // differs from the view's 640, so a later resize shows in the result.
        NewGrid();
        m_pGrid->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, 20000);
        m_pGrid->Initialize();
        m_bInitialized = ready ? 1 : 0;
    }
    // Counts the notifications in place of handling them, which lets a test see whether another
    // view was told of a change.
    void OnUpdate(CView*, LPARAM, CObject*) override { ++m_nUpdates; }

    int m_nUpdates = 0;

    DECLARE_MESSAGE_MAP()

  private:
    bool HasData() const override { return GetDocument() != nullptr && GetDocument()->m_bHasData; }
};

IMPLEMENT_DYNCREATE(CRulesTestView, CView)

BEGIN_MESSAGE_MAP(CRulesTestView, CView)
ON_WM_SIZE()
ON_GRID_VIEW_EDIT_COMMANDS()
ON_GRID_VIEW_ROW_SET_COMMANDS()
END_MESSAGE_MAP()

class GridParamViewTest : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureLibraryLoaded();
        simuser::Reset();
    }
    void TearDown() override {
        // The document holds plain pointers to its views, so they are taken out of its list before
        // the views are destroyed.
        for (auto& view : views)
            doc.RemoveView(view.get());
        views.clear();
        simuser::Reset();
    }
    CRulesTestView& Open(const gridviews::GridViewRules& rules, bool ready) {
        // Must come before the constructor call below, which reads the global.
        g_rules = rules;
        views.push_back(std::make_unique<CRulesTestView>());
        CRulesTestView& view = *views.back();
        // EXPECT rather than ASSERT, since the fatal form can't be used in a function that returns
        // a value.
        EXPECT_TRUE(view.Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 1));
        // Attaching the view gives it the document that HasData asks; until then GetDocument is
        // null and the view counts as having no data.
        doc.AddView(&view);
        view.MakeGrid(ready);
        return view;
    }

    CRulesTestDoc doc;
    std::vector<std::unique_ptr<CRulesTestView>> views;
};

struct SizeCase {
    bool waitsForReady;
    bool ready;
    int gridWidth; // after the view is resized
};

TEST_F(GridParamViewTest, AResizeFillsTheViewOnlyWhenTheRulesAllow) {
    const SizeCase cases[] = {
        {true, true, 640},
        {true, false, 100}, // the grid keeps its own size until the view is ready
        {false, true, 640},
        {false, false, 640},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "waits " << c.waitsForReady << ", ready " << c.ready);
        gridviews::GridViewRules rules{};
        rules.sizeWaitsForReady = c.waitsForReady;
        CRulesTestView& view = Open(rules, c.ready);
        // The size message carries the width in the low word and the height in the high word. It
        // is sent by hand because the window got its first size before the grid existed.
        view.SendMessage(WM_SIZE, 0, MAKELONG(640, 480));
        CRect rect;
        view.GetGrid()->GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), c.gridWidth);
    }
}

struct EnableCase {
    bool needsData;
    bool hasData;
    BOOL paste, del, detail;
};

TEST_F(GridParamViewTest, TheCommandsAskForTheDocumentsDataOnlyWhenTheRulesSay) {
    // A command is disabled in just one of the four combinations: the rule asks for data and the
    // document has none.
    const EnableCase cases[] = {
        {false, false, TRUE, TRUE, TRUE},
        {false, true, TRUE, TRUE, TRUE},
        {true, false, FALSE, FALSE, FALSE},
        {true, true, TRUE, TRUE, TRUE},
    };
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "needs data " << c.needsData << ", has data " << c.hasData);
        gridviews::GridViewRules rules{};
        rules.enableNeedsData = c.needsData;
        CRulesTestView& view = Open(rules, true);
        doc.m_bHasData = c.hasData;
        doc.m_nView = 0;
        // With text on the clipboard, an empty clipboard can't be the reason for a disabled paste.
        simuser::PutClipboardText("1");
        EXPECT_EQ(simuser::IsCommandEnabled(view, ID_PARAM_EDIT_PASTE), c.paste);
        EXPECT_EQ(simuser::IsCommandEnabled(view, ID_PARAM_EDIT_DEL), c.del);
        EXPECT_EQ(simuser::IsCommandEnabled(view, ID_DETAIL_PARAM_VIEW), c.detail);
        // The command of the row set already shown is disabled whatever the rules say; m_nView 0
        // is the simple set, 1 the detailed one.
        EXPECT_FALSE(simuser::IsCommandEnabled(view, ID_SIMPLE_PARAM_VIEW)) << "the simple rows show";
    }
}

TEST_F(GridParamViewTest, ARowSetIsChosenOnlyWithDataAndTellsEveryViewOfTheDocument) {
    // Two views share one document, which separates what a command does to its own grid from what
    // it does to the document.
    CRulesTestView& view = Open(gridviews::GridViewRules{}, true);
    CRulesTestView& other = Open(gridviews::GridViewRules{}, true);

    doc.m_bHasData = false;
    // Without data the command must leave the row set alone and send no update.
    simuser::RunCommand(view, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(doc.m_nView, 0) << "no data, no row set";
    EXPECT_EQ(other.m_nUpdates, 0);

    doc.m_bHasData = true;
    simuser::RunCommand(view, ID_DETAIL_PARAM_VIEW);
    EXPECT_EQ(doc.m_nView, 1);
    EXPECT_TRUE(view.GetGrid()->m_bShowAll);
    EXPECT_FALSE(other.GetGrid()->m_bShowAll) << "only the chosen view's grid shows all rows at once";
    // A count of exactly 1 also confirms that the refused command above sent nothing.
    EXPECT_EQ(other.m_nUpdates, 1);
    EXPECT_FALSE(simuser::IsCommandEnabled(view, ID_DETAIL_PARAM_VIEW));
    EXPECT_TRUE(simuser::IsCommandEnabled(view, ID_SIMPLE_PARAM_VIEW));

    simuser::RunCommand(view, ID_SIMPLE_PARAM_VIEW);
    EXPECT_EQ(doc.m_nView, 0);
    EXPECT_FALSE(view.GetGrid()->m_bShowAll);
}

} // namespace
