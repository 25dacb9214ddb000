// The line forms of a verify report, shared by every family's comparisons.
// Labels and choice lists are resource texts; the caller holds a resource-handle guard,
// so these load from MFC's current resource handle.
#pragma once

#include <vector>

#include "mfc/CString.h"

namespace verify {

// The text of choice `value` in the "\n"-separated list `listId`; empty when the value is
// negative or past the list.
CString ChoiceText(UINT listId, int value);

// "\t%s: %d vs. %d" (without the tab when `tab` is false).
void AddNumber(std::vector<CString>& lines, UINT labelId, int a, int b, bool tab = true);
// "\t%s: %u vs. %u"
void AddUnsigned(std::vector<CString>& lines, UINT labelId, DWORD a, DWORD b);
// "\t%s: %s vs. %s" with the two choice texts of list `listId`.
void AddChoice(std::vector<CString>& lines, UINT labelId, UINT listId, int a, int b);
// "\t%s: %s vs. %s" with texts the caller made.
void AddTexts(std::vector<CString>& lines, UINT labelId, const CString& a, const CString& b);
// "\t%s %s" : the label, one blank, then values already joined by " vs. " (without the tab
// when `tab` is false).
void AddJoined(std::vector<CString>& lines, UINT labelId, const CString& joined, bool tab = true);
// One compared value scaled for its unit: the axis unit in the low 16 bits of `unitCode`
// (0 pulse, 1 mm, 2 inch, 3 degree), a speed unit in the high 16 bits (1: rpm, for scale
// class 1). Empty for any other unit.
CString FormatScaled(DWORD unitCode, int value, int scaleKind);
// "\t%s %s: %d vs. %d" and "\t%s %s: %s vs. %s": a text of the caller's before the label.
void AddPrefixedNumber(std::vector<CString>& lines, const CString& prefix, UINT labelId, int a, int b);
void AddPrefixedChoice(std::vector<CString>& lines, const CString& prefix, UINT labelId, UINT listId, int a,
                       int b);
// "\t%s: %f vs. %f"
void AddDouble(std::vector<CString>& lines, UINT labelId, double a, double b);
// "\t%s: %d pls vs. %d pls"
void AddPulses(std::vector<CString>& lines, UINT labelId, int a, int b);

// The texts of two differing doubles in the printf form `form` (one double conversion, such
// as "%f" or "%.15lg"); should they read alike there, in "%.15lg", and then in "%.17lg", so
// that a line never shows a difference as two equal texts.
struct DoubleTexts {
    CString a, b;
};
DoubleTexts DifferingDoubles(const char* form, double a, double b);
// "\t%s: %s vs. %s" with two differing doubles by DifferingDoubles in `form`.
void AddDoubles(std::vector<CString>& lines, UINT labelId, double a, double b, const char* form = "%f");
// "\t%s %s: %s vs. %s" with a label text of the caller's and two differing doubles.
void AddPrefixedDoubles(std::vector<CString>& lines, const CString& prefix, const CString& label, double a,
                        double b, const char* form);

// Closes one comparison: with differences an empty line and the count line (resource format
// `countFormatId` with the count as its one integer argument), else the no-difference line
// `noDifferenceId`; then always an empty line.
void CloseSection(std::vector<CString>& lines, int count, UINT countFormatId, UINT noDifferenceId);

// The comparison of two records field by field in `order`: each field whose values differ adds
// a line with an empty prefix (a choice by its list, else the number), then the section closes
// with the count. `specs[field]` gives the field's `label` and `list` (0: a number); `a` and
// `b` give a field's value on the project's and on the module's side.
template <class Order, class Specs, class ValueA, class ValueB>
void CompareFields(const Order& order, const Specs& specs, ValueA a, ValueB b, std::vector<CString>& lines,
                   UINT countFormatId, UINT noDifferenceId) {
    const CString noPrefix;
    int count = 0;
    for (const auto field : order) {
        const int va = a(field);
        const int vb = b(field);
        if (va == vb)
            continue;
        const auto& spec = specs[field];
        if (spec.list != 0)
            AddPrefixedChoice(lines, noPrefix, spec.label, spec.list, va, vb);
        else
            AddPrefixedNumber(lines, noPrefix, spec.label, va, vb);
        ++count;
    }
    CloseSection(lines, count, countFormatId, noDifferenceId);
}

// The comparison of two step tables, step by step as far as both go: each step that differs
// adds its own line (Step::Compare, steps numbered from 1), then the section closes with the
// count of differing steps.
template <class Step>
void CompareSteps(const std::vector<Step>& project, const std::vector<Step>& module,
                  std::vector<CString>& lines, UINT countFormatId, UINT noDifferenceId) {
    int count = 0;
    const size_t pairs = project.size() < module.size() ? project.size() : module.size();
    for (size_t i = 0; i < pairs; ++i)
        if (!project[i].Compare(static_cast<int>(i) + 1, &module[i], lines))
            ++count;
    CloseSection(lines, count, countFormatId, noDifferenceId);
}

} // namespace verify
