#pragma once

#include "level/presentation/followers/UIFollowTargetEnhanced.h"

namespace Corvane::Followers {

// The world map's quest marker: a pointing follower of its own type, so that the map's templates
// and handlers can tell their markers from other followers. It behaves as every pointing follower.
class MapFollower : public UIFollowTargetPointingEnhanced {};

}  // namespace Corvane::Followers
