#include "tutorial/first_level/IngameTutorialGameInitialization.h"

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/log/LogSink.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tutorials {

void IngameTutorialGameInitialization::Start() {
    // The first level's scene state stands the tutorial's player in, and makes its location current,
    // as it is entered, which the state machine announces once the loading screen has gone: the level
    // begins from then on, with the tutorial's boss.
    if (const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance(); machine != nullptr && EnteringTutorialState(*machine)) {
        if (!StartCoroutine(BeginOnceEntered()).IsNone()) return;
    }
    Begin();
}

bool IngameTutorialGameInitialization::EnteringTutorialState(const UI::CVUIStateMachine& machine) {
    const UI::CVUISceneState* loading = machine.StateBeingLoaded();
    return loading != nullptr && loading->State == UI::CVUIPanelType::InitialTutorialSceneState;
}

Platform::Task IngameTutorialGameInitialization::BeginOnceEntered() {
    for (;;) {
        const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        if (machine == nullptr || !EnteringTutorialState(*machine)) break;
        co_yield nullptr;
    }
    Begin();
}

void IngameTutorialGameInitialization::Begin() {
    if (auto* holder = Utils::ConfigAssetHolder::Instance()) {
        // The scene state, or the scene, may have made its own tutorial location current already.
        Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
        if (location != nullptr && !location->Levels.empty() && location->Levels.front().Id == -1) {
            Level::LevelManager::CurrentLevel = &location->Levels.front();
        }
        const bool current = Level::LevelManager::CurrentLevel != nullptr && Level::LevelManager::CurrentLevel->Id == -1;
        if (!Level::InitialTutorialSceneConfig::MakeTutorialLevelCurrent(holder->Edit<Level::Slots::Locations>()) && !current) {
            Platform::Debug::LogError("IngameTutorialGameInitialization: no location starts with the tutorial level (id -1)");
        }
    }
    _installs = std::make_shared<Util::InstallList>();
    // A scene loaded without its scene state (a developer's direct load) stands its player in itself.
    _installs->Call([] { if (!InitialTutorialPlayerHandler::StandsIn()) InitialTutorialPlayerHandler::StandIn(); },
                    [] { InitialTutorialPlayerHandler::Restore(); });
    App::GameInitialization::Start();
    if (auto* scene = GetGameObject()->GetComponent<Level::InitialTutorialSceneConfig>()) {
        StartCoroutine(scene->Setup(GameLogicHolder.Get()));
    } else {
        Platform::Debug::LogError("IngameTutorialGameInitialization: \"" + GetGameObject()->Name() + "\" has no InitialTutorialSceneConfig");
    }
    if (TutorialManager* manager = TutorialManager::Current) {
        manager->SetInitialTutorialPlaying(true);
        _playing = true;
    }
}

void IngameTutorialGameInitialization::OnDestroy() {
    if (_installs != nullptr) _installs->Clear();
    _installs.reset();
    if (!_playing) return;
    _playing = false;
    if (TutorialManager* manager = TutorialManager::Current) manager->SetInitialTutorialPlaying(false);
}

}  // namespace Corvane::Tutorials
