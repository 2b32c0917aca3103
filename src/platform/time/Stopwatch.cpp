/*
 * Measures elapsed time between two steady-clock readings, so setting the wall clock does not
 * disturb it.
 */
#include "platform/time/Stopwatch.h"

#include <chrono>

namespace Platform {

namespace {
std::int64_t NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Stopwatch::Stopwatch() : startNanoseconds_(NowNanoseconds()) {}

void Stopwatch::Restart() { startNanoseconds_ = NowNanoseconds(); }

double Stopwatch::ElapsedSeconds() const {
    // Subtracting as integers first keeps full precision however large the clock's own count is.
    return static_cast<double>(NowNanoseconds() - startNanoseconds_) / 1e9;
}

}  // namespace Platform
