#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"

namespace Corvane::Players {

// Another player as the friends screens show it: a friend, a sent or received request, a social
// network friend or an inspected player.
class Friend {
public:
    std::string Id;
    std::string FacebookId;
    std::string Name;
    std::string Nickname;
    int AvatarId = 0;
    // None outside a guild.
    std::optional<std::string> GuildName;
    // Selects the avatar's frame.
    int GuildRanking = 0;
    std::vector<std::shared_ptr<Units::Items::BossInformation>> Bosses;
    std::vector<int> UnlockedTitles;

    // The friend's total experience.
    int Experience() const { return _experience; }
    void SetExperience(int value) { _experience = value; }
    // The experience table's level of that total; 0 below its first row.
    int ExperienceLevel() const;

private:
    int _experience = 0;
};

}  // namespace Corvane::Players
