#pragma once

#include "Road.h"

// The ranked mode on a road: the lair's news board, on its reports tab, shows the ranked season's
// report, whose press opens the ranked screen on the shipped ranked level; its top-hundred button
// opens the top hundred, filled from the server's whole ranking (the seeded players' bosses), closed
// again, and the hub opens once more.
class RankedRoad {
public:
    static void Add(Road& road);
    // From the lair's hub: the news board's reports tab, and the ranked screen opened by the press of
    // the ranked season's report.
    static void AddOpenedFromTheNews(Road& road);
};
