/*
 * Numbers the days from Sunday as 0 to Saturday as 6.
 */
#pragma once

namespace Platform {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace Platform
