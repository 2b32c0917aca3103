#include "game/LairLevelSelection.h"

#include "ui/CVUIState.h"

namespace Corvane::Game {

std::optional<int> LairLevelSelection::TakePreChosenLevel() {
    const std::optional<int> level = _level;
    _level.reset();
    return level;
}

void LairLevelSelection::OpenWorldMap() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    if (current == nullptr) return;
    if (current->OpenPopupCount() > 0) current->ClosePopup();
    UI::CVUIState* parent = current->ParentState();
    UI::CVUIState* lair = parent != nullptr ? parent->ParentState() : nullptr;
    if (lair != nullptr) lair->OpenSubstate(UI::CVUIPanelType::LairWorldMap);
}

}  // namespace Corvane::Game
