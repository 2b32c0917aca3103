/*
 * Runs the in-level pause screen: opening it brings the time scale down to 0, quiets the sound
 * effects and hides the followers, and closing it reverses this. The slow-down runs as the panel's
 * own task and the speed-up on the persistent runner, and since both change the same time scale,
 * opening and closing each stop whatever ramp is still running. The objective list is built over
 * several frames once opening has finished. Retry and quit pass through a confirmation popup and a
 * service request, and take effect only when the answer arrives.
 */
#include "screens/map/ingame/PausePanel.h"

#include "platform/ui/Slider.h"

#include "screens/map/ingame/ButtonBinding.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/JobManager.h"
#include "core/registry/LocalPrefsUtils.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/sound/SoundUtil.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskRunner.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::GUI::Panels {

using Gameplay::Level::ILevelCondition;
using Platform::Tweening::Tweens;

namespace {

// Text made only of whitespace comes back empty, which lets the objective list leave out a blank
// level description.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

std::string MainText(const std::string& key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

// These flags are static and keep their value after the panel is gone, so each stop has to be
// matched by a start; StartClosingPanel does that.
void StopFrameLoop(bool stopped) {
    Gameplay::GameLoop::GameLoopManager::ShouldUpdate = !stopped;
    Gameplay::GameLoop::GameLoopManager::ShouldLateUpdate = !stopped;
}


}  // namespace

void PausePanel::Awake() {
    Gameplay::Sound::SoundUtil::UpdateSoundSliders(MusicSlider.Get(), SFXSlider.Get());
}

void PausePanel::Start() {
    ButtonBinding::Bind(ResumeButtonEnhanced, this, [](PausePanel& p) { p.ResumeButton(); });
    ButtonBinding::Bind(RetryButtonEnhanced, this, [](PausePanel& p) { p.RetryButton(); });
    ButtonBinding::Bind(QuitButtonEnhanced, this, [](PausePanel& p) { p.QuitButton(); });
    // The slider callbacks check a handle on each call instead of capturing the panel directly,
    // since a slider may still fire when the panel no longer exists.
    const Platform::ObjectRef<PausePanel> self(this);
    if (Platform::UI::Slider* music = MusicSlider.Get()) {
        // Remembers the slider actually subscribed to, so OnDestroy unsubscribes from that one
        // even if MusicSlider refers to another by then.
        _listenedMusic = music;
        _musicSubscription = music->OnChange.Subscribe([self] {
            if (PausePanel* panel = self.Get()) panel->OnMusicSliderValueChange();
        });
    }
    if (Platform::UI::Slider* sfx = SFXSlider.Get()) {
        _listenedSfx = sfx;
        _sfxSubscription = sfx->OnChange.Subscribe([self] {
            if (PausePanel* panel = self.Get()) panel->OnSFXSliderValueChange();
        });
    }
}

void PausePanel::OnDestroy() {
    // A subscription id of 0 means none was made, as when Start found no slider. Both ids go back
    // to 0 so that a second call does nothing here.
    if (Platform::UI::Slider* music = _listenedMusic.Get(); music != nullptr && _musicSubscription != 0) music->OnChange.Unsubscribe(_musicSubscription);
    if (Platform::UI::Slider* sfx = _listenedSfx.Get(); sfx != nullptr && _sfxSubscription != 0) sfx->OnChange.Unsubscribe(_sfxSubscription);
    _musicSubscription = 0;
    _sfxSubscription = 0;
    UI::BasePanel::OnDestroy();
}

// Moves the bus volume to the given level in 0.2 seconds. The address of _currentSFXVolume only
// serves as the key by which Tweens::Kill finds the fade; the tween reads and writes the bus, not
// that field.
void PausePanel::FadeSfx(float to) {
    // The fade counts unscaled time: the panel stops game time while it runs.
    Tweens::To([] { return Platform::Audio::AudioManager::GetBusVolume(SfxBus); },
               [](float volume) { Platform::Audio::AudioManager::SetBusVolume(SfxBus, volume); }, to, 0.2f)
        .SetUpdate(true)
        .SetTarget(&_currentSFXVolume);
}

void PausePanel::StartOpeningPanel() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The limit is inclusive: the level whose id equals RetryDisabledFromLevelId already has no
    // retry.
    if (level != nullptr && level->Id >= RetryDisabledFromLevelId) {
        if (UI::UIButtonEnhanced* retry = RetryButtonEnhanced.Get()) retry->DisableBehaviour(false, std::string());
    }
    SetChatBubblesToggle(Utils::LocalPrefsUtils::GetChatBubbles());
    _currentSFXVolume = Platform::PlayerPrefs::GetFloat("sfxVolume", 1.0f);
    // A fade left from a recent close would pull the bus the other way, so it is killed first.
    // While paused, effects play at a tenth of the stored volume: 0.8 becomes 0.08.
    Tweens::Kill(&_currentSFXVolume);
    FadeSfx(_currentSFXVolume * 0.1f);
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->HideAllFollowers(true);
    // Reopening during the speed-up would otherwise leave two tasks changing the time scale at
    // once, one raising it while the other lowers it.
    StopCoroutine(_pauseRamp);
    Platform::TaskRunner::Persistent().StopCoroutine(_unpauseRamp);
    _unpauseRamp = {};
    if (TimeToStop <= 0.0f) {
        // No ramp: time stops as the panel starts opening.
        Platform::Time::timeScale = 0.0f;
        StopFrameLoop(true);
    } else {
        _pauseRamp = StartCoroutine(PauseGame());
    }
    BasePanel::StartOpeningPanel();
}

