#pragma once

#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Utils {

// Where the player-against-player screens place minion models: the first Amount of the
// placeholders are used.
class PlaceholdersGroupReferences final : public Platform::Component {
public:
    int Amount = 0;
    std::vector<Platform::ObjectRef<Platform::Transform>> Placeholders;

    // A cloned group points at the clone's own placeholders.
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& p : Placeholders) p = map.Map(p);
    }
};

}  // namespace Corvane::Utils
