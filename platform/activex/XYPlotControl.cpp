#include "activex/XYPlotControl.h"

struct XYPlotControl::State {
    std::vector<DispatchCall> calls;
};

namespace {
constexpr CLSID kXYPlot = {0x4A3F1C2E, 0x7B21, 0x4D5E, {0x9A, 0x10, 0x5C, 0x6B, 0x7D, 0x8E, 0x9F, 0x01}};
} // namespace

const CLSID& XYPlotControl::GetClsid() {
    return kXYPlot;
}

XYPlotControl::XYPlotControl() : m_state(std::make_shared<State>()) {}
XYPlotControl::~XYPlotControl() = default;

DispatchValue XYPlotControl::Invoke(DISPID, WORD, const std::vector<DispatchValue>&) {
    return DispatchValue();
}

void XYPlotControl::SetControlId(UINT) {}

const std::vector<DispatchCall>& XYPlotControl::GetCalls() const {
    return m_state->calls;
}

std::vector<XYPlotPoint> XYPlotControl::GetPoints(int) const {
    return {};
}

XYPlotAxis XYPlotControl::GetXAxis(int) const {
    return {};
}

XYPlotAxis XYPlotControl::GetYAxis(int) const {
    return {};
}

std::vector<XYPlotLabel> XYPlotControl::GetLabels() const {
    return {};
}

int XYPlotControl::GetClearCount() const {
    return 0;
}

BOOL XYPlotControl::WriteSvg(const char*) const {
    return FALSE;
}
