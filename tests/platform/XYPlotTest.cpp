// The XY plot control: bound from a dialog template, driven by dispatch identifiers only, its
// calls recorded in order, what it keeps, and the picture it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "activex/OleFont.h"
#include "activex/iXYPlotX.h"
#include "mfc/Afx.h"
#include "mfc/Dialog.h"
#include "testing/StandInHooks.h"

namespace {

constexpr UINT kPlotTemplate = 7101;
constexpr int kPlotId = 15261;

class CPlotDlg : public CDialog {
  public:
    CPlotDlg() : CDialog(kPlotTemplate, nullptr) {}
    CiXYPlotX m_plot;

  protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        // Binds the wrapper to the control that the template made; until this has run, m_plot has
        // no plot.
        DDX_Control(pDX, kPlotId, m_plot);
    }
};

class XYPlotTest : public testing::Test {
  protected:
    void SetUp() override {
        DialogTemplate t;
        t.style = WS_POPUP | WS_VISIBLE;
        // The control measures 400 by 300 pixels, the size the pictures below are worked out from.
        t.Add(kPlotId, XYPlotControl::GetClassName(), CRect(10, 10, 410, 310));
        afxstandin::RegisterDialogTemplate(kPlotTemplate, t);
        // The log belongs to the process, not to the control. It is emptied before the dialog
        // exists, so that both records start together and can be compared entry by entry.
        activexstandin::ClearDispatchLog();
        ASSERT_TRUE(dlg.Create(kPlotTemplate, nullptr));
        // The tests use the plot without checking it, so a failed binding has to stop here.
        ASSERT_NE(dlg.m_plot.GetPlot(), nullptr);
    }
    void TearDown() override {
        // The window goes before the template it was made from is unregistered.
        dlg.DestroyWindow();
        afxstandin::UnregisterDialogTemplate(kPlotTemplate);
        afxstandin::ClearDialogs();
    }

    // A reference to the live list, which grows with every dispatch call, including the ones that
    // only fetch an axis or a channel.
    const std::vector<DispatchCall>& Calls() const { return dlg.m_plot.GetPlot()->GetCalls(); }

    CPlotDlg dlg;
};

TEST_F(XYPlotTest, TheTemplatesControlIsBoundInItsPlace) {
    EXPECT_EQ(dlg.GetDlgItem(kPlotId), &dlg.m_plot);
    CRect r;
    dlg.m_plot.GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates; this brings them back to those of the template.
    dlg.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(10, 10, 410, 310));
    // A second exchange leaves the control as it is.
    XYPlotControl* plot = dlg.m_plot.GetPlot();
    // UpdateData runs DoDataExchange again on a control that is already bound.
    EXPECT_TRUE(dlg.UpdateData(FALSE));
    EXPECT_EQ(dlg.m_plot.GetPlot(), plot);

    // Made directly, too; a wrapper without a control calls nothing.
    CiXYPlotX made;
    ASSERT_TRUE(made.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &dlg, 77));
    // The wrapper already has a control, so a second Create is refused.
    EXPECT_FALSE(made.Create("", WS_CHILD, CRect(0, 0, 1, 1), &dlg, 78));
    CiXYPlotX none;
    // Without a control, calls answer with failure values: -1, a null dispatch or FALSE.
    EXPECT_EQ(none.AddLabel(), -1);
    EXPECT_EQ(none.GetXAxis(0).m_lpDispatch, nullptr);
    EXPECT_FALSE(none.WriteSvg("/tmp/never.svg"));
}

