#include "game/LevelScene.h"

#include <algorithm>
#include <string>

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
#include "platform/ui/Panel.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "screens/map/ingame/InGameSkillReferences.h"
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
    GameScenes::NameProjectLayers();
    return Platform::LayerMask::NameToLayer(LevelScene::FloorLayerName);
}

// One ground gizmo slot of the global pool, from its authored template (a dormant object with the
// gizmo, and the inner disc or strip a filling one grows). A slot without one shows no gizmo of its
// kind; the level plays on.
template <class Slot>
void AddGizmoTemplate(Gameplay::Pool::GlobalPool& pool, GameObject* gizmos, const char* name) {
    using T = typename Slot::Kind;
    Platform::Transform* found = gizmos != nullptr ? gizmos->GetTransform().Find(name) : nullptr;
    T* gizmo = found != nullptr ? found->GetGameObject()->GetComponent<T>() : nullptr;
    if (gizmo == nullptr) {
        Platform::Debug::LogError(std::string("LevelScene: the level's gizmo templates have no ") + name);
        return;
    }
    pool.Authored<Slot>() = {gizmo->GetGameObject(), LevelScene::GizmosPerKind};
}

// A piece of the level's interface as the content authors it, copied under `parent`: its root's
// component T, when the template loads and the piece is whole (`whole`); otherwise none, with the
// error logged (`lacks` says what the loaded template lacks) and nothing left behind.
template <class T, class Whole>
T* AddAuthored(GameObject* parent, std::string_view folder, std::string_view name, const char* lacks, Whole whole) {
    auto authored = Platform::SceneTemplate::Load(folder, name);
    GameObject* root = authored ? authored.Asset->Instantiate(&parent->GetTransform()) : nullptr;
    T* part = root != nullptr ? root->GetComponent<T>() : nullptr;
    if (part == nullptr || !whole(*part)) {
        Platform::Debug::LogError("LevelScene: " + (authored ? std::string(lacks) : authored.Error));
        if (root != nullptr) Platform::Object::Destroy(root);
        return nullptr;
    }
    return part;
}

// The level's speech bubbles, as the content authors them: the handler the units' lines and the
// conversations speak through, with its bubble template (a moving frame, the text, the bounding box
// and the tail towards the speaker), placed through the interface camera (templates hold no cameras).
// Without them the level plays on with its lines unshown.
void AddSpeechBubbles(GameObject* parent, Platform::Camera* uiCamera) {
    using Followers::Dialogue::DialogueFollowerHandler;
    auto* bubbles = AddAuthored<DialogueFollowerHandler>(parent, LevelScene::LevelEffectsFolder, LevelScene::SpeechBubblesTemplate,
                                                         "the speech bubbles have no handler with a bubble",
                                                         [](DialogueFollowerHandler& h) { return h.BubbleTemplate.Get() != nullptr; });
    if (bubbles != nullptr) bubbles->UICameraReference = uiCamera;
}

// The level's tooltips, as the content authors them: the handler a held icon of the display (a
// power-up of the level) shows its tooltip through, with a panel template per kind (a moving frame,
// the title, the stats or description line and the unused type line, and the bounding box). The
// handler sets itself up through the interface camera as it wakes, so its copy is handed the camera
// while still asleep (templates hold no cameras) and woken after. Without it the level plays on,
// its icons showing no tooltip.
void AddTooltips(GameObject* parent, Platform::Camera* uiCamera) {
    using Followers::Tooltip::TooltipHandler;
    auto* tooltips = AddAuthored<TooltipHandler>(parent, LevelScene::LevelEffectsFolder, LevelScene::TooltipsTemplate,
                                                 "the tooltips have no handler with a default tooltip",
                                                 [](TooltipHandler& h) { return h.DefaultTooltipTemplate.Get() != nullptr; });
    if (tooltips == nullptr) return;
    tooltips->UICameraReference = uiCamera;
    tooltips->GetGameObject()->SetActive(true);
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

// The holder the level set-up takes the boss skill bar's templates from. Without it the level plays
// on without a bar.
void AddSkillReferences(GameObject* parent) {
    using GUI::Panels::InGameSkillReferences;
    auto* references = AddAuthored<InGameSkillReferences>(parent, LevelSkillBar::TemplatesFolder, LevelSkillBar::TemplatesAsset,
                                                          "the skill bar's templates have no holder with a parent",
                                                          [](InGameSkillReferences& r) { return r.SkillParent.Get() != nullptr; });
    if (references != nullptr) references->GetGameObject()->SetName(std::string(LevelScene::SkillReferencesName));
}

}  // namespace

