/*
 * Passes a level chosen on one screen to the world map through the playthroughs' client state, so
 * nothing is kept in this class. A caller sets the level and then opens the map; taking the level
 * also clears it.
 */
#include "game/LairLevelSelection.h"

#include <string>

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/LevelLookup.h"
#include "platform/log/LogSink.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

using Players::PlaythroughClientUtil;

bool LairLevelSelection::HasPreChosenLevel() {
    PlaythroughClientUtil::ChosenLevel level;
    return PlaythroughClientUtil::TryGetPreChoosenLevel(level);
}

void LairLevelSelection::SetPreChosenLevel(int levelId) {
    Utils::ConfigAssetHolder* holder = Utils::ConfigAssetHolder::Instance();
    const Level::Level* level = holder != nullptr ? Level::LevelLookup::LevelById(*holder, levelId) : nullptr;
    if (level == nullptr) {
        Platform::Debug::LogWarning("LairLevelSelection: no level " + std::to_string(levelId) + " to open the world map on");
        return;
    }
    // The playthrough index is stored beside the id, so the level has to be found in the catalogue
    // first.
    PlaythroughClientUtil::SetPrechoosenLevel(PlaythroughClientUtil::ChosenLevel{level->Id, level->PlayThroughIndex});
}

std::optional<int> LairLevelSelection::TakePreChosenLevel() {
    PlaythroughClientUtil::ChosenLevel level;
    if (!PlaythroughClientUtil::TryGetPreChoosenLevel(level)) return std::nullopt;
    // Cleared once read: a second take gives nullopt until another level is set.
    PlaythroughClientUtil::SetPrechoosenLevel(std::nullopt);
    return level.Id;
}

void LairLevelSelection::OpenWorldMap() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    if (current == nullptr) return;
    if (current->OpenPopupCount() > 0) current->ClosePopup();
    // Two parents up, as in lair, then its substate, then the current state. With fewer ancestors
    // nothing opens, though the popup has already been closed.
    UI::CVUIState* parent = current->ParentState();
    UI::CVUIState* lair = parent != nullptr ? parent->ParentState() : nullptr;
    if (lair != nullptr) lair->OpenSubstate(UI::CVUIPanelType::LairWorldMap);
}

}  // namespace Corvane::Game
