/*
 * Shows a lost level and reports it to the server. OnEnable plays the boss's end animation and
 * calls ReportFailure once; the answer goes through OnLevelFailedAnswer to ProcessRewards, so
 * icons and objectives are drawn when the server has answered and not when the panel opens.
 * StartOpeningPanel mutes the playlist for the defeat sound and FinishOpeningPanel brings the
 * music back. Retry follows the base's replay road, while continue leaves for the lair.
 */
#include "screens/map/results/EndGamePanelFailure.h"

#include "meta/quests/IDailyQuestManager.h"

#include "core/collections/EnumCache.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/CVUIStateMachine.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/AnimationUtil.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::GUI::Panels {

using Gameplay::Unit::Controllers::BossController;

void EndGamePanelFailure::Start() {
    ButtonBinding::Bind(RetryButtonEnhanced, this, [](EndGamePanelFailure& p) { p.OnRetryButton(); });
    ButtonBinding::Bind(ContinueButtonEnhanced, this, [](EndGamePanelFailure& p) { p.OnContinueButton(); });
}

void EndGamePanelFailure::OnEnable() {
    EndGamePanel::OnEnable();
    if (Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss()) {
        Gameplay::Unit::AnimationUtil::PlayAnimationWithDefaultTransition(boss->AnimationComponent, "DeathEnd", 1.0f);
        if (auto* camera = Gameplay::Cameras::CameraFollow::Instance()) {
            // The camera is given the boss's scale beyond normal size: a local x scale of 1.25
            // passes 0.25, an unscaled boss passes 0.
            camera->SwitchToDefeatCamera(boss->GetGameObject()->GetTransform().LocalScale().x - 1.0f);
        }
    }
    // Animation and camera run on each enabling, only the report is held to one. The flag is set
    // before the attempt, so a report that finds no boss or level is not tried again.
    if (_reported) return;
    _reported = true;
    ReportFailure();
}

void EndGamePanelFailure::ReportFailure() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const Level::Level* level = Outcome().PlayedLevel;
    // A boss is found only through a player, so this test also covers the use of player->Id below.
    if (boss == nullptr || level == nullptr) {
        Platform::Debug::LogError("EndGamePanelFailure: no current boss or level to report the failure of");
        return;
    }
    Analytics::CVAnalytics::CustomEvent("Level - General", "Failed", level->Name, Analytics::CVAnalyticsEventType::Design,
                                        true);
    // The boss's class is part of the event's name, so losses of the same level are counted apart
    // for each class.
    Analytics::CVAnalytics::CustomEvent(
        "Level - Failed - " + Utils::EnumCache<Units::UnitClassNew>::String(boss->UnitType.Class), level->Name, 1.0f,
        Analytics::CVAnalyticsEventType::ProgressionFailed, true);
    Assets::Scripts::Service::PlayerService::Instance()->LevelFailed(
        player->Id, boss->Id, level->Id, Outcome().CollectedBoosters, boss->UsedPotions, 0,
        Outcome().EnemiesKilledByPlayer,
        {this, [this](const std::shared_ptr<POCO::RewardInfo>& answer) { OnLevelFailedAnswer(answer); }});
}

void EndGamePanelFailure::OnLevelFailedAnswer(const std::shared_ptr<POCO::RewardInfo>& answer) {
    // Without an answer there is nothing to draw: icons, objective rows and the stop of the unit
    // controller all depend on it.
    if (!answer) {
        Platform::Debug::LogError("EndGamePanelFailure: \"level_failed\" answered nothing");
        return;
    }
    ProcessRewards(*answer, false);
    Gameplay::Level::UnitLevelController::Stop();
}

// Fills the panel from the rewards. With hasRevived set, the heroes killed in the level are not
// handled; the answer to the report passes false, so there they are.
void EndGamePanelFailure::ProcessRewards(const POCO::RewardInfo& rewardInfo, bool hasRevived) {
    IconCreator.CreateIcons(rewardInfo, Rewards::IconsToCreate::AllExceptBoosterContent);
    PopulateObjectives();
    Players::PlayerUtil::AdjustLevelPotions();
    if (!hasRevived) {
        if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->HandleLevelKilledHeroes();
    }
    Level::LevelManager::BossFailedInThisLevel() = true;
    // The layouts run after icons and rows exist. The scroll view comes last, so that its position
    // is reset against the finished table.
    if (auto* grid = ObjectivesGrid.Get()) grid->Reposition();
    if (auto* table = RewardsTable.Get()) table->Reposition();
    if (auto* scroll = RewardsScrollView.Get()) scroll->ResetPosition();
}

void EndGamePanelFailure::StartOpeningPanel() {
    EndGamePanel::StartOpeningPanel();
    // Mutes the playlist while the defeat sound plays; the volume stays at zero until
    // FinishOpeningPanel.
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(0.0f);
    Platform::Audio::AudioManager::PlaySound("Defeat", 1.0f);
    DisableRetryForLiveLevels();
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // A hired boss counts for the daily quest here and also gets feedback sent. The two are
    // independent: without a quest manager the feedback still goes out, and an owner without an id
    // is sent as an empty string.
    if (handler != nullptr && handler->HiredBoss && handler->Player) {
        if (DailyQuests::IDailyQuestManager* quests = DailyQuests::IDailyQuestManager::Current) {
            quests->UpdateDailyQuest(POCO::DailyQuestType::HireBoss, 1);
        }
        Assets::Scripts::Service::PlayerService::Instance()->SendBossForHireFeedback(
            handler->Player->Id, handler->HiredBoss->BossId, handler->HiredBoss->PlayerId.value_or(std::string()), nullptr,
            nullptr);
    }
}

void EndGamePanelFailure::FinishOpeningPanel() {
    EndGamePanel::FinishOpeningPanel();
    // Takes the volume from the player's stored setting and not from what was playing before the
    // mute; with nothing stored it is full volume, 1.
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(Platform::PlayerPrefs::GetFloat("musicVolume", 1.0f));
}

// Takes the same three steps in the same order as BackToLair in the base, so a change to one way
// of leaving usually concerns the other.
void EndGamePanelFailure::OnContinueButton() {
    StopDialogues();
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::LairSceneState);
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->ClearGamePlayChanges();
}

void EndGamePanelFailure::RemapReferences(const Platform::CloneMap& map) {
    EndGamePanel::RemapReferences(map);
    RewardsTable = map.Map(RewardsTable);
    ContinueButtonEnhanced = map.Map(ContinueButtonEnhanced);
}

}  // namespace Corvane::GUI::Panels