TEST_F(XYPlotTest, EveryCallIsRecordedInOrderAndPointsAndAxesAreKept) {
    CiXYPlotX& plot = dlg.m_plot;
    plot.CallMethod(18);
    plot.CallMethod(4);
    // This line makes two records: fetching the channel is a property get on the control, setting
    // the value a property put on the channel.
    plot.GetChannel(0).SetProperty(5, VT_BOOL, FALSE);
    plot.SetProperty(68, VT_BOOL, FALSE);
    plot.ClearAllData();
    // Kept in a variable, so the axis is fetched once and its two settings follow as calls of
    // their own.
    CiXYPlotXAxis y = plot.GetYAxis(0);
    y.SetSpan(3000.0);
    y.SetMin(-1500.0);
    CiXYPlotXChannel channel = plot.GetChannel(0);
    // AddXY returns the index of the new point within its channel.
    EXPECT_EQ(channel.AddXY(0.0, 0.0), 0);
    EXPECT_EQ(channel.AddXY(1.0, 10.0), 1);
    EXPECT_EQ(channel.AddXY(1101.0, -0.5), 2);
    CiXYPlotXAxis x = plot.GetXAxis(0);
    x.SetMin(0.0);
    x.SetSpan(1102.0);
    CiXYPlotXToolBar toolbar = plot.GetToolBar(0);
    for (const DISPID action : {20, 26, 25, 24, 27})
        toolbar.DoAction(action);

    // An identifier has meaning only together with its target: 5 is a put on the channel and on
    // both axes, but a get of the toolbar on the control.
    struct Expected {
        const char* target;
        DISPID id;
        WORD flags;
    };
    const WORD get = DISPATCH_PROPERTYGET, put = DISPATCH_PROPERTYPUT, method = DISPATCH_METHOD;
    const Expected expected[] = {
        {"control", 18, method},   {"control", 4, method},    {"control", 500, get},
        {"channel 0", 5, put},     {"control", 68, put},      {"control", 79, method},
        {"control", 2, get},       {"y axis 0", 6, put},      {"y axis 0", 5, put},
        {"control", 500, get},     {"channel 0", 34, method}, {"channel 0", 34, method},
        {"channel 0", 34, method}, {"control", 1, get},       {"x axis 0", 5, put},
        {"x axis 0", 6, put},      {"control", 5, get},       {"toolbar 0", 20, method},
        {"toolbar 0", 26, method}, {"toolbar 0", 25, method}, {"toolbar 0", 24, method},
        {"toolbar 0", 27, method},
    };
    // Stops the test on a different count, so the loop cannot run past the expected list.
    ASSERT_EQ(Calls().size(), std::size(expected));
    for (size_t i = 0; i < Calls().size(); ++i) {
        EXPECT_EQ(Calls()[i].target, expected[i].target) << i;
        EXPECT_EQ(Calls()[i].id, expected[i].id) << i;
        EXPECT_EQ(Calls()[i].flags, expected[i].flags) << i;
        EXPECT_EQ(Calls()[i].controlId, static_cast<UINT>(kPlotId)) << i;
    }
    // Indexed properties carry their index; a point its two numbers.
    EXPECT_EQ(Calls()[6].args.size(), 1u);
    // Call 6 fetches y axis 0, call 7 sets its span and call 12 adds the third point.
    EXPECT_EQ(Calls()[6].arg.vt, VT_I4);
    EXPECT_EQ(Calls()[6].arg.lVal, 0);
    EXPECT_EQ(Calls()[7].arg.dblVal, 3000.0);
    ASSERT_EQ(Calls()[12].args.size(), 2u);
    EXPECT_EQ(Calls()[12].args[0].dblVal, 1101.0);
    EXPECT_EQ(Calls()[12].args[1].dblVal, -0.5);
    // The process-wide log holds the same calls in the same order.
    ASSERT_EQ(activexstandin::GetDispatchLog().size(), Calls().size());
    for (size_t i = 0; i < Calls().size(); ++i)
        EXPECT_EQ(activexstandin::GetDispatchLog()[i].target, Calls()[i].target) << i;

    // A reference to the live control, so the later clearing shows through it.
    const XYPlotControl& kept = *plot.GetPlot();
    ASSERT_EQ(kept.GetPoints(0).size(), 3u);
    EXPECT_EQ(kept.GetPoints(0)[1].x, 1.0);
    EXPECT_EQ(kept.GetPoints(0)[1].y, 10.0);
    EXPECT_EQ(kept.GetXAxis().min, 0.0);
    EXPECT_EQ(kept.GetXAxis().span, 1102.0);
    EXPECT_EQ(kept.GetYAxis().min, -1500.0);
    EXPECT_EQ(kept.GetYAxis().span, 3000.0);
    // Reading a property is a dispatch call too, so these getters come after the comparison with
    // the expected list.
    EXPECT_EQ(y.GetMin(), -1500.0);
    EXPECT_EQ(x.GetSpan(), 1102.0);

    // Clearing the data removes the points of every channel, and nothing else.
    plot.GetChannel(3).AddXY(5.0, 5.0);
    plot.ClearAllData();
    EXPECT_TRUE(kept.GetPoints(0).empty());
    EXPECT_TRUE(kept.GetPoints(3).empty());
    // Two calls of ClearAllData: the one among the recorded calls, made before there were points,
    // and the one just above.
    EXPECT_EQ(kept.GetClearCount(), 2);
    EXPECT_EQ(kept.GetYAxis().span, 3000.0);
}

