/*
 * Follows the scene's root state to the substate at its current index and returns that state's
 * panel if the cast finds a MultiplayerHomePanel, otherwise null.
 */
#include "tutorial/pvp/ModeHome.h"

#include <cstddef>

#include "pvp/ui/MultiplayerHomePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Tutorials {

Multiplayer::MultiplayerHomePanel* ModeHome::Shown() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (root == nullptr) return nullptr;
    const int index = root->CurrentSubstateIndex();
    // With three substates, -1 and 3 both give null; only 0 to 2 are looked up.
    if (index < 0 || static_cast<std::size_t>(index) >= root->SubStateList.size()) return nullptr;
    UI::CVUIState* current = root->SubStateList[static_cast<std::size_t>(index)].TargetState.Get();
    return current != nullptr ? dynamic_cast<Multiplayer::MultiplayerHomePanel*>(current->Panel.Get()) : nullptr;
}

}  // namespace Corvane::Tutorials
