#pragma once

#include <cstdint>

namespace Platform {

// Wall time elapsed since it was started, for the developer tools that report how long a run took.
// The game itself keeps frame time only.
class Stopwatch {
public:
    Stopwatch();
    void Restart();
    double ElapsedSeconds() const;
    double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

private:
    std::int64_t startNanoseconds_ = 0;
};

}  // namespace Platform
