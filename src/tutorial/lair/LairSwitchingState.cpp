/*
 * Finds the state a lair button drives: it looks under the button for a substate button first,
 * then for a navigation bar button, and gives null when neither is there.
 */
#include "tutorial/lair/LairSwitchingState.h"

#include "platform/engine/GameObject.h"
#include "screens/lair/NavigationBarButton.h"
#include "ui/CVUIState.h"
#include "ui/CVUISubStateButton.h"

namespace Corvane::Tutorials {

UI::CVUIState* LairSwitchingState::Of(Platform::GameObject* button) {
    if (button == nullptr) return nullptr;
    if (auto* substate = button->GetComponentInChildren<UI::CVUISubStateButton>(true)) return substate->ParentState.Get();
    if (auto* navigation = button->GetComponentInChildren<Lair::NavigationBarButton>(true)) return navigation->ParentState.Get();
    return nullptr;
}

}  // namespace Corvane::Tutorials
