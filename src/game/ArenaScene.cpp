#include "game/ArenaScene.h"

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "core/util/PlaceholdersGroupReferences.h"
#include "game/GameScenes.h"
#include "game/ArenaEndGamePanel.h"
#include "game/ArenaMatchEntry.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "net/service/RequestServices.h"
#include "player/handler/ErrorUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Game {

namespace {
Platform::GameObject* FindArenaChild(Platform::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    Platform::Transform& transform = parent->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// A bundle of the arena's game type: the one the match's start loaded, or, for an arena loaded
// straight (the archetype collection's test match), opened from the content itself.
std::shared_ptr<Platform::AssetBundle> ArenaBundle(const std::string& name) {
    if (auto loaded = Assets::AssetBundleUtil::GetAssetBundleFromMemory(name)) return loaded;
    std::string error;
    auto opened = Platform::AssetBundle::Open(name, &error);
    if (opened == nullptr) Platform::Debug::LogError("arena: " + error);
    return opened;
}

// The arena's skill sounds, from its assets bundle, under the arena's root as the scene lays it out.
void PlaceArenaSounds(const Platform::AssetBundle* assets) {
    auto json = assets != nullptr ? assets->ReadJson(ArenaScene::SoundsName) : Platform::AssetResult<nlohmann::json>::Fail("no assets bundle");
    auto parsed = json ? Platform::SceneTemplate::Parse(*json.Asset, ArenaScene::SoundsName) : Platform::AssetResult<Platform::SceneTemplate>::Fail(json.Error);
    if (!parsed) {
        Platform::Debug::LogError("arena: no skill sounds: " + parsed.Error);
        return;
    }
    Platform::GameObject* arena = Platform::GameObject::Find("Arena");
    Platform::GameObject* sounds = parsed.Asset->Instantiate(arena != nullptr ? &arena->GetTransform() : nullptr);
    sounds->SetName(ArenaScene::SoundsName);
}
// The arena cannot show the match it was opened for (its entry's content is missing or broken): the
// player is told, over the arena once the loading screen has gone, and the popup's button takes them
// back to the mode's lair, which is where a match that cannot start leaves them.
Platform::Task TellTheEntryFailed() {
    // Once the machine has entered the arena's interface, whose entry would close a popup opened
    // before it (a machine that never settles is not waited on for more than a few seconds' frames).
    co_yield nullptr;
    for (int frame = 0; frame < ArenaScene::EntryFailureWaitFrames; ++frame) {
        const UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        const UI::CVUIState* scene = UI::CVUIStateMachine::CurrentSceneState();
        if (machine == nullptr || (!machine->IsAnimating() && scene != nullptr && scene->Type == UI::CVUIPanelType::Multiplayer_DefaultState)) break;
        co_yield nullptr;
    }
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->StartRemoveLoadingScreen();
    if (Network::Service::RequestServices::Popups == nullptr) {
        Platform::Debug::LogError("arena: no popup handler to tell the match's entry failed; back to the mode's lair");
        Multiplayer::MultiplayerGameplayUtil::ReturnToModeLair();
        co_return;
    }
    Players::ErrorUtil::ShowGenericErrorPopupAndGoBack("", [] { Multiplayer::MultiplayerGameplayUtil::ReturnToModeLair(); });
}
}  // namespace

void ArenaScene::Register() {
    Platform::SceneManager::RegisterSceneBuilder(std::string(SceneName), [](Platform::Scene&) { Build(); });
    // The championship's arena is the same arena under its own name.
    Platform::SceneManager::RegisterSceneBuilder(std::string(ChampionshipSceneName), [](Platform::Scene&) { Build(); });
}

void ArenaScene::Build() {
    GameScenes::PlaceRoot(GameScenes::FrameLoopRoot);
    // The content lays the arena out: its camera, health bars' parent, walking grid, run-wide pools,
    // world, tooltips, interface and set-up.
    if (!GameScenes::Build(ContentFolder)) return;
    Platform::GameObject* camera = Platform::GameObject::Find(CameraName);
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    Platform::GameObject* sceneState = FindArenaChild(holder, "Multiplayer_DefaultState");
    Platform::GameObject* setup = Platform::GameObject::Find("ArenaSetup");
    auto* root = sceneState != nullptr ? sceneState->GetComponent<UI::CVUIState>() : nullptr;
    Platform::GameObject* hud = FindArenaChild(sceneState, HudName);
    auto* battleState = hud != nullptr ? hud->GetComponent<UI::CVUIState>() : nullptr;
    auto* arenaConfig = setup != nullptr ? setup->GetComponent<Multiplayer::MultiplayerSceneConfig>() : nullptr;
    if (camera == nullptr || camera->GetComponent<Platform::Camera>() == nullptr || root == nullptr || battleState == nullptr || arenaConfig == nullptr) {
        Platform::Debug::LogError("arena: the scene's content lacks its camera, its scene state \"Multiplayer_DefaultState\" with the battle's state \"" +
                                  std::string(HudName) + "\" or its set-up \"ArenaSetup\"");
        return;
    }
    Platform::Camera::SetMain(camera->GetComponent<Platform::Camera>());
    const Multiplayer::SceneData& arena = Multiplayer::MultiplayerGameplayUtil::GetSceneDataByGameType(Multiplayer::MultiplayerGameplayManager::CurrentGameType);
    PlaceArenaSounds(ArenaBundle(arena.AssetsNameAssetBundle).get());
    // A match's start asked for this arena: its entry, then the opponent choice screen, hand the teams
    // to the battle. Loaded straight, the arena fights what it was given.
    const bool entry = Multiplayer::MultiplayerGameplayUtil::TakeMatchRequest();
    if (entry && !ArenaMatchEntry::Build(*sceneState, *root)) {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, TellTheEntryFailed());
    }
    // The match's result opens its end-of-match card over whichever of the two is showing.
    if (UI::CVUIPopup* endGame = ArenaEndGamePanel::Build(sceneState)) {
        root->PopupList.emplace_back(endGame);
        battleState->PopupList.emplace_back(endGame);
    }
    if (!entry) GameScenes::PlaceRoot(std::string(ContentFolder) + "/MatchStarter");
}

Utils::PlaceholdersGroupReferences* ArenaScene::Cells() {
    Platform::GameObject* cells = FindArenaChild(Platform::GameObject::Find("Arena"), "Cells");
    return cells != nullptr ? cells->GetComponent<Utils::PlaceholdersGroupReferences>() : nullptr;
}

Platform::GameObject* ArenaScene::HealthBarsParent() { return Platform::GameObject::Find(HealthBarsName); }

}  // namespace Corvane::Game
