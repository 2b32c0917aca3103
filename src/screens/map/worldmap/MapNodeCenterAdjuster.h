#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Corvane::GUI::WorldMap {

// Where a centre point of the world map stands for the screen's shape: at WidePosition on a 16:9
// screen, at PortraitPosition on a 4:3 one, and along the same line (beyond it too) on others.
class MapNodeCenterAdjuster : public Platform::Component {
public:
    Platform::Vector3 WidePosition;
    Platform::Vector3 PortraitPosition;

    void OnEnable() override;
};

}  // namespace Corvane::GUI::WorldMap
