#pragma once

#include <functional>
#include <memory>

#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"

namespace Corvane::GUI::Panels {

// What the end of a guild-raid level needs of the guild client: report the finished raid level
// ("finish_play_guild_raid", answered with the level's rewards), apply those rewards to the player
// and the guild, and show the raid's progress on the success screen. The guild layer installs it;
// none: a guild-raid level is not reported.
class IGuildRaidResults {
public:
    virtual ~IGuildRaidResults() = default;
    virtual void FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> answer) = 0;
    virtual void ProcessRewardInfo(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> then) = 0;
    // The guild raid's progress on the end-of-level display carried by `display`, for the player's guild.
    virtual void ShowRaidProgress(Platform::GameObject& display) = 0;

    static inline IGuildRaidResults* Current = nullptr;
};

}  // namespace Corvane::GUI::Panels