// Lowers the time scale by the unscaled frame time divided by TimeToStop, so a drop from 1 to 0
// takes about TimeToStop seconds: with 0.5 and a frame of 0.1 seconds, each step takes off 0.2.
// Scaled time would shrink along with the scale and slow the ramp down more and more. TimeToStop
// must be above 0, which StartOpeningPanel checks before starting this.
Platform::Task PausePanel::PauseGame() {
    while (Platform::Time::timeScale > 0.0f) {
        co_yield nullptr;
        const float step = Platform::Time::unscaledDeltaTime() / TimeToStop;
        // The last step lands on exactly 0 instead of going below it, and only then does the frame
        // loop stop.
        if (Platform::Time::timeScale - step <= 0.0f) {
            Platform::Time::timeScale = 0.0f;
            StopFrameLoop(true);
            co_return;
        }
        Platform::Time::timeScale -= step;
    }
    // Reached when time already stood at 0 as the task began, or was set to 0 elsewhere between
    // two frames; the frame loop has to stop in that case too.
    StopFrameLoop(true);
}

void PausePanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    StartCoroutine(PopulateObjectivesList());
}

// Rebuilds the list in stages: old rows are destroyed, the table is made transparent, rows are
// created one frame apart, and DelayedReposition then reveals and lays them out. _listing is true
// for as long as this is under way, and the early exit without a table clears it as well.
Platform::Task PausePanel::PopulateObjectivesList() {
    _listing = true;
    _newObjects.clear();
    _objectiveItems.clear();
    Platform::UI::Table* table = QuestObjectivesTable.Get();
    if (table == nullptr) {
        _listing = false;
        co_return;
    }
    Platform::Transform& tableTransform = table->GetGameObject()->GetTransform();
    for (std::size_t i = 0; i < tableTransform.ChildCount(); ++i) {
        Platform::Object::Destroy(tableTransform.GetChild(i)->GetGameObject());
    }
    if (_questObjectivesTableWidget.Get() == nullptr) {
        _questObjectivesTableWidget =
            Platform::ObjectRef<Platform::UI::Widget>(table->GetGameObject()->GetComponent<Platform::UI::Widget>());
    }
    // Keeps the half-built, not yet arranged rows out of sight; DelayedReposition sets the table
    // back to 1.
    if (auto* widget = _questObjectivesTableWidget.Get()) widget->SetAlpha(0.0f);
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->StartLoading();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // A blank description or a missing prefab gives no description row, and the conditions then
    // come first.
    if (level != nullptr && !Trimmed(level->Description).empty() && QuestDescriptionPrefab.Get() != nullptr) {
        Platform::GameObject* row = Platform::Object::Instantiate(QuestDescriptionPrefab.Get(), &tableTransform);
        if (auto* label = (row != nullptr ? row->GetComponentInChildren<Platform::UI::Label>(true) : nullptr)) {
            std::string text;
            if (auto* texts = Localization::LocalizationUtil::Main.get()) {
                if (auto it = texts->Data.find(level->Description); it != texts->Data.end()) text = it->second;
            }
            label->SetText(text);
        }
        _newObjects.emplace_back(row);
    }
    _levelConditionInstances = Gameplay::Level::LevelConditionManager::Instance()->AllLevelConditions;
    // One frame passes after each entry, null ones included, so creating the rows for five
    // conditions is spread over five frames.
    for (const auto& condition : _levelConditionInstances) {
        if (condition) DrawLevelCondition(*condition);
        co_yield nullptr;
    }
    // Each row starts at alpha 0 so that it can fade in by itself after the table as a whole is
    // visible again.
    for (const auto& object : _newObjects) {
        if (Platform::GameObject* row = object.Get()) {
            if (auto* widget = row->GetComponent<Platform::UI::Widget>()) widget->SetAlpha(0.0f);
        }
    }
    co_yield DelayedReposition();
    _listing = false;
}

