#pragma once

#include "Road.h"

// The 'lair' road: a returning player arrives in the lair and goes through its screens by touch,
// each by its navigation-bar entry: the boss's home with its stats (short and full), its class skill
// tree and inventory, the crafting recipes, the world map and back to the hub. Every screen is
// entered settled before the next tap, and the road logs what each one shows.
class LairRoad {
public:
    static void Build(Road& road);
};
