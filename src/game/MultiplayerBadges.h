#pragma once

#include "pvp/match/IMultiplayerBadges.h"

namespace Corvane::Game {

// The mode's badges on the run's notification manager; without one nothing is raised.
class MultiplayerBadges final : public Multiplayer::IMultiplayerBadges {
public:
    bool HasBadge(Menu menu) override;
    void AddBadge(Menu menu, float delay) override;
    void RemoveBadge(Menu menu) override;
    void RemoveAllItemBadges() override;
};

}  // namespace Corvane::Game
