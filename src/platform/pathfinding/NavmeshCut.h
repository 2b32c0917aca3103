#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace Platform::Pathfinding {

// A cutter of the walkable area: the area under its object's position is not walkable while it is
// there. The headless graph does not carve with it; it only stands where the scene puts it.
class NavmeshCut : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NavmeshCut>(*this); }
};

}  // namespace Platform::Pathfinding
