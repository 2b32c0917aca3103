#pragma once

#include "Road.h"

// The daily stages of a road that arrived in the lair: the quests screen's daily missions opened
// from the lair's bar, one finished quest collected (the seeded player's chest quest, finished on the server: the quests' progress is the
// device's own and does not survive the player's reload on the way back from a level) ("collect_daily_quest", its row hidden), then the
// login rewards page, today's day selected and collected (its choice popup answered by touch when
// the day offers several chests), the effects run to their end and the day shows collected.
class DailyRoad {
public:
    static void Add(Road& road);
};
