#pragma once

#include <string>

#include "Road.h"

// The first boss's tutorial a new player meets as boss creation opens at the race screen, played by
// touch as it asks: its greeting, the lifted race arrow, the race's select button, the class's
// button, the boss named in the popup (the tutorial recorded on the server as the naming begins, the
// popup's cancel held off until the boss exists, checked against the server's record) and the lifted
// select button of the boss selection, which enters the lair with the new boss.
class FirstBossTutorialRoad {
public:
    // From boss selection's opening to the boss named and held by the server; the mock is off from
    // the naming on, so what is asked of the server then is the server's.
    static void AddCreation(Road& road, const std::string& name);
    // From there: the boss selected, into the lair.
    static void AddSelection(Road& road, const std::string& name);
};
