#pragma once

#include <string>

#include "Road.h"

// The friends' part of the 'social' road, from the social hub: the friends screen opens on the
// request the seeded "Orla" sent, a request goes by name to the seeded "Bren" and shows as pending
// once the list is loaded again, Orla's request is accepted (the list shows her as a friend, with
// the bonus one friend gives), Orla is inspected (the popup shows her and her bosses), and her guild is
// opened from the inspection and joined.
class FriendsRoad {
public:
    static void Add(Road& road);
    // Bren's player id, as the list showed the request to Bren; empty before.
    static const std::string& AddedPlayerId();
};
