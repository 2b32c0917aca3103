#include "game/LevelScene.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "app/states/InGameState.h"
#include "screens/map/ingame/PausePanel.h"
#include "app/GameManager.h"
#include "platform/engine/Object.h"
#include "game/GameScenes.h"
#include "game/LevelSceneLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "game/LevelSkillBar.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/camera/Camera.h"
#include "platform/assets/AssetLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "core/pools/GlobalPool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "level/presentation/PoolKinds.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "screens/map/ingame/InGamePanel.h"
#include "screens/map/ingame/InGameSkillReferences.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Game {

namespace {
using Platform::GameObject;
using UI::CVUIPanelType;

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform(), false);
    return go;
}

// The project's layer names (the floor's among them), read from the content's engine settings when
// nobody has named the floor yet.
int FloorLayer() {
    int floor = Platform::LayerMask::NameToLayer(LevelScene::FloorLayerName);
    if (floor >= 0) return floor;
    if (auto table = Platform::AssetLoader::ReadJson("engine", "layers")) Platform::LayerMask::LoadTable(table.Asset->dump());
    return Platform::LayerMask::NameToLayer(LevelScene::FloorLayerName);
}

// The template of one ground gizmo slot of the global pool: a dormant object with the gizmo (and the
// inner disc or strip a filling one grows).
template <class Slot>
void AddGizmoTemplate(Gameplay::Pool::GlobalPool& pool, GameObject* holder, const char* name) {
    using T = typename Slot::Kind;
    GameObject* gizmoTemplate = Child(holder, name);
    T* gizmo = gizmoTemplate->AddComponent<T>();
    if constexpr (std::is_same_v<T, Gameplay::Gizmos::FillingGaugeGizmo>) gizmo->InnerGauge = &Child(gizmoTemplate, "Inner")->GetTransform();
    if constexpr (std::is_same_v<T, Gameplay::Gizmos::FillingLineGizmo>) gizmo->InnerLine = &Child(gizmoTemplate, "Inner")->GetTransform();
    pool.Authored<Slot>() = {gizmoTemplate, LevelScene::GizmosPerKind};
}

// The level's speech bubbles, as the content authors them: the handler the units' lines and the
// conversations speak through, with its bubble template (a moving frame, the text, the bounding box
// and the tail towards the speaker), placed through the interface camera (templates hold no cameras).
void AddSpeechBubbles(GameObject* parent, Platform::Camera* uiCamera) {
    auto authored = Platform::SceneTemplate::Load(LevelScene::LevelEffectsFolder, LevelScene::SpeechBubblesTemplate);
    GameObject* root = authored ? authored.Asset->Instantiate(&parent->GetTransform()) : nullptr;
    auto* bubbles = root != nullptr ? root->GetComponent<Followers::Dialogue::DialogueFollowerHandler>() : nullptr;
    if (bubbles == nullptr || bubbles->BubbleTemplate.Get() == nullptr) {
        // Without them the level plays on with its lines unshown.
        Platform::Debug::LogError("LevelScene: " + (authored ? std::string("the speech bubbles have no handler with a bubble") : authored.Error));
        if (root != nullptr) Platform::Object::Destroy(root);
        return;
    }
    bubbles->UICameraReference = uiCamera;
}

// The level's tooltips: the handler a held icon of the display (a power-up of the level) shows its
// tooltip through, placed through the interface camera, with its panel template (a moving frame, the
// title, its stats line and the unused type line, and the bounding box).
void AddTooltips(GameObject* parent, Platform::Camera* uiCamera) {
    GameObject* root = Child(parent, "Tooltips");
    root->SetActive(false);
    auto* tooltips = root->AddComponent<Followers::Tooltip::TooltipHandler>();
    tooltips->Container = root;
    tooltips->UICameraReference = uiCamera;
    GameObject* panel = Child(root, "Tooltip");
    panel->SetActive(false);
    auto* follower = panel->AddComponent<Followers::Tooltip::TooltipFollower>();
    follower->MovementWidget = Child(panel, "Movement")->AddComponent<Platform::UI::Widget>();
    GameObject* content = Child(panel, "Content");
    follower->Content = content;
    follower->TitleText = Child(content, "Title")->AddComponent<Platform::UI::Label>();
    follower->StatsText = Child(content, "Stats")->AddComponent<Platform::UI::Label>();
    follower->TypeText = Child(content, "Type")->AddComponent<Platform::UI::Label>();
    follower->BoundingBoxWidget = Child(panel, "Box")->AddComponent<Platform::UI::Widget>();
    follower->Bake();
    tooltips->DefaultTooltipTemplate = panel;
    root->SetActive(true);
}

