// Each group of benchmarks registers itself and the rows it adds to the ratio table.
#pragma once

class CRatioReporter;

void RegisterProjectBenchmarks(CRatioReporter& ratios);
void RegisterBlockBenchmarks(CRatioReporter& ratios);
void RegisterGridBenchmarks(CRatioReporter& ratios);
void RegisterMotionGridBenchmarks(CRatioReporter& ratios);
void RegisterMotionPositionBenchmarks(CRatioReporter& ratios);