void PausePanel::DrawLevelCondition(ILevelCondition& current) {
    bool completedBefore = false;
    // Only optional conditions are looked up among the player's earlier completions; any other
    // condition uses the plain prefab, even if it is already completed in this attempt.
    if (current.IsOptional) {
        if (const Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
            const auto& done = player->OptionalConditionsCompleted;
            completedBefore = std::find(done.begin(), done.end(), current.Id) != done.end();
        }
    }
    const Platform::GameObject* prefab = completedBefore ? QuestObjectiveCompletedPrefab.Get() : QuestObjectivePrefab.Get();
    Platform::UI::Table* table = QuestObjectivesTable.Get();
    if (prefab == nullptr || table == nullptr) return;
    Platform::GameObject* row = Platform::Object::Instantiate(prefab, &table->GetGameObject()->GetTransform());
    if (auto* item = (row != nullptr ? row->GetComponentInChildren<ObjectiveItemGui>(true) : nullptr)) {
        _objectiveItems.push_back(item);
        // Setup has to come first because it stores the condition that the update reads. The
        // update then sets text, icons and colour from the present result.
        item->Setup(current, completedBefore);
        item->UpdateLevelConditionResult();
    }
    // Kept even when the row has no ObjectiveItemGui, so it still takes part in the fade.
    _newObjects.emplace_back(row);
}

// Finishes what PopulateObjectivesList began: a frame after the last row it starts the fades and
// shows the table, and one frame later it arranges the rows.
Platform::Task PausePanel::DelayedReposition() {
    co_yield nullptr;
    for (const auto& object : _newObjects) {
        Platform::GameObject* row = object.Get();
        auto* widget = row != nullptr ? row->GetComponent<Platform::UI::Widget>() : nullptr;
        if (widget == nullptr) continue;
        // The fade outlasts this loop by 0.2 seconds and the row may be destroyed meanwhile, so
        // the tween goes through a handle and does nothing once the widget is gone.
        const Platform::ObjectRef<Platform::UI::Widget> ref(widget);
        Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->Alpha() : 0.0f; },
                   [ref](float alpha) {
                       if (auto* w = ref.Get()) w->SetAlpha(alpha);
                   },
                   1.0f, 0.2f)
            .SetUpdate(true)
            .SetLink(row);
    }
    if (auto* widget = _questObjectivesTableWidget.Get()) widget->SetAlpha(1.0f);
    co_yield nullptr;
    if (auto* table = QuestObjectivesTable.Get()) table->Reposition();
    // The scroll position is reset after the table is arranged, so it is based on the final
    // layout. The loading display started in PopulateObjectivesList ends only now.
    if (auto* scroll = QuestObjectivesScrollview.Get()) scroll->ResetPosition();
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
}

void PausePanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    Tweens::Kill(&_currentSFXVolume);
    // Reads the stored volume again, since the slider may have changed it while the panel was
    // open.
    FadeSfx(Platform::PlayerPrefs::GetFloat("sfxVolume", 1.0f));
    if (auto* trackers = Gameplay::Level::LevelConditionTrackerHandler::Instance()) trackers->ShowAllFollowers();
    // A slow-down still running would fight the speed-up and could leave time stopped.
    StopCoroutine(_pauseRamp);
    _pauseRamp = {};
    // Updates resume at once, while the time scale may still be near 0 and climbing.
    StopFrameLoop(false);
    if (TimeToStop <= 0.0f) {
        Platform::Time::timeScale = 1.0f;
        return;
    }
    Platform::TaskRunner::Persistent().StopCoroutine(_unpauseRamp);
    // Runs on the persistent runner so that time still returns to normal if the panel is destroyed
    // on the way. TimeToStop is handed over as an argument, which spares the task from reading the
    // panel.
    _unpauseRamp = Platform::TaskRunner::Persistent().StartCoroutine(UnpauseGame(TimeToStop));
}

Platform::Task PausePanel::UnpauseGame(float timeToStop) {
    StopFrameLoop(false);
    while (Platform::Time::timeScale < 1.0f) {
        const float raised = Platform::Time::timeScale + Platform::Time::unscaledDeltaTime() / timeToStop;
        // The clamp keeps the last step from overshooting: 0.9 plus 0.2 becomes 1, which ends the
        // loop.
        Platform::Time::timeScale = std::clamp(raised, 0.0f, 1.0f);
        co_yield nullptr;
    }
    Platform::Time::timeScale = 1.0f;
}

void PausePanel::OnMusicSliderValueChange() {
    Platform::UI::Slider* slider = MusicSlider.Get();
    if (slider == nullptr) return;
    Platform::Audio::AudioManager::SetPlaylistMasterVolume(slider->Value());
    Platform::PlayerPrefs::SetFloat("musicVolume", slider->Value());
}

void PausePanel::SetMusicToMinimum() {
    if (auto* slider = MusicSlider.Get()) slider->SetValue(0.0f);
    // Called directly so that the volume is applied and stored whether or not SetValue raises
    // OnChange; a second run just writes the same values.
    OnMusicSliderValueChange();
}

void PausePanel::SetMusicToMaximum() {
    if (auto* slider = MusicSlider.Get()) slider->SetValue(1.0f);
    OnMusicSliderValueChange();
}

// Stores the full slider value but plays a tenth of it, as the game is still paused: 0.5 is saved
// while the bus gets 0.05, and closing fades up to 0.5. The opening fade is killed first, or it
// would overwrite the new level.
void PausePanel::OnSFXSliderValueChange() {
    Platform::UI::Slider* slider = SFXSlider.Get();
    if (slider == nullptr) return;
    _currentSFXVolume = slider->Value();
    Tweens::Kill(&_currentSFXVolume);
    Platform::Audio::AudioManager::SetBusVolume(SfxBus, _currentSFXVolume * 0.1f);
    Platform::PlayerPrefs::SetFloat("sfxVolume", _currentSFXVolume);
}

void PausePanel::SetSFXToMinimum() {
    if (auto* slider = SFXSlider.Get()) slider->SetValue(0.0f);
    OnSFXSliderValueChange();
}

void PausePanel::SetSFXToMaximum() {
    if (auto* slider = SFXSlider.Get()) slider->SetValue(1.0f);
    OnSFXSliderValueChange();
}

// Keeps checkmark, static flag and stored preference in step. Without a checkmark none of the
// three changes.
void PausePanel::SetChatBubblesToggle(bool value) {
    Platform::UI::Sprite* checkmark = ChatBubblesCheckmark.Get();
    if (checkmark == nullptr) return;
    checkmark->GetGameObject()->SetActive(value);
    Level::LevelManager::EnabledChatBubbles = value;
    Utils::LocalPrefsUtils::SetChatBubbles(value);
}

void PausePanel::OnChatBubblesToggle() { SetChatBubblesToggle(!Level::LevelManager::EnabledChatBubbles); }

// Climbs from the current state to the nearest Gameplay state and opens its default substate; with
// no such ancestor the button does nothing. Time is not restarted here but in StartClosingPanel.
void PausePanel::ResumeButton() {
    for (UI::CVUIState* state = UI::CVUIState::CurrentState(); state != nullptr; state = state->ParentState()) {
        if (state->Type == UI::CVUIPanelType::Gameplay) {
            state->OpenSubstate(UI::CVUIPanelType::GameplayDefaultState);
            return;
        }
    }
}

void PausePanel::ClosePopup() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup();
}

