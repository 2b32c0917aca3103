#include "game/ArenaMatchEntry.h"

#include <string>

#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/camera/Camera.h"
#include "platform/log/LogSink.h"
#include "platform/physics/LayerMask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "pvp/ui/InitialGameplayPanel.h"
#include "pvp/ui/MultiplayerGameplayChooseScreen.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {
// A child of the placed entry by its name; null when the template lacks it.
Platform::GameObject* FindEntryChild(const Platform::GameObject& parent, std::string_view name) {
    Platform::Transform* child = parent.GetTransform().Find(name);
    return child != nullptr ? child->GetGameObject() : nullptr;
}

Platform::GameObject* AddEntryChild(Platform::GameObject& parent, const std::string& name) {
    Platform::GameObject* child = Platform::GameObject::Create(name);
    child->GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// The layer the choice screen's models draw on, from the project's layer names (read from the
// content's engine settings when nobody has named them yet: the arena may be the first scene that
// needs them).
int ModelLayer() {
    const char* name = Multiplayer::MultiplayerGameplayChooseScreen::UI_3D_LAYER_NAME;
    int layer = Platform::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    GameScenes::NameProjectLayers();
    layer = Platform::LayerMask::NameToLayer(name);
    if (layer < 0) Platform::Debug::LogError("ArenaMatchEntry: the project's layers name no \"" + std::string(name) + "\"");
    return layer;
}
}  // namespace

namespace {
// The content's references of the mode's tutorials ("scenes/arena/MultiplayerFirstFightTutorialReferences"),
// placed on the scene state and pointed at the buttons built here; without them they are made here,
// so that the tutorials still find the choice screen's buttons.
Tutorials::MultiplayerFirstFightTutorialReferences* FirstFightReferences(Platform::GameObject& sceneState) {
    using References = Tutorials::MultiplayerFirstFightTutorialReferences;
    auto authored = Platform::SceneTemplate::Load("scenes/arena", "MultiplayerFirstFightTutorialReferences");
    Platform::GameObject* placed = authored ? authored.Asset->Instantiate() : nullptr;
    if (auto* references = placed != nullptr ? placed->GetComponent<References>() : nullptr) {
        placed->SetName("MultiplayerFirstFightTutorialReferences");
        placed->GetTransform().SetParent(&sceneState.GetTransform(), false);
        return references;
    }
    Platform::Debug::LogError("ArenaMatchEntry: " + (authored ? std::string("the first fight's tutorial references lack their component") : authored.Error));
    if (placed != nullptr) Platform::Object::Destroy(placed);
    return AddEntryChild(sceneState, "MultiplayerFirstFightTutorialReferences")->AddComponent<References>();
}
}  // namespace

bool ArenaMatchEntry::Build(Platform::GameObject& sceneState, UI::CVUIState& root) {
    using Multiplayer::MultiplayerGameplayChooseScreen;
    Platform::GameObject* placed = GameScenes::PlaceRoot(TemplatePath);
    Platform::GameObject* entry = placed != nullptr ? FindEntryChild(*placed, "MatchEntry") : nullptr;
    Platform::GameObject* lair = placed != nullptr ? FindEntryChild(*placed, "Multiplayer_LairState") : nullptr;
    auto* panel = entry != nullptr ? entry->GetComponent<Multiplayer::InitialGameplayPanel>() : nullptr;
    auto* lairState = lair != nullptr ? lair->GetComponent<UI::CVUIState>() : nullptr;
    auto* screen = lair != nullptr ? lair->GetComponentInChildren<MultiplayerGameplayChooseScreen>(true) : nullptr;
    if (panel == nullptr || lairState == nullptr || screen == nullptr || screen->PlayButton.Get() == nullptr || screen->SkipButton.Get() == nullptr) {
        Platform::Debug::LogError("ArenaMatchEntry: \"scenes/" + std::string(TemplatePath) +
                                  "\" holds no match entry, mode state \"Multiplayer_LairState\" or choice screen with its fight and skip buttons");
        if (placed != nullptr) Platform::Object::Destroy(placed);
        return false;
    }
    placed->GetTransform().SetParent(&sceneState.GetTransform(), false);
    root.Panel = panel;
    // The models and the tapped model's ring draw on the models' layer, which only the models' own
    // camera draws; it waits below the interface until the screen has opened.
    const int modelLayer = ModelLayer();
    if (modelLayer >= 0 && screen->SelectedParticle.Get() != nullptr) screen->SelectedParticle.Get()->GetGameObject()->SetLayer(modelLayer);
    if (Platform::Camera* camera3D = screen->Camera3D.Get()) {
        camera3D->cullingMask = modelLayer >= 0 ? 1 << modelLayer : 0;
        camera3D->depth = -1;
    }
    // The mode's tutorials watch the choice screen's fight and skip through it.
    auto* tutorial = FirstFightReferences(sceneState);
    tutorial->ChooseFightButton = screen->PlayButton.Get()->GetComponent<UI::UIButtonEnhanced>();
    tutorial->ChooseSkipButton = screen->SkipButton.Get()->GetComponent<UI::UIButtonEnhanced>();
    // The battle's state follows the mode's: the hand-over opens it on the scene state.
    root.SubStateList.insert(root.SubStateList.begin() + (root.SubStateList.empty() ? 0 : 1), UI::CVUIStateTransition{lairState});
    return true;
}

}  // namespace Corvane::Game