TEST_F(XYPlotTest, LabelsKeepTheirTextPlaceColourAndFont) {
    CiXYPlotX& plot = dlg.m_plot;
    // Starts the labels from none, so that AddLabel gives the indexes 0 and 1.
    plot.RemoveAllLabels();
    const CString channelName = plot.GetChannel(0).GetName();
    EXPECT_FALSE(channelName.IsEmpty());
    for (int i = 0; i < 2; ++i) {
        const LONG index = plot.AddLabel();
        EXPECT_EQ(index, i);
        CiXYPlotXLabel label = plot.GetLabel(index);
        label.SetProperty(1, VT_I4, 0);
        label.SetProperty(2, VT_I4, 1);
        label.SetChannelName(channelName);
        label.SetCaption(i == 0 ? "Start" : "End <&>");
        label.SetFontColor(0xFFFFFF);
        // Wraps the font that the label hands out; the changes are made on it and it is then given
        // back through SetFont.
        COleFont font(label.GetFont());
        font.SetBold(TRUE);
        // CY counts in ten-thousandths, so this is a size of 2. The label keeps the raw 20000.
        font.SetSize(CY{20000});
        label.SetFont(font.m_lpDispatch);
        label.SetPositionX(i == 0 ? 0.0 : 11.0);
        label.SetPositionY(0.0);
    }
    // A copy, so it still holds both labels after the control's own are removed.
    std::vector<XYPlotLabel> labels = plot.GetPlot()->GetLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Start");
    EXPECT_EQ(labels[1].text, "End <&>");
    EXPECT_EQ(labels[1].x, 11.0);
    EXPECT_EQ(labels[1].y, 0.0);
    EXPECT_EQ(labels[0].color, 0xFFFFFFu);
    EXPECT_TRUE(labels[0].bold);
    EXPECT_EQ(labels[0].size, 20000);
    EXPECT_EQ(labels[0].channelName, channelName);
    EXPECT_EQ(labels[0].property1, 0);
    EXPECT_EQ(labels[0].property2, 1);
    // The font calls are recorded as calls of that label's font.
    bool fontCall = false;
    // Searched for rather than indexed, because its place depends on how many calls were made
    // before it.
    for (const DispatchCall& c : Calls())
        fontCall = fontCall || (c.target == "font of label 1" && c.id == 3 && c.arg.flag);
    EXPECT_TRUE(fontCall);

    // Another object is no font; a label that is gone, or was never made, takes nothing.
    CiXYPlotXLabel first = plot.GetLabel(0);
    CiXYPlotXAxis axis = plot.GetXAxis(0);
    // An axis is a valid object but no font; the label keeps the font it had, still bold.
    first.SetFont(axis.m_lpDispatch);
    EXPECT_TRUE(plot.GetPlot()->GetLabels()[0].bold);
    // Only labels 0 and 1 exist.
    EXPECT_EQ(plot.GetLabel(2).m_lpDispatch, nullptr);
    plot.RemoveAllLabels();
    EXPECT_TRUE(plot.GetPlot()->GetLabels().empty());
    // The wrapper still refers to the removed label, so the caption goes nowhere.
    first.SetCaption("late");
    EXPECT_EQ(first.GetFont(), nullptr);
    EXPECT_EQ(plot.AddLabel(), 0);
    // The new label takes index 0 again but starts empty and not bold: neither the old settings
    // nor the late caption carry over.
    EXPECT_EQ(plot.GetPlot()->GetLabels()[0].text, "");
    EXPECT_FALSE(plot.GetPlot()->GetLabels()[0].bold);
}

