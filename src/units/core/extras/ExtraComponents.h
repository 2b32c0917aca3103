#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {

// Extra scene objects of a unit template, for other code to find (a lever's rising gate, say).
class ExtraComponents final : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<Platform::GameObject>> ExtraReferences;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ExtraComponents>(*this); }
};

}  // namespace Corvane::Gameplay::Unit
