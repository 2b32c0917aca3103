#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AliveEntityComponent;
}

// A running protection: another unit takes the hits while it lives. The effect manager also keeps
// the protector's entity weakly (HeldWeakly): once it is destroyed, Protector is no longer read.
struct ProtectorEffectInstance {
    float EndTime = 0.0f;
    Components::AliveEntityComponent* Protector = nullptr;
    float Duration = 0.0f;
    bool HeldWeakly = false;
    Platform::ObjectRef<Entity> ProtectorEntity{};

    const Components::AliveEntityComponent* LiveProtector() const {
        if (HeldWeakly && ProtectorEntity.Get() == nullptr) return nullptr;
        return Protector;
    }
};

}  // namespace Corvane::Gameplay::Unit
