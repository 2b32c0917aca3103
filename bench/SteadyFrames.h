#pragma once
// The steady-state frame measurement the frame benchmarks share: the warm-up past first casts, decision
// slots and pool growth, then one frame per iteration, reporting heap allocations and frames per second.

#include <benchmark/benchmark.h>

#include "CountingAllocator.h"

namespace Bench {

// Runs `frame` `warmUp` times, then once per iteration with `sample` after each measured frame (for the
// benchmark's own counters). Gives back the number of measured frames.
template <class Frame, class Sample>
double MeasureSteadyFrames(benchmark::State& state, int warmUp, Frame&& frame, Sample&& sample) {
    for (int i = 0; i < warmUp; ++i) frame();
    const auto before = HeapAllocations();
    long long frames = 0;
    for (auto _ : state) {
        frame();
        sample();
        ++frames;
    }
    const auto measured = static_cast<double>(frames > 0 ? frames : 1);
    state.counters["allocs/frame"] = static_cast<double>(HeapAllocations() - before) / measured;
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    return measured;
}

template <class Frame>
double MeasureSteadyFrames(benchmark::State& state, int warmUp, Frame&& frame) {
    return MeasureSteadyFrames(state, warmUp, frame, [] {});
}

}  // namespace Bench
