/*
 * Blends the object's local position between two configured points by the screen's resolution
 * multiplier, once each time it is enabled.
 */
#include "screens/map/worldmap/MapNodeCenterAdjuster.h"

#include "core/util/MathUtils.h"
#include "platform/engine/Transform.h"

namespace Corvane::GUI::WorldMap {

void MapNodeCenterAdjuster::OnEnable() {
    const float factor = Utils::MathUtils::ResolutionMultiplier();
    GetTransform()->SetLocalPosition(WidePosition + (PortraitPosition - WidePosition) * factor);
}

}  // namespace Corvane::GUI::WorldMap
