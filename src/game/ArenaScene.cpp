#include "game/ArenaScene.h"

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "core/pools/GlobalPool.h"
#include "game/GameScenes.h"
#include "game/ArenaEndGamePanel.h"
#include "game/ArenaMatchEntry.h"
#include "game/ArenaMatchStarter.h"
#include "game/ArenaWalkingGrid.h"
#include "level/presentation/lighting/VertexLightingSceneConfig.h"
#include "level/presentation/lighting/VertexLightingTimeIndex.h"
#include "level/presentation/lighting/VertexLightingVariant.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color32.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "pvp/match/LifeBar.h"
#include "pvp/match/MultiplayerCameraController.h"
#include "pvp/match/MultiplayerCameraInput.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateTransition.h"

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

std::vector<std::uint8_t> WorldCache(const Platform::AssetBundle* scene) {
    auto bytes = scene != nullptr ? scene->ReadBytes(ArenaScene::WorldCacheName) : Platform::AssetResult<std::string>::Fail("no scene bundle");
    if (!bytes) {
        Platform::Debug::LogError("arena: no world grid cache: " + bytes.Error);
        return {};
    }
    return std::vector<std::uint8_t>(bytes.Asset->begin(), bytes.Asset->end());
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
}  // namespace

void ArenaScene::Register() {
    Platform::SceneManager::RegisterSceneBuilder(std::string(SceneName), [](Platform::Scene&) { Build(); });
    // The championship's arena is the same arena under its own name.
    Platform::SceneManager::RegisterSceneBuilder(std::string(ChampionshipSceneName), [](Platform::Scene&) { Build(); });
}

