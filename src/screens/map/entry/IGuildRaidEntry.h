#pragma once

#include <functional>
#include <vector>

namespace Corvane::GUI::Entry {

// What opening a guild raid level needs of the guild client: the start of the level for the player's
// guild ("start_play_guild_raid"), which is what the level's finish may then be paid for; `started`
// runs once the server took it. The guild layer installs it; none: a guild raid level is not opened.
class IGuildRaidEntry {
public:
    virtual ~IGuildRaidEntry() = default;
    virtual void StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                                    std::function<void()> started) = 0;

    static inline IGuildRaidEntry* Current = nullptr;
};

}  // namespace Corvane::GUI::Entry
