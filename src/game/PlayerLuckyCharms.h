#pragma once

#include "level/flow/scene/ILuckyCharmSource.h"

namespace Corvane::Game {

// The lucky charms a level may spend, read from the player the player handler holds: the energy of
// its current boss, none while there is no handler, player or current boss.
class PlayerLuckyCharms final : public Level::ILuckyCharmSource {
public:
    std::optional<int> CurrentBossLuckyCharms() const override;
};

}  // namespace Corvane::Game
