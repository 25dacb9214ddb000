// The console report of Google Benchmark, followed by a table that sets each measured figure
// against its physical baseline from the same run: CPU time per iteration over the
// baseline's, or one counter of a run over another counter of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class CRatioReporter : public benchmark::ConsoleReporter {
  public:
    CRatioReporter();

    // A target of 0 means the row is shown without one.
    void AddTimeRatio(const std::string& measured, const std::string& baseline, double target);
    void AddCounterRatio(const std::string& measured, const std::string& numerator,
                         const std::string& denominator, double target);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

  private:
    struct Row {
        std::string measured;
        std::string baseline; // a benchmark, or a counter of `measured`
        std::string numerator;
        double target;
        bool counters;
    };
    struct Figures {
        double cpuNanos = 0.0;
        std::map<std::string, double> counters;
        bool fromMedian = false;
    };

    std::vector<Row> m_rows;
    std::map<std::string, Figures> m_figures;
};
