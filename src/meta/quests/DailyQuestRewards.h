#pragma once

#include <optional>

#include "meta/quests/DailyQuestAsset.h"

namespace Corvane::ShopEvent {
class ShopEventConfigAsset;
}

namespace Corvane::DailyQuests {

// What a daily quest pays the player at a level: gold from the level (running timed events and friend
// bonuses counted), experience from the level and the experience the next level needs, and the
// authored rubies, VIP points and tickets. Computed on the device; the collection gives exactly these,
// without a further bonus.
class DailyQuestRewards {
public:
    int SoftCurrency = 0;
    int HardCurrency = 0;
    int Experience = 0;
    int VipPoints = 0;
    int Tickets = 0;

    // `level` is the player's experience level, `experienceToNextLevel` what the next level needs.
    static DailyQuestRewards Compute(const DailyQuestAsset& quest, float level, float experienceToNextLevel);
    // Before bonuses: floor(((L - 1) x 6 + 15) x multiplier), in single precision.
    static int BaseSoftCurrency(float level, float multiplier);
    // Before bonuses: floor(L / (L x L)^1.05 x X x multiplier). A level below 1 counts as 1, so a player
    // record without a level pays the first level's experience rather than a division of 0 by 0.
    static int BaseExperience(float level, float experienceToNextLevel, float multiplier);
    // Whether the ticket line shows: tickets to give and an event-shop group whose playthrough is
    // available, whichever group it is. None when the event shop has no group (or is not loaded):
    // the line keeps how it was.
    static std::optional<bool> TicketLineShown(int tickets, const ShopEvent::ShopEventConfigAsset* shop);
};

}  // namespace Corvane::DailyQuests
