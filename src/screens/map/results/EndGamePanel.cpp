/*
 * Draws the objective rows and runs the replay road shared by the screens that close a level.
 * PopulateObjectives turns the level's conditions into rows through DrawLevelCondition and then
 * lays them out. ReplayLevel asks for a charm amount, InnerReplay sends the request and
 * OnReplayAnswer updates the boss and opens the game scene, so a replay runs across two callbacks
 * in that order. _replaying is set from sending to answer and holds back a second request. The
 * level in question comes from Outcome().
 */
#include "screens/map/results/EndGamePanel.h"

#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/SpecialEventsUtil.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "meta/quests/IDailyQuestManager.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/results/SpecialEventsGUIUtil.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::GUI::Panels {

using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionResult;

// An override has to call this first, as the failure and revive panels do, or icons from an
// earlier showing stay in place.
void EndGamePanel::OnEnable() { IconCreator.ClearAllIcons(); }

void EndGamePanel::PopulateObjectives() {
    if (!Gameplay::Level::LevelConditionManager::HasInstance()) return;
    // The list is copied, so the loop does not depend on the manager leaving its own list
    // unchanged while rows are made.
    const std::vector<Gameplay::Level::LevelConditionPtr> conditions =
        Gameplay::Level::LevelConditionManager::Instance()->AllLevelConditions;
    Platform::GameObject* last = nullptr;
    for (const auto& condition : conditions) {
        if (!condition) continue;
        // Only a row that was really made moves `last` on: if the final condition yields no row,
        // the one before it stays last, and with no rows at all null is handed to the special
        // objectives.
        if (Platform::GameObject* row = DrawLevelCondition(*condition)) last = row;
    }
    Platform::UI::Table* grid = ObjectivesGrid.Get();
    Platform::GameObject* space = SpecialEventSpace.Get();
    SpecialEventsGUIUtil::SetupSpecialObjectives(Level::SpecialEventsUtil::SpecialEventDescriptions, last,
                                                 space != nullptr ? &space->GetTransform() : nullptr, SpecialObjectivesWidget.Get(),
                                                 ObjectivePrefab.Get(), grid != nullptr ? &grid->GetGameObject()->GetTransform() : nullptr);
    // Laid out last, once the special objectives have had their turn with the same grid.
    if (grid != nullptr) grid->Reposition();
}

// Returns null without a grid or a prefab. A row whose prefab carries no ObjectiveItemGui is still
// kept and returned, only without being filled in.
Platform::GameObject* EndGamePanel::DrawLevelCondition(ILevelCondition& current) {
    Platform::UI::Table* grid = ObjectivesGrid.Get();
    const Platform::GameObject* prefab = ObjectivePrefab.Get();
    if (grid == nullptr || prefab == nullptr) return nullptr;
    Platform::GameObject* row = Platform::Object::Instantiate(prefab, &grid->GetGameObject()->GetTransform());
    if (row == nullptr) return nullptr;
    _objectiveObjects.emplace_back(row);
    if (auto* item = (row != nullptr ? row->GetComponentInChildren<ObjectiveItemGui>(true) : nullptr)) {
        item->Setup(current, current.Result == LevelConditionResult::Completed);
        item->UpdateLevelConditionResult();
    }
    return row;
}

// Only asks for the charm amount; nothing is sent until the popup answers.
void EndGamePanel::ReplayLevel(const std::string& source) {
    const Level::Level* level = Outcome().PlayedLevel;
    if (level == nullptr || _replaying) return;
    const Platform::ObjectRef<EndGamePanel> self(this);
    VIP::VIPGUIUtil::ShowLuckyCharmAmmountPopup(
        [self, source](int amount) {
            // The popup may answer after the panel is gone, so the panel is looked up again
            // through the reference instead of being captured directly.
            if (EndGamePanel* panel = self.Get()) panel->InnerReplay(amount, source);
        },
        Outcome().LuckyCharmAmmountSelected, level->LuckyCharmRate, false);
}

