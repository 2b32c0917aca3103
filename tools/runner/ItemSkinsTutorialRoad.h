#pragma once

#include "Road.h"

// The item skins tutorial, met as the inventory opens once the ninth level is cleared, played by
// touch: the boss and inventory buttons open the screen, the tutorial's greeting is read, the lifted
// skin switch tapped and its last words read, which records the tutorial
// ("finish_item_skins_tutorial").
class ItemSkinsTutorialRoad {
public:
    static void Add(Road& road);
};
