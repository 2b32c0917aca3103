/*
 * Builds duration and time-range texts from localised unit suffixes, and measures dates against
 * the server clock. GetTimeFormatted splits the seconds with the ConvertTo methods, joins at most
 * two units and passes the result to ApplyFormat. The date methods go through ServerNow, so they
 * share its fallback when no clock is available. The class keeps no state of its own.
 */
#include "core/util/TimeUtil.h"

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/LocalizedText.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"

#include <climits>
#include <cmath>

namespace Corvane::Utils {
namespace {
std::string Text(const char* key) { return Util::LocalizedText::Get(key); }

std::string Join(int a, const std::string& sa, const std::string& b, const std::string& sb) {
    return std::to_string(a) + sa + " " + b + sb;
}

// Whole seconds rounded up, as the timers show them; values past the int range saturate.
int CeilSeconds(double seconds) {
    // Rounding to float first drops very small fractions before the ceiling. From 16777216 seconds
    // up, a float no longer holds every whole second, so large results are approximate.
    const float single = static_cast<float>(seconds);
    return Platform::Mathf::FloatToInt(std::ceil(static_cast<double>(single)));
}
}  // namespace

// Scans once from left to right and never rescans the inserted text. Doubled braces are tested
// before "{0}", so "{{0}}" comes out as a literal "{0}". Other items, such as "{1}", are copied as
// they stand.
std::string TimeUtil::ApplyFormat(std::string_view format, std::string_view inner) {
    if (format.empty()) return std::string(inner);
    std::string out;
    out.reserve(format.size() + inner.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out.push_back('}');
            ++i;
        } else if (format.substr(i, 3) == "{0}") {
            out.append(inner);
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Each part is what remains after the larger units: 90061 seconds is one day plus 1 hour, 1 minute
// and 1 second. Whole days are not in the hours.
int TimeUtil::ConvertToHours(int seconds) { return seconds % 86400 / 3600; }
int TimeUtil::ConvertToMinutes(int seconds) { return seconds % 86400 % 3600 / 60; }
int TimeUtil::ConvertToSeconds(int seconds) { return seconds % 60; }

std::string TimeUtil::GetTimeFormatted(int seconds, std::string_view format, bool showSecInMinState) {
    const int hours = ConvertToHours(seconds);
    const int minutes = ConvertToMinutes(seconds);
    const int secs = ConvertToSeconds(seconds);
    std::string inner;
    // The largest unit picks the branch and smaller ones are cut, not rounded: 93600 shows 1 day
    // and 2 hours, 3660 shows 1 hour and 01 minutes. A zero second unit is left out for days and
    // hours, but seconds are shown after minutes even when 0.
    if (seconds > 86399) {
        const int days = seconds / 86400;
        inner = hours == 0 ? std::to_string(days) + Text("TimeDaySuffixKey")
                           : Join(days, Text("TimeDaySuffixKey"), std::to_string(hours), Text("TimeHourSuffixKey"));
    } else if (seconds > 3599) {
        inner = minutes == 0 ? std::to_string(hours) + Text("TimeHourSuffixKey")
                             : Join(hours, Text("TimeHourSuffixKey"), Platform::Format::Padded(minutes, 2),
                                    Text("TimeMinuteSuffixKey"));
    } else if (seconds > 59) {
        inner = showSecInMinState ? Join(minutes, Text("TimeMinuteSuffixKey"), std::to_string(secs),
                                         Text("TimeSecondSuffixKey"))
                                  : std::to_string(minutes) + Text("TimeMinuteSuffixKey");
    } else {
        inner = std::to_string(secs) + Text("TimeSecondSuffixKey");
    }
    return ApplyFormat(format, inner);
}

std::string TimeUtil::GetTimeRangeString(float time, int interval, int ranges) {
    const std::string abbreviation = Text("TimeSecondAbbreviationKey");
    for (int k = 0; k < ranges; ++k) {
        // The upper bound is exclusive: with an interval of 20, a time of 20 falls in "20 - 40". A
        // negative time lands in the first bucket.
        if (time < static_cast<float>((k + 1) * interval)) {
            return std::to_string(k * interval) + " - " + std::to_string((k + 1) * interval) + " " + abbreviation;
        }
    }
    return std::to_string(ranges * interval) + " " + abbreviation + " +";
}

Platform::DateTime TimeUtil::ServerNow() {
    if (auto* manager = Corvane::Util::Alias::Manager<Util::IServerClock>().Get()) return manager->ServerDateSkewed();
    Platform::Debug::LogError("Server clock read before the game manager exists");
    return Platform::DateTime::MinValue;
}

int TimeUtil::GetSecondsTillEndDate(Platform::DateTime endDate) {
    // Negative once the end date is more than a second past.
    return CeilSeconds((endDate - ServerNow()).TotalSeconds());
}

// Strictly later, so the exact end moment does not yet count as past.
bool TimeUtil::CompareEndDateWithServerDate(Platform::DateTime endDate) { return ServerNow() > endDate; }

int TimeUtil::GetSecondsToEndDay() {
    // The clock is read once so that midnight and the remainder refer to the same moment. At
    // exactly midnight the result is 86400, not 0.
    const Platform::DateTime now = ServerNow();
    const Platform::DateTime midnight = now.Date().AddDays(1);
    return CeilSeconds((midnight - now).TotalSeconds());
}

bool TimeUtil::CompareDateWithServerDate(Platform::DateTime dateTime) { return dateTime.Date() == ServerNow().Date(); }

Platform::Task TimeUtil::WaitForRealSeconds(float waitTime) {
    const double start = Platform::Time::RealtimeAsDouble();
    // Time is checked only when the task is resumed, so the wait can run over by up to one step.
    while (Platform::Time::RealtimeAsDouble() < start + static_cast<double>(waitTime)) {
        co_yield nullptr;
    }
}

}  // namespace Corvane::Utils
