// The hosted controls, dialog templates and icons of a resource module, and the file check.
#include <gtest/gtest.h>

#include "activex/AcroAXDocShim.h"
#include "mfc/Afx.h"
#include "mfc/Dialog.h"
#include "mfc/ModuleState.h"
#include "mfc/ResourceTable.h"
#include "testing/StandInHooks.h"
#include "win/Utf.h"
#include "win/WinApi.h"

namespace {

TEST(ActiveX, ThePdfViewerRecordsEachDispatchCallInOrder) {
    // The dispatch log is shared by all controls and outlives a test, so it is emptied first. Both
    // the count of seven and the index order checked below rely on that.
    activexstandin::ClearDispatchLog();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CAcroAXDocShim viewer;
    ASSERT_TRUE(viewer.Create("pdfviewer", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &parent, 6213));
    EXPECT_EQ(viewer.GetParent(), &parent);
    EXPECT_EQ(viewer.GetDlgCtrlID(), 6213);
    EXPECT_TRUE(viewer.LoadFile("C:\\m.pdf"));
    viewer.setShowToolbar(FALSE);
    viewer.setShowScrollbars(TRUE);
    viewer.setView("FitH");
    viewer.setPageMode("none");
    viewer.setNamedDest("D");
    // An empty path makes LoadFile return FALSE, yet the call is still dispatched and becomes the
    // seventh log entry.
    EXPECT_FALSE(viewer.LoadFile(""));

    const auto& log = activexstandin::GetDispatchLog();
    // This must be an ASSERT: a longer log would make the loop below read past the seven entries
    // of ids.
    ASSERT_EQ(log.size(), 7u);
    // One id per call, in the order made above. The 2 at both ends is LoadFile, first with a path
    // and then with the empty one.
    const DISPID ids[] = {2, 3, 25, 18, 11, 13, 2};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].id, ids[i]);
        EXPECT_EQ(log[i].flags, DISPATCH_METHOD);
        EXPECT_EQ(log[i].controlId, 6213u);
    }
    EXPECT_EQ(log[0].arg.vt, VT_BSTR);
    EXPECT_EQ(log[0].arg.text, "C:\\m.pdf");
    EXPECT_EQ(log[1].arg.vt, VT_BOOL);
    EXPECT_FALSE(log[1].arg.flag);
    EXPECT_TRUE(log[2].arg.flag);
    EXPECT_EQ(log[3].arg.text, "FitH");
    EXPECT_EQ(log[5].arg.text, "D");
    EXPECT_EQ(viewer.GetDispatchCalls().size(), 7u);
    // The log keeps the earlier path and "D", but the viewer itself is expected to hold neither
    // once the empty LoadFile has been made.
    EXPECT_EQ(activexstandin::GetViewerFile(), "");
    EXPECT_EQ(activexstandin::GetViewerDestination(), "");
}

TEST(ActiveX, AnUnknownClassMakesNoControlAndCallsNothing) {
    activexstandin::ClearDispatchLog();
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "host", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    COleControlWnd control;
    const CLSID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_FALSE(control.CreateControl(other, "x", WS_CHILD, CRect(0, 0, 1, 1), &parent, 5));
    EXPECT_EQ(control.GetSafeHwnd(), nullptr);
    // 7 is neither TRUE nor FALSE, so a result that InvokeHelper left alone can be told from one
    // it wrote.
    BOOL result = 7;
    control.InvokeHelper(2, DISPATCH_METHOD, VT_BOOL, &result, VTS_BSTR, "x");
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(activexstandin::GetDispatchLog().empty());
}

