#include "RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}
}  // namespace

const std::vector<std::string>& RunnerOptions::Roads() {
    static const std::vector<std::string> roads{"returning", "level", "replay", "lair", "social", "shop", "shopevent", "levels", "pvp", "new", "rebooted", "developer"};
    return roads;
}

bool RunnerOptions::IsRoad(const std::string& name) {
    const auto& roads = Roads();
    return std::find(roads.begin(), roads.end(), name) != roads.end();
}

const char* RunnerOptions::Usage() {
    static const std::string usage = [] {
        std::string names;
        for (const auto& road : Roads()) names += (names.empty() ? "" : "|") + road;
        return "usage: tyrantfall [--help] [--frames N] [--seed S] [--dt SECONDS] [--server URL] [--content DIR] [--script " +
               names + "]\n  --player is the older name of --script";
    }();
    return usage.c_str();
}

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.Help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + a;
            return std::nullopt;
        }
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--frames") {
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number from 0 to 100000000, got '" + v + "'";
                return std::nullopt;
            }
            o.Frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!ParseInt(v, n) || n < 0) {
                error = "--seed needs a whole number of 0 or more, got '" + v + "'";
                return std::nullopt;
            }
            o.Seed = static_cast<std::uint64_t>(n);
        } else if (a == "--dt") {
            if (!ParseFloat(v, o.Dt) || o.Dt <= 0.0f || o.Dt > 10.0f) {
                error = "--dt needs seconds above 0 and up to 10, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--server") {
            o.Server = v;
        } else if (a == "--content") {
            o.Content = v;
        } else if (a == "--script" || a == "--player") {
            if (!IsRoad(v)) {
                std::string names;
                const auto& roads = Roads();
                for (std::size_t i = 0; i < roads.size(); ++i) {
                    names += (i == 0 ? "" : i + 1 == roads.size() ? " or " : ", ") + ("'" + roads[i] + "'");
                }
                error = a + " needs " + names + ", got '" + v + "'";
                return std::nullopt;
            }
            o.Script = v;
            // A rebooted device is the new player's device again, on its next boot.
            o.NewPlayer = v == "new" || v == "rebooted";
        } else {
            error = "unknown argument " + a;
            return std::nullopt;
        }
    }
    return o;
}