void LevelScene::Register() {
    Platform::SceneManager::RegisterSceneBuilder(std::string(SceneName), [](Platform::Scene&) { Build(); });
}

void LevelScene::Build() {
    BuildWorld();
    auto authored = Platform::SceneTemplate::Load(LevelEffectsFolder, LevelObjectTemplate);
    GameObject* level = authored ? authored.Asset->Instantiate() : nullptr;
    Level::GameplaySceneConfig* config = level != nullptr ? level->GetComponent<Level::GameplaySceneConfig>() : nullptr;
    if (config != nullptr && level->GetComponent<LevelSceneLoader>() != nullptr) {
        level->SetName("Level");
    } else {
        // Without its authored object the level still plays, unlit.
        Platform::Debug::LogError("LevelScene: " + (authored ? std::string("the level object has no scene configuration or loader") : authored.Error));
        if (level != nullptr) Platform::Object::Destroy(level);
        level = GameObject::Create("Level");
        config = level->AddComponent<Level::GameplaySceneConfig>();
        level->AddComponent<LevelSceneLoader>();
    }
    config->CameraFollow = CameraRig();
}

Gameplay::Cameras::CameraFollow* LevelScene::CameraRig() {
    GameObject* rig = GameObject::Find(std::string(CameraRigName));
    return rig != nullptr ? rig->GetComponent<Gameplay::Cameras::CameraFollow>() : nullptr;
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
    // The level's interface states, the content's: the gameplay state with its panel, which says when
    // the player enters and leaves the gameplay screen, and its substates (0 the start cutscene's, 1
    // the play, then the pause, the victory and the defeat); the gameplay state picks 0 or 1 once the
    // level's set-up has completed.
    // Read for this level alone, as its other templates: nothing of it outlives the level.
    auto states = Platform::SceneTemplate::Load(LevelEffectsFolder, StateHolderTemplate);
    GameObject* holderObject = states ? states.Asset->Instantiate() : nullptr;
    if (holderObject == nullptr || holderObject->GetComponent<UI::CVUIStateHolder>() == nullptr) {
        // Without it the level cannot be played: the result panels and the display find no state.
        Platform::Debug::LogError("LevelScene: the level's interface states: " +
                                  (states ? std::string("the template has no state holder") : states.Error));
        if (holderObject != nullptr) Platform::Object::Destroy(holderObject);
        holderObject = GameObject::Create("UIStateHolder");
        holderObject->AddComponent<UI::CVUIStateHolder>();
    }
    holderObject->SetName("UIStateHolder");

    // The holder the level set-up takes the boss skill bar's templates from, as the content authors
    // it, with the parent the bar's row is made under when the player's boss comes in.
    AddSkillReferences(holderObject);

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
    // children that end them: a unit coming in at a spawn point (a wave brings several at once, up to
    // the 8 enemies a shipped level holds at once, each flash back in its pool 0.8 s later), the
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
    for (const LevelEffect& effect : {LevelEffect{"GFX-SpawnUnit", 8}, LevelEffect{"GFX-EndLevelVictory", 1}, LevelEffect{"GFX-DrinkPotion", 1},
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
    // The ground gizmos of both sides, as the content authors them, read for this level alone.
    auto authoredGizmos = Platform::SceneTemplate::Load(LevelEffectsFolder, GizmoTemplates);
    if (!authoredGizmos) Platform::Debug::LogError("LevelScene: " + authoredGizmos.Error);
    GameObject* gizmos = authoredGizmos ? authoredGizmos.Asset->Instantiate(&poolObject->GetTransform()) : nullptr;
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
