#pragma once

#include <memory>
#include <vector>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Players {

// The flat list of what a reward list draws: the amounts and the lists of a reward.
struct RewardsIconBundle {
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int DonationTicket = 0;
    int Experience = 0;
    int GuildRaidPoints = 0;
    int VipPoints = 0;
    // A reward record carries no lucky charm: 0 for a bundle made from one.
    int LuckCharm = 0;
    int Vouchers = 0;
    Wire::List<std::shared_ptr<POCO::BoosterReward>> BoosterReward;
    Wire::List<std::shared_ptr<POCO::Item>> Items;
    Wire::List<std::shared_ptr<POCO::Fragment>> Fragments;
    Wire::List<std::shared_ptr<POCO::Mineral>> Minerals;
    Wire::List<std::shared_ptr<POCO::MineralFragment>> MineralsFragments;
    Wire::List<std::shared_ptr<POCO::Potion>> Potions;
    Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>> MultiplayerChests;
    Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>> UpgradeBoxes;
};

}  // namespace Corvane::Players
