#include "platform/msgpack/Timestamp.h"

namespace Platform::MsgPack {

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t NanosecondsPerTick = 100;
}  // namespace

Timestamp Timestamp::FromDateTime(const DateTime& value) {
    DateTime utc = value;
    if (value.Kind() == DateTimeKind::Local ||
        (value.Kind() == DateTimeKind::Unspecified && value.Ticks() != 0)) {
        utc = value.ToUniversalTime();
    }
    const std::int64_t sinceEpoch = utc.Ticks() - DateTime::UnixEpochTicks;
    std::int64_t seconds = sinceEpoch / TicksPerSecond;
    std::int64_t rest = sinceEpoch % TicksPerSecond;
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    return Timestamp{seconds, static_cast<std::uint32_t>(rest * NanosecondsPerTick)};
}

std::optional<DateTime> Timestamp::ToUtcDateTime() const {
    if (Nanoseconds >= 1'000'000'000u) {
        return std::nullopt;
    }
    constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / TicksPerSecond;
    constexpr std::int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TicksPerSecond;
    if (Seconds < minSeconds || Seconds > maxSeconds) {
        return std::nullopt;
    }
    const std::int64_t ticks =
        DateTime::UnixEpochTicks + Seconds * TicksPerSecond + static_cast<std::int64_t>(Nanoseconds) / NanosecondsPerTick;
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        return std::nullopt;
    }
    return DateTime(ticks, DateTimeKind::Utc);
}

}  // namespace Platform::MsgPack
