#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"

namespace TestSupport {

// A small tree of interface states as a scene holds them: each state inactive until entered, a
// substate listed by its parent in the order made, with a panel of type P (a plain one by default).
class UiStateTree {
public:
    template <class P = Corvane::UI::BasePanel>
    static Corvane::UI::CVUIState* State(Corvane::UI::CVUIPanelType type, Corvane::UI::CVUIState* parent, P** panel = nullptr) {
        Platform::GameObject* object = Platform::GameObject::Create(Corvane::UI::ToString(type));
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetGameObject()->GetTransform());
        auto* state = object->AddComponent<Corvane::UI::CVUIState>();
        state->Type = type;
        P* made = object->AddComponent<P>();
        state->Panel = made;
        if (panel != nullptr) *panel = made;
        if (parent != nullptr) parent->SubStateList.push_back(Corvane::UI::CVUIStateTransition{state, 0.0f, false});
        object->SetActive(false);
        return state;
    }
};

}  // namespace TestSupport
