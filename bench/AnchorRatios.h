#pragma once
// The main of a benchmark program whose goals are ratios to an anchor measured in the same run: runs
// every benchmark, then prints each ratio beside its goal, so that the figure and the goal are read
// together.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>

#include "RunTimesReporter.h"

namespace Bench {

struct AnchorRatio {
    const char* Label;   // what is compared with what
    const char* Run;     // the benchmark's full name, arguments included
    const char* Anchor;  // the run it is divided by
    const char* Goal;
};

inline void PrintRatios(const RunTimesReporter& reporter, std::initializer_list<AnchorRatio> ratios) {
    std::printf("\n");
    for (const AnchorRatio& r : ratios) {
        if (const auto ratio = reporter.Ratio(r.Run, r.Anchor)) std::printf("%s (goal %s): %.2f\n", r.Label, r.Goal, *ratio);
    }
}

inline int RunPrintingRatios(int argc, char** argv, std::initializer_list<AnchorRatio> ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, ratios);
    benchmark::Shutdown();
    return 0;
}

}  // namespace Bench
