/*
 * Carries a level's calls out to the game: its events go to the play report and the game manager,
 * its interface steps to the state machine, its cutscenes to the level's handler. The manager is
 * looked up anew for a call, and a call that finds none skips that part. What stays between calls
 * is the cutscene being listened to, its waiting answer and the handles of sound group loads.
 * PlayStartCutscene and PlayEndCutscene set the first two through Listen, OnCutsceneEvent settles
 * them, and StopLevelTasks drops whatever is left.
 */
#include "game/LevelSceneHost.h"

#include <algorithm>

#include "app/GameManager.h"
#include "core/loop/JobManager.h"
#include "level/presentation/sound/SoundGroupManager.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "units/core/SoundGroup.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "platform/camera/Camera.h"
#include "level/flow/scene/LevelManager.h"
#include "net/service/CVAnalyticsEventType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "platform/log/LogSink.h"
#include "player/platform/CVAnalytics.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Game {

namespace {
using Gameplay::Cutscenes::CutsceneHandler;
using Gameplay::Cutscenes::CutsceneStage;
using StageAction = Callback<CutsceneStage>::ActionType;

// Searched for on each call and never cached, so no pointer to a destroyed manager is kept. The
// result can be null, and the callers test it.
App::GameManager* Manager() { return Platform::Object::FindObjectOfType<App::GameManager>(); }
}  // namespace

void LevelSceneHost::LevelSetupCompleted() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The report comes before the manager is looked up, so it is made even in a scene without one.
    // A level that is not known is reported as id -1.
    LevelPlayReport::LevelSetUp(level != nullptr ? level->Id : -1);
    if (auto* manager = Manager()) manager->onLevelSetupCompleted.Call();
}

void LevelSceneHost::LevelStarted() {
    LevelPlayReport::LevelStarted();
    if (auto* manager = Manager()) manager->onLevelStarted.Call();
}

void LevelSceneHost::LevelComplete(bool isVictorious) {
    LevelPlayReport::LevelEnded(isVictorious);
    if (auto* manager = Manager()) manager->CallLevelComplete(isVictorious);
}

void LevelSceneHost::SetPlaying(bool playing) {
    if (auto* manager = Manager()) manager->State = playing ? App::GameState::Playing : App::GameState::InMenu;
}

void LevelSceneHost::StartHeartBeat() {
    if (auto* manager = Manager()) manager->StartHeartBeat();
}

void LevelSceneHost::StopHeartBeat() {
    if (auto* manager = Manager()) manager->StopHeartBeat();
}

void LevelSceneHost::CustomEvent(const std::string& eventName, const std::string& eventKey, const Level::LevelAnalyticsParameter& parameter,
                                 int eventType) {
    // The number is cast with no range check, so the caller must pass a value of the enum.
    const auto type = static_cast<Network::Service::CVAnalyticsEventType>(eventType);
    if (parameter.IsNumber) {
        Analytics::CVAnalytics::CustomEvent(eventName, eventKey, parameter.Number, type, true);
    } else {
        Analytics::CVAnalytics::CustomEvent(eventName, eventKey, parameter.Text, type, true);
    }
}

// The request ends on a later frame; the asset's sound group joins the scene's sound groups (under the
// sound group manager when the scene has one, which makes each group once).
void LevelSceneHost::LoadSoundGroup(const std::string& assetName, const std::string& bundle) {
    // Handles of ended loads are dropped before a new one is added, so the list does not grow with
    // every request of a long level.
    std::erase_if(_soundGroupLoads, [](const Platform::TaskHandle& load) { return !load.IsRunning(); });
    // The names are captured by value because the callback runs after this call has returned, when
    // the caller's strings may be gone. The host itself is not captured.
    _soundGroupLoads.push_back(Jobs::JobManager::WaitForAndCallback({}, [assetName, bundle] {
        auto loaded = Platform::SceneTemplate::Load(bundle, assetName);
        Platform::GameObject* prototype = loaded ? loaded.Asset->Prototype() : nullptr;
        if (prototype == nullptr || prototype->GetComponent<Gameplay::Unit::SoundGroup>() == nullptr) {
            Platform::Debug::LogError("LevelSceneHost: no sound group " + bundle + "/" + assetName +
                                      (loaded ? std::string(": the asset has no SoundGroup") : ": " + loaded.Error));
            return;
        }
        if (auto* manager = Sound::SoundGroupManager::Instance()) {
            manager->InstantiateSoundGroup(prototype);
        } else if (Platform::GameObject* made = Platform::Object::Instantiate(prototype)) {
            made->SetActive(true);
        }
    }));
}

void LevelSceneHost::RemoveLoadingOverlay() {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->StartRemoveLoadingScreen();
}

// Climbs from the current state towards the root and uses the nearest Gameplay state. If the
// current state is a child of Gameplay, the first pass skips it and the second opens the substate
// on its parent.
void LevelSceneHost::OpenGameplayDefaultState() {
    // The level runs in the gameplay state: the current state or one of its ancestors.
    for (UI::CVUIState* state = UI::CVUIState::CurrentState(); state != nullptr; state = state->ParentState()) {
        if (state->Type != UI::CVUIPanelType::Gameplay) continue;
        state->OpenSubstate(UI::CVUIPanelType::GameplayDefaultState);
        WakeThePotionSlot();
        return;
    }
    Platform::Debug::LogWarning("LevelSceneHost: no gameplay state to open the level's default substate on");
}

