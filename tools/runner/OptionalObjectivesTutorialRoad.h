#pragma once

#include "Road.h"

// The optional objectives tutorial, met on the lair's entry once level 7 is cleared, played by touch
// from the lair's hub: the lifted world map button, the node "Map-Node-CursedChapel" the tutorial
// centres the map on (its selection opens the first location on the campaign's eighth level, which
// the tutorial chose), the objectives read above the dim and the
// tutorial's play control, whose finish ("finish_optional_objectives_tutorial") presses the map's
// play; the barrels level is played through its popups to its result and the road goes back to the
// lair's hub.
class OptionalObjectivesTutorialRoad {
public:
    static void Add(Road& road);
};
