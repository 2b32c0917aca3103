#include "tutorial/first_level/IngameTutorialGameInitialization.h"

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/log/LogSink.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"

namespace Corvane::Tutorials {

void IngameTutorialGameInitialization::Start() {
    if (auto* holder = Utils::ConfigAssetHolder::Instance()) {
        // The scene may have made its own tutorial location current already.
        const bool current = Level::LevelManager::CurrentLevel != nullptr && Level::LevelManager::CurrentLevel->Id == -1;
        if (!Level::InitialTutorialSceneConfig::MakeTutorialLevelCurrent(holder->Edit<Level::Slots::Locations>()) && !current) {
            Platform::Debug::LogError("IngameTutorialGameInitialization: no location starts with the tutorial level (id -1)");
        }
    }
    _installs = std::make_shared<Util::InstallList>();
    _installs->Call([] { InitialTutorialPlayerHandler::StandIn(); }, [] { InitialTutorialPlayerHandler::Restore(); });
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
