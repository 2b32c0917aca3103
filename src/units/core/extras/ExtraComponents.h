#pragma once

#include <memory>
#include <vector>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {

// Extra scene objects of a unit template, for other code to find (a lever's rising gate, say).
class ExtraComponents final : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> ExtraReferences;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ExtraComponents>(*this); }
    // A pooled copy of the unit names its own objects, not its template's.
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& reference : ExtraReferences) reference = map.Map(reference);
    }
};

}  // namespace Corvane::Gameplay::Unit
