#pragma once

#include "platform/time/DateTime.h"

namespace Corvane::Players {
class Player;
}

namespace Corvane::DailyQuests {

// The free chest's cooldown rules over the player's counters and the server time: the chest is
// ready once the minutes since its last collection, plus the minutes the videos took off, reach the
// cooldown; the reductions of a day lock once their count is greater than the daily limit. The
// counters change only after the server has answered.
class VideoRewardCooldown {
public:
    int CooldownInMinutes = 0;
    int MinutesPerVideo = 0;
    int MaxReducesPerDay = 0;

    // The rules of the loaded miscellaneous configuration (all 0 without one).
    static VideoRewardCooldown FromConfiguration();

    double ElapsedMinutes(const Players::Player& player, Platform::DateTime now) const;
    bool Ready(const Players::Player& player, Platform::DateTime now) const;
    // Minutes, with fraction, still to wait.
    double RemainingMinutes(const Players::Player& player, Platform::DateTime now) const;
    bool LimitReached(const Players::Player& player, Platform::DateTime now) const;
    // Whole hours one video takes off, at most the remaining minutes and never below 1.
    int LabelHours(int remainingMinutes) const;

    // After "reduce_video_reward_cooldown" was answered: one more reduction, the day's count
    // starting again on a new calendar day.
    static void ApplyReduction(Players::Player& player, Platform::DateTime now);
    // After "collect_video_reward" was answered: the cooldown starts again; the day's count stays.
    static void ApplyCollection(Players::Player& player, Platform::DateTime now);
};

}  // namespace Corvane::DailyQuests
