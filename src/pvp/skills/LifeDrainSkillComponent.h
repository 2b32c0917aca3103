#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/SkillRay.h"
#include "pvp/skills/TickableSkillBase.h"
#include "units/core/Entity.h"
#include "units/npc/skills/SkillRayGFXCast.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
}

namespace Corvane::Multiplayer {

// What the drain is authored with: its ray.
struct LifeStealDefinition {
    Gameplay::Unit::Npc::SkillRayGFXCast StealingGfx;
};

// A channelled ray that, at every tick, heals the caster and takes as much health from the ray's
// target, outside the damage pipeline; the channel ends once the target is dead.
//
// Lifetime contract: the target is held weakly; every end of the channel stops the ray and clears the
// channel's flags, whether or not a ray was shown.
class LifeDrainSkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 13100;

    LifeStealDefinition Definition;

    LifeDrainSkillComponent() = default;
    LifeDrainSkillComponent(const LifeDrainSkillComponent& other) : TickableSkillBase(other), Definition(other.Definition) {}

    bool Draining() const { return _continueStealing; }

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubEndSkillCast() override;
    void ApplyTick() override;
    bool CustomFindTarget() override;

private:
    void ApplyLifeSteal(Gameplay::Unit::Components::AliveEntityComponent& target);

    Gameplay::Unit::Components::AliveEntityComponent* _aliveComponent = nullptr;
    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Gameplay::Unit::Entity> _currentTarget;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    SkillRay _ray;
    bool _startedStealing = false;
    bool _continueStealing = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
