#pragma once

#include "Road.h"

// The class skills' tutorial, met on the lair's entry once the first level is won, played by touch:
// the lifted boss button and skill-tree button, the tree's reading steps, two points spent on the
// first passive skill (an unlock, then an upgrade), the first active skill selected and learnt, the
// hub button, the world map button, the second location's node and the map's play button, which
// records the tutorial ("finish_class_skill_tutorial") as the location's level starts.
class ClassSkillsTutorialRoad {
public:
    static void Add(Road& road);
};
