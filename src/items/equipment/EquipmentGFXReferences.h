#pragma once

#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {

// On a piece's model: its particle effects, in the order of the element's effect colours.
class EquipmentGFXReferences : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> ChildParticles;

    // A copy of a piece (every piece is made from its template) tints its own effects.
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& effect : ChildParticles) effect = map.Map(effect);
    }
};

}  // namespace Corvane::Units::Items
