#pragma once

#include "platform/engine/Transform.h"
#include "social/friends/FriendsPanel.h"

namespace Corvane::Social {

// The friends screen as the lair's content lays it out (the scene template "LairFriends" of the lair's
// scenes): the list under a clipping panel (ordered by name), the bonus grid, the totals, the two
// button holders, the banner, and the inactive templates of a friend entry and a bonus entry. The
// game's lair and the tests place the screen through it.
class FriendsScreenLayout {
public:
    static constexpr const char* Template = "LairFriends";

    // A new inactive screen under `parent`; none, with an error in the log, when the template does not load.
    static FriendsPanel* Build(Platform::Transform* parent);
};

}  // namespace Corvane::Social
