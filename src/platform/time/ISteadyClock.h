#pragma once

namespace Platform {

// Seconds from an arbitrary start that only ever move forward: what a wait's deadline is measured
// on, since the wall clock may be set back or forward under it.
class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;
    virtual double Seconds() const = 0;
};

}  // namespace Platform
