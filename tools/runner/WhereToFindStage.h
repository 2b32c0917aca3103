#pragma once

#include "Road.h"

// The lair's "where to find this item", by touch: from the hub into the crafting recipes, narrowed
// through the tier bar, a tap on a schematic whose item drops at a level of the world, then on that
// level's drop entry in the schematic's popup; the world map opens on that level, its camera fitted
// to the map's frame. The recipes stay open between the two halves, for what else a road does there.
class WhereToFindStage {
public:
    static void AddRecipesFiltered(Road& road);
    static void AddDropEntry(Road& road);
};
