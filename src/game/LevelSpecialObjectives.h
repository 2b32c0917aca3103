#pragma once

#include "screens/map/worldmap/ISpecialEventObjectives.h"

namespace Corvane::Game {

// The level detail panel's special objectives: the lines of the level's special event in the
// special-event catalogue, laid out by the objective lists' special-event block (hidden for a level
// without an event).
class LevelSpecialObjectives final : public GUI::WorldMap::ISpecialEventObjectives {
public:
    void SetupLevelSpecialObjectives(int levelId, Platform::GameObject* lastCondition, Platform::Transform& space,
                                     Platform::UI::Widget& widget, Platform::GameObject* objectivePrefab,
                                     Platform::Transform& parent) override;
};

}  // namespace Corvane::Game
