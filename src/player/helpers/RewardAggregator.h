#pragma once

#include <memory>
#include <vector>

#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/Potion.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"

namespace Corvane::Players {

// The flat contents of a reward, walked by the reward application and the chest-opening screens.
// Its lists are its own (never null), holding the record's elements.
struct RewardAggregator {
    int ReferenceId = 0;
    int HardCurrency = 0;
    int SoftCurrency = 0;
    int Experience = 0;
    int Coins = 0;
    std::vector<std::shared_ptr<POCO::Item>> AllItems;
    std::vector<std::shared_ptr<POCO::Fragment>> AllFragments;
    std::vector<std::shared_ptr<POCO::Mineral>> AllMinerals;
    std::vector<std::shared_ptr<POCO::MineralFragment>> AllMineralFragments;
    std::vector<std::shared_ptr<POCO::Potion>> AllPotions;
    std::vector<std::shared_ptr<POCO::Multiplayer::Formation>> AllFormations;
    std::vector<std::shared_ptr<POCO::Multiplayer::Minion>> AllMinions;
};

}  // namespace Corvane::Players
