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

// A channelled ray that heals one wounded ally at every tick, chosen among the battle's units asking
// for healing; the channel ends once the ally is whole again or gone.
//
// Lifetime contract: the healed ally is held weakly and its healer count given back at the end of the
// channel that raised it, once; the ray is stopped at every end of the channel.
class HealingRaySkillComponent : public TickableSkillBase {
public:
    static constexpr int KindId = 12010;

    Gameplay::Unit::Npc::SkillRayGFXCast Gfx;

    HealingRaySkillComponent() = default;
    HealingRaySkillComponent(const HealingRaySkillComponent& other) : TickableSkillBase(other), Gfx(other.Gfx) {}

    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    Gameplay::Unit::IEntity* HealedTarget() const;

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
    Gameplay::Unit::Components::AliveEntityComponent* LiveTargetAlive() const;

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Gameplay::Unit::Entity> _currentTarget;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    SkillRay _ray;
    bool _startedHealing = false;
    bool _hasTargetToHeal = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
