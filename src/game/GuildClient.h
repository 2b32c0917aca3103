#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/lair/ILairGuild.h"
#include "screens/map/entry/IGuildRaidEntry.h"
#include "screens/map/results/IGuildRaidResults.h"

namespace Corvane::Players {
class PlayerHandler;
}

namespace Corvane::Game {

// The guild client as the lair, the level entry and the end-of-level screens reach it: each call goes to the
// GuildManager of the loaded scenes (none: the call does nothing but log, and a reward is still
// handed on). The boot's content places the guild client (the kept root "GuildClient"), which the
// game points at the player handler when the player loads; it also counts the raid quest for it.
class GuildClient final : public Lair::ILairGuild, public GUI::Entry::IGuildRaidEntry, public GUI::Panels::IGuildRaidResults {
public:
    void InsertFragmentRequest(int fragmentId, std::function<void()> succeeded) override;
    void RefreshRequestsOnOpen() override;
    void StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                            std::function<void()> started) override;
    void FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> answer) override;
    void ProcessRewardInfo(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> then) override;
    void ShowRaidProgress(Platform::GameObject& display) override;

    // Points the guild client of the loaded scenes at the player handler; none is an error in the log.
    static void FollowPlayer(Players::PlayerHandler& handler);
    // One progress of the guild raid participation quest.
    static void CountRaidParticipation();
};

}  // namespace Corvane::Game
