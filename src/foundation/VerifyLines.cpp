/*
 * Builds the text lines of a report on two sets of values, appending to a vector the caller owns.
 * Each Add function puts one line at the end; none of them checks whether the values differ, so
 * the caller decides what is reported. Labels and choice lists come from string resources through
 * Label, and CloseSection ends a run of lines by the caller's count.
 */
#include "foundation/VerifyLines.h"

#include "foundation/FormatCheck.h"

#include "foundation/StringTokenizer.h"

namespace verify {

namespace {
// No guard is set here, so the lookup depends on the resource handle current at the time of the
// call.
CString Label(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}
} // namespace

CString ChoiceText(UINT listId, int value) {
    if (value < 0)
        return CString();
    // The tokenizer drops empty fields, so `value` counts only the non-empty entries: in "A\n\nC"
    // index 1 is C. An index past the end gives an empty text.
    CStringTokenizer choices(Label(listId), "\n", "");
    return choices.GetAt(value);
}

namespace {
// Both sides' texts from one split of the list.
struct ChoicePair {
    CString a, b;
    ChoicePair(UINT listId, int va, int vb) {
        const CStringTokenizer choices(Label(listId), "\n", "");
        if (va >= 0)
            a = choices.GetAt(va);
        if (vb >= 0)
            b = choices.GetAt(vb);
    }
};
} // namespace

void AddNumber(std::vector<CString>& lines, UINT labelId, int a, int b, bool tab) {
    CString line;
    line.Format(tab ? "\t%s: %d vs. %d" : "%s: %d vs. %d", Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

void AddUnsigned(std::vector<CString>& lines, UINT labelId, DWORD a, DWORD b) {
    CString line;
    // Unsigned formatting keeps values from 2^31 up positive: 0xFFFFFFFF prints as 4294967295,
    // where AddNumber would show -1.
    line.Format("\t%s: %u vs. %u", Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

void AddChoice(std::vector<CString>& lines, UINT labelId, UINT listId, int a, int b) {
    const ChoicePair texts(listId, a, b);
    AddTexts(lines, labelId, texts.a, texts.b);
}

void AddTexts(std::vector<CString>& lines, UINT labelId, const CString& a, const CString& b) {
    CString line;
    line.Format("\t%s: %s vs. %s", Label(labelId).GetString(), a.GetString(), b.GetString());
    lines.push_back(line);
}

void AddJoined(std::vector<CString>& lines, UINT labelId, const CString& joined, bool tab) {
    // Unlike the other lines, this one has no colon after the label; `joined` already holds both
    // sides.
    lines.push_back(CString(tab ? "\t" : "") + Label(labelId) + " " + joined);
}

// The quotient is taken in single precision, so values beyond 2^24 lose their last digits
// in the report.
CString FormatScaled(DWORD unitCode, int value, int scaleKind) {
    const DWORD speedUnit = unitCode >> 16;
    const DWORD axisUnit = unitCode & 0xFFFF;
    const float v = static_cast<float>(value);
    CString text;
    // The speed unit is tested first because its code can have a zero low word: 0x00010000 with
    // value 1234 gives "123.4" for scale kind 1, but falls through to "1234" for another kind. An
    // axis unit above 3 that reaches the end leaves the text empty.
    if (speedUnit == 1 && scaleKind == 1)
        text.Format("%.1f", static_cast<double>(v / 10.0f));
    else if (axisUnit == 0)
        text.Format("%d", value);
    else if (axisUnit == 1 && scaleKind == 1)
        text.Format("%.2f", static_cast<double>(v / 100.0f));
    else if (axisUnit == 1)
        text.Format("%.1f", static_cast<double>(v / 10.0f));
    else if ((axisUnit == 2 || axisUnit == 3) && scaleKind == 1)
        text.Format("%.3f", static_cast<double>(v / 1000.0f));
    else if (axisUnit == 2 || axisUnit == 3)
        text.Format("%.5f", static_cast<double>(v / 100000.0f));
    return text;
}

void AddPrefixedNumber(std::vector<CString>& lines, const CString& prefix, UINT labelId, int a, int b) {
    CString line;
    line.Format("\t%s %s: %d vs. %d", prefix.GetString(), Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

void AddPrefixedChoice(std::vector<CString>& lines, const CString& prefix, UINT labelId, UINT listId, int a,
                       int b) {
    const ChoicePair texts(listId, a, b);
    CString line;
    line.Format("\t%s %s: %s vs. %s", prefix.GetString(), Label(labelId).GetString(), texts.a.GetString(),
                texts.b.GetString());
    lines.push_back(line);
}

void AddDouble(std::vector<CString>& lines, UINT labelId, double a, double b) {
    CString line;
    // Six decimals are printed, so values that differ by less can look alike; AddDoubles widens
    // the form in that case.
    line.Format("\t%s: %f vs. %f", Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

void AddPulses(std::vector<CString>& lines, UINT labelId, int a, int b) {
    CString line;
    line.Format("\t%s: %d pls vs. %d pls", Label(labelId).GetString(), a, b);
    lines.push_back(line);
}

DoubleTexts DifferingDoubles(const char* form, double a, double b) {
    // The caller's form is tried first, then more digits until the texts differ: 0.1 and
    // 0.100000000001 agree under "%.3f" but part at 15 digits. Seventeen digits tell any two
    // unequal finite doubles apart; equal values run through all three forms and keep the last.
    const char* const forms[] = {form, "%.15lg", "%.17lg"};
    DoubleTexts texts;
    for (const char* f : forms) {
        texts.a = formatcheck::Format(CString(f), a);
        texts.b = formatcheck::Format(CString(f), b);
        if (texts.a != texts.b)
            break;
    }
    return texts;
}

void AddDoubles(std::vector<CString>& lines, UINT labelId, double a, double b, const char* form) {
    const DoubleTexts texts = DifferingDoubles(form, a, b);
    AddTexts(lines, labelId, texts.a, texts.b);
}

void AddPrefixedDoubles(std::vector<CString>& lines, const CString& prefix, const CString& label, double a,
                        double b, const char* form) {
    const DoubleTexts texts = DifferingDoubles(form, a, b);
    CString line;
    line.Format("\t%s %s: %s vs. %s", prefix.GetString(), label.GetString(), texts.a.GetString(),
                texts.b.GetString());
    lines.push_back(line);
}

void CloseSection(std::vector<CString>& lines, int count, UINT countFormatId, UINT noDifferenceId) {
    if (count > 0) {
        // The empty line sets the count apart from the difference lines above it; without
        // differences there is nothing to separate.
        lines.push_back(CString());
        lines.push_back(formatcheck::Format(Label(countFormatId), count));
    } else {
        lines.push_back(Label(noDifferenceId));
    }
    lines.push_back(CString());
}

} // namespace verify
