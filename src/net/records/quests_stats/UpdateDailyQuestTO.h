#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::DailyQuests {

// Reports progress on a daily quest; nothing in the game sends it.
struct UpdateDailyQuestTO {
    Wire::Text PlayerId;
    std::int32_t QuestId = 0;
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<UpdateDailyQuestTO>(
        Wire::Key<0>(&UpdateDailyQuestTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateDailyQuestTO::QuestId, "QuestId"),
        Wire::Key<2>(&UpdateDailyQuestTO::Quantity, "Quantity"));
};

using UpdateDailyQuestTOFormatter = Wire::Formatter<UpdateDailyQuestTO>;

}  // namespace TO::DailyQuests
