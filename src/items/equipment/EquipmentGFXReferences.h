#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {

// On a piece's model: its particle effects, in the order of the element's effect colours.
class EquipmentGFXReferences : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> ChildParticles;
};

}  // namespace Corvane::Units::Items