TEST_F(XYPlotTest, IndexesBeyondTheControlsObjectsGiveNoObject) {
    CiXYPlotX& plot = dlg.m_plot;
    // Valid indexes run from 0 to one below the maximum, so the maximum itself gives no object.
    EXPECT_EQ(plot.GetChannel(XYPlotControl::kMaxChannels).m_lpDispatch, nullptr);
    EXPECT_EQ(plot.GetChannel(-1).m_lpDispatch, nullptr);
    EXPECT_EQ(plot.GetXAxis(XYPlotControl::kMaxAxes).m_lpDispatch, nullptr);
    // The control has a single toolbar, at index 0.
    EXPECT_EQ(plot.GetToolBar(1).m_lpDispatch, nullptr);
    CiXYPlotXChannel missing = plot.GetChannel(99);
    // With no object behind it the call returns 0, which is also the index of a first point; the
    // check below shows that nothing was stored.
    EXPECT_EQ(missing.AddXY(1.0, 1.0), 0);
    EXPECT_TRUE(plot.GetPlot()->GetPoints(0).empty());
}

TEST_F(XYPlotTest, AnObjectThatOutlivesItsControlDoesNothing) {
    // First bound to the dialog's plot and then rebound to the short-lived one, so that a late
    // call reaching the wrong control would show in the last check.
    CiXYPlotXChannel channel = dlg.m_plot.GetChannel(0);
    COleFont font;
    {
        CiXYPlotX other;
        ASSERT_TRUE(other.Create("", WS_CHILD, CRect(0, 0, 10, 10), &dlg, 90));
        channel = other.GetChannel(0);
        // The font is reached through a label of the plot that is about to go.
        font.AttachDispatch(other.GetLabel(other.AddLabel()).GetFont());
    }
    EXPECT_EQ(channel.AddXY(1.0, 2.0), 0);
    font.SetBold(TRUE);
    // The font object outlives its label and keeps its own setting.
    EXPECT_TRUE(font.GetBold());
    EXPECT_TRUE(dlg.m_plot.GetPlot()->GetPoints(0).empty());
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    // A file that cannot be opened gives an empty string, so the searches fail instead of the
    // reading.
    return s.str();
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Goes on one character after each match, so overlapping matches count as well.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(XYPlotTest, ThePictureShowsTheAxesEndsEachChannelAsOnePolylineAndTheLabels) {
    CiXYPlotX& plot = dlg.m_plot;
    CiXYPlotXAxis x = plot.GetXAxis(0);
    x.SetSpan(11.5);
    x.SetMin(-0.75);
    CiXYPlotXAxis y = plot.GetYAxis(0);
    y.SetSpan(11.5);
    y.SetMin(-5.75);
    CiXYPlotXChannel channel = plot.GetChannel(0);
    channel.AddXY(0.0, 0.0);
    channel.AddXY(5.0, 5.0);
    channel.AddXY(10.0, 0.0);
    const double nan = std::nan("");
    // Must be left out of the polyline; otherwise the text of the points would hold a value that
    // is no number.
    channel.AddXY(nan, 1.0);
    // A channel with one point still gets its polyline, which makes two in all.
    plot.GetChannel(1).AddXY(1.0, 1.0);
    CiXYPlotXLabel label = plot.GetLabel(plot.AddLabel());
    label.SetCaption("Start <A&B>");
    // The colour holds red in its low byte, while the picture writes red first: 0x0000FF becomes
    // #FF0000.
    label.SetFontColor(0x0000FF);
    // The x axis ends at -0.75 + 11.5 = 10.75, so 11 lies just outside it.
    label.SetPositionX(11.0);
    label.SetPositionY(0.0);

    const std::string path = testing::TempDir() + "xyplot.svg";
    ASSERT_TRUE(plot.WriteSvg(path.c_str()));
    const std::string svg = ReadFile(path);
    // The text is in memory by now, so the file goes before any check.
    std::remove(path.c_str());
    // Searching backwards from position 0 can match only at the very start.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>\n"), std::string::npos);
    // Both ends of each axis: -0.75 to 10.75, -5.75 to 5.75.
    EXPECT_NE(svg.find(">-0.75</text>"), std::string::npos);
    EXPECT_NE(svg.find(">10.75</text>"), std::string::npos);
    EXPECT_NE(svg.find(">-5.75</text>"), std::string::npos);
    EXPECT_NE(svg.find(">5.75</text>"), std::string::npos);
    // The picture is the control's 400 by 300 pixels. One polyline per channel with points, the
    // point that is no number left out: the frame is 320 by 248 pixels from (64, 16), so (0, 0)
    // lies at 64 + 0.75 / 11.5 * 320 and 16 + 248 - 5.75 / 11.5 * 248.
    EXPECT_NE(svg.find("width=\"400.00\" height=\"300.00\""), std::string::npos);
    EXPECT_EQ(Count(svg, "<polyline"), 2u);
    // The middle point: x is 64 + 5.75 / 11.5 * 320 = 224, y is 264 - 10.75 / 11.5 * 248 = 32.17.
    // Pixels count downwards, so the higher value has the smaller y.
    EXPECT_NE(svg.find("points=\"84.87,140.00 224.00,32.17 363.13,140.00\""), std::string::npos);
    // The label, escaped and red, placed beyond the axes' range and moved into the frame: its
    // 11 characters of 12 pixels take 81.84, so it starts at 64 + 320 - 2 - 81.84.
    EXPECT_NE(svg.find("x=\"300.16\" y=\"140.00\" fill=\"#FF0000\""), std::string::npos);
    // The width above counts the 11 characters of the caption, not the 21 of its escaped form.
    EXPECT_NE(svg.find(">Start &lt;A&amp;B&gt;</text>"), std::string::npos);

    EXPECT_FALSE(plot.WriteSvg("/nonexistent-folder/plot.svg"));
}

TEST_F(XYPlotTest, AnAxisThatWasNeverSetOrHasNoSpanIsStillDrawn) {
    CiXYPlotX& plot = dlg.m_plot;
    // Placing a point divides by the span, so a span of zero has to be caught before it turns into
    // nan or inf in the picture.
    plot.GetYAxis(0).SetSpan(0.0);
    const std::string path = testing::TempDir() + "xyplot-default.svg";
    ASSERT_TRUE(plot.WriteSvg(path.c_str()));
    const std::string svg = ReadFile(path);
    std::remove(path.c_str());
    // Nothing here sets 100, so this axis end comes from the control's own values.
    EXPECT_NE(svg.find(">100</text>"), std::string::npos);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
}

// Every label stays in the frame, wherever it was placed, as far as a text of its characters at
// its size is wide and high.
TEST_F(XYPlotTest, EveryLabelStaysInsideTheFrame) {
    CiXYPlotX& plot = dlg.m_plot;
    plot.GetXAxis(0).SetMin(0.0);
    plot.GetXAxis(0).SetSpan(10.0);
    plot.GetYAxis(0).SetMin(0.0);
    plot.GetYAxis(0).SetSpan(10.0);
    // Placed on an edge, beyond one, in a corner and in the middle. Left where it is, Top would
    // have its baseline at 16, the frame's upper edge, and lie wholly above it.
    const struct {
        double x, y;
        const char* text;
    } placed[] = {{10.0, 5.0, "End"},         {15.0, 5.0, "Far right"}, {-3.0, 5.0, "Left"},
                  {5.0, 10.0, "Top"},         {5.0, -4.0, "Below"},     {10.0, 10.0, "Corner \xC2\xB0"},
                  {5.0, 5.0, "In the middle"}};
    for (const auto& p : placed) {
        CiXYPlotXLabel label = plot.GetLabel(plot.AddLabel());
        label.SetCaption(p.text);
        label.SetPositionX(p.x);
        label.SetPositionY(p.y);
    }
    const std::string path = testing::TempDir() + "xyplot-labels.svg";
    ASSERT_TRUE(plot.WriteSvg(path.c_str()));
    const std::string svg = ReadFile(path);
    std::remove(path.c_str());
    // The frame: x 64 to 384, y 16 to 264; labels are 12 pixels high, characters 0.62 of that.
    const std::regex label("<text class=\"label\" x=\"([0-9.-]+)\" y=\"([0-9.-]+)\"[^>]*>([^<]*)</text>");
    // Counts the matches, because a pattern that found no label would let the loop pass without
    // checking anything.
    size_t seen = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        const std::string text = (*it)[3];
        // The size of a string is in bytes, and the degree sign takes two: that label has 9 bytes
        // but 8 characters, 8 * 7.44 = 59.52 pixels. The other texts have one byte for each
        // character.
        const double width = 0.62 * 12.0 * static_cast<double>(text == "Corner \xC2\xB0" ? 8 : text.size());
        EXPECT_GE(x, 64.0) << text;
        EXPECT_LE(x + width, 384.0) << text;
        // y is the baseline, so a text reaches from 12 pixels above it down to it.
        EXPECT_GE(y - 12.0, 16.0) << text;
        EXPECT_LE(y, 264.0) << text;
        ++seen;
    }
    EXPECT_EQ(seen, std::size(placed));
    // A label with room where it was placed stays there: (5, 5) is the frame's middle.
    EXPECT_NE(svg.find("x=\"224.00\" y=\"140.00\""), std::string::npos);
}

