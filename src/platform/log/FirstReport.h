#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// Whether a fault met again and again (a missing effect at every swing, an unknown sound group at
// every hit) is being reported for the first time since the log was last cleared: it is told once,
// and the check on every later meeting costs a short scan and no allocation.
class FirstReport {
public:
    static bool Of(std::string_view topic, std::string_view key);
    static bool Of(std::string_view topic, std::int64_t key);
    // Every fault may be told again (the log's Clear does it).
    static void Forget();
};

}  // namespace Platform
