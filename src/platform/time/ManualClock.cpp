/*
 * Marks the start and any set time as Utc; Advance also takes negative steps, moving time back.
 */
#include "platform/time/ManualClock.h"

namespace Platform {

ManualClock::ManualClock(DateTime start) : now_(DateTime::SpecifyKind(start, DateTimeKind::Utc)) {}

void ManualClock::Set(DateTime utc) { now_ = DateTime::SpecifyKind(utc, DateTimeKind::Utc); }

void ManualClock::Advance(TimeSpan by) { now_ = now_.Add(by); }

}  // namespace Platform
