/*
 * Keeps raw pointers to an entity and its components side by side, next to an id and the frame
 * number of the next update. The record can be emptied and filled again under the same id.
 */
#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "units/npc/movement/MovementBehaviour.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class AttributeComponent;
class IUnitComponent;
class MovementComponent;
class PoolableComponent;
class SkillCasterComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

// The stationary controller's record of one unit, with the movement behaviour it had when taken in.
class StationaryWrapper final : public Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    // Plain pointers that this record never frees; they are null until filled in and again after
    // Clear.
    Unit::Entity* Entity = nullptr;
    Components::IUnitComponent* UnitComponent = nullptr;
    Components::AliveEntityComponent* AliveComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;
    Components::PoolableComponent* Poolable = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    MovementBehaviour PreviousBehaviour = MovementBehaviour::RootMotion;
    std::uint32_t NextUpdateFrame = 0u;

    // Assigning a fresh record gives every field its initial value, so a field added later is
    // reset too. That also sets _id to 0, which is why the id is saved first: record 7 comes out
    // empty but is still 7.
    void Clear() {
        const int32_t id = _id;
        *this = StationaryWrapper{};
        _id = id;
    }

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
