#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// The melee swing: each apply event of its cast hits every enemy in a circle in front of the caster
// once, with the caster's attack times the skill's multiplier.
class BasicMeleeSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 14000;

    Gameplay::Unit::ReparentedGFX OnHitGFX;
    // The swing effects: the first for the first cast animation, the second for the others.
    Platform::ObjectRef<Platform::GameObject> BasicAttackGfxOne;
    Platform::ObjectRef<Platform::GameObject> BasicAttackGfxTwo;

    BasicMeleeSkillComponent() = default;
    BasicMeleeSkillComponent(const BasicMeleeSkillComponent&) = default;

protected:
    int TypeId() const override { return KindId; }
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubStartAnimation() override;
    void Apply() override;
};

}  // namespace Corvane::Multiplayer
