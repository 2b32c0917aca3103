#pragma once

#include "Road.h"

// The lair's "where to find this item", by touch: from the hub into the crafting recipes, a tap on a
// schematic whose item drops at a level of the world, then on that level's drop entry in the
// schematic's popup; the world map opens on that level, its camera fitted to the map's frame.
class WhereToFindStage {
public:
    static void Add(Road& road);
};
