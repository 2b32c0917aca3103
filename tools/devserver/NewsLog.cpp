#include "NewsLog.h"

#include <array>
#include <cstdlib>
#include <sstream>

#include "Database.h"
#include "ServerClock.h"

namespace DevServer {

namespace {

constexpr int Kinds = 16;  // the flag word's bits the client reads
using Times = std::array<std::int64_t, Kinds>;

std::string LogKey(const std::string& playerId) { return "newslog:" + playerId; }

// Stored as one line per kind that was ever raised: its bit and its latest time. A line that does
// not read as one (a file from elsewhere) is skipped rather than trusted.
Times Parse(const std::vector<std::uint8_t>& stored) {
    Times times{};
    std::istringstream lines(std::string(stored.begin(), stored.end()));
    int bit = 0;
    long long ticks = 0;
    while (lines >> bit >> ticks) {
        if (bit >= 0 && bit < Kinds && ticks > 0) times[static_cast<std::size_t>(bit)] = ticks;
    }
    return times;
}

std::vector<std::uint8_t> Text(const Times& times) {
    std::ostringstream lines;
    for (int bit = 0; bit < Kinds; ++bit) {
        if (times[static_cast<std::size_t>(bit)] > 0) lines << bit << ' ' << times[static_cast<std::size_t>(bit)] << '\n';
    }
    const std::string text = lines.str();
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace

std::string NewsLog::Key(const std::string& playerId) { return LogKey(playerId); }

std::vector<std::uint8_t> NewsLog::Raised(const std::vector<std::uint8_t>& stored, std::int32_t flag) {
    Times times = Parse(stored);
    const std::int64_t now = ServerClock::NowTicks();
    for (int bit = 0; bit < Kinds; ++bit) {
        if ((flag & (1 << bit)) != 0) times[static_cast<std::size_t>(bit)] = now;
    }
    return Text(times);
}

void NewsLog::Raise(Database& db, const std::string& playerId, std::int32_t flag) {
    db.SetGuildState(LogKey(playerId), Raised(db.GuildState(LogKey(playerId)), flag));
}

std::int32_t NewsLog::Since(Database& db, const std::string& playerId, std::int64_t sinceTicks) {
    const Times times = Parse(db.GuildState(LogKey(playerId)));
    std::int32_t flags = 0;
    for (int bit = 0; bit < Kinds; ++bit) {
        if (times[static_cast<std::size_t>(bit)] > sinceTicks) flags |= 1 << bit;
    }
    return flags;
}

}  // namespace DevServer
