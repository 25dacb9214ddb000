/*
 * Exercises the MFC-style classes and Win32 calls that the program builds on: runtime class
 * information, message routing, extension modules, message boxes, document views, collections, and
 * the version and module name queries. Small classes declared at the top give the first two tests
 * something to create and send messages to. Other tests steer or read the library through hooks in
 * afxstandin and winstandin. Those hooks are shared by the whole process and no fixture resets
 * them, so a test that makes a call fail also switches that off again.
 */
#include <gtest/gtest.h>

#include "mfc/Afx.h"
#include "testing/StandInHooks.h"

namespace {
class CShape : public CObject {
    DECLARE_DYNCREATE(CShape)
};
class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
};
// The base named here is the link IsKindOf follows, so it must match the C++ base: CCircle leads
// to CShape and then to CObject.
IMPLEMENT_DYNCREATE(CShape, CObject)
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CMapWnd : public CWnd {
  public:
    // Sums the widths OnSize receives. The test expects exactly 40 after a move to width 40, so
    // creating the window at width 10 must not report a size.
    int sizes = 0;
    int commands = 0;
    void OnSize(UINT, int cx, int) override { sizes += cx; }
    void OnHello() { ++commands; }
    DECLARE_MESSAGE_MAP()
};
// Only command 77 has an entry; 78 finds no handler and leaves the count alone.
BEGIN_MESSAGE_MAP(CMapWnd, CWnd)
ON_COMMAND(77, OnHello)
END_MESSAGE_MAP()
} // namespace

TEST(ObjectModel, KindOfAndDynamicCreation) {
    CObject* obj = RUNTIME_CLASS(CCircle)->CreateObject();
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(obj->GetRuntimeClass()->m_lpszClassName, "CCircle");
    CShape shape;
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(CRuntimeClass::FromName("CCircle"), RUNTIME_CLASS(CCircle));
    delete obj;
}

TEST(ObjectModel, MessagesReachMapAndVirtualHandlers) {
    CMapWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "w", WS_CHILD, CRect(0, 0, 10, 10), nullptr, 5));
    wnd.MoveWindow(0, 0, 40, 10);
    EXPECT_EQ(wnd.sizes, 40);
    wnd.SendMessage(WM_COMMAND, 77, 0);
    EXPECT_EQ(wnd.commands, 1);
    wnd.SendMessage(WM_COMMAND, 78, 0);
    EXPECT_EQ(wnd.commands, 1);
}

TEST(ModuleState, ExtensionChainAndApplication) {
    AFX_EXTENSION_MODULE ext;
    HINSTANCE h = resources::CreateModule("ext");
    ASSERT_TRUE(AfxInitExtensionModule(ext, h));
    // Neither object is deleted here: AfxTermExtensionModule takes every library of the module off
    // the chain, however many there are.
    new CDynLinkLibrary(ext);
    new CDynLinkLibrary(ext);
    EXPECT_EQ(afxstandin::CountLibraries(h), 2);
    AfxTermExtensionModule(ext);
    EXPECT_EQ(afxstandin::CountLibraries(h), 0);
    afxstandin::SetExtensionInitFails(true);
    EXPECT_FALSE(AfxInitExtensionModule(ext, h));
    afxstandin::SetExtensionInitFails(false);
    resources::FreeModule(h);

    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        // The application registers itself when constructed and is gone from AfxGetApp once the
        // block ends.
        CWinApp app("Probe");
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_STREQ(AfxGetAppName(), "Probe");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(MessageBoxes, RecordedAndAnsweredFromScript) {
    afxstandin::ClearMessageBoxes();
    // A scripted answer serves one box. The second box has none left and gets IDOK.
    afxstandin::ScriptMessageBoxAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("Save?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox("Done"), IDOK);
    const auto& shown = afxstandin::GetShownMessageBoxes();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Save?");
    EXPECT_EQ(shown[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(shown[1].answer, IDOK);
}

TEST(Documents, ViewsUpdatesAndMainWindowLog) {
    CDocument doc;
    CView a, b;
    doc.AddView(&a);
    doc.AddView(&b);
    // The view passed as sender is skipped, since it made the change itself; the others get the
    // hint 7.
    doc.UpdateAllViews(&a, 7);
    EXPECT_EQ(a.GetUpdateCount(), 0);
    EXPECT_EQ(b.GetUpdateCount(), 1);
    EXPECT_EQ(b.GetLastHint(), 7);
    POSITION pos = doc.GetFirstViewPosition();
    EXPECT_EQ(doc.GetNextView(pos), &a);
    EXPECT_EQ(doc.GetNextView(pos), &b);
    EXPECT_EQ(pos, nullptr);
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.IsModified());

    CWinApp app("Log");
    CFrameWnd frame;
    frame.Create(nullptr, "main", 0, CRect(0, 0, 100, 100), nullptr, 0);
    app.m_pMainWnd = &frame;
    afxstandin::ClearMessageLog();
    AfxGetMainWnd()->SendMessage(0x49A, 1, 2);
    ASSERT_EQ(afxstandin::GetMessageLog().size(), 1u);
    EXPECT_EQ(afxstandin::GetMessageLog()[0].message, 0x49Au);
    // Cleared while the frame still exists, as the frame is destroyed before the application.
    app.m_pMainWnd = nullptr;
}

TEST(Collections, ArraysAndListsGuardTheirBounds) {
    CStringArray a;
    a.Add("x");
    a.Add("y");
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[1], "y");
    // With two entries the last valid index is 1, so 2 is the first one refused.
    EXPECT_THROW(a.GetAt(2), std::out_of_range);
    EXPECT_THROW(a.GetAt(-1), std::out_of_range);
    CPtrList list;
    int x = 1, y = 2;
    list.AddTail(&x);
    list.AddTail(&y);
    POSITION pos = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(pos), &x);
    EXPECT_EQ(list.GetNext(pos), &y);
    EXPECT_EQ(pos, nullptr);
    list.RemoveAt(list.Find(&x));
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(WinApi, VersionRecordRefusals) {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof info;
    // Refuses only the larger, extended record; the same call with the size of the plain one
    // succeeds, which is the fallback callers rely on.
    winstandin::SetVersionRefusal(winstandin::VersionRefusal::Extended);
    EXPECT_FALSE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info)));
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    EXPECT_TRUE(GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info)));
    winstandin::SetVersionRefusal(winstandin::VersionRefusal::None);
    WCHAR buf[8];
    winstandin::SetModuleFileName("/a/very/long/path/tool.exe");
    // The path has 26 characters, so it is cut to "/a/very" and a terminator. A result equal to
    // the buffer size tells the caller of the cut; 0 means failure.
    EXPECT_EQ(GetModuleFileNameW(nullptr, buf, 8), 8u);
    EXPECT_EQ(buf[7], 0);
    winstandin::SetModuleFileNameFails(true);
    EXPECT_EQ(GetModuleFileNameW(nullptr, buf, 8), 0u);
    winstandin::SetModuleFileNameFails(false);
    winstandin::SetModuleFileName(nullptr);
}
