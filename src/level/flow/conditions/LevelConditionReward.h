#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Level {

// What completing a condition grants. Only gold, rubies and experience are summed at the end of a
// level; raid points and tickets are shown with the objective, the message id is carried.
struct LevelConditionReward {
    std::int32_t SoftCurrency = 0;
    std::int32_t HardCurrency = 0;
    std::int32_t Xp = 0;
    std::int32_t GuildRaidPoints = 0;
    std::int32_t DonationTicket = 0;
    std::int32_t MessageId = 0;

    friend bool operator==(const LevelConditionReward&, const LevelConditionReward&) = default;
};

}  // namespace Corvane::Gameplay::Level
