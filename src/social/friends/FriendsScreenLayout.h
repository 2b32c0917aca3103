#pragma once

#include "platform/engine/GameObject.h"
#include "social/friends/FriendsPanel.h"

namespace Corvane::Social {

// The friends screen's layout for the headless game: the list under a clipping panel (ordered by
// name), the bonus grid, the totals, the two button holders, the banner, and the inactive templates of
// a friend entry and a bonus entry, bound to a new FriendsPanel on `root`. The game's lair and the
// tests build the screen through it.
class FriendsScreenLayout {
public:
    static FriendsPanel* Build(Platform::GameObject* root);
};

}  // namespace Corvane::Social
