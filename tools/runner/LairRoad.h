#pragma once

#include "Road.h"

// The 'lair' road: a returning player wins the first level (for the pieces and skill points the
// lair's actions need), then goes through the lair's screens by touch, each by its navigation-bar
// entry: the boss's home with its stats (short and full), its class skill tree (a passive learned, an
// active skill unlocked and dragged into the first equip slot) and inventory (a piece equipped by a
// drag, one sold, cells bought with rubies), the crafting recipes, the world map and back to the hub;
// then a piece crafted from a schematic chosen through the tier bar and worn, a schematic's drop
// entry, and back in the boss selection a second boss created in the empty slot and played.
// Every screen is entered settled before the next tap, the road logs what each one shows, and each
// action is held against the server's stored record. Its stages are a list: later steps append.
class LairRoad {
public:
    static void Build(Road& road);
};
