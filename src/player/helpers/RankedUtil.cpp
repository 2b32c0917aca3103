/*
 * Connects the current boss's last ranking with the ranked rewards kept in the class's static
 * fields. ShowRankedRewardsPopup checks the boss's mark, leaves the choice and display of the
 * reward to OpenRankedRewards, and has the server clear the mark. ApplyRankedRewardsVisual turns
 * the positions from RankedVisualPositions into asset loads whose callbacks dress the model.
 * RankedLevelId and RankedRewards have to be set before these calls, and popups and visuals go
 * through Current pointers that may be null.
 */
#include "player/helpers/RankedUtil.h"

#include "core/util/ExtensionMethods.h"
#include "core/util/TimeUtil.h"
#include "net/NetworkConfiguration.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "platform/engine/GameObject.h"
#include "player/IPlayerPopups.h"
#include "player/helpers/IRankedVisualAssets.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Players {
namespace {

// Current is read again when the popup closes, because the popup service may be gone by then.
void CloseRankedPopup(bool, int popupId) {
    if (IPlayerPopups::Current != nullptr) IPlayerPopups::Current->ClosePopup(popupId);
}

}  // namespace

Platform::TimeSpan RankedUtil::GetTimeTillRankedEnd() {
    const auto& network = Network::Service::RequestHandler::Configuration();
    return Utils::ExtensionMethods::GetNextDayOfWeekAndHour(network.MaintenanceDay, network.HourOfMaintenance) -
           Utils::TimeUtil::ServerNow();
}

std::shared_ptr<POCO::Ranking::LevelRankingReward> RankedUtil::GetRewardsInfoByPosition(int position) {
    // One pass serves both the exact match and the fallback. With entries for positions 1, 2 and
    // 0, position 2 returns its own entry and position 40 runs to the end and gets the entry of 0.
    // An exact match wins even when it is listed after the fallback.
    std::shared_ptr<POCO::Ranking::LevelRankingReward> everyoneElse;
    for (const auto& reward : RankedRewards) {
        if (!reward) continue;
        if (reward->Position == 0) everyoneElse = reward;
        if (reward->Position == position) return reward;
    }
    return everyoneElse;
}

bool RankedUtil::ShowRankedRewardsPopup() {
    Player* player = PlayerHandler::CurrentPlayer();
    Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr || !boss->DisplayRankingNotification) return false;
    // A mark without a ranking has nothing to show: no popup, and the mark is still cleared so
    // the lair does not ask again.
    const bool hasRanking = !boss->LastRanking.empty();
    if (hasRanking) OpenRankedRewards();
    PlayerHandler* handler = PlayerHandler::Instance();
    // The id is copied for the callback, which looks the boss up again in the handler's player: by
    // the time it runs, the player's records may have been replaced and `boss` could dangle.
    const int bossId = boss->Id;
    Assets::Scripts::Service::PlayerService::Instance()->ClearRankingNotification(
        player->Id, bossId,
        {handler,
         [handler, bossId] {
             if (!handler->Player) return;
             for (const auto& b : handler->Player->Bosses) {
                 if (b && b->Id == bossId) b->DisplayRankingNotification = false;
             }
         }},
        nullptr);
    return hasRanking;
}

void RankedUtil::OpenRankedRewards() {
    Player* player = PlayerHandler::CurrentPlayer();
    Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // The method is public, so it repeats the boss check of ShowRankedRewardsPopup. The test for
    // an empty ranking also protects the front() below. The reward passed on may be null when no
    // entry fits.
    if (boss == nullptr || boss->LastRanking.empty() || IPlayerPopups::Current == nullptr) return;
    IPlayerPopups::Current->OpenRankedRewardsPopup(&CloseRankedPopup,
                                                   GetRewardsInfoByPosition(boss->LastRanking.front().Position));
}

std::vector<int> RankedUtil::RankedVisualPositions(const Player::Boss& boss) {
    std::vector<int> positions;
    for (const auto& entry : boss.LastRanking) {
        // This test comes before the level filter, so an entry of another level above 5 ends the
        // walk too. Positions 1, 5, 7, 2, all on the ranked level, give 1 and 5; the 2 is never
        // reached, so the result depends on the order of LastRanking.
        if (entry.Position > 5) break;
        if (entry.LevelId != RankedLevelId) continue;
        positions.push_back(entry.Position);
    }
    return positions;
}

namespace {

IRankedVisualAssets::Loaded AttachTo(Units::Items::ModelEquipmentSwitcher* modelSwitcher, Units::Items::BossDummyType dummy) {
    // The load may finish after the model is destroyed. The reference then yields null, where a
    // captured raw pointer would dangle.
    Platform::ObjectRef<Units::Items::ModelEquipmentSwitcher> model(modelSwitcher);
    return [model, dummy](Platform::GameObject* visualTemplate) {
        Units::Items::ModelEquipmentSwitcher* switcher = model.Get();
        if (switcher == nullptr || visualTemplate == nullptr) return;
        // The loaded template is shared, so a copy is attached. Activation comes last, so that a
        // template kept inactive appears only once it is in place.
        Platform::GameObject* visual = Platform::Object::Instantiate(visualTemplate);
        switcher->ApplyAdditionalVisual(visual, dummy, true);
        visual->SetActive(true);
    };
}

}  // namespace

void RankedUtil::ApplyRankedRewardsVisual(const Player::Boss& boss, Units::Items::ModelEquipmentSwitcher* modelSwitcher,
                                          const Units::UnitType& overrideUnitType, bool onlyFlag) {
    IRankedVisualAssets* assets = IRankedVisualAssets::Current;
    if (assets == nullptr || modelSwitcher == nullptr) return;
    for (int position : RankedVisualPositions(boss)) {
        // Each load gets its own callback, so flags and auras may arrive in any order. The flag
        // depends on the unit type as well as the position, the aura on the position alone.
        assets->LoadFlag(overrideUnitType, position, AttachTo(modelSwitcher, Units::Items::BossDummyType::Chest));
        if (!onlyFlag) assets->LoadAura(position, AttachTo(modelSwitcher, Units::Items::BossDummyType::None));
    }
}

}  // namespace Corvane::Players
