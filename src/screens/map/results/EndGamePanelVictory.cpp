/*
 * Carries a won level from the victory moment to its success screen. Opening the panel reports the
 * level once, to the guild client or the player service, and the answer passes through reward
 * processing before the local player is updated. The reward is then published in LevelReward, and
 * the chest popup or a plain wait follows. Both end in EndVictoryScreen, which keeps asking for
 * the success screen until the gameplay state accepts it, and the start of that switch poses the
 * bosses for the victory camera. Each stage starts from the answer of the one before, so their
 * order matters.
 */
#include "screens/map/results/EndGamePanelVictory.h"

#include <algorithm>

#include "app/GameManager.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "meta/quests/IDailyQuestManager.h"
#include "net/records/quests_stats/AchievementType.h"
#include "player/model/IPlayerAchievements.h"
#include "units/boss/controllers/AIBossController.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "screens/map/results/IGuildRaidResults.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::GUI::Panels {

using Gameplay::Level::LevelConditionManager;
using Gameplay::Unit::Controllers::BossController;

namespace {

// The text becomes part of an analytics event name, so changing a string here starts a different
// event. A value outside the listed cases gives "None".
const char* ClassName(Gameplay::Unit::Bosses::BossClass bossClass) {
    switch (bossClass) {
        case Gameplay::Unit::Bosses::BossClass::Warrior: return "Warrior";
        case Gameplay::Unit::Bosses::BossClass::Mage: return "Mage";
        case Gameplay::Unit::Bosses::BossClass::Archer: return "Archer";
        case Gameplay::Unit::Bosses::BossClass::Any: return "Any";
    }
    return "None";
}

// A list that is absent and a list that is present but empty both count as having no entries. The
// first test guards the dereference in the second.
template <class T>
bool HasEntries(const T& list) {
    return list && !list->empty();
}

}  // namespace

// An endless level reports all its completed conditions, other levels just the completed optional
// ones. Null entries are skipped, and without a condition manager the result is empty.
std::vector<int> EndGamePanelVictory::CompletedConditionIds(bool endless) {
    std::vector<int> ids;
    if (!LevelConditionManager::HasInstance()) return ids;
    const LevelConditionManager* manager = LevelConditionManager::Instance();
    const std::vector<Gameplay::Level::LevelConditionPtr> conditions =
        endless ? manager->CompletedLevelConditions : manager->OptionalLevelConditionsCompleted();
    for (const auto& condition : conditions) {
        if (condition) ids.push_back(condition->Id);
    }
    return ids;
}

// The result is a fraction and is not clamped: 250 of 1000 gives 0.25, and 1200 of 1000 gives 1.2.
// A default of zero gives 0 instead of a division by zero.
float EndGamePanelVictory::HealthShare(float current, float defaultValue) {
    return defaultValue != 0.0f ? current / defaultValue : 0.0f;
}

// One entry in any of the three lists is enough to send the flow through the chest popup.
bool EndGamePanelVictory::HasChests(const POCO::RewardInfo& rewardInfo) {
    return HasEntries(rewardInfo.BoosterReward) || HasEntries(rewardInfo.MultiplayerChests) ||
           HasEntries(rewardInfo.UpgradeBoxes);
}

void EndGamePanelVictory::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // The playlist stays at zero while this panel runs its course; OpenSuccess brings back the
    // saved music volume.
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(0.0f);
    Platform::Audio::AudioManager::PlaySound("Victory", 1.0f);
    ReportLevel();
    // The speech bubbles, the start of the chest's delay and the camera's zoom follow the report,
    // whether or not this opening sent one; the report's answer comes over the request pipeline, in a
    // later frame.
    auto* camera = Gameplay::Cameras::CameraFollow::Instance();
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance(); dialogues != nullptr && camera != nullptr) {
        Platform::GameObject* end = camera->EndCamera.Get();
        dialogues->DialogueSetup(end != nullptr ? end->GetComponent<Platform::Camera>() : nullptr);
    }
    // Start mark for the chest delay. OnRewardsProcessed subtracts the time since this point, so
    // the time spent waiting for the server's answer counts towards the delay.
    _timeElapsedCounter = Platform::Time::realtimeSinceStartup();
    if (camera != nullptr) camera->SetForcedZoom(0.0f);
}