TEST(DialogResources, TemplatesAndIconsOfTheCurrentResourceModule) {
    const HINSTANCE module = resources::CreateModule("dialogs");
    // ParseInto returns the number of resources, here one icon and one dialog. The indented lines
    // belong to the dialog above them and are not counted.
    ASSERT_EQ(resources::ParseInto(module, "icon 7007\tbell\n"
                                           "dialog 7006\tFrom data\n"
                                           "    rect 10 20 300 200\n"
                                           "    1 BUTTON 5 6 70 20 0x50010001 O\\tK\n"
                                           "    7 COMBOBOX 5 30 100 80 0x50010003\n"),
              2);
    const resources::DialogResource* res = resources::FindDialog(module, 7006);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->caption, "From data");
    ASSERT_EQ(res->items.size(), 2u);
    // The data holds a backslash and a t, which the parser turns into a tab. A real tab would
    // separate columns.
    EXPECT_EQ(res->items[0].text, "O\tK");
    EXPECT_EQ(res->items[1].style, 0x50010003u);
    // Lines give x, y, width and height, while the rectangle stores edges: 5 + 100 = 105.
    EXPECT_EQ(res->items[1].rect.right, 105);

    // Templates are looked up in the current resource module, so 7006 is not found until the
    // handle is switched. The old handle is kept to be put back at the end.
    const HINSTANCE saved = AfxGetResourceHandle();
    EXPECT_EQ(afxstandin::FindDialogTemplate(7006), nullptr);
    EXPECT_EQ(LoadIcon(saved, MAKEINTRESOURCE(7007)), nullptr);
    AfxSetResourceHandle(module);
    const DialogTemplate* tmpl = afxstandin::FindDialogTemplate(7006);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->caption, "From data");
    EXPECT_EQ(tmpl->rect, CRect(10, 20, 310, 220));
    ASSERT_EQ(tmpl->items.size(), 2u);
    EXPECT_EQ(tmpl->items[1].nID, 7u);
    EXPECT_EQ(tmpl->items[1].className, "COMBOBOX");

    HICON icon = LoadIcon(module, MAKEINTRESOURCE(7007));
    ASSERT_NE(icon, nullptr);
    // Loading the same icon twice yields the same handle, which lets the dialog checks below
    // compare icons by handle.
    EXPECT_EQ(icon, LoadIcon(module, MAKEINTRESOURCE(7007)));
    EXPECT_EQ(afxstandin::GetIconName(icon), "bell");
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(7008)), nullptr);

    CDialog dlg(7006, nullptr);
    // The script has to be set before DoModal, which runs it against the open dialog and then
    // returns the IDOK given here.
    afxstandin::ScriptDialog(IDOK, [&](CDialog& d) {
        EXPECT_NE(d.GetDlgItem(7), nullptr);
        d.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        EXPECT_EQ(d.GetIcon(TRUE), icon);
        // The big and small icons are kept apart, so setting ICON_BIG leaves the small one null.
        EXPECT_EQ(d.GetIcon(FALSE), nullptr);
        CPaintDC dc(&d);
        EXPECT_TRUE(DrawIcon(&dc, 3, 4, icon));
        EXPECT_FALSE(DrawIcon(&dc, 3, 4, nullptr));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Only the successful draw is recorded; the call with a null icon returned FALSE and left no
    // entry.
    ASSERT_EQ(afxstandin::GetDrawnIcons().size(), 1u);
    EXPECT_EQ(afxstandin::GetDrawnIcons()[0].x, 3);
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    // The old handle goes back before the module is freed, so the current resource handle does not
    // refer to a freed module.
    AfxSetResourceHandle(saved);
    afxstandin::ClearDialogs();
    resources::FreeModule(module);
}

TEST(DialogResources, MalformedDialogLinesFailTheModule) {
    const char* const bad[] = {
        "dialog 7006\n",                                   // no caption column
        "dialog x\tA\n",                                   // no identifier
        "dialog 7006\tA\n    1 BUTTON 5 6 70 20\n",        // no style
        "dialog 7006\tA\n    1 BUTTON 5 6 -70 20 0x1 B\n", // negative width
        "dialog 7006\tA\n    1 BUTTON 5 6 70 20 123 B\n",  // style not hexadecimal
        "dialog 7006\tA\n    rect 1 2 3\n",                // short rectangle
        "icon 7007\n",
    };
    for (const char* text : bad) {
        // Each text gets a fresh module, so nothing parsed from one can affect the next.
        const HINSTANCE module = resources::CreateModule("bad");
        EXPECT_EQ(resources::ParseInto(module, text), -1) << text;
        resources::FreeModule(module);
    }
}

TEST(WinApi, AccessFindsSimulatedAndRealFiles) {
    winstandin::ClearSimulatedFiles();
    const std::u16string tool = utf::ToUtf16("C:\\Tool\\LUMO_PARAMETERS.pdf");
    EXPECT_EQ(_waccess(tool.c_str(), 0), -1);
    winstandin::AddSimulatedFile("C:\\Tool\\LUMO_PARAMETERS.pdf");
    EXPECT_EQ(_waccess(tool.c_str(), 0), 0);
    // Mode 0 asks only whether the file exists. Mode 1 fails even for the simulated file that was
    // just found.
    EXPECT_EQ(_waccess(tool.c_str(), 1), -1);
    // The root directory was not added as a simulated file, so this answer has to come from the
    // real file system.
    EXPECT_EQ(_waccess(utf::ToUtf16("/").c_str(), 0), 0);
    EXPECT_EQ(_waccess(nullptr, 0), -1);
    winstandin::ClearSimulatedFiles();
    EXPECT_EQ(_waccess(tool.c_str(), 0), -1);
}

} // namespace
