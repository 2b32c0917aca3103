/*
 * Keeps one running count per log level in a function-local array indexed by the level's enum
 * value, so an added level needs a longer array and a place in Reset's list.
 */
#include "platform/log/LogTally.h"

namespace Platform {

namespace {
std::size_t& TallyOf(LogLevel level) {
    static std::size_t written[3] = {0, 0, 0};
    return written[static_cast<int>(level)];
}
}  // namespace

std::size_t LogTally::Written(LogLevel level) { return TallyOf(level); }
void LogTally::Add(LogLevel level) { ++TallyOf(level); }
void LogTally::Reset() {
    for (LogLevel level : {LogLevel::Log, LogLevel::Warning, LogLevel::Error}) TallyOf(level) = 0;
}

}  // namespace Platform