void EndGamePanel::InnerReplay(int luckyCharmAmmount, const std::string& source) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = Outcome().PlayedLevel;
    // _replaying is tested a second time because it is set only below: two calls of ReplayLevel
    // can both open a popup, and then the second answer stops here.
    if (_replaying || boss == nullptr || level == nullptr) return;
    // Set before the request goes out. Set afterwards, it would overwrite the reset in
    // OnReplayAnswer if the answer came at once, and block further replays.
    _replaying = true;
    Level::LevelManager::LuckyCharmAmmountSelected = luckyCharmAmmount;
    Assets::Scripts::Service::PlayerService::Instance()->ReplayLevel(
        player->Id, boss->Id, level->Id, luckyCharmAmmount,
        {this, [this, luckyCharmAmmount, source] { OnReplayAnswer(luckyCharmAmmount, source); }});
}

void EndGamePanel::OnReplayAnswer(int amount, const std::string& source) {
    _replaying = false;
    const Level::Level* level = Outcome().PlayedLevel;
    // The event goes out even when the level is gone, with an empty name.
    Analytics::CVAnalytics::CustomEvent("Level - General", source, level != nullptr ? level->Name : std::string(),
                                        Analytics::CVAnalyticsEventType::Design, true);
    StopDialogues();
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && handler->Player) {
        if (Players::Player::Boss* boss = handler->Player->CurrentBoss()) {
            // A replay with a hired boss counts one more hire.
            if (boss->HiredBoss) {
                if (DailyQuests::IDailyQuestManager* quests = DailyQuests::IDailyQuestManager::Current) {
                    quests->UpdateDailyQuest(POCO::DailyQuestType::HireBoss, 1);
                }
            }
            // The charms are taken off only once the replay is answered: a boss with 5 charms who
            // uses 2 keeps 3.
            boss->SetLuckyCharm(boss->LuckyCharm() - amount);
        }
        handler->ResetPowerUpAttributes();
    }
    // Opened last, after the charms and the power-up attributes have been brought up to date for
    // the new run.
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::GameSceneState);
}

void EndGamePanel::BackToLair() {
    StopDialogues();
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::LairSceneState);
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->ClearGamePlayChanges();
}

// Appends without clearing, so a caller can gather the items of several rewards in one list. A
// null reward adds nothing.
void EndGamePanel::AppendOverloadedItems(std::vector<Units::Items::InventoryItem>& to,
                                         const std::shared_ptr<POCO::RewardInfo>& reward) {
    if (!reward) return;
    for (auto& item : Players::PlayerHandler::GetOverloadedItems(*reward)) to.push_back(std::move(item));
}

void EndGamePanel::StopDialogues() {
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->RemoveAllFollowers(true);
}

void EndGamePanel::DisableRetryForLiveLevels() {
    const Level::Level* level = Outcome().PlayedLevel;
    // The limit itself is included: level 19999 keeps its retry button, level 20000 loses it.
    // Without a level the button is left as it is.
    if (level == nullptr || level->Id < FirstUnreplayableLevelId) return;
    if (UI::UIButtonEnhanced* retry = RetryButtonEnhanced.Get()) retry->DisableBehaviour(false, std::string());
}

// Each reference field needs its own line here, otherwise it keeps its value from before the
// mapping. Derived panels call this and then map their own fields.
void EndGamePanel::RemapReferences(const Platform::CloneMap& map) {
    RewardsScrollView = map.Map(RewardsScrollView);
    SpecialObjectivesWidget = map.Map(SpecialObjectivesWidget);
    SpecialEventSpace = map.Map(SpecialEventSpace);
    ObjectivesGrid = map.Map(ObjectivesGrid);
    ObjectivePrefab = map.Map(ObjectivePrefab);
    RetryButtonEnhanced = map.Map(RetryButtonEnhanced);
    IconCreator.RewardsParent = map.Map(IconCreator.RewardsParent);
}

}  // namespace Corvane::GUI::Panels
