#include "platform/log/FirstReport.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace Platform {
namespace {

std::vector<std::size_t>& Reported() {
    static std::vector<std::size_t> reported;
    return reported;
}

std::size_t Combine(std::string_view topic, std::size_t key) {
    const std::size_t h = std::hash<std::string_view>{}(topic);
    return h ^ (key + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

bool FirstOf(std::size_t hash) {
    auto& reported = Reported();
    for (const std::size_t h : reported) {
        if (h == hash) return false;
    }
    // Room for many faults at once, so that one first met in a steady frame adds no growth here.
    if (reported.capacity() == 0) reported.reserve(256);
    reported.push_back(hash);
    return true;
}

}  // namespace

bool FirstReport::Of(std::string_view topic, std::string_view key) {
    return FirstOf(Combine(topic, std::hash<std::string_view>{}(key)));
}

bool FirstReport::Of(std::string_view topic, std::int64_t key) { return FirstOf(Combine(topic, std::hash<std::int64_t>{}(key))); }

void FirstReport::Forget() { Reported().clear(); }

}  // namespace Platform
