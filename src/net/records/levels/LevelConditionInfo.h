/*
 * Describes one level condition: its id, a separate amount for each kind of reward, whether it is
 * optional, and the conditions below it. Each child is a full record of the same type, so code
 * that reads a whole tree has to walk Childs at every depth.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One condition of a level with its rewards; Childs make trees.
struct LevelConditionInfo : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t HardCurrencyReward = 0;
    std::int32_t SoftCurrencyReward = 0;
    std::int32_t ExperienceReward = 0;
    std::int32_t DonationTicketReward = 0;
    std::int32_t GuildRaidProgressionReward = 0;
    bool Optional = false;
    std::int32_t PrecompiledMessageId = 0;
    // The type can hold itself because the children are behind shared pointers. A condition must
    // not reach itself through its children: such a loop would keep its records alive and a plain
    // walk would not end.
    Wire::List<std::shared_ptr<POCO::LevelConditionInfo>> Childs;
    // Stands after Childs with key 9, apart from the other rewards at keys 1 to 5.
    std::int32_t VipPointsReward = 0;

    static constexpr auto WireKeys = Wire::Keys<LevelConditionInfo>(
        Wire::Key<0>(&LevelConditionInfo::Id, "Id"),
        Wire::Key<1>(&LevelConditionInfo::HardCurrencyReward, "HardCurrencyReward"),
        Wire::Key<2>(&LevelConditionInfo::SoftCurrencyReward, "SoftCurrencyReward"),
        Wire::Key<3>(&LevelConditionInfo::ExperienceReward, "ExperienceReward"),
        Wire::Key<4>(&LevelConditionInfo::DonationTicketReward, "DonationTicketReward"),
        Wire::Key<5>(&LevelConditionInfo::GuildRaidProgressionReward, "GuildRaidProgressionReward"),
        Wire::Key<6>(&LevelConditionInfo::Optional, "Optional"),
        Wire::Key<7>(&LevelConditionInfo::PrecompiledMessageId, "PrecompiledMessageId"),
        Wire::Key<8>(&LevelConditionInfo::Childs, "Childs"),
        Wire::Key<9>(&LevelConditionInfo::VipPointsReward, "VipPointsReward"));
};

using LevelConditionInfoFormatter = Wire::Formatter<LevelConditionInfo>;

}  // namespace POCO
