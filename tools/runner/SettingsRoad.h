#pragma once

#include "Road.h"

// The settings' stages of a road that has arrived in the lair: the lair's settings button opens the
// settings, the language list switches the game to French (the confirmation answered yes) and the
// settings show it, then back to English the same way, and the settings close.
class SettingsRoad {
public:
    static void Add(Road& road);
};
