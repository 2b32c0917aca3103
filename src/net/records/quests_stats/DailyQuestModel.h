/*
 * Describes what a quest asks for and what it pays, as a flat record of nine keys. The goal is
 * TargetQuantity of whatever Type counts, and Requirement names the feature that gates it.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"

namespace POCO {

// One daily quest's configuration as the server describes it.
struct DailyQuestModel : Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t TargetQuantity = 0;
    std::int32_t HardCurrencyReward = 0;
    // The soft currency and XP fields are multipliers, unlike the hard currency, VIP point and
    // ticket rewards, which are whole amounts.
    float SoftCurrencyMultiplier = 0.0f;
    float XpMultiplier = 0.0f;
    DailyQuestRequirement Requirement{};
    DailyQuestType Type{};
    std::int32_t VipPointsReward = 0;
    std::int32_t TicketReward = 0;

    // Keys run from 0 to 8 in declaration order, so a field added at the end would take 9.
    static constexpr auto WireKeys = Wire::Keys<DailyQuestModel>(
        Wire::Key<0>(&DailyQuestModel::Id, "Id"),
        Wire::Key<1>(&DailyQuestModel::TargetQuantity, "TargetQuantity"),
        Wire::Key<2>(&DailyQuestModel::HardCurrencyReward, "HardCurrencyReward"),
        Wire::Key<3>(&DailyQuestModel::SoftCurrencyMultiplier, "SoftCurrencyMultiplier"),
        Wire::Key<4>(&DailyQuestModel::XpMultiplier, "XpMultiplier"),
        Wire::Key<5>(&DailyQuestModel::Requirement, "Requirement"),
        Wire::Key<6>(&DailyQuestModel::Type, "Type"),
        Wire::Key<7>(&DailyQuestModel::VipPointsReward, "VipPointsReward"),
        Wire::Key<8>(&DailyQuestModel::TicketReward, "TicketReward"));
};

using DailyQuestModelFormatter = Wire::Formatter<DailyQuestModel>;

}  // namespace POCO
