/*
 * Collects figures for each benchmark as its runs are reported, then prints a Markdown table of
 * ratios and a tally of the targets met. The Add methods queue rows by name, ReportRuns stores CPU
 * time and counters in m_figures by benchmark name, and Finalize joins the two. Because the join
 * comes last, rows may be queued before their benchmarks run, but the names must match exactly.
 */
#include "RatioReporter.h"

#include <cstdio>
#include <ostream>

namespace {

// The format must take a double and then a string, so a caller without a unit passes an empty one;
// snprintf cuts the result at 63 characters.
std::string Format(const char* format, double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, format, value, unit);
    return text;
}

std::string Time(double nanos) {
    if (nanos >= 1e6)
        return Format("%.2f %s", nanos / 1e6, "ms");
    if (nanos >= 1e3)
        return Format("%.2f %s", nanos / 1e3, "us");
    return Format("%.1f %s", nanos, "ns");
}

std::string Bytes(double bytes) {
    if (bytes >= 1024.0 * 1024.0)
        return Format("%.2f %s", bytes / (1024.0 * 1024.0), "MiB");
    if (bytes >= 1024.0)
        return Format("%.1f %s", bytes / 1024.0, "KiB");
    return Format("%.0f %s", bytes, "B");
}

std::string Ratio(double ratio) {
    return Format(ratio >= 100.0 ? "%.0f%s" : "%.2f%s", ratio, "");
}

} // namespace

CRatioReporter::CRatioReporter() : benchmark::ConsoleReporter(OO_None) {}

void CRatioReporter::AddTimeRatio(const std::string& measured, const std::string& baseline, double target) {
    m_rows.push_back({measured, baseline, std::string(), target, false});
}

void CRatioReporter::AddCounterRatio(const std::string& measured, const std::string& numerator,
                                     const std::string& denominator, double target) {
    m_rows.push_back({measured, denominator, numerator, target, true});
}

// With repetitions the median stands for the benchmark; without, its one run.
void CRatioReporter::ReportRuns(const std::vector<Run>& reports) {
    benchmark::ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred)
            continue;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        // The function name leaves out suffixes such as /iterations:1 that the library adds to the
        // full run name, so it equals the name a row was queued under.
        Figures& f = m_figures[run.run_name.function_name];
        // Once a median is stored, a single run cannot replace it; until then a later run
        // overwrites an earlier one.
        if (f.fromMedian && !median)
            continue;
        // The adjusted time is in the run's own unit: 2.5 ms gives 2.5 / 1e3 * 1e9 = 2.5e6 ns.
        f.cpuNanos = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        f.counters.clear();
        for (const auto& [name, counter] : run.counters)
            f.counters[name] = counter.value;
        f.fromMedian = median;
    }
}

void CRatioReporter::Finalize() {
    benchmark::ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    int targets = 0, met = 0;
    out << "\n| benchmark | figure | baseline | baseline figure | ratio | target |\n"
        << "|---|---:|---|---:|---:|---|\n";
    for (const Row& row : m_rows) {
        auto measured = m_figures.find(row.measured);
        // A benchmark that was filtered out or failed leaves no figures, so its row is dropped and
        // its target is not counted.
        if (measured == m_figures.end())
            continue;
        double figure = 0.0, base = 0.0;
        std::string figureText, baseText, baseName;
        if (row.counters) {
            const auto& c = measured->second.counters;
            auto num = c.find(row.numerator), den = c.find(row.baseline);
            if (num == c.end() || den == c.end())
                continue;
            figure = num->second;
            base = den->second;
            figureText = row.numerator + " " + Bytes(figure);
            baseText = Bytes(base);
            baseName = row.baseline;
        } else {
            auto baseline = m_figures.find(row.baseline);
            if (baseline == m_figures.end())
                continue;
            figure = measured->second.cpuNanos;
            base = baseline->second.cpuNanos;
            figureText = Time(figure);
            baseText = Time(base);
            baseName = row.baseline;
        }
        const double ratio = base > 0.0 ? figure / base : 0.0;
        std::string target = "-";
        if (row.target > 0.0) {
            // A zero baseline shows ratio 0 yet counts as missed. The unrounded ratio is compared,
            // so 2.874 against 2.872 prints as 2.87 and still misses.
            const bool within = base > 0.0 && ratio <= row.target;
            ++targets;
            met += within ? 1 : 0;
            target = "<= " + Format("%g%s", row.target, "") + (within ? " met" : " missed");
        }
        out << "| " << row.measured << " | " << figureText << " | " << baseName << " | " << baseText << " | "
            << Ratio(ratio) << " | " << target << " |\n";
    }
    out << "\n" << met << " of " << targets << " targets met.\n";
    out.flush();
}
