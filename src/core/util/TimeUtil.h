#pragma once

#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"

#include <string>
#include <string_view>

namespace Corvane::Utils {

// Duration texts with localised unit suffixes, duration parts, time-range texts for analytics, and
// the comparisons with the server clock.
class TimeUtil {
public:
    static std::string GetTimeFormatted(int seconds, std::string_view format = {}, bool showSecInMinState = true);

    static int ConvertToHours(int seconds);
    static int ConvertToMinutes(int seconds);
    static int ConvertToSeconds(int seconds);

    // The bucket of `interval` seconds that `time` falls in, "20 - 40 s", or "120 s +" past the last.
    static std::string GetTimeRangeString(float time, int interval, int ranges);

    // These read the server clock of the game manager, which the start-up creates first.
    static int GetSecondsTillEndDate(Platform::DateTime endDate);
    static bool CompareEndDateWithServerDate(Platform::DateTime endDate);
    static int GetSecondsToEndDay();
    static bool CompareDateWithServerDate(Platform::DateTime dateTime);

    // Ends once `waitTime` seconds of real (unscaled) time have passed since its first step; a wait
    // of 0 or less ends on its first step.
    static Platform::Task WaitForRealSeconds(float waitTime);

    // The server clock; the earliest date (and an error in the log) while there is no game manager.
    static Platform::DateTime ServerNow();

    // Puts `inner` into every "{0}" of `format`; an empty format gives `inner` itself.
    static std::string ApplyFormat(std::string_view format, std::string_view inner);
};

}  // namespace Corvane::Utils
