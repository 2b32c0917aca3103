#pragma once

#include "Road.h"

// The crafting tutorial, met on the lair's entry once the third level is cleared, played by touch: the
// lifted crafting button, the recipes' reading steps, the recipe whose fragments the tutorial gave
// tapped, its set popup read and its lifted create button, the minerals it gives tapped into the
// alloy's slots, its craft button ("finish_crafting_tutorial", then the craft, both answered; the
// piece worn when the game asks), the hub and world map buttons and the map's play button, which
// starts the selected level as the tutorial ends.
class CraftingTutorialRoad {
public:
    static void Add(Road& road);
};
