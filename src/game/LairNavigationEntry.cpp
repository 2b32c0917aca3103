/*
 * Builds a navigation bar entry in code: a child object of the bar whose touch area and click
 * handler lead to its navigation button.
 */
#include "game/LairNavigationEntry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/NavigationBarButton.h"
#include "ui/CVUIState.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

Platform::GameObject* LairNavigationEntry::Make(UI::CVUIState* lairRoot, Platform::GameObject* navigationBar, const char* name,
                                                UI::CVUIPanelType type) {
    Platform::GameObject* entry = Platform::GameObject::Create(name);
    entry->GetTransform().SetParent(&navigationBar->GetTransform());
    entry->SetActive(false);
    auto* button = entry->AddComponent<Lair::NavigationBarButton>();
    button->StateType = type;
    button->ParentState = lairRoot;
    // The entry is already a child by now, so the count includes it: added to a bar with four
    // children, it gets index 4.
    button->ButtonIndex = static_cast<int>(navigationBar->GetTransform().ChildCount()) - 1;
    entry->AddComponent<Platform::UI::TouchArea>();
    auto* enhanced = entry->AddComponent<UI::UIButtonEnhanced>();
    // The handler holds a weak handle, so a tap that comes after the button has been destroyed
    // does nothing.
    Platform::ObjectRef<Lair::NavigationBarButton> weak(button);
    enhanced->onClick.Subscribe([weak] {
        if (auto* tapped = weak.Get()) tapped->OnButtonClicked();
    });
    return entry;
}

}  // namespace Corvane::Game
