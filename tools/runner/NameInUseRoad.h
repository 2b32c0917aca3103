#pragma once

#include "Road.h"

// A name already in use on a road: the boss's rename from the lair's top bar, paid for and typed as
// the seeded friend's boss's name, which the server refuses; its configured popup is answered, the
// game goes on without quitting, and the rename is cancelled with the rubies and the name unchanged.
class NameInUseRoad {
public:
    static void Add(Road& road);
};