void PausePanel::OpenLeavePopup(const char* titleKey, const char* descriptionKey, bool retry) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    const Platform::ObjectRef<PausePanel> self(this);
    popups->OpenConfirmPopup(
        [self, retry](bool confirmed, UI::GenericConfirmationPopup* popup) {
            // The player may answer after the panel is gone; the popup is then just closed and no
            // request is sent.
            if (PausePanel* panel = self.Get()) {
                panel->OnLeaveResult(confirmed, popup, retry);
            } else if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) {
                handler->ClosePopup(popup);
            }
        },
        MainText(titleKey), MainText(descriptionKey), "GenericYes", "GenericNo");
}

void PausePanel::RetryButton() { OpenLeavePopup("RestartLevelPopupTitle", "RestartLevelPopupDescription", true); }

void PausePanel::QuitButton() { OpenLeavePopup("QuitLevelPopupTitle", "QuitLevelPopupDescription", false); }

void PausePanel::OnLeaveResult(bool confirmed, UI::GenericConfirmationPopup* popup, bool retry) {
    if (!confirmed) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
        return;
    }
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // While a request is pending, _leaving turns away a second confirmation, so neither the
    // analytics event nor the request goes out twice. The answer handlers clear it.
    if (_leaving || player == nullptr || boss == nullptr || level == nullptr) return;
    _leaving = true;
    Analytics::CVAnalytics::CustomEvent("Level - General", retry ? "Retry" : "Quit", level->Name,
                                        Analytics::CVAnalyticsEventType::Design, true);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (retry) {
        service->RetryLevel(player->Id, boss->Id, level->Id, {this, [this] { OnRetryAnswer(); }});
    } else {
        service->QuitLevel(player->Id, boss->Id, level->Id, {this, [this] { OnQuitAnswer(); }});
    }
}

// Settles the finished attempt first (potions, dialogue followers, lucky charms) and opens the
// game scene state last, so the new attempt starts from the adjusted counts.
void PausePanel::OnRetryAnswer() {
    _leaving = false;
    ClosePopup();
    // The potions drunk in the aborted attempt are spent.
    Players::PlayerUtil::AdjustLevelPotions();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (auto* dialogues = Followers::Dialogue::DialogueFollowerHandler::Instance()) dialogues->RemoveAllFollowers(true);
    // The server spends the level's lucky charms on a retry as on an opening; the boss's count follows it, or
    // the next play would name charms the server no longer holds and be refused.
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss != nullptr && level != nullptr && level->LuckyCharmRate > 0) {
        // Held at 0 from below: 2 charms at a rate of 3 leave 0, not -1.
        boss->SetLuckyCharm(std::max(0, boss->LuckyCharm() - level->LuckyCharmRate));
    }
    if (player != nullptr) player->GiveCurrencies(0, 0, 0, 0, 0, "Level - Retry", true, false);
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::GameSceneState);
}

// Unlike a retry, quitting books no potions or charms here; it opens the lair scene state and then
// clears the handler's gameplay changes.
void PausePanel::OnQuitAnswer() {
    _leaving = false;
    ClosePopup();
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::LairSceneState);
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->ClearGamePlayChanges();
}

// Covers the references set up on the panel. The remembered sliders and the table's widget are
// left out because Start and PopulateObjectivesList fill them at run time.
void PausePanel::RemapReferences(const Platform::CloneMap& map) {
    QuestDescriptionPrefab = map.Map(QuestDescriptionPrefab);
    QuestObjectivePrefab = map.Map(QuestObjectivePrefab);
    QuestObjectiveCompletedPrefab = map.Map(QuestObjectiveCompletedPrefab);
    QuestObjectivesTable = map.Map(QuestObjectivesTable);
    QuestObjectivesScrollview = map.Map(QuestObjectivesScrollview);
    LoadingHandler = map.Map(LoadingHandler);
    MusicSlider = map.Map(MusicSlider);
    SFXSlider = map.Map(SFXSlider);
    ChatBubblesCheckmark = map.Map(ChatBubblesCheckmark);
    RetryButtonEnhanced = map.Map(RetryButtonEnhanced);
    ResumeButtonEnhanced = map.Map(ResumeButtonEnhanced);
    QuitButtonEnhanced = map.Map(QuitButtonEnhanced);
}

}  // namespace Corvane::GUI::Panels