// Books the level by one of two routes, which both deliver their answer to LevelCompleteResults.
// Without a played level or a current boss it logs and returns with _reported still false, so a
// later opening can try again.
void EndGamePanelVictory::ReportLevel() {
    // One report per panel: opening it again must not book the level twice.
    if (_reported) return;
    const Level::Level* level = Outcome().PlayedLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (level == nullptr || boss == nullptr) {
        Platform::Debug::LogError("EndGamePanelVictory: no current level or boss to report");
        return;
    }
    // Set before the request goes out, so opening the panel again while the answer is pending
    // sends nothing.
    _reported = true;
    const std::vector<int> conditionIds = CompletedConditionIds(level->IsEndless);
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    std::string hiredBossPlayerId;
    if (handler->HiredBoss) {
        // A hired boss without a player id is reported like no hire at all, as an empty string.
        hiredBossPlayerId = handler->HiredBoss->PlayerId.value_or(std::string());
        // The hire counts once, at the victory, before the answer.
        if (DailyQuests::IDailyQuestManager* quests = DailyQuests::IDailyQuestManager::Current) {
            quests->UpdateDailyQuest(POCO::DailyQuestType::HireBoss, 1);
        }
    }
    // A guild raid level leaves through this branch in either case and is not sent to the player
    // service below.
    if (level->GetIsGuildRaidLevel()) {
        if (IGuildRaidResults* guild = IGuildRaidResults::Current) {
            const Platform::ObjectRef<EndGamePanelVictory> self(this);
            guild->FinishPlayGuildRaid([self](const std::shared_ptr<POCO::RewardInfo>& answer) {
                if (EndGamePanelVictory* panel = self.Get()) panel->LevelCompleteResults(answer);
            });
        } else {
            Platform::Debug::LogError("EndGamePanelVictory: no guild client to report the guild raid level to");
        }
        return;
    }
    // The lambda captures a bare this, so the panel is also passed beside it as the callback's
    // owner. Keep the two together; the guild route above does the same job with an object
    // reference.
    Assets::Scripts::Service::PlayerService::Instance()->LevelComplete(
        player->Id, boss->Id, level->Id, Outcome().CollectedBoosters, boss->UsedPotions, 0, Outcome().EnemiesKilledByPlayer,
        Outcome().SpecialBonuses, Outcome().Score, Outcome().Vouchers, conditionIds, hiredBossPlayerId, false,
        {this, [this](const std::shared_ptr<POCO::RewardInfo>& answer) { LevelCompleteResults(answer); }});
}

void EndGamePanelVictory::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    StartCoroutine(PlayCheerAnimation());
}

void EndGamePanelVictory::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    if (auto* camera = Gameplay::Cameras::CameraFollow::Instance()) camera->SetForcedZoom(-1.0f);
}

// The level and the boss are looked up after the pause, because either may have changed by then. A
// level that was not a success, an endless level or a missing boss ends the coroutine without a
// cheer. The effect at the end plays even when the boss has no animator.
Platform::Task EndGamePanelVictory::PlayCheerAnimation() {
    co_yield Platform::WaitForSeconds{0.5f};
    const Level::Level* level = Outcome().PlayedLevel;
    if (!Level::GameplaySceneConfig::Success() || (level != nullptr && level->IsEndless)) co_return;
    Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss();
    if (boss == nullptr) co_return;
    if (Platform::Animator* animator = boss->AnimationComponent.Animator) {
        animator->SetTrigger(Platform::Animator::StringToHash("Cheer"));
    }
    const Platform::Transform& transform = boss->GetGameObject()->GetTransform();
    Gameplay::Gfx::GfxUtil::PlayDefaultPooledGfxAtPosition(Gameplay::Gfx::GfxStaticIds::EndLevelVictory, transform.Position(),
                                                           transform.LocalScale(), 1.0f);
}

