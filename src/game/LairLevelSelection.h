#pragma once

#include <optional>

#include "screens/lair/items/ILevelSelection.h"

namespace Corvane::Game {

// The lair's level chosen on another screen ("where to find this item"): kept by the playthroughs'
// state, which the world map reads as it opens, until the map has opened on it. Opening the world map
// closes the current state's popup and switches the lair (the parent of the current state's parent)
// to its world map.
class LairLevelSelection final : public Lair::Items::ILevelSelection {
public:
    bool HasPreChosenLevel() override;
    // A level the catalogue does not hold is no level to open on: nothing is remembered.
    void SetPreChosenLevel(int levelId) override;
    std::optional<int> TakePreChosenLevel() override;
    void OpenWorldMap() override;
};

}  // namespace Corvane::Game
