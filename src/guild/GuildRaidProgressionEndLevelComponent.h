#pragma once

#include <memory>

#include "guild/GuildRaidProgressionComponent.h"

namespace Corvane::Guild {

// The guild raid's progress on the end-of-level screen of a guild raid level.
class GuildRaidProgressionEndLevelComponent : public GuildRaidProgressionComponent {
public:
    // Keeps the guild (none: nothing to show) and refreshes the display.
    void Setup(std::shared_ptr<const POCO::Guild::GuildModel> guild) {
        _guild = std::move(guild);
        SetupInfo();
    }
};

}  // namespace Corvane::Guild
