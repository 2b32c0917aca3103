/*
 * Keeps the one current holder of a scene's state tree, readies that tree and enters its first
 * state. Setup and Release work on the instance set by the latest Awake, and do nothing without
 * one.
 */
#include "ui/CVUIStateHolder.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::UI {

void CVUIStateHolder::Awake() { _instance = this; }

void CVUIStateHolder::OnDestroy() {
    // An older holder destroyed after a newer one woke leaves the newer one's states alone.
    if (_instance.Get() == this) Release();
}

void CVUIStateHolder::RemapReferences(const Platform::CloneMap& map) {
    InitialSceneState = map.Map(InitialSceneState);
    for (auto& s : States) s = map.Map(s);
}

void CVUIStateHolder::Setup() {
    CVUIStateHolder* holder = Instance();
    if (holder == nullptr) return;
    CVUIStateMachine* machine = CVUIStateMachine::Instance();
    if (machine != nullptr) {
        if (Platform::GameObject* root = machine->UIRoot.Get()) {
            holder->GetTransform()->SetLocalScale(root->GetTransform().LossyScale());
        }
    }
    for (auto& ref : holder->States) {
        if (Platform::Transform* t = ref.Get()) {
            t->SetLocalPosition(Platform::Vector3::zero);
            t->SetLocalRotation(Platform::Quaternion::identity);
            t->SetLocalScale(Platform::Vector3::one);
        }
    }
    CVUIState* root = holder->InitialSceneState.Get();
    if (root == nullptr) return;
    // Set before entering, so the machine already has its scene state when the enter events are
    // raised.
    if (machine != nullptr) machine->SetCurrentSceneState(root);
    root->EnterState(nullptr);
}

void CVUIStateHolder::Release() {
    CVUIStateHolder* holder = Instance();
    if (holder == nullptr) return;
    // Forgotten first, so a second Release, or the holder's own OnDestroy, finds nothing to do.
    _instance.Reset();
    for (auto& ref : holder->States) {
        if (Platform::Transform* t = ref.Get()) Platform::Object::Destroy(t->GetGameObject());
    }
}

}  // namespace Corvane::UI
