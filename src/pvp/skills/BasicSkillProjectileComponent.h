#pragma once

#include "pvp/skills/SeekerShotBase.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

// The seeker basic attack: each apply event launches one seeker at the point of the target chosen
// when the cast started; a hit counts as a basic attack's, shows its effect on the unit and sounds.
class BasicSkillProjectileComponent final : public SeekerShotBase {
public:
    static constexpr int KindId = 15000;

    Gameplay::Unit::ReparentedGFX OnHitGFX;

    BasicSkillProjectileComponent() = default;
    BasicSkillProjectileComponent(const BasicSkillProjectileComponent& other) : SeekerShotBase(other), OnHitGFX(other.OnHitGFX) {}

protected:
    int TypeId() const override { return KindId; }
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubStartSkillCast() override { RecordTargetTransform(); }
    void Apply() override;
    void AdjustHit(Gameplay::Unit::DamageOptions& options) override;
    void OnStruck(Gameplay::Unit::IEntity& target) override;
};

}  // namespace Corvane::Multiplayer