// Both report routes end here. The unit level controller is stopped before the answer is looked
// at, so that happens for a null answer too, which is then logged and processed no further.
void EndGamePanelVictory::LevelCompleteResults(const std::shared_ptr<POCO::RewardInfo>& rewardInfo) {
    Gameplay::Level::UnitLevelController::Stop();
    const Level::Level* level = Outcome().PlayedLevel;
    if (!rewardInfo) {
        Platform::Debug::LogError("Reward Info came back null, which means something very wrong happened at level: " +
                                  (level != nullptr ? level->Name : std::string()));
        return;
    }
    // The continuation shares ownership of the reward, which keeps it alive through the
    // processing, but refers to the panel weakly: if the panel is gone, the callback does nothing.
    const Platform::ObjectRef<EndGamePanelVictory> self(this);
    auto then = [self, rewardInfo] {
        if (EndGamePanelVictory* panel = self.Get()) panel->OnRewardsProcessed(rewardInfo);
    };
    // The same test as in ReportLevel, so the reward is processed by the side that booked the
    // level.
    if (level != nullptr && level->GetIsGuildRaidLevel()) {
        if (IGuildRaidResults* guild = IGuildRaidResults::Current) guild->ProcessRewardInfo(rewardInfo, then);
        return;
    }
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) {
        handler->ProcessRewardInfos(rewardInfo, "Level - Completed", true, then);
    }
}

// Brings the local player in line with the won level, then sends the analytics and picks the way
// to the success screen. The player and level are checked separately from the rest, so the reward
// is still published when either is missing.
void EndGamePanelVictory::OnRewardsProcessed(const std::shared_ptr<POCO::RewardInfo>& rewardInfo) {
    const Level::Level* level = Outcome().PlayedLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player != nullptr && level != nullptr) {
        // Replaying a level must not list it twice: with {3, 7}, winning 7 again leaves the list
        // as it is, while winning 9 makes it {3, 7, 9}.
        auto addOnce = [](std::vector<int>& list, int id) {
            if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        };
        addOnce(player->Progression, level->Id);
        if (Players::Player::Boss* boss = player->CurrentBoss()) addOnce(boss->CompletedChaptersIds, level->Id);
        if (LevelConditionManager::HasInstance()) {
            for (const auto& condition : LevelConditionManager::Instance()->OptionalLevelConditionsCompleted()) {
                if (!condition) continue;
                // The condition's text form; a kind without one is named by its id.
                auto* full = dynamic_cast<Gameplay::Level::LevelCondition*>(condition.get());
                // Sent ahead of the duplicate check below, so the event goes out on each win that
                // meets the objective, while the player's list and the achievements change only
                // the first time.
                Analytics::CVAnalytics::CustomEvent("Level - General", "OptionalObjectives",
                                                    "Id " + (full != nullptr ? full->ToString() : std::to_string(condition->Id)),
                                                    Analytics::CVAnalyticsEventType::Design, true);
                auto& completed = player->OptionalConditionsCompleted;
                if (std::find(completed.begin(), completed.end(), condition->Id) != completed.end()) continue;
                completed.push_back(condition->Id);
                // A newly completed optional objective may complete its achievements.
                if (Players::IPlayerAchievements* achievements = Players::IPlayerAchievements::Current) {
                    achievements->CheckAchievementsOfType(static_cast<int>(POCO::Misc::AchievementType::OptionalObjectives));
                }
            }
        }
    }
    Players::PlayerUtil::AdjustLevelPotions();
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->HandleLevelKilledHeroes();
    const std::string levelName = level != nullptr ? level->Name : std::string();
    Analytics::CVAnalytics::CustomEvent("Level - General", "Completed", levelName, Analytics::CVAnalyticsEventType::Design,
                                        true);
    // The event carries the share of health the boss had left, so it is sent only while the
    // player's boss still exists.
    if (Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss()) {
        const auto& health = boss->AliveComponent.Health;
        Analytics::CVAnalytics::CustomEvent(std::string("Level - Completed - ") + ClassName(boss->UnitComponent.BossType.Class),
                                            levelName, HealthShare(health.CurrentValue, health.DefaultValue),
                                            Analytics::CVAnalyticsEventType::ProgressionCompleted, true);
    }
    // The success screen reads its reward from this static, so it has to be set before either
    // coroutine below can reach OpenSuccess.
    LevelReward = rewardInfo;
    Level::LevelManager::HasLevelReward() = true;
    // What remains of the minimum delay since the panel opened. With a minimum of 3 seconds, an
    // answer handled after 1.2 seconds waits another 1.8; after 5 seconds the difference is -2,
    // and max turns it into no wait.
    const float waitTime =
        std::max(0.0f, MinimumDelayBeforeOpenChestInterface - (Platform::Time::realtimeSinceStartup() - _timeElapsedCounter));
    if (HasChests(*rewardInfo)) {
        StartCoroutine(OpenChestsInterface(rewardInfo, waitTime));
    } else {
        StartCoroutine(EndVictoryScreen(waitTime));
    }
}

