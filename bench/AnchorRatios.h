#pragma once
// The main of a benchmark program whose goals are ratios to an anchor measured in the same run: runs
// every benchmark, then prints each ratio beside its goal, so that the figure and the goal are read
// together.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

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
        const auto ratio = reporter.Ratio(r.Run, r.Anchor);
        if (!ratio) continue;
        std::printf("%s (goal %s): %.2f", r.Label, r.Goal, *ratio);
        const std::size_t repetitions = std::min(reporter.Repetitions(r.Run), reporter.Repetitions(r.Anchor));
        if (const auto spread = reporter.RatioSpread(r.Run, r.Anchor); repetitions > 1 && spread) {
            std::printf(" (medians of %zu repetitions each; single repetitions %.2f to %.2f)", repetitions, spread->first, spread->second);
        }
        std::printf("\n");
    }
}

// The arguments with a default flag put before the caller's, for each default whose flag the caller
// does not give (the library reads the last of a flag given twice, but a default the caller named
// should not even show). The texts live as long as the program: the defaults are literals.
inline std::vector<char*> WithDefaultFlags(int argc, char** argv, std::initializer_list<const char*> defaults) {
    std::vector<char*> args;
    args.push_back(argc > 0 ? argv[0] : nullptr);
    for (const char* flag : defaults) {
        const std::string_view text(flag);
        const std::string_view name = text.substr(0, text.find('='));
        bool given = false;
        for (int i = 1; i < argc && !given; ++i) given = std::string_view(argv[i]).substr(0, name.size()) == name;
        if (!given) args.push_back(const_cast<char*>(flag));
    }
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    return args;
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
