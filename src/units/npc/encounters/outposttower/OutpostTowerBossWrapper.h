#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossStates.h"

namespace Corvane::Gameplay::Unit {
class IAditionalSpawnPoint;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class ApplicableEffectComponent;
class AttributeComponent;
class CombatantComponent;
class IUnitComponent;
class MovementComponent;
class PoolableComponent;
class SkillCasterComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Encounters {

class OutpostTowerBossUnit;

// The outpost tower boss controller's record of one boss: its stage, its jump, the frame of its next
// skill choice and the tower it watches; the boss's components are looked up once at take-in. The
// spawn point and the tower are held weakly beside their interfaces, so that one destroyed meanwhile
// is never reached. Pooled; cleared when the boss leaves.
class OutpostTowerBossWrapper final : public Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    OutpostTowerBossUnit* Unit = nullptr;
    OutpostTowerBossStates CurrentState = OutpostTowerBossStates::OnTower;
    float TransitionStartTime = 0.0f;
    Platform::Vector3 TransitionStartPos;
    Platform::Vector3 TransitionTargetPos;
    std::uint32_t NextUpdateFrame = 0u;
    // The tower's unit component, whose death makes the boss jump; TowerObject tells whether it lives.
    Components::IUnitComponent* UnitToRegisterDeath = nullptr;
    Platform::ObjectRef<Platform::Component> TowerObject;
    int32_t TowerId = 0;

    // The spawn point whose first unit is the tower, until the tower is known.
    IAditionalSpawnPoint* TowerSpawnPoint = nullptr;
    Platform::ObjectRef<Platform::Component> TowerSpawnPointObject;

    // Set at the landing: the skills then added leave at the removal, and the flags the boss had before.
    bool LandingSkillsAdded = false;
    std::uint32_t FlagsBeforeLanding = 0u;

    Components::AliveEntityComponent* AliveComponent = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::SkillCasterComponent* SkillCasterComponent = nullptr;
    Components::MovementComponent* MovementComponent = nullptr;
    Components::WorldEntityComponent* WorldEntityComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    Components::ApplicableEffectComponent* ApplicableEffectComponent = nullptr;
    Components::IUnitComponent* UnitComponent = nullptr;
    Components::PoolableComponent* Poolable = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;

    void Clear() {
        const int32_t id = _id;
        *this = OutpostTowerBossWrapper{};
        _id = id;
    }

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
