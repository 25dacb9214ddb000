/*
 * Keeps the axes, channel points and labels of a plot, answers dispatch calls on them and draws
 * them as an SVG picture. An indexed property get on the control returns a small object, and calls
 * on that object change the shared State. The control owns the State while these objects hold only
 * weak pointers, so they may outlive it. Calls are recorded before they are acted on, including
 * those that have no effect. WriteSvg draws from the State as it stands, using the first axis of
 * each direction.
 */
#include "activex/XYPlotControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr CLSID kXYPlot = {0x4A3F1C2E, 0x7B21, 0x4D5E, {0x9A, 0x10, 0x5C, 0x6B, 0x7D, 0x8E, 0x9F, 0x01}};

// The defaults a label's font starts with: 8 points, regular.
constexpr LONGLONG kDefaultFontSize = 80000;

// The flags are bits, so a call may pass more than one of these tests: 0x3 is both a method and a
// property get.
bool IsGet(WORD flags) {
    return (flags & DISPATCH_PROPERTYGET) != 0;
}

bool IsPut(WORD flags) {
    return (flags & DISPATCH_PROPERTYPUT) != 0;
}

bool IsMethod(WORD flags) {
    return (flags & DISPATCH_METHOD) != 0;
}

// The number an argument carries; FALSE for an argument that is no number.
bool Number(const std::vector<DispatchValue>& args, size_t i, double& value) {
    // On failure `value` is untouched. InvokeAxis and InvokeLabel count on this, as they pass the
    // stored field itself.
    if (i >= args.size())
        return false;
    if (args[i].vt == VT_R8)
        value = args[i].dblVal;
    else if (args[i].vt == VT_I4)
        value = args[i].lVal;
    else
        return false;
    return true;
}

