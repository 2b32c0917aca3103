#pragma once

#include "Road.h"

// The timed events on a road: the lair's events button opens the event list, settled with a row
// per running or coming event, each counting down; back at the hub (whose banner is drawn from the
// themed look's atlas while one is current), the world map's first location
// shows the running event's banner (none for the special shop, which no level multiplies) and the
// event shop's node opens the mystery shop with its entries, closed again. The log
// names the events, never their countdowns, so that two runs of a day log the same.
class EventsRoad {
public:
    static void Add(Road& road);
};
