#pragma once

#include "Road.h"

// The quests tutorial, met on the lair's entry once the sixth level is cleared, played by touch: the
// lifted quests button, the login rewards' button, the first day's slot and its collect button
// (answered by the mock), the achievements' button, the hub, the world map button, the lifted node
// "Map-Node-DeadMines" and the play button, whose press records the tutorial and starts the level the
// node offers, the first location's last open one (the rings), which is played.
class QuestsTutorialRoad {
public:
    static void Add(Road& road);
};
