/*
 * Collects what an action granted as plain amounts and lists of shared records, and gives it a
 * fixed key layout. Clone and ToString forward to RewardInfoUtil, whose deep copy walks the key
 * table below. The table therefore decides both how a member is encoded and whether the records it
 * refers to are duplicated.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/Potion.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/shop/BoosterReward.h"
#include "net/records/social/Message.h"

namespace POCO {

// What one game action granted the player. Key 4 holds nothing.
struct RewardInfo : ::POCO::Misc::ReturnPackage {
    // Amounts start at 0, so a reward that leaves one untouched grants nothing of it.
    std::int32_t SoftCurrency = 0;
    std::int32_t HardCurrency = 0;
    std::int32_t DonationTicket = 0;
    // The member has the same name as its element type, which is why the type is written with its
    // namespace. Without std::in_place, which the lists in BoosterReward have, this list and the
    // others here start out missing rather than empty, so test a list before going through it.
    Wire::List<std::shared_ptr<POCO::BoosterReward>> BoosterReward;
    std::int32_t Experience = 0;
    std::int32_t Evilness = 0;
    std::int32_t GuildRaidPoints = 0;
    std::int32_t Energy = 0;
    Wire::List<std::shared_ptr<POCO::Item>> Items;
    Wire::List<std::shared_ptr<POCO::Fragment>> Fragments;
    Wire::List<std::shared_ptr<POCO::Mineral>> Minerals;
    Wire::List<std::shared_ptr<POCO::MineralFragment>> MineralsFragments;
    Wire::List<std::shared_ptr<POCO::Potion>> Potions;
    Wire::List<std::shared_ptr<POCO::Message>> Messages;
    bool HasEnoughSpaceForItems = false;
    std::int32_t VipPoints = 0;
    std::int32_t Vouchers = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>> MultiplayerChests;
    Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>> UpgradeBoxes;
    std::int32_t GuildSkillPoints = 0;

    // A copy sharing nothing with this reward, and its text form (RewardInfoUtil writes both).
    std::shared_ptr<RewardInfo> Clone() const;
    std::string ToString() const;

    // Keys run from 0 to 20 with 4 left out, which makes 20 entries for the 20 members. Experience
    // is the fifth member yet has key 5, so a key cannot be worked out by counting members. A new
    // list needs an entry here, or Clone would copy it but leave its elements shared with the
    // source.
    static constexpr auto WireKeys = Wire::Keys<RewardInfo>(
        Wire::Key<0>(&RewardInfo::SoftCurrency, "SoftCurrency"),
        Wire::Key<1>(&RewardInfo::HardCurrency, "HardCurrency"),
        Wire::Key<2>(&RewardInfo::DonationTicket, "DonationTicket"),
        Wire::Key<3>(&RewardInfo::BoosterReward, "BoosterReward"),
        Wire::Key<5>(&RewardInfo::Experience, "Experience"),
        Wire::Key<6>(&RewardInfo::Evilness, "Evilness"),
        Wire::Key<7>(&RewardInfo::GuildRaidPoints, "GuildRaidPoints"),
        Wire::Key<8>(&RewardInfo::Energy, "Energy"),
        Wire::Key<9>(&RewardInfo::Items, "Items"),
        Wire::Key<10>(&RewardInfo::Fragments, "Fragments"),
        Wire::Key<11>(&RewardInfo::Minerals, "Minerals"),
        Wire::Key<12>(&RewardInfo::MineralsFragments, "MineralsFragments"),
        Wire::Key<13>(&RewardInfo::Potions, "Potions"),
        Wire::Key<14>(&RewardInfo::Messages, "Messages"),
        Wire::Key<15>(&RewardInfo::HasEnoughSpaceForItems, "HasEnoughSpaceForItems"),
        Wire::Key<16>(&RewardInfo::VipPoints, "VipPoints"),
        Wire::Key<17>(&RewardInfo::Vouchers, "Vouchers"),
        Wire::Key<18>(&RewardInfo::MultiplayerChests, "MultiplayerChests"),
        Wire::Key<19>(&RewardInfo::UpgradeBoxes, "UpgradeBoxes"),
        Wire::Key<20>(&RewardInfo::GuildSkillPoints, "GuildSkillPoints"));
};

using RewardInfoFormatter = Wire::Formatter<RewardInfo>;

}  // namespace POCO
