/*
 * Binds a player, a boss, a quest and a clock difference to wire keys 0 to 3.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::DailyQuests {

// Collects a finished daily quest.
struct CollectDailyQuestTO {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    std::int32_t QuestId = 0;
    float ServerClientTimeDiff = 0.0f;

    // BossId and QuestId have the same type, so swapping their keys would still compile but
    // exchange the two numbers.
    static constexpr auto WireKeys = Wire::Keys<CollectDailyQuestTO>(
        Wire::Key<0>(&CollectDailyQuestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectDailyQuestTO::BossId, "BossId"),
        Wire::Key<2>(&CollectDailyQuestTO::QuestId, "QuestId"),
        Wire::Key<3>(&CollectDailyQuestTO::ServerClientTimeDiff, "ServerClientTimeDiff"));
};

using CollectDailyQuestTOFormatter = Wire::Formatter<CollectDailyQuestTO>;

}  // namespace TO::DailyQuests
