#pragma once

#include "Road.h"

// The account move of the 'social' road, from the social hub: the settings' account link makes a
// fresh device code on the server; a second device enters it, finds the player, imports it and is
// told to restart; the same code entered again finds no player. The road ends as the restart
// notice is answered, which quits the game.
class AccountLinkRoad {
public:
    // The device the player is moved to.
    static constexpr const char* SecondDevice = "tyrantfall-second-device";

    static void Add(Road& road);
};
