#pragma once

#include "platform/time/IClock.h"

namespace Platform {

// A clock that moves only when told, for tests and replays.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = DateTime(2020, 1, 1, DateTimeKind::Utc));

    DateTime UtcNow() const override { return now_; }
    void Set(DateTime utc);
    void Advance(TimeSpan by);

private:
    DateTime now_;
};

}  // namespace Platform