// The reward is taken by value so that the coroutine holds its own share across the wait; a
// reference could dangle once the caller has returned.
Platform::Task EndGamePanelVictory::OpenChestsInterface(std::shared_ptr<POCO::RewardInfo> rewardInfo, float waitTime) {
    if (waitTime > 0.0f) co_yield Platform::WaitForSeconds{waitTime};
    IChestOpeningPopups* chests = IChestOpeningPopups::Current;
    // Without a chest popup the flow goes on to the success screen. The wait passed on is zero
    // because the delay has already been served above.
    if (chests == nullptr) {
        StartCoroutine(EndVictoryScreen(0.0f));
        co_return;
    }
    // The success screen is started from the popup's callback, and only if the panel still exists
    // by then.
    const Platform::ObjectRef<EndGamePanelVictory> self(this);
    chests->OpenChestOpeningPopup(rewardInfo, [self] {
        if (EndGamePanelVictory* panel = self.Get()) panel->StartCoroutine(panel->EndVictoryScreen(0.0f));
    });
}

// With a wait of zero the first attempt is made without suspending. After that there is one
// attempt per frame until OpenSuccess returns true.
Platform::Task EndGamePanelVictory::EndVictoryScreen(float waitTime) {
    if (waitTime > 0.0f) co_yield Platform::WaitForSeconds{waitTime};
    // The gameplay state refuses a substate while a popup still animates (the chest popup closing),
    // transitions are locked or a switch runs; asked once, the success screen would never come.
    while (!OpenSuccess()) co_yield nullptr;
}

// True means there is nothing left to try, false asks the caller to try again on a later frame.
// Once it has succeeded, further calls return at once and change nothing. With no parent state
// there is no substate to open, and the call still completes.
bool EndGamePanelVictory::OpenSuccess() {
    if (_successOpened) return true;
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    // The success screen is opened as a substate of the current state's parent, so it takes this
    // screen's place instead of nesting inside it.
    UI::CVUIState* gameplay = current != nullptr ? current->ParentState() : nullptr;
    const Level::Level* level = Outcome().PlayedLevel;
    if (gameplay != nullptr) {
        // Registered before OpenSubstate, so the handler is already in place if the switch starts
        // within that call.
        _onSwitching = Gameplay::Callbacks::Action<UI::CVUIPanelType, UI::CVUIPanelType>(
            this, &EndGamePanelVictory::AdjustVictoryBossCamera);
        gameplay->OnSwitchingInSubstateStart.Register(_onSwitching);
        // Remembers which state holds the registration, so that the handler itself or OnDestroy
        // can remove it later.
        _cameraState = Platform::ObjectRef<UI::CVUIState>(gameplay);
        const UI::CVUIPanelType success = level != nullptr && level->GetIsGuildRaidLevel() ? UI::CVUIPanelType::GameplaySuccessGuildRaidState
                                                                                           : UI::CVUIPanelType::GameplaySuccessState;
        // The success screen closes the same level: it is handed this screen's outcome.
        LevelOutcomeHolder::HandTo(*gameplay, success, Outcome());
        // A refused attempt takes its registration back. Otherwise each retry would leave another
        // handler behind, and the bosses would be posed several times on the switch that finally
        // runs.
        if (!gameplay->OpenSubstate(success)) {
            gameplay->OnSwitchingInSubstateStart.Unregister(_onSwitching);
            _cameraState.Reset();
            return false;
        }
    }
    _successOpened = true;
    // Uses the player's saved volume, or full volume when none has been saved.
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(Platform::PlayerPrefs::GetFloat("musicVolume", 1.0f));
    return true;
}

