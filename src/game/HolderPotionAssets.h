#pragma once

#include "player/helpers/IPlayerPotionAssets.h"

namespace Corvane::Game {

// The player's potion kinds looked up in the data holder's potion catalogue, the one the shop and the
// levels read; no holder, no asset.
class HolderPotionAssets : public Players::IPlayerPotionAssets {
public:
    const Potions::PotionAsset* PotionById(int id) const override;
};

}  // namespace Corvane::Game
