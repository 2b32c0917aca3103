#pragma once

#include "Road.h"

// A dynamic shop event on a road: the seeded player arrives in the lair while the shipped Spring
// Market runs (`make run` moves the server's date into it), whose balloon the hub shows with its
// countdown; the top bar's shop opens the event's own panel, titled from the event's shop texts, and
// its consumables tab lists the event's consumables; back at the hub the balloon shows again.
class ShopEventRoad {
public:
    static void Build(Road& road);
};