void ArenaScene::Build() {
    GameScenes::PlaceRoot(GameScenes::FrameLoopRoot);
    Platform::GameObject* camera = Platform::GameObject::Create(CameraName);
    camera->GetTransform().SetPosition(Platform::Vector3(0.0f, 20.0f, -20.0f));
    Platform::Camera::SetMain(camera->AddComponent<Platform::Camera>());
    // The camera circles the arena: the choice screen's configuration until the battle takes its own.
    auto* controller = camera->AddComponent<Multiplayer::MultiplayerCameraController>();
    controller->Camera = camera;
    auto* input = camera->AddComponent<Multiplayer::MultiplayerCameraInput>();
    input->Controller = controller;
    // The player turns it with one finger around the screen's centre and zooms it with two.
    input->Gesture = camera->AddComponent<Gameplay::Inputs::TemporaryTranslateGesture>();
    input->Configs = {{Platform::Vector3(0.0f, 0.0f, 0.0f), 0.5f, 14.0f, 10.0f}, {Platform::Vector3(0.0f, 0.0f, 0.0f), 0.2f, 12.0f, 8.0f}};
    Platform::GameObject::Create(HealthBarsName)->AddComponent<Platform::UI::Panel>();
    Platform::GameObject::Create("WalkingGrid")->AddComponent<ArenaWalkingGrid>();
    // The battle's run-wide pools: the arena authors none of its own yet.
    Platform::GameObject::Create("GlobalPool")->AddComponent<Gameplay::Pool::GlobalPool>();
    if (!GameScenes::Build(ContentFolder)) return;
    const Multiplayer::SceneData& arena = Multiplayer::MultiplayerGameplayUtil::GetSceneDataByGameType(Multiplayer::MultiplayerGameplayManager::CurrentGameType);
    const auto sceneBundle = ArenaBundle(arena.SceneNameAssetBundle);
    PlaceArenaSounds(ArenaBundle(arena.AssetsNameAssetBundle).get());
    // The arena's interface: its scene state, entered by the set-up, and under it the battle's
    // state, whose panel is the battle display (its two side bars and its floating numbers); opening
    // that state starts the battle.
    Platform::GameObject* holder = Platform::GameObject::Create("UIStateHolder");
    auto* states = holder->AddComponent<UI::CVUIStateHolder>();
    Platform::GameObject* sceneState = Platform::GameObject::Create("Multiplayer_DefaultState");
    sceneState->GetTransform().SetParent(&holder->GetTransform(), false);
    auto* root = sceneState->AddComponent<UI::CVUIState>();
    // The arena's interface root is the mode's default state: the machine's scene state carries the
    // battle scene's own type, and what is shown over the choice screen (its camera's depth, the
    // tutorials' arrows) asks for this one.
    root->Type = UI::CVUIPanelType::Multiplayer_DefaultState;
    Platform::GameObject* hud = Platform::GameObject::Create(HudName);
    hud->GetTransform().SetParent(&sceneState->GetTransform(), false);
    auto* battleState = hud->AddComponent<UI::CVUIState>();
    battleState->Type = UI::CVUIPanelType::Multiplayer_GameplayState;
    auto* panel = hud->AddComponent<Multiplayer::MultiplayerGameplayPanel>();
    battleState->Panel = panel;
    // A match's start asked for this arena: its entry, then the opponent choice screen, hand the teams
    // to the battle. Loaded straight, the arena fights what it was given.
    const bool entry = Multiplayer::MultiplayerGameplayUtil::TakeMatchRequest();
    // The scene state stays on itself until the battle's state is asked for.
    root->SubStateList = {UI::CVUIStateTransition{root}, UI::CVUIStateTransition{battleState}};
    if (entry) ArenaMatchEntry::Build(*sceneState, *root);
    states->InitialSceneState = root;
    // The match's result opens its end-of-match card over whichever of the two is showing.
    UI::CVUIPopup* endGame = ArenaEndGamePanel::Build(sceneState);
    root->PopupList.emplace_back(endGame);
    battleState->PopupList.emplace_back(endGame);
    states->States = {&sceneState->GetTransform()};
    for (auto [name, bar] : {std::pair{"LeftLifeBar", &panel->LeftLifeBar}, std::pair{"RightLifeBar", &panel->RightLifeBar}}) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform().SetParent(&hud->GetTransform(), false);
        *bar = object->AddComponent<Multiplayer::LifeBar>();
        (*bar)->LifeSprite = Platform::GameObject::Create("Life")->AddComponent<Platform::UI::Sprite>();
        (*bar)->DamageSprite = Platform::GameObject::Create("Damage")->AddComponent<Platform::UI::Sprite>();
        (*bar)->LifeSprite->GetTransform()->SetParent(&object->GetTransform(), false);
        (*bar)->DamageSprite->GetTransform()->SetParent(&object->GetTransform(), false);
    }
    panel->RightLifeBar->SetInvert(true);
    panel->DamageColor = {Platform::Color::white, Platform::Color::red};
    panel->HealColor = {Platform::Color::white, Platform::Color::green};
    panel->CriticalColor = {Platform::Color::yellow, Platform::Color::red};
    panel->RedEffectColor = {Platform::Color::red, Platform::Color::red};
    hud->SetActive(false);
    Platform::GameObject* setup = Platform::GameObject::Create("ArenaSetup");
    auto* arenaConfig = setup->AddComponent<Multiplayer::MultiplayerSceneConfig>();
    arenaConfig->CacheData = WorldCache(sceneBundle.get());
    // The arena is lit by day, by its ambient alone: it bakes no lightmaps.
    arenaConfig->VertexLightingConfig = Gameplay::Lighting::VertexLightingSceneConfig{
        {Gameplay::Lighting::VertexLightingVariant{Gameplay::Lighting::VertexLightingTimeIndex::Day, Platform::Color32{200, 200, 210, 255}, {}}}, false, {}};
    arenaConfig->DefaultLightIndex = Gameplay::Lighting::VertexLightingTimeIndex::Day;
    if (!entry) setup->AddComponent<ArenaMatchStarter>();
}

Platform::Transform* ArenaScene::Cell(int cell) {
    Platform::GameObject* cells = FindArenaChild(Platform::GameObject::Find("Arena"), "Cells");
    Platform::GameObject* at = FindArenaChild(cells, "Cell" + std::to_string(cell));
    return at != nullptr ? &at->GetTransform() : nullptr;
}

int ArenaScene::CellCount() {
    Platform::GameObject* cells = FindArenaChild(Platform::GameObject::Find("Arena"), "Cells");
    return cells != nullptr ? static_cast<int>(cells->GetTransform().ChildCount()) : 0;
}

Platform::GameObject* ArenaScene::HealthBarsParent() { return Platform::GameObject::Find(HealthBarsName); }

}  // namespace Corvane::Game
