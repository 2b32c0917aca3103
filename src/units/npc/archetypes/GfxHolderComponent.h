#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Gameplay::Unit::Npc {

// The pooled effect a skill-less unit carries (found in its component table by id).
class GfxHolderComponent final : public Components::EntityComponentBase<EntityComponentIds::GfxHolderComponent> {
public:
    Platform::ObjectRef<Platform::GameObject> GfxHandler;
};

}  // namespace Corvane::Gameplay::Unit::Npc
