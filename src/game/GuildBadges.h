#pragma once

#include <string>

#include "guild/IGuildBadges.h"

namespace Corvane::Game {

// The guild's badges on the run's notification manager; without one nothing is raised.
class GuildBadges final : public Guild::IGuildBadges {
public:
    void AddGuildBadge(const std::string& id) override;
    void RemoveGuildBadge(const std::string& id) override;
    void RemoveAllGuildBadges() override;
};

}  // namespace Corvane::Game
