/*
 * Holds bare pointers to a cannon and its components so that the controller looks them up once, on
 * entry, and not at each shot. The record owns none of them; it is filled when a cannon is taken
 * in and cleared before it returns to its pool.
 */
#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
class AliveEntityComponent;
class StatusComponent;
class SkillCasterComponent;
class PoolableComponent;
class AttributeComponent;
class AnimationComponent;
}

namespace Corvane::Gameplay::Unit::Encounters {

// The cannon controller's record of one cannon and the components it drives.
class ExplosionBarrelsCannonWrapper final : public Utils::IIdentifier {
public:
    // The record's own id, not the cannon's: the controller's lookup compares Entity->Id()
    // instead.
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    Unit::Entity* Entity = nullptr;
    Components::IUnitComponent* UnitComponent = nullptr;
    Components::AliveEntityComponent* AliveComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::PoolableComponent* Poolable = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;

    // Drops the pointers without destroying what they point to, and leaves _id as it is.
    void Clear() {
        Entity = nullptr;
        UnitComponent = nullptr;
        AliveComponent = nullptr;
        StatusComponent = nullptr;
        SkillCasterComponent = nullptr;
        Poolable = nullptr;
        AttributeComponent = nullptr;
        AnimationComponent = nullptr;
    }

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
