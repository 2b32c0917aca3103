#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// The screen area of a follower layer, in the local space of the followers' parent; a boundless
// layer keeps its corners at zero.
struct UIFollowerLayerDefinition {
    bool BoundlessLayer = false;
    Platform::Vector3 BotLeftCorner;
    Platform::Vector3 TopRightCorner;
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