// The type is what makes the value count: StoreResult drops a result whose type was not asked for.
DispatchValue Long(LONG value) {
    DispatchValue v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

DispatchValue Double(double value) {
    DispatchValue v;
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

DispatchValue Text(const CString& value) {
    DispatchValue v;
    v.vt = VT_BSTR;
    v.text = value;
    return v;
}

// Adds no reference: the one given here passes to whoever receives the result.
DispatchValue Object(IDispatch* object) {
    DispatchValue v;
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    return v;
}

// Works on copies, so clearing the object pointers leaves the arguments usable for the call
// itself.
DispatchCall Recorded(UINT controlId, DISPID id, WORD flags, const std::vector<DispatchValue>& args,
                      const CString& target) {
    DispatchCall call{controlId, id, flags, args.empty() ? DispatchValue() : args.front(), target, args};
    call.arg.pdispVal = nullptr;
    for (DispatchValue& a : call.args)
        a.pdispVal = nullptr;
    return call;
}

// Starts with one reference, the creator's, and deletes itself when the last is released, so its
// objects must be made with new. The count is a plain number, not meant for several threads at
// once.
class RefCounted : public IDispatch {
  public:
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override {
        // Kept in a local because m_refs is gone after the delete.
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

  private:
    ULONG m_refs = 1;
};

// A standard font object: its name, size and weight.
class FontObject : public RefCounted {
  public:
    // The State holds a reference to the font, so a shared pointer back to the State would keep
    // both alive for good.
    explicit FontObject(std::weak_ptr<XYPlotControl::State> state) : m_state(std::move(state)) {}
    DispatchValue Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args) override;
    // Used only in recorded calls. A font given to another label keeps the name of the label it
    // was made for.
    void SetOwner(const CString& owner) { m_owner = owner; }

    // These live in the font and not in the State, so a font still held after the control is gone
    // goes on answering.
    CString name = "Arial";
    LONGLONG size = kDefaultFontSize;
    BOOL bold = FALSE;

  private:
    std::weak_ptr<XYPlotControl::State> m_state;
    CString m_owner;
};

} // namespace

// All data of one control. It is complete only in this source file, and the plot and font objects
// reach it through weak pointers.
struct XYPlotControl::State {
    // Copying a Label copies the font pointer without adding a reference, so just one copy may
    // count as the holder.
    struct Label {
        XYPlotLabel fields;
        FontObject* font = nullptr; // one reference
    };

    ~State() {
        // A Label has no destructor, so its font must be released by hand; a font someone else
        // still holds lives on.
        for (Label& l : labels)
            l.font->Release();
    }

    // `toLog` also adds the call to the log common to all controls. Plot and font objects pass
    // true; the control passes false, as COleControlWnd::Invoke logs what it sends to a handler.
    void Record(DISPID id, WORD flags, const std::vector<DispatchValue>& args, const CString& target,
                bool toLog) {
        calls.push_back(Recorded(controlId, id, flags, args, target));
        if (toLog)
            activexstandin::RecordDispatchCall(calls.back());
    }

    void ClearLabels() {
        // Must come before the clear, which would lose the font pointers without releasing them.
        for (Label& l : labels)
            l.font->Release();
        labels.clear();
    }

    UINT controlId = 0;
    std::vector<DispatchCall> calls;
    int clears = 0;
    std::vector<XYPlotPoint> points[kMaxChannels];
    XYPlotAxis xAxes[kMaxAxes];
    XYPlotAxis yAxes[kMaxAxes];
    std::vector<Label> labels;
};

namespace {

DispatchValue FontObject::Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args) {
    auto state = m_state.lock();
    // Only the recording needs the control; the font's own values are served either way.
    if (state)
        state->Record(id, flags, args, m_owner.IsEmpty() ? CString("font") : m_owner, true);
    // A put without an argument does not count as one, and a put of the wrong type stores nothing.
    const bool put = IsPut(flags) && !args.empty();
    if (id == 0) {
        if (put && args[0].vt == VT_BSTR)
            name = args[0].text;
        else if (IsGet(flags))
            return Text(name);
    } else if (id == 2) {
        if (put && args[0].vt == VT_CY)
            size = args[0].cyVal;
        else if (IsGet(flags)) {
            DispatchValue v;
            v.vt = VT_CY;
            v.cyVal = size;
            return v;
        }
    } else if (id == 3) {
        // Any non-zero value is stored as TRUE, so -1 reads back as TRUE.
        if (put && args[0].vt == VT_BOOL)
            bold = args[0].flag ? TRUE : FALSE;
        else if (IsGet(flags)) {
            DispatchValue v;
            v.vt = VT_BOOL;
            v.flag = bold;
            return v;
        }
    }
    return DispatchValue();
}

// The order must match the table of names in PlotObject::Name, which is indexed by these values.
enum class Kind { XAxis, YAxis, Channel, Label, ToolBar };

// An object of the control, named by its kind and index. It holds no data of its own: what it
// changes lives in the control, so an object that outlives the control does nothing.
class PlotObject : public RefCounted {
  public:
    PlotObject(std::weak_ptr<XYPlotControl::State> state, Kind kind, int index)
        : m_state(std::move(state)), m_kind(kind), m_index(index) {}

    DispatchValue Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args) override {
        // The lock is held to the end of the call, so the State cannot vanish midway.
        auto state = m_state.lock();
        if (!state)
            return DispatchValue();
        state->Record(id, flags, args, Name(), true);
        switch (m_kind) {
        case Kind::XAxis:
            // m_index needs no check for axes and channels: it was checked when the object was
            // made, and those arrays have a fixed size.
            return InvokeAxis(state->xAxes[m_index], id, flags, args);
        case Kind::YAxis:
            return InvokeAxis(state->yAxes[m_index], id, flags, args);
        case Kind::Channel:
            return InvokeChannel(*state, id, flags, args);
        case Kind::Label:
            return InvokeLabel(*state, id, flags, args);
        // Toolbar calls are recorded and have no other effect.
        case Kind::ToolBar:
            break;
        }
        return DispatchValue();
    }

    CString Name() const {
        static const char* const names[] = {"x axis", "y axis", "channel", "label", "toolbar"};
        CString name;
        name.Format("%s %d", names[static_cast<int>(m_kind)], m_index);
        return name;
    }

  private:
    static DispatchValue InvokeAxis(XYPlotAxis& axis, DISPID id, WORD flags,
                                    const std::vector<DispatchValue>& args) {
        if (id != 5 && id != 6)
            return DispatchValue();
        // Member 6 is the length of the range, not its end: a minimum of -10 with a span of 30
        // reaches 20.
        double& value = id == 5 ? axis.min : axis.span;
        if (IsPut(flags)) {
            Number(args, 0, value);
            return DispatchValue();
        }
        return IsGet(flags) ? Double(value) : DispatchValue();
    }

    DispatchValue InvokeChannel(XYPlotControl::State& state, DISPID id, WORD flags,
                                const std::vector<DispatchValue>& args) const {
        std::vector<XYPlotPoint>& points = state.points[m_index];
        // Adds a point and returns its position from 0, so the third point gives 2. Both numbers
        // are read first, so a bad argument adds nothing and gives an empty result.
        if (id == 34 && IsMethod(flags)) {
            double x = 0.0, y = 0.0;
            if (!Number(args, 0, x) || !Number(args, 1, y))
                return DispatchValue();
            points.push_back({x, y});
            return Long(static_cast<LONG>(points.size() - 1));
        }
        if (id == 1 && IsGet(flags)) {
            CString name;
            // Counted from 1 here, whereas recorded calls name the same object from 0: "Channel 1"
            // is "channel 0" in the log.
            name.Format("Channel %d", m_index + 1);
            return Text(name);
        }
        return DispatchValue();
    }

    DispatchValue InvokeLabel(XYPlotControl::State& state, DISPID id, WORD flags,
                              const std::vector<DispatchValue>& args) const {
        // The labels may have been cleared since this object was handed out. If new ones were
        // added, the object now stands for the label at the same position.
        if (m_index >= static_cast<int>(state.labels.size()))
            return DispatchValue();
        XYPlotControl::State::Label& label = state.labels[static_cast<size_t>(m_index)];
        XYPlotLabel& f = label.fields;
        if (id == 15 && IsGet(flags)) {
            // The caller gets a reference of its own, besides the label's.
            label.font->AddRef();
            return Object(label.font);
        }
        if (!IsPut(flags) || args.empty())
            return DispatchValue();
        // Each case below checks the type, and an unsuitable value leaves the field as it was.
        const DispatchValue& a = args[0];
        switch (id) {
        case 1:
            if (a.vt == VT_I4)
                f.property1 = a.lVal;
            break;
        case 2:
            if (a.vt == VT_I4)
                f.property2 = a.lVal;
            break;
        case 3:
            Number(args, 0, f.x);
            break;
        case 4:
            Number(args, 0, f.y);
            break;
        case 14:
            if (a.vt == VT_BSTR)
                f.text = a.text;
            break;
        case 16:
            if (a.vt == VT_BSTR)
                f.channelName = a.text;
            break;
        case 17:
            if (a.vt == VT_I4)
                f.color = static_cast<OLE_COLOR>(a.lVal);
            break;
        case 15:
            // Only a font object serves as a label's font.
            if (auto* font = dynamic_cast<FontObject*>(a.pdispVal)) {
                // Added before the release because it may be the label's present font, whose count
                // could otherwise reach 0. One font can serve several labels, and a change to it
                // then shows in all of them.
                font->AddRef();
                label.font->Release();
                label.font = font;
            }
            break;
        default:
            break;
        }
        return DispatchValue();
    }

    std::weak_ptr<XYPlotControl::State> m_state;
    Kind m_kind;
    int m_index;
};

