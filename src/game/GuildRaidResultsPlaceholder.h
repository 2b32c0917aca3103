#pragma once

#include "game/SeamPlaceholder.h"
#include "platform/log/LogSink.h"
#include "screens/map/results/IGuildRaidResults.h"

namespace Corvane::Game {

// Until the guild is built a guild-raid level cannot be reported: the report is refused with an
// error (no answer comes, as no reward was given), no reward is applied and no progress is shown.
class GuildRaidResultsPlaceholder final : public GUI::Panels::IGuildRaidResults, public SeamPlaceholder {
public:
    GuildRaidResultsPlaceholder() : SeamPlaceholder("IGuildRaidResults", "guild") {}
    void FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)>) override {
        Asked();
        Platform::Debug::LogError("GuildRaidResultsPlaceholder: no guild client to report the guild raid level to");
    }
    void ProcessRewardInfo(const std::shared_ptr<POCO::RewardInfo>&, std::function<void()>) override { Asked(); }
    void ShowRaidProgress(Platform::GameObject&) override { Asked(); }
};

}  // namespace Corvane::Game
