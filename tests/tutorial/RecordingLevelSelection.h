#pragma once

#include <optional>

#include "screens/lair/items/ILevelSelection.h"

namespace TestSupport {

// Remembers the level a screen chose for the world map, as the lair's state machine does.
class RecordingLevelSelection : public Corvane::Lair::Items::ILevelSelection {
public:
    bool HasPreChosenLevel() override { return Chosen.has_value(); }
    void SetPreChosenLevel(int levelId) override { Chosen = levelId; }
    void OpenWorldMap() override {}
    std::optional<int> Chosen;
};

}  // namespace TestSupport