std::string Escape(const CString& text) {
    std::string out;
    // Done in one pass, so the ampersand of an entity just written is not escaped again. Other
    // bytes, including those of UTF-8 sequences, pass unchanged.
    for (const char c : std::string(text.GetString())) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Num(double v) {
    char buffer[64];
    // Up to ten significant digits without trailing zeros, for the numbers at the axes: 0.50 is
    // written 0.5.
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

std::string Px(double v) {
    char buffer[64];
    // Two decimals for positions and sizes: 64 is written 64.00.
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// A COLORREF (0x00BBGGRR) as an SVG colour.
std::string Colour(OLE_COLOR c) {
    char buffer[16];
    // The lowest byte is red and has to come first: 0x000000FF becomes #FF0000.
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", static_cast<unsigned>(c & 0xFF),
                  static_cast<unsigned>((c >> 8) & 0xFF), static_cast<unsigned>((c >> 16) & 0xFF));
    return buffer;
}

// The picture's layout: the size a control without one is drawn at, the margins around the
// frame (the left one at least, more for long numbers), and the width of a character in ems,
// on the wide side of a sans-serif font, for keeping texts inside.
constexpr double kDefaultWidth = 960.0, kDefaultHeight = 560.0;
// At the default size and the least left margin the frame is 960 - 64 - 16 = 880 wide and 560 - 16
// - 36 = 508 high.
constexpr double kMinLeft = 64.0, kMarginRight = 16.0, kMarginTop = 16.0, kMarginBottom = 36.0;
constexpr double kNumberGap = 12.0, kAxisFont = 14.0, kCharWidth = 0.62;

// The characters of a UTF-8 text.
size_t Characters(const std::string& text) {
    size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// An axis that cannot be drawn over its own range is drawn over 0 to 1 from its minimum.
void Drawable(XYPlotAxis& axis) {
    if (!std::isfinite(axis.min))
        axis.min = 0.0;
    // The mapping to pixels divides by the span, so zero must not get through. A minimum of 5 with
    // a span of 0 is drawn from 5 to 6.
    if (!std::isfinite(axis.span) || axis.span <= 0.0)
        axis.span = 1.0;
}

} // namespace

const CLSID& XYPlotControl::GetClsid() {
    return kXYPlot;
}

XYPlotControl::XYPlotControl() : m_state(std::make_shared<State>()) {}
XYPlotControl::~XYPlotControl() = default;

// Answers the control's own members. 79, 60 and 62 are methods without arguments; the rest are
// property gets with one VT_I4 index that return an object. Anything else is recorded and gives an
// empty result, which leaves the caller's variable alone.
DispatchValue XYPlotControl::Invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& args) {
    m_state->Record(id, flags, args, "control", false);
    if (IsMethod(flags) && args.empty()) {
        if (id == 79) {
            // Empties the points of all channels; axes and labels stay.
            for (std::vector<XYPlotPoint>& channel : m_state->points)
                channel.clear();
            ++m_state->clears;
            return DispatchValue();
        }
        if (id == 60) {
            m_state->ClearLabels();
            return DispatchValue();
        }
        if (id == 62) {
            State::Label label;
            // The size before the label is added is also its position in the list. Labels are
            // removed only all together, so the two stay equal, and numbering restarts at 0 after
            // a clear.
            label.fields.index = static_cast<LONG>(m_state->labels.size());
            // Its first reference becomes the label's. The push below copies the pointer, and the
            // local Label ends without releasing it.
            label.font = new FontObject(m_state);
            CString owner;
            owner.Format("font of label %d", static_cast<int>(label.fields.index));
            label.font->SetOwner(owner);
            m_state->labels.push_back(label);
            return Long(label.fields.index);
        }
    }
    if (!IsGet(flags) || args.size() != 1 || args[0].vt != VT_I4)
        return DispatchValue();
    const LONG index = args[0].lVal;
    Kind kind;
    LONG count = 0;
    switch (id) {
    case 1:
        kind = Kind::XAxis;
        count = kMaxAxes;
        break;
    case 2:
        kind = Kind::YAxis;
        count = kMaxAxes;
        break;
    case 500:
        kind = Kind::Channel;
        count = kMaxChannels;
        break;
    case 5:
        kind = Kind::ToolBar;
        count = 1;
        break;
    case 64:
        kind = Kind::Label;
        // The number of labels now, so an index is valid only once its label has been added.
        count = static_cast<LONG>(m_state->labels.size());
        break;
    default:
        return DispatchValue();
    }
    // Plot objects index the axis and channel arrays without a check of their own and rely on this
    // one.
    if (index < 0 || index >= count)
        return DispatchValue();
    // A new object on each call, with its one reference passing to the caller. Two objects for the
    // same index work on the same data.
    return Object(new PlotObject(m_state, kind, static_cast<int>(index)));
}

void XYPlotControl::SetControlId(UINT id) {
    // Calls recorded earlier keep the identifier they were recorded with.
    m_state->controlId = id;
}

const std::vector<DispatchCall>& XYPlotControl::GetCalls() const {
    // This is the live list: a later call adds to it and may move its elements, so references into
    // it should not be kept.
    return m_state->calls;
}

std::vector<XYPlotPoint> XYPlotControl::GetPoints(int channel) const {
    if (channel < 0 || channel >= kMaxChannels)
        return {};
    return m_state->points[channel];
}

XYPlotAxis XYPlotControl::GetXAxis(int index) const {
    return index >= 0 && index < kMaxAxes ? m_state->xAxes[index] : XYPlotAxis();
}

XYPlotAxis XYPlotControl::GetYAxis(int index) const {
    return index >= 0 && index < kMaxAxes ? m_state->yAxes[index] : XYPlotAxis();
}

std::vector<XYPlotLabel> XYPlotControl::GetLabels() const {
    std::vector<XYPlotLabel> labels;
    for (const State::Label& l : m_state->labels) {
        // Name, weight and size are read from the font at this moment, since they may have changed
        // after the label was made or be shared with another label.
        XYPlotLabel f = l.fields;
        f.fontName = l.font->name;
        f.bold = l.font->bold;
        f.size = l.font->size;
        labels.push_back(f);
    }
    return labels;
}

int XYPlotControl::GetClearCount() const {
    return m_state->clears;
}

// Builds the whole picture in memory before opening the file. Returns TRUE only if opening,
// writing and closing all succeed.
BOOL XYPlotControl::WriteSvg(const char* path, SIZE size) const {
    static const char* const kChannelColours[] = {"#FFD700", "#00E5FF", "#FF4FD8", "#7CFC00"};
    // Copies, so that Drawable can correct them without changing the control's axes.
    XYPlotAxis xa = m_state->xAxes[0];
    XYPlotAxis ya = m_state->yAxes[0];
    Drawable(xa);
    Drawable(ya);
    // Both sides must be positive or neither is used: 800 by 0 gives 960 by 560.
    const double width = size.cx > 0 && size.cy > 0 ? size.cx : kDefaultWidth;
    const double height = size.cx > 0 && size.cy > 0 ? size.cy : kDefaultHeight;
    // Room at the left for the longer of the vertical axis' two numbers, at the foot for the
    // horizontal axis' numbers.
    const std::string yLow = Num(ya.min), yHigh = Num(ya.min + ya.span);
    // A number of ten characters needs 12 + 0.62 * 14 * 10 = 98.8, more than the minimum of 64;
    // one of four needs 46.72, so 64 stands.
    const double kLeft = std::fmax(
        kMinLeft, kNumberGap + kCharWidth * kAxisFont *
                                   static_cast<double>(std::max(Characters(yLow), Characters(yHigh))));
    const double kRight = kMarginRight, kTop = kMarginTop, kBottom = kMarginBottom;
    // At least 1, so that a picture smaller than its margins does not get a negative frame.
    const double kPlotW = std::fmax(width - kLeft - kRight, 1.0),
                 kPlotH = std::fmax(height - kTop - kBottom, 1.0);
    // With the default frame and a range of 0 to 100, 25 lands at 64 + 0.25 * 880 = 284.
    auto px = [&](double x) { return kLeft + (x - xa.min) / xa.span * kPlotW; };
    // Turned over because SVG counts downwards: for the same range 25 lands at 16 + 508 - 127 =
    // 397.
    auto py = [&](double y) { return kTop + kPlotH - (y - ya.min) / ya.span * kPlotH; };

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(width) + "\" height=\"" + Px(height) +
           "\" viewBox=\"0 0 " + Px(width) + " " + Px(height) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#202020\"/>\n";
    svg += "<defs><clipPath id=\"plot\"><rect x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" +
           Px(kPlotW) + "\" height=\"" + Px(kPlotH) + "\"/></clipPath></defs>\n";
    svg += "<rect x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop) + "\" width=\"" + Px(kPlotW) + "\" height=\"" +
           Px(kPlotH) + "\" fill=\"#000000\" stroke=\"#404040\"/>\n";
    // Zero lines, where zero is in range.
    if (xa.min < 0.0 && xa.min + xa.span > 0.0)
        svg += "<line x1=\"" + Px(px(0.0)) + "\" y1=\"" + Px(kTop) + "\" x2=\"" + Px(px(0.0)) + "\" y2=\"" +
               Px(kTop + kPlotH) + "\" stroke=\"#505050\"/>\n";
    // Both tests are strict, so no line is drawn over the frame's edge when the range starts or
    // ends at zero.
    if (ya.min < 0.0 && ya.min + ya.span > 0.0)
        svg += "<line x1=\"" + Px(kLeft) + "\" y1=\"" + Px(py(0.0)) + "\" x2=\"" + Px(kLeft + kPlotW) +
               "\" y2=\"" + Px(py(0.0)) + "\" stroke=\"#505050\"/>\n";
    // The axes with both ends written.
    const std::string font = Px(kAxisFont);
    svg += "<g class=\"x-axis\" font-size=\"" + font + "\" fill=\"#E0E0E0\">\n";
    svg += "<text x=\"" + Px(kLeft) + "\" y=\"" + Px(kTop + kPlotH + 20) + "\" text-anchor=\"start\">" +
           Num(xa.min) + "</text>\n";
    svg += "<text x=\"" + Px(kLeft + kPlotW) + "\" y=\"" + Px(kTop + kPlotH + 20) +
           "\" text-anchor=\"end\">" + Num(xa.min + xa.span) + "</text>\n</g>\n";
    svg += "<g class=\"y-axis\" font-size=\"" + font + "\" fill=\"#E0E0E0\" text-anchor=\"end\">\n";
    svg += "<text x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(kTop + kPlotH) + "\">" + yLow + "</text>\n";
    // SVG places text by its baseline, so the upper number is set 0.8 of the font size below the
    // frame's top to keep it beside the frame.
    svg += "<text x=\"" + Px(kLeft - 6) + "\" y=\"" + Px(kTop + kAxisFont * 0.8) + "\">" + yHigh +
           "</text>\n</g>\n";
    // Each channel as one polyline; a point that is no finite number is left out.
    svg += "<g clip-path=\"url(#plot)\">\n";
    // Points outside the range are written too; the clip path cuts the lines at the frame, so a
    // line leaving it keeps its true slope.
    for (int c = 0; c < kMaxChannels; ++c) {
        const std::vector<XYPlotPoint>& points = m_state->points[c];
        if (points.empty())
            continue;
        svg += "<polyline class=\"channel\" fill=\"none\" stroke-width=\"1.5\" stroke=\"";
        // The four colours repeat, so channel 4 would take that of channel 0.
        svg += kChannelColours[c % 4];
        svg += "\" points=\"";
        bool first = true;
        for (const XYPlotPoint& p : points) {
            // The line then joins the points on either side of the one left out.
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            if (!first)
                svg += ' ';
            first = false;
            svg += Px(px(p.x)) + "," + Px(py(p.y));
        }
        svg += "\"/>\n";
    }
    svg += "</g>\n";
    // A label placed beyond the frame, or too near its edge for its text, is moved in so that
    // the whole text stays in the frame, as far as it is wider than the frame.
    for (const XYPlotLabel& l : GetLabels()) {
        if (!std::isfinite(l.x) || !std::isfinite(l.y))
            continue;
        const double points = static_cast<double>(l.size) / 10000.0;
        // 80000 gives 8 points and 8 * 1.5 = 12 pixels, 10 points give 15. Smaller results are
        // raised to 12, and a size of 0 or less, or of 72 points or more, is drawn at 12.
        const double fontSize = points > 0.0 && points < 72.0 ? std::fmax(points * 1.5, 12.0) : 12.0;
        const double textWidth = kCharWidth * fontSize * static_cast<double>(Characters(l.text.str()));
        // The right limit is applied first and the left one last, so a text wider than the frame
        // starts at its left edge. In the default frame a text 100 wide placed at 900 moves to 944
        // - 2 - 100 = 842.
        const double x = std::fmax(kLeft + 2.0, std::fmin(px(l.x), kLeft + kPlotW - 2.0 - textWidth));
        // The baseline keeps a full font size free above and a quarter below for descending
        // letters: with 12 pixels in the default frame it stays between 30 and 519.
        const double y =
            std::fmin(kTop + kPlotH - 0.25 * fontSize - 2.0, std::fmax(py(l.y), kTop + fontSize + 2.0));
        svg += "<text class=\"label\" x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" fill=\"" + Colour(l.color) +
               "\" font-size=\"" + Px(fontSize) + "\"" + (l.bold ? " font-weight=\"bold\"" : "") + ">" +
               Escape(l.text) + "</text>\n";
    }
    svg += "</svg>\n";

    // Binary mode keeps the line ends as written on any platform. An existing file is replaced.
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return FALSE;
    const bool written = std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
    // Closed even after a short write. The result counts because buffered data may reach the disk,
    // and fail, only here.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? TRUE : FALSE;
}
