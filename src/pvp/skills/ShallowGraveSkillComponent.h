#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "pvp/skills/SkillRay.h"
#include "units/core/effects/ConstraintEffect.h"
#include "units/npc/skills/SkillRayGFXCast.h"

namespace Platform {
class Transform;
}

namespace Corvane::Multiplayer {

// Puts a constraint effect (capabilities removed for a while, such as dying) on the most wounded ally
// below a share of its life, under a ray from the caster; a taunted caster cannot use it.
//
// Lifetime contract: the ray is stopped at every end of the cast; the ray's end is held weakly.
class ShallowGraveSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 12050;

    Gameplay::Unit::ConstraintEffect ConstraintEffect;
    Gameplay::Unit::Npc::SkillRayGFXCast RayGfx;
    float MinimunLifePercentToUse = 0.0f;

    ShallowGraveSkillComponent() = default;
    ShallowGraveSkillComponent(const ShallowGraveSkillComponent& other)
        : DefaultSkillBase(other), ConstraintEffect(other.ConstraintEffect), RayGfx(other.RayGfx), MinimunLifePercentToUse(other.MinimunLifePercentToUse) {}

    bool IsAvailable() override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;
    void SubStartSkillCast() override;
    void SubStartAnimation() override;
    void SubEndSkillCast() override;
    bool CustomFindTarget() override;
    void Apply() override;

private:
    void ApplyOn(Gameplay::Unit::IEntity& target);

    Platform::Transform* _projectileHolder = nullptr;
    Platform::ObjectRef<Platform::Transform> _targetTransform;
    SkillRay _ray;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
