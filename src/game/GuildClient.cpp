/*
 * Forwards guild calls to GuildManager::Instance(), which is looked up on each call and not held
 * here. Callbacks are moved on to the manager, which then decides when they run. Without a manager
 * only ProcessRewardInfo still runs its callback; the other callbacks are dropped.
 */
#include "game/GuildClient.h"

#include "guild/GuildMainPanel.h"
#include "guild/GuildManager.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "meta/quests/IDailyQuestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Game {

using Guild::GuildManager;

void GuildClient::InsertFragmentRequest(int fragmentId, std::function<void()> succeeded) {
    if (GuildManager* guild = GuildManager::Instance()) guild->InsertFragmentRequest(fragmentId, std::move(succeeded));
}

// UpdateRequest is a static member, so it can be raised while no guild panel exists. This call
// only sets the flag and refreshes nothing by itself.
void GuildClient::RefreshRequestsOnOpen() { Guild::GuildMainPanel::UpdateRequest = true; }

void GuildClient::StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                                     std::function<void()> started) {
    GuildManager* guild = GuildManager::Instance();
    // With no client `started` is not called, so a caller must not wait for it as if it were
    // certain.
    if (guild == nullptr) {
        Platform::Debug::LogError("GuildClient: no guild client to start the guild raid level " + std::to_string(levelId));
        return;
    }
    guild->StartPlayGuildRaid(levelId, equippedPotionId, powerUpIds, luckyCharmSpent, std::move(started));
}

void GuildClient::FinishPlayGuildRaid(std::function<void(const std::shared_ptr<POCO::RewardInfo>&)> answer) {
    GuildManager* guild = GuildManager::Instance();
    if (guild == nullptr) {
        Platform::Debug::LogError("GuildClient: no guild client to report the guild raid level to");
        return;
    }
    guild->FinishPlayGuildRaid(std::move(answer));
}

void GuildClient::ProcessRewardInfo(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> then) {
    if (GuildManager* guild = GuildManager::Instance()) {
        guild->ProcessRewardInfo(rewardInfo, std::move(then));
        return;
    }
    Platform::Debug::LogError("GuildClient: no guild client to apply the guild raid reward");
    // The reward is not applied here, but the caller's next step still runs. The test is needed
    // because calling an empty std::function throws std::bad_function_call.
    if (then) then();
}

void GuildClient::ShowRaidProgress(Platform::GameObject& display) {
    auto* progress = display.GetComponent<Guild::GuildRaidProgressionEndLevelComponent>();
    if (progress == nullptr) {
        Platform::Debug::LogError("GuildClient: the guild raid's progress display " + display.Name() + " has no progress component");
        return;
    }
    GuildManager* guild = GuildManager::Instance();
    // A missing client is passed on as a null guild instead of ending the call, so Setup runs
    // whenever the component is there.
    progress->Setup(guild != nullptr ? guild->Guild : nullptr);
}

void GuildClient::FollowPlayer(Players::PlayerHandler& handler) {
    GuildManager* guild = GuildManager::Instance();
    if (guild == nullptr) {
        Platform::Debug::LogError("GuildClient: no guild client in the loaded scenes to follow the player's loads");
        return;
    }
    guild->FollowPlayer(handler);
}

void GuildClient::CountRaidParticipation() {
    // With no quest manager installed this participation is not counted, nor kept for later.
    if (DailyQuests::IDailyQuestManager* quests = DailyQuests::IDailyQuestManager::Current) {
        quests->UpdateDailyQuest(POCO::DailyQuestType::ParticipateGuildRaid, 1);
    }
}

}  // namespace Corvane::Game