// The level's camera rig over the main camera, as the content authors it: once the player's boss is
// in, the camera follows it from straight above, between the nearest and the farthest zoom (higher
// over a grown boss), turned to the level's camera direction; the skills' and encounters' shakes and
// approaches move it, and the victory screen frames the boss through the end camera from in front.
// Templates hold no cameras: the rig is handed the main camera, and its end camera gets its lens here.
void AddCameraRig(GameObject* mainCamera) {
    auto authored = Platform::SceneTemplate::Load(LevelScene::LevelEffectsFolder, LevelScene::CameraRigName);
    GameObject* rig = authored ? authored.Asset->Instantiate() : nullptr;
    auto* follow = rig != nullptr ? rig->GetComponent<Gameplay::Cameras::CameraFollow>() : nullptr;
    if (follow == nullptr || rig->GetComponent<Gameplay::Cameras::CameraEffectsHandler>() == nullptr) {
        // Without its rig the level still plays, its camera standing over the grid's middle.
        Platform::Debug::LogError("LevelScene: " + (authored ? std::string("the camera rig has no camera follow or camera effects") : authored.Error));
        if (rig != nullptr) Platform::Object::Destroy(rig);
        return;
    }
    rig->SetName(std::string(LevelScene::CameraRigName));
    follow->CameraTransform = &mainCamera->GetTransform();
    if (GameObject* end = follow->EndCamera.Get(); end != nullptr && end->GetComponent<Platform::Camera>() == nullptr) end->AddComponent<Platform::Camera>();
}

template <class State, class StatePanel = UI::BasePanel>
State* AddState(GameObject* go, CVUIPanelType type) {
    go->SetActive(false);
    auto* state = go->AddComponent<State>();
    state->Type = type;
    state->Panel = go->AddComponent<StatePanel>();
    return state;
}
}  // namespace

void LevelScene::Register() {
    Platform::SceneManager::RegisterSceneBuilder(std::string(SceneName), [](Platform::Scene&) { Build(); });
}

void LevelScene::Build() {
    BuildWorld();
    auto authored = Platform::SceneTemplate::Load(LevelEffectsFolder, LevelObjectTemplate);
    GameObject* level = authored ? authored.Asset->Instantiate() : nullptr;
    if (level != nullptr && level->GetComponent<Level::GameplaySceneConfig>() != nullptr && level->GetComponent<LevelSceneLoader>() != nullptr) {
        level->SetName("Level");
        return;
    }
    // Without its authored object the level still plays, unlit.
    Platform::Debug::LogError("LevelScene: " + (authored ? std::string("the level object has no scene configuration or loader") : authored.Error));
    if (level != nullptr) Platform::Object::Destroy(level);
    level = GameObject::Create("Level");
    level->AddComponent<Level::GameplaySceneConfig>();
    level->AddComponent<LevelSceneLoader>();
}

bool LevelScene::PlaceUnderSubstate(GameObject& object, CVUIPanelType type) {
    GameObject* holder = GameObject::Find("UIStateHolder");
    if (holder == nullptr) return false;
    for (UI::CVUIState* state : holder->GetComponentsInChildren<UI::CVUIState>(true)) {
        if (state->Type != type) continue;
        object.GetTransform().SetParent(&state->GetGameObject()->GetTransform(), false);
        return true;
    }
    return false;
}

bool LevelScene::PlaceCutscenePanel() {
    auto* panel = Platform::Object::FindObjectOfType<GUI::Panels::CutsceneEmptyPanel>();
    return panel != nullptr && PlaceUnderSubstate(*panel->GetGameObject(), CVUIPanelType::GameplayEmptyState);
}

bool LevelScene::PlacePausePanel() {
    auto* panel = Platform::Object::FindObjectOfType<GUI::Panels::PausePanel>();
    GameObject* holder = GameObject::Find("UIStateHolder");
    if (panel == nullptr || holder == nullptr) return false;
    for (UI::CVUIState* state : holder->GetComponentsInChildren<UI::CVUIState>(true)) {
        if (state->Type != CVUIPanelType::GameplayPauseState) continue;
        // The content's panel takes the substate's place of the bare one the world was built with.
        if (UI::BasePanel* bare = state->Panel.Get(); bare != nullptr && bare != panel) Platform::Object::Destroy(bare);
        panel->GetGameObject()->GetTransform().SetParent(&state->GetGameObject()->GetTransform(), false);
        state->Panel = panel;
        return true;
    }
    return false;
}

