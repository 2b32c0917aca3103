/*
 * Answers each question from the manager, configuration or player found at the moment of the call
 * and keeps no state of its own. A source that is absent gives a neutral answer instead of a
 * failure: no value, 0, false or null, so callers must be ready for these.
 */
#include "app/adapters/OfflineGame.h"

#include "app/config/HolderAssetRows.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "player/handler/DailyLoginRewardCollection.h"
#include "player/handler/PlayerHandler.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::App {

std::optional<Platform::DateTime> OfflineGame::ServerNow() const {
    if (auto* clock = Util::Alias::Manager<Util::IServerClock>().Get()) {
        return clock->ServerDateSkewed();
    }
    return std::nullopt;
}

std::int32_t OfflineGame::CurrentLevelLuckyCharmRate() const {
    const auto* level = Level::LevelManager::CurrentLevel.Get();
    return level != nullptr ? level->LuckyCharmRate : 0;
}

std::int32_t OfflineGame::ChangeBossNamePrice() const {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    return config ? config->ChangeBossNamePrice : 0;
}

std::int32_t OfflineGame::MaximumClassSkillSlots() const {
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    return config ? config->MaximumClassSkillSlots : 0;
}

bool OfflineGame::TutorialRunning() const {
    const UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    return tutorials != nullptr && tutorials->TutorialRunning();
}

std::shared_ptr<POCO::RewardInfo> OfflineGame::TutorialRaidReward() const {
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto rewards = holder != nullptr ? holder->Get<Configuration::TutorialRewardsAsset>() : nullptr;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // One test for several gaps: no holder, no rewards asset, no player and no current boss all
    // arrive here as null.
    if (!rewards || boss == nullptr) return nullptr;
    return rewards->RaidRewardFor(boss->UnitType);
}

std::shared_ptr<POCO::RewardInfo> OfflineGame::DailyLoginReward() const {
    const auto collection = Util::Alias::Get<LoginRewards::DailyLoginRewardCollection>();
    auto* handler = Players::PlayerHandler::Instance();
    const auto now = ServerNow();
    // The server time is needed to choose the bundle, so without a clock there is no reward, even
    // when the player and the collection are present.
    if (!collection || handler == nullptr || !handler->Player || !now) {
        return nullptr;
    }
    const LoginRewards::DailyLoginRewardBundle bundle = collection->DailyLoginRewardBundleByDate(*now);
    const int day = handler->Player->LastCollectedLoginRewardIndex;
    // The index must lie inside the bundle for the date: with 7 rewards, 6 reads the last one,
    // while 7 or a negative index gives null.
    if (day < 0 || day >= bundle.Count()) {
        return nullptr;
    }
    return (*bundle.LoginRewards)[static_cast<std::size_t>(day)].GetReward(-1);
}

}  // namespace Corvane::App
