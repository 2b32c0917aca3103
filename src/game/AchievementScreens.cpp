/*
 * Adds the achievements screen to the lair's UI. One overload finds the lair's state in the scene
 * by name and logs when it is absent; the other builds the panel under it and registers the
 * panel's state as a sub-state.
 */
#include "game/AchievementScreens.h"

#include <string_view>

#include "meta/achievements/AchievementScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;

GameObject* ChildNamed(GameObject* parent, std::string_view name) {
    // Accepting null lets a failed Find flow through to a single check in the caller. Only direct
    // children are searched, and the first match wins.
    if (parent == nullptr) return nullptr;
    Platform::Transform& transform = parent->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace

void AchievementScreens::BuildInLair() {
    GameObject* lair = ChildNamed(GameObject::Find("UIStateHolder"), "Lair");
    auto* lairRoot = lair != nullptr ? lair->GetComponent<UI::CVUIState>() : nullptr;
    if (lairRoot == nullptr) {
        Platform::Debug::LogError("scene 'lair': no Lair state to add the achievements screen to");
        return;
    }
    BuildInLair(lairRoot);
}

void AchievementScreens::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    GameObject* lair = lairRoot->GetGameObject();
    Achievements::AchievementPanel* panel = Achievements::AchievementScreenLayout::Build(&lair->GetTransform());
    if (panel == nullptr) return;
    // Each call that gets this far appends another entry, so build once per lair state. A panel
    // without a state component stays unregistered.
    if (auto* state = panel->GetGameObject()->GetComponent<UI::CVUIState>()) lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace Corvane::Game
