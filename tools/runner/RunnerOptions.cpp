/*
 * Turns the runner's command line into a RunnerOptions, or into one error message when an argument
 * does not fit. Parse walks the arguments once from left to right and checks numbers and road
 * names before it accepts them. One table of roads feeds the name check, the names listed in the
 * error and the list in the usage text, so an accepted road is also a printed one. The name list
 * and the usage text are each built on first use and kept until the program ends.
 */
#include "RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12x" leaves p short of the end and fails. Empty text, a leading space or plus sign, and a value
// too large for long long fail as well, while a minus sign is read, which leaves the range check
// to the caller.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseFloat(const std::string& text, float& out) {
    // For empty text strtof would stop where it began, which is also the end, and the test below
    // would take it for a valid zero.
    if (text.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // "0.02" is read to its end and passes; "1/60" stops at the slash and is refused. The finite
    // check turns away "inf" and "nan", which strtof accepts, and values that overflow a float.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Each road by name, with a line of what it plays (docs/main-road.md and the runner's README tell them
// stage by stage).
struct RoadLine {
    const char* Name;
    // A line break in this text starts a new line of the usage, which Usage indents.
    const char* Plays;
};
// An entry added here is at once accepted by Parse and printed by Usage. Its name may have 12
// characters at most, because Usage subtracts the length from 12 in unsigned arithmetic.
constexpr RoadLine RoadLines[] = {
    {"returning", "the seeded player from boot through boss selection and the lair to the first level, won under\n"
                  "the auto-fight, its chests opened and its loot doubled; then the ranked level from the news board"},
    {"level", "the same first level without the ranked level (the name runs on other content use)"},
    {"replay", "the road to the first level, lost and replayed from the defeat panel"},
    {"lair", "the first level won, then every lair screen by touch: skills learnt, a piece worn, sold and\n"
             "crafted, cells bought, a level found from a schematic, a second boss created"},
    {"social", "the social hub: the mailbox's gift, the settings' language, guild search, friends, the guild's\n"
               "screens, donations and chat, a guild raid, the avatar, and the account moved to a second device"},
    {"shop", "a rename the server refuses, then the shop's boosters, gold and consumables, the quests and\n"
             "login reward, achievements, VIP, the events and their shop, and the news board's ranked report"},
    {"shopevent", "the lair and the shop while the Spring Market, the dynamic shop event, runs"},
    {"levels", "levels of every kind in one session (outpost, ambush, throne, moles, barrels, pitch, rings, ranked),\n"
               "cast from the skill bar, with three bosses and a raid"},
    {"campaign", "campaign levels with the class skill tree's passives: the first level, the outpost and the ambush,\n"
                 "each naming the passives the boss carries and what the acting one did"},
    {"pvp", "the player-against-player mode: a team picked in its lair, and an arena battle fought to its end"},
    {"new", "a new device through the initial tutorial and every lair tutorial, up to the mode's"},
    {"rebooted", "the new road's device booted again: it skips the tutorials it finished"},
    {"developer", "the administrator overlay's level hack at boss selection; played only by tyrantfall-developer,\n"
                  "the runner of a developer build"},
};
}  // namespace

const std::vector<std::string>& RunnerOptions::Roads() {
    static const std::vector<std::string> roads = [] {
        std::vector<std::string> names;
        for (const RoadLine& line : RoadLines) names.emplace_back(line.Name);
        return names;
    }();
    return roads;
}

bool RunnerOptions::IsRoad(const std::string& name) {
    const auto& roads = Roads();
    return std::find(roads.begin(), roads.end(), name) != roads.end();
}

const char* RunnerOptions::Usage() {
    // The defaults and limits in this text are written by hand, so a change to a default in
    // RunnerOptions or to a range in Parse must be made here too.
    static const std::string usage = [] {
        std::string text =
            "usage: tyrantfall [--help] [--frames N] [--seed S] [--dt SECONDS] [--server URL] [--content DIR] [--script ROAD]\n"
            "                  [--notched-screen]\n"
            "  --help, -h       print this and run nothing\n"
            "  --frames N       frames at most, 0 to 100000000 (default 600); a road whose frames run out fails\n"
            "  --seed S         the seed of the game's random generator, 0 or more; also the new player's device\n"
            "                   (\"tyrantfall-new-<seed>\") and name (default 1)\n"
            "  --dt SECONDS     the time of one frame, above 0 and up to 10 (default 1/60)\n"
            "  --server URL     the game server the road plays against (default none: the game boots offline,\n"
            "                   with no road, for its frames)\n"
            "  --content DIR    the folder of the configuration assets and bundles (default the checkout's content/)\n"
            "  --script ROAD    the road to play, one of those below (default returning); --player is its older name\n"
            "  --notched-screen the device has a notched screen: the screens and tutorials move their edge widgets in\n"
            "roads:\n";
        for (const RoadLine& line : RoadLines) {
            std::string plays = line.Plays;
            for (std::size_t at = plays.find('\n'); at != std::string::npos; at = plays.find('\n', at + 1)) {
                // Fourteen spaces are the two before a name plus its column of 12, so continued
                // lines start under the first one. "level" gets 7 spaces of padding, "returning"
                // 3.
                plays.insert(at + 1, std::string(14, ' '));
            }
            text += "  " + std::string(line.Name) + std::string(12 - std::string(line.Name).size(), ' ') + plays + "\n";
        }
        text += "Exit status: 0 when the road reached its end (or an offline run used its frames), 1 when it failed,\n"
                "2 for a bad option.";
        return text;
    }();
    // The pointer stays valid because the string it points into is static.
    return usage.c_str();
}

std::optional<RunnerOptions> RunnerOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Help doesn't end the parsing: a bad argument after it still makes Parse fail.
            o.Help = true;
            continue;
        }
        if (a == "--notched-screen") {
            o.NotchedScreen = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "missing value after " + a;
            return std::nullopt;
        }
        // Moving i on consumes the value, so the loop doesn't read it as an option, even when it
        // begins with dashes.
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--frames") {
            if (!ParseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames needs a whole number from 0 to 100000000, got '" + v + "'";
                return std::nullopt;
            }
            // The upper limit checked above fits an int, so the cast loses nothing.
            o.Frames = static_cast<int>(n);
        } else if (a == "--seed") {
            if (!ParseInt(v, n) || n < 0) {
                error = "--seed needs a whole number of 0 or more, got '" + v + "'";
                return std::nullopt;
            }
            o.Seed = static_cast<std::uint64_t>(n);
        } else if (a == "--dt") {
            // The value is written straight into the options; one that is out of range goes no
            // further, as the options are dropped on the error return.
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
                    // The separator depends on the position: nothing before the first name, " or "
                    // before the last, a comma before the others, as in 'a', 'b' or 'c'.
                    names += (i == 0 ? "" : i + 1 == roads.size() ? " or " : ", ") + ("'" + roads[i] + "'");
                }
                error = a + " needs " + names + ", got '" + v + "'";
                return std::nullopt;
            }
            // When the option is repeated the last road wins, and the flag below is set anew each
            // time, so "new" followed by "level" leaves it false.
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