// Works once per registration: it unregisters itself first, so later substate switches do not pose
// the scene again. The player's boss then goes to the spot the camera gives, the hired boss to its
// placeholder, and the remaining steps run whether or not a boss or camera was found.
void EndGamePanelVictory::AdjustVictoryBossCamera(UI::CVUIPanelType, UI::CVUIPanelType) {
    if (UI::CVUIState* state = _cameraState.Get()) state->OnSwitchingInSubstateStart.Unregister(_onSwitching);
    _cameraState.Reset();
    Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss();
    auto* camera = Gameplay::Cameras::CameraFollow::Instance();
    if (boss != nullptr && camera != nullptr) {
        Platform::Transform& bossTransform = boss->GetGameObject()->GetTransform();
        // The boss is moved to the transform the camera returns for its scale. A null result
        // leaves it where it stands.
        if (Platform::Transform* end = camera->SwitchToVictoryCamera(bossTransform.LocalScale().x)) {
            bossTransform.SetPosition(end->Position());
            bossTransform.SetRotation(end->Rotation());
        }
    }
    if (boss != nullptr) {
        if (auto* controller = boss->EntityController()) controller->Stop(*boss, Gameplay::Unit::StopOption::All);
    }
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Gameplay::Unit::Bosses::Boss* hired =
        handler != nullptr ? Gameplay::Unit::Controllers::AIBossController::GetBoss(handler->BossForHireId) : nullptr;
    // The comparison keeps the player's own boss from being moved to the hired boss's placeholder
    // when both lookups give the same unit.
    if (hired != nullptr && hired != boss) {
        if (auto* controller = hired->EntityController()) controller->Stop(*hired, Gameplay::Unit::StopOption::All);
        Platform::Transform& hiredTransform = hired->GetGameObject()->GetTransform();
        // The parent has to be set before place runs, because the local position and rotation it
        // resets are measured from the new parent.
        if (camera != nullptr) hiredTransform.SetParent(camera->GetBossForHirePlaceholder(), true);
        // Its model and itself stand at the placeholder, each keeping its own scale.
        auto place = [](Platform::Transform& t) {
            t.SetLocalPosition(Platform::Vector3::zero);
            t.SetLocalRotation(Platform::Quaternion::identity);
        };
        if (auto* switcher = hired->GetGameObject()->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true)) {
            place(switcher->GetGameObject()->GetTransform());
        }
        place(hiredTransform);
    }
    Gameplay::Unit::UnitRegister::DisableAllUnits();
    // Called last, so listeners find the camera switched, the bosses placed and the units
    // disabled.
    if (auto* manager = Platform::Object::FindObjectOfType<App::GameManager>()) manager->onVictoryCameraAdjusted.Call();
}

// The panel can be destroyed between registering the handler and the switch it waits for. The
// action points at this panel, so it must leave the state's event first. Once the switch has run,
// _cameraState is empty and there is nothing to remove.
void EndGamePanelVictory::OnDestroy() {
    if (UI::CVUIState* state = _cameraState.Get()) state->OnSwitchingInSubstateStart.Unregister(_onSwitching);
    _cameraState.Reset();
    BasePanel::OnDestroy();
}

}  // namespace Corvane::GUI::Panels