void LevelSceneHost::WakeThePotionSlot() {
    // The display's potion slot is authored asleep: its button reads the level's potion state once,
    // as it wakes, and that state is set up only when the level's set-up has completed, long after
    // the display itself woke with the scene.
    GUI::Panels::InGameDefaultPanel* display = GUI::Panels::InGameDefaultPanel::Instance();
    Platform::UI::Widget* region = display != nullptr ? display->ConsumableWidget.Get() : nullptr;
    if (region == nullptr) return;
    Platform::Transform& slots = region->GetGameObject()->GetTransform();
    // Only the region's direct children are switched on; the region's own active flag is not
    // touched.
    for (std::size_t i = 0; i < slots.ChildCount(); ++i) slots.GetChild(i)->GetGameObject()->SetActive(true);
}

Platform::GameObject* LevelSceneHost::HealthBarsParent() {
    App::GameManager* manager = Manager();
    return manager != nullptr ? manager->HealthBarsParent.Get() : nullptr;
}

Platform::Camera* LevelSceneHost::UICamera() {
    Platform::GameObject* camera = Platform::GameObject::Find(LevelScene::UICameraName);
    return camera != nullptr ? camera->GetComponent<Platform::Camera>() : nullptr;
}

// The result points into the manager, so it must not be used after the manager is destroyed.
// Without a manager it is empty.
Level::LevelEndEvents LevelSceneHost::EndEvents() {
    App::GameManager* manager = Manager();
    if (manager == nullptr) return {};
    return {manager, &manager->onLevelComplete, &manager->onVictoryCameraAdjusted};
}

CutsceneHandler* LevelSceneHost::Cutscenes() {
    const auto& named = Gameplay::Cutscenes::CutsceneManager::LevelHandler;
    // When the cutscene manager names a source, its answer is final: a null from it means no
    // cutscene, and the scene is not searched.
    if (named) return named();
    return Platform::Object::FindObjectOfType<CutsceneHandler>();
}

bool LevelSceneHost::HasStartCutscene() {
    const CutsceneHandler* handler = Cutscenes();
    return handler != nullptr && handler->HasStartCutscene();
}

bool LevelSceneHost::HasEndCutscene() {
    const CutsceneHandler* handler = Cutscenes();
    return handler != nullptr && handler->HasEndCutscene();
}

void LevelSceneHost::PlayStartCutscene(std::function<void()> finished) {
    CutsceneHandler* handler = Cutscenes();
    // With no handler the answer is given at once, inside this call, so the caller must be ready
    // for finished to run before PlayStartCutscene returns.
    if (handler == nullptr) {
        finished();
        return;
    }
    // Listening starts before playing, so a Finished stage raised during the play call itself is
    // still heard.
    Listen(*handler, std::move(finished));
    handler->PlayStartCutscene();
}

void LevelSceneHost::PlayEndCutscene(std::function<void()> finished) {
    CutsceneHandler* handler = Cutscenes();
    if (handler == nullptr) {
        finished();
        return;
    }
    Listen(*handler, std::move(finished));
    handler->PlayEndCutscene();
}

// Waits on one cutscene at a time. A second call unregisters from the earlier handler and drops
// its answer without calling it.
void LevelSceneHost::Listen(CutsceneHandler& handler, std::function<void()> finished) {
    StopListening();
    _finished = std::move(finished);
    _cutscenes = &handler;
    handler.onCutsceneEvent.Register(StageAction(this, &LevelSceneHost::OnCutsceneEvent));
}

void LevelSceneHost::OnCutsceneEvent(CutsceneStage stage) {
    if (stage != CutsceneStage::Finished) return;
    // The answer is moved out first because StopListening clears _finished. By the time it runs
    // the host is idle again, so it may start another cutscene without its new registration being
    // wiped.
    std::function<void()> finished = std::move(_finished);
    StopListening();
    if (finished) finished();
}

void LevelSceneHost::StopListening() {
    // The action is rebuilt from the same object and method as in Listen, as the registered one is
    // not kept. A handler already destroyed gives null here and is skipped.
    if (CutsceneHandler* handler = _cutscenes.Get()) handler->onCutsceneEvent.Unregister(StageAction(this, &LevelSceneHost::OnCutsceneEvent));
    _cutscenes = {};
    _finished = nullptr;
}

// The waiting answer is forgotten, not called, so nothing that follows a cutscene runs for a level
// being let go.
void LevelSceneHost::StopLevelTasks() {
    StopListening();
    for (const Platform::TaskHandle& load : _soundGroupLoads) {
        if (load.IsRunning()) Jobs::JobManager::Instance()->StopCoroutine(load);
    }
    _soundGroupLoads.clear();
}

}  // namespace Corvane::Game
