#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/Level.h"
#include "meta/powerups/PowerUpAsset.h"

#include <memory>
#include <vector>

namespace Corvane::PowerUps {

// The power-up lookups over the holder's power-ups.
class PowerUpLookup {
public:
    // Cached by id on first use.
    static std::shared_ptr<PowerUpAsset> GetPowerUpById(Utils::ConfigAssetHolder& holder, int id);
    // Sets each power-up's price from the level (the prices are written into the shared assets).
    static std::vector<std::shared_ptr<PowerUpAsset>>& GetPowerUpWithPrice(Utils::ConfigAssetHolder& holder,
                                                                          const Level::Level* level);
};

}  // namespace Corvane::PowerUps