// The picture takes the proportions of the control as its template places it, so the circle of
// the circular-interpolation page, with equal spans on both axes, is drawn round: its 564 by 536
// pixels leave a square frame of 484.
TEST(XYPlotPicture, EqualSpansDrawEqualLengthsInTheCircleTemplatesPlot) {
    constexpr UINT kCircleTemplate = 7102;
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE;
    // Margins take 80 pixels of the width and 52 of the height, as 400 by 300 leaves 320 by 248
    // above; here 564 - 80 and 536 - 52 both give 484.
    t.Add(kPlotId, XYPlotControl::GetClassName(), CRect(284, 12, 284 + 564, 12 + 536));
    afxstandin::RegisterDialogTemplate(kCircleTemplate, t);
    // A dialog of its own, since CPlotDlg is tied to the other template number.
    struct CCircleDlg : CDialog {
        CCircleDlg() : CDialog(kCircleTemplate, nullptr) {}
        CiXYPlotX m_plot;
        void DoDataExchange(CDataExchange* pDX) override {
            CDialog::DoDataExchange(pDX);
            DDX_Control(pDX, kPlotId, m_plot);
        }
    } dlg;
    ASSERT_TRUE(dlg.Create(kCircleTemplate, nullptr));
    CiXYPlotX& plot = dlg.m_plot;
    for (int axis : {1, 2}) {
        // The wrapper is a copy, but it refers to the control's own axis, so the settings reach
        // the plot.
        CiXYPlotXAxis a = axis == 1 ? plot.GetXAxis(0) : plot.GetYAxis(0);
        // From -13 to 13 on both axes, which leaves 3 units around the square on each side.
        a.SetMin(-13.0);
        a.SetSpan(26.0);
    }
    CiXYPlotXChannel channel = plot.GetChannel(0);
    for (const auto& [x, y] : {std::pair{-10.0, -10.0}, {10.0, -10.0}, {10.0, 10.0}, {-10.0, 10.0}})
        channel.AddXY(x, y);
    const std::string path = testing::TempDir() + "xyplot-circle.svg";
    ASSERT_TRUE(plot.WriteSvg(path.c_str()));
    const std::string svg = ReadFile(path);
    std::remove(path.c_str());
    // There is no fixture here, so the test takes down its dialog and template itself, once the
    // picture is in a string.
    dlg.DestroyWindow();
    afxstandin::UnregisterDialogTemplate(kCircleTemplate);
    afxstandin::ClearDialogs();

    EXPECT_NE(svg.find("width=\"564.00\" height=\"536.00\""), std::string::npos);
    EXPECT_NE(svg.find("width=\"484.00\" height=\"484.00\" fill=\"#000000\""), std::string::npos);
    // The square of side 20 from (-10, -10): 20 / 26 * 484 = 372.31 pixels each way, from
    // (64 + 3 / 26 * 484, 16 + 23 / 26 * 484).
    EXPECT_NE(svg.find("points=\"119.85,444.15 492.15,444.15 492.15,71.85 119.85,71.85\""),
              std::string::npos);
}

} // namespace
