#pragma once

#include "player/helpers/RewardItemGui.h"

namespace Corvane::Game {

// The reward icons' atlases. The atlas catalogue of the game's content names no icon atlas yet, so
// every request answers at once with the empty name (no atlas configured) and the icons keep the
// atlas their template gives them.
class RewardAtlases : public Players::IRewardAtlases {
public:
    void GetItemIconAtlas(Loaded loaded, Units::Items::EquipmentTier tier, Units::UnitClassNew unitClass,
                          Units::Items::EquipmentSource source, int setIndex) override {
        (void)tier;
        (void)unitClass;
        (void)source;
        (void)setIndex;
        Answer(loaded);
    }
    void GetTrinketItemIconAtlas(Loaded loaded) override { Answer(loaded); }
    void GetMineralItemIconAtlas(Loaded loaded) override { Answer(loaded); }
    void ShopBoosterIconAtlas(Loaded loaded) override { Answer(loaded); }

private:
    static void Answer(const Loaded& loaded) {
        if (loaded) loaded({});
    }
};

}  // namespace Corvane::Game
