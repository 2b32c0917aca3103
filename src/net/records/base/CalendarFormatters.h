#pragma once

#include "net/records/base/Formatter.h"
#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"

namespace POCO {

// The calendar enumerations of the platform travel as their numbers, unchecked.
using DateTimeKindFormatter = Wire::Formatter<Platform::DateTimeKind>;
using DayOfWeekFormatter = Wire::Formatter<Platform::DayOfWeek>;

}  // namespace POCO
