#pragma once

#include <cstddef>

#include "platform/log/LogSink.h"

namespace Platform {

// How many messages of each level the log has been written since its last Clear. The log keeps a
// bounded list and drops its oldest half when full; the tally counts the dropped ones too, so that a
// long run's summary can say how many warnings it printed.
class LogTally {
public:
    static std::size_t Written(LogLevel level);

private:
    friend class LogSink;
    static void Add(LogLevel level);
    static void Reset();
};

}  // namespace Platform
