#pragma once

#include <functional>
#include <string>

#include "Road.h"

namespace POCO {
struct PlayerModel;
}

// A change the player made elsewhere, as the development server stands in for it: the server's record
// of the player is read, edited and stored again ("api/dev/store_player"), and the client learns it
// as the game does, by loading the player again.
class ServerRecordEdit {
public:
    struct Edit {
        // The stages' names begin with it (e.g. "the rubies are spent elsewhere").
        std::string Name;
        // What the stored record now holds, for the first stage's name and the log ("0").
        std::string Stored;
        // What the player did elsewhere, for the log ("spending them elsewhere").
        std::string Why;
        // What changed, named in the log ("rubies").
        std::string Quantity;
        // The log's kind for both lines.
        std::string Kind;
        // The record's change.
        std::function<void(POCO::PlayerModel&)> Change;
        // What the client's player shows of the change ("50"), read before and after the load.
        std::function<std::string()> Shown;
        // The screen the load settles on; the road fails with what it says while it does not.
        std::function<bool(Road&)> Settled;
    };
    static void Add(Road& road, Edit edit);
};
