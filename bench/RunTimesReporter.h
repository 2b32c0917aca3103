#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The console report, plus each run's times and counters kept by name, so that a program can print
// the ratios its goal is written in once every run is over.
class RunTimesReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double Real = 0;  // in the run's own time unit, as the console shows it
        double Cpu = 0;
        double RealSeconds = 0;
        std::map<std::string, double> Counters;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates (means, medians of repetitions) are the library's own summary, not a run.
            if (run.run_type != Run::RT_Iteration) continue;
            Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(),
                        run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit), {}};
            for (const auto& [name, counter] : run.counters) times.Counters[name] = counter.value;
            runs_.emplace_back(run.benchmark_name(), std::move(times));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The latest run of that name.
    const Times* Last(std::string_view name) const {
        for (auto it = runs_.rbegin(); it != runs_.rend(); ++it) {
            if (it->first == name) return &it->second;
        }
        return nullptr;
    }

    // The run of that name whose real time is the median of its repetitions (of two middle ones, the
    // slower), the run itself when it ran once; none when it did not run.
    const Times* Median(std::string_view name) const {
        std::vector<const Times*> runs;
        for (const auto& [runName, times] : runs_) {
            if (runName == name) runs.push_back(&times);
        }
        if (runs.empty()) return nullptr;
        std::sort(runs.begin(), runs.end(), [](const Times* a, const Times* b) { return a->RealSeconds < b->RealSeconds; });
        return runs[runs.size() / 2];
    }

    // How many times a run of that name was measured.
    std::size_t Repetitions(std::string_view name) const {
        return static_cast<std::size_t>(std::count_if(runs_.begin(), runs_.end(), [name](const auto& run) { return run.first == name; }));
    }

    // Real time of one run over another's, whatever unit each is shown in, by the median of each one's
    // repetitions; none unless both ran.
    std::optional<double> Ratio(std::string_view numerator, std::string_view denominator) const {
        const Times* n = Median(numerator);
        const Times* d = Median(denominator);
        if (n == nullptr || d == nullptr || d->RealSeconds <= 0) return std::nullopt;
        return n->RealSeconds / d->RealSeconds;
    }

    // The slowest and quickest repetitions of one run over the median of another's; none unless both ran.
    std::optional<std::pair<double, double>> RatioSpread(std::string_view numerator, std::string_view denominator) const {
        const Times* d = Median(denominator);
        if (d == nullptr || d->RealSeconds <= 0) return std::nullopt;
        std::optional<std::pair<double, double>> spread;
        for (const auto& [name, times] : runs_) {
            if (name != numerator) continue;
            const double ratio = times.RealSeconds / d->RealSeconds;
            if (!spread) spread.emplace(ratio, ratio);
            spread->first = std::min(spread->first, ratio);
            spread->second = std::max(spread->second, ratio);
        }
        return spread;
    }

    // The latest run's real time as a percentage of a 60 Hz frame (16.7 ms); none unless it ran.
    std::optional<double> FrameShare(std::string_view name) const {
        const Times* run = Last(name);
        if (run == nullptr) return std::nullopt;
        return run->RealSeconds / 0.0167 * 100.0;
    }

    // Every run whose name holds `part`, in the order they ran.
    std::vector<const Times*> Matching(std::string_view part) const {
        std::vector<const Times*> found;
        for (const auto& [name, times] : runs_) {
            if (name.find(part) != std::string::npos) found.push_back(&times);
        }
        return found;
    }

private:
    std::vector<std::pair<std::string, Times>> runs_;
};
