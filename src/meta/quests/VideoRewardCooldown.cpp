/*
 * Evaluates the chest's wait from limits copied out of the configuration and counters kept on the
 * player. The queries only read the player and take the time from the caller; the two Apply
 * methods write the counters that later queries see. Reductions add up until a collection clears
 * them.
 */
#include "meta/quests/VideoRewardCooldown.h"

#include <algorithm>

#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "player/model/Player.h"

namespace Corvane::DailyQuests {

VideoRewardCooldown VideoRewardCooldown::FromConfiguration() {
    VideoRewardCooldown rules;
    if (auto misc = Util::Alias::Get<Configuration::MiscConfiguration>()) {
        rules.CooldownInMinutes = misc->VideoRewardCooldownInMinutes;
        rules.MinutesPerVideo = misc->MinutesToReducePerVideoForVideoReward;
        rules.MaxReducesPerDay = misc->MaxTimesReduceVideoCooldown;
    }
    return rules;
}

double VideoRewardCooldown::ElapsedMinutes(const Players::Player& player, Platform::DateTime now) const {
    return (now - player.LastTimeCollectVideoReward).TotalMinutes();
}

bool VideoRewardCooldown::Ready(const Players::Player& player, Platform::DateTime now) const {
    // With a 240 minute cooldown, 30 per video and 2 reductions, the chest is ready at exactly 180
    // elapsed minutes.
    return static_cast<double>(MinutesPerVideo) * player.VideoRewardReducedCount + ElapsedMinutes(player, now) >=
           static_cast<double>(CooldownInMinutes);
}

double VideoRewardCooldown::RemainingMinutes(const Players::Player& player, Platform::DateTime now) const {
    // Not clamped: the result is zero or negative once Ready holds.
    return static_cast<double>(CooldownInMinutes) -
           (static_cast<double>(MinutesPerVideo) * player.VideoRewardReducedCount + ElapsedMinutes(player, now));
}

bool VideoRewardCooldown::LimitReached(const Players::Player& player, Platform::DateTime now) const {
    // The date test keeps a count left from an earlier day from locking today.
    return player.VideoRewardReducedCountToday > MaxReducesPerDay &&
           player.LastTimeReducedVideoRewardCooldown.Date() >= now.Date();
}

int VideoRewardCooldown::LabelHours(int remainingMinutes) const {
    // Integer division drops part hours: 200 minutes give 3, and 45 give 0, raised to 1.
    return std::max(1, std::min(MinutesPerVideo, remainingMinutes) / 60);
}

void VideoRewardCooldown::ApplyReduction(Players::Player& player, Platform::DateTime now) {
    player.VideoRewardReducedCount += 1;
    // Compare dates before the timestamp is overwritten below, or a new day would never be
    // noticed.
    if (player.LastTimeReducedVideoRewardCooldown.Date() < now.Date()) {
        player.VideoRewardReducedCountToday = 1;
    } else {
        player.VideoRewardReducedCountToday += 1;
    }
    player.LastTimeReducedVideoRewardCooldown = now;
}

void VideoRewardCooldown::ApplyCollection(Players::Player& player, Platform::DateTime now) {
    player.LastTimeCollectVideoReward = now;
    // Without this, old reductions would shorten the next cooldown too.
    player.VideoRewardReducedCount = 0;
}

}  // namespace Corvane::DailyQuests