void LevelScene::BuildWorld() {
    GameObject* holderObject = GameObject::Create("UIStateHolder");
    auto* holder = holderObject->AddComponent<UI::CVUIStateHolder>();
    GameObject* rootObject = Child(holderObject, "Gameplay");
    // Its panel says when the player enters the gameplay screen and when the player has left it.
    auto* root = AddState<UI::InGameState, GUI::Panels::InGamePanel>(rootObject, CVUIPanelType::Gameplay);
    // Substate 0 is the start cutscene's, substate 1 the play: the gameplay state picks one of them
    // once the level's set-up has completed.
    for (CVUIPanelType type : {CVUIPanelType::GameplayEmptyState, CVUIPanelType::GameplayDefaultState, CVUIPanelType::GameplayPauseState,
                               CVUIPanelType::GameplayVictoryState, CVUIPanelType::GameplayFailureState}) {
        auto* substate = AddState<UI::CVUIState>(Child(rootObject, UI::ToString(type)), type);
        root->SubStateList.push_back({substate, 0.0f, false});
    }
    holder->InitialSceneState = root;
    holder->States.emplace_back(&rootObject->GetTransform());

    // The boss skill bar's row is made under it when the player's boss comes in.
    GameObject* skillParent = Child(holderObject, std::string(LevelSkillBar::ParentName));
    skillParent->AddComponent<Platform::UI::Panel>();
    // The holder the level set-up takes the bar's templates from; the skill bar puts them in.
    auto* skillReferences = Child(holderObject, std::string(SkillReferencesName))->AddComponent<GUI::Panels::InGameSkillReferences>();
    skillReferences->SkillParent = skillParent;

    // The interface camera the health bars and trackers are placed through.
    auto* uiCamera = Child(holderObject, std::string(UICameraName))->AddComponent<Platform::Camera>();
    uiCamera->orthographic = true;
    // It draws the interface's layer alone, and the level's camera everything else: a widget that
    // follows an object of the level finds each camera by the layer it draws.
    const int interfaceLayer = Platform::LayerMask::NameToLayer("UI");
    if (interfaceLayer >= 0) uiCamera->cullingMask = 1 << interfaceLayer;
    AddSpeechBubbles(holderObject, uiCamera);
    AddTooltips(holderObject, uiCamera);

    GameScenes::PlaceRoot(GameScenes::FrameLoopRoot);
    // The level's events go through the game manager: the scene has its own when none was kept.
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    if (manager == nullptr) manager = GameObject::Create("GameManager")->AddComponent<App::GameManager>();
    // The bars' panel, unless the manager keeps one of its own (a parent of an earlier scene is gone
    // with it: the handle reads empty).
    if (manager->HealthBarsParent.Get() == nullptr) {
        GameObject* healthBars = Child(holderObject, std::string(HealthBarsName));
        healthBars->AddComponent<Platform::UI::Panel>();
        manager->HealthBarsParent = healthBars;
    }
    // The level's camera over the middle of the walking grid, looking down on it: the followers are
    // placed and the floor touches are read through it.
    GameObject* cameraObject = GameObject::Create(std::string(GameCameraName));
    cameraObject->GetTransform().SetPosition(Platform::Vector3(0.0f, GameCameraHeight, 0.0f));
    cameraObject->GetTransform().SetEulerAngles(Platform::Vector3(90.0f, 0.0f, 0.0f));
    auto* gameCamera = cameraObject->AddComponent<Platform::Camera>();
    if (interfaceLayer >= 0) gameCamera->cullingMask = ~(1 << interfaceLayer);
    Platform::Camera::SetMain(gameCamera);
    // The level's shakes, slow motions, darkenings and approaches play on it while the level lives:
    // the skills and encounters ask the camera effects, which this handler receives. It stands on the
    // rig, which stays on when the victory turns the main camera off for the end camera (the boss's
    // steps still shake then).
    AddCameraRig(cameraObject);
    // The floor the touches land on: the ground plane under the whole walking grid.
    GameObject* floor = GameObject::Create(std::string(FloorName));
    floor->SetLayer(std::max(FloorLayer(), 0));
    auto* ground = floor->AddComponent<Platform::BoxCollider>();
    ground->size = Platform::Vector3(FloorSize, FloorThickness, FloorSize);
    ground->center = Platform::Vector3(0.0f, -0.5f * FloorThickness, 0.0f);
    // The global pool of the level: the markers of a floor touch and of a touched target, and the
    // ground gizmos of both sides.
    GameObject* poolObject = GameObject::Create(std::string(GlobalPoolName));
    GameObject* markers = Child(poolObject, "MarkerTemplates");
    markers->SetActive(false);
    auto* pool = poolObject->AddComponent<Gameplay::Pool::GlobalPool>();
    pool->InputMarkerTemplate = Child(markers, "InputMarker");
    pool->TargetMarkerTemplate = Child(markers, "TargetMarker");
    // The level's own effects, played from the default pool, as the content authors them with the
    // children that end them: a unit coming in at a spawn point (a wave brings several at once), the
    // boss's cheer on the victory screen, a potion drunk, the mark of a finger on the floor, where the
    // boss walks to, and a hit on a unit.
    GameObject* effects = Child(poolObject, "EffectTemplates");
    effects->SetActive(false);
    // Read for this level alone: nothing of the template outlives the level.
    auto authored = Platform::SceneTemplate::Load(LevelEffectsFolder, LevelEffectsTemplate);
    if (!authored) Platform::Debug::LogError("LevelScene: " + authored.Error);
    GameObject* levelEffects = authored ? authored.Asset->Instantiate(&effects->GetTransform()) : nullptr;
    struct LevelEffect {
        const char* Name;
        int32_t Capacity;
    };
    for (const LevelEffect& effect : {LevelEffect{"GFX-SpawnUnit", 4}, LevelEffect{"GFX-EndLevelVictory", 1}, LevelEffect{"GFX-DrinkPotion", 1},
                                      LevelEffect{"GFX-PlayerInput", 2}, LevelEffect{"GFX-TakeDamage", 6},
                                      LevelEffect{"GFX-LootSpawn", LootChestsAtOnce}, LevelEffect{"GFX-LootFlight", LootChestsAtOnce}}) {
        Platform::Transform* found = levelEffects != nullptr ? levelEffects->GetTransform().Find(effect.Name) : nullptr;
        auto* handler = found != nullptr ? found->GetGameObject()->GetComponent<Gameplay::Gfx::PoolableGFXHandler>() : nullptr;
        if (handler == nullptr) {
            Platform::Debug::LogError(std::string("LevelScene: the level's effects have no ") + effect.Name);
            continue;
        }
        pool->_pooledGFXs.push_back({Platform::ObjectRef<GameObject>(handler->GetGameObject()), effect.Capacity});
    }
    // The chest a fallen enemy leaves where it drops a booster, as the content authors it: it opens
    // after a moment, its loot goes to the boss, and it closes again. As many as the loot power-up
    // lets a level drop at once.
    Platform::Transform* chest = levelEffects != nullptr ? levelEffects->GetTransform().Find(LootChestName) : nullptr;
    if (chest != nullptr && chest->GetGameObject()->GetComponent<Gameplay::Level::LootHolder>() != nullptr) {
        pool->Authored<Gameplay::Level::Slots::Loot>() = {chest->GetGameObject(), LootChestsAtOnce};
    } else {
        Platform::Debug::LogError(std::string("LevelScene: the level's effects have no ") + std::string(LootChestName));
    }
    GameObject* gizmos = Child(poolObject, "GizmoTemplates");
    gizmos->SetActive(false);
    namespace Slots = Gameplay::Gizmos::Slots;
    AddGizmoTemplate<Slots::AllyGaugeGizmo>(*pool, gizmos, "AllyGauge");
    AddGizmoTemplate<Slots::AllyFillingGaugeGizmo>(*pool, gizmos, "AllyFillingGauge");
    AddGizmoTemplate<Slots::AllyLineGizmo>(*pool, gizmos, "AllyLine");
    AddGizmoTemplate<Slots::AllyFillingLineGizmo>(*pool, gizmos, "AllyFillingLine");
    AddGizmoTemplate<Slots::EnemyGaugeGizmo>(*pool, gizmos, "EnemyGauge");
    AddGizmoTemplate<Slots::EnemyFillingGaugeGizmo>(*pool, gizmos, "EnemyFillingGauge");
    AddGizmoTemplate<Slots::EnemyLineGizmo>(*pool, gizmos, "EnemyLine");
    AddGizmoTemplate<Slots::EnemyFillingLineGizmo>(*pool, gizmos, "EnemyFillingLine");
}

}  // namespace Corvane::Game
