// Costs of the engine layer's base pieces that game code calls often: number text for the UI and
// preference writes, which go through to the SQLite file one by one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/storage/SqlitePreferenceStore.h"
#include "platform/text/Format.h"
#include "platform/text/Parse.h"
#include "platform/time/DateTime.h"

namespace {
void FixedDouble(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Format::Fixed(v, 2));
        // The value changes on each pass, so the formatter does not get the same number over and
        // over.
        v += 0.001;
    }
}
BENCHMARK(FixedDouble);

void FixedFloat(benchmark::State& state) {
    float v = 12.345f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Format::Fixed(v, 1));
        v += 0.01f;
    }
}
BENCHMARK(FixedFloat);

void RoundTripDate(benchmark::State& state) {
    const Platform::DateTime d(2024, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc);
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Parse::TryParseRoundTripDate(Platform::Format::RoundTrip(d)));
}
BENCHMARK(RoundTripDate);

void EulerRoundTrip(benchmark::State& state) {
    float y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Quaternion::Euler(10, y, 20).eulerAngles());
        y += 0.5f;
    }
}
BENCHMARK(EulerRoundTrip);

void PreferenceWrite(benchmark::State& state) {
    // The process id keeps two runs at the same time from sharing a file.
    const auto file = std::filesystem::temp_directory_path() / ("tf-bench-prefs-" + std::to_string(::getpid()) + ".db");
    {
        // The inner scope closes the store before its files are removed below.
        Platform::SqlitePreferenceStore store(file);
        int i = 0;
        for (auto _ : state) {
            // Only a hundred keys are used, so after the first hundred writes each one replaces an
            // existing value: i = 250 writes key50 again.
            store.SetInt("key" + std::to_string(i % 100), i);
            ++i;
        }
    }
    // SQLite may leave write-ahead log and shared-memory files beside the database. Removing a
    // file that is not there is no error, so all three names are tried.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(PreferenceWrite);
}  // namespace

BENCHMARK_MAIN();
