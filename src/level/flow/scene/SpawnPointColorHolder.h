#pragma once

#include <vector>

#include "level/flow/scene/SpawnPointColor.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// Editing data: the colours of spawn points by unit kind. No behaviour.
class SpawnPointColorHolder : public Platform::Component {
public:
    std::vector<SpawnPointColor> Colors;
};

}  // namespace Corvane::Gameplay::Level
