#pragma once

#include "pvp/skills/LineShotBase.h"

namespace Corvane::Multiplayer {

// A fan of piercing shots spread evenly over an angle around the caster's facing; the caster ends the
// fan facing as it began.
class RangedConeMultipleLineSkillComponent final : public LineShotBase {
public:
    static constexpr int KindId = 15070;
    // How much farther than the attack's range each shot flies.
    static constexpr float RangeOffset = 2.0f;

    float ForwardOffset = 0.0f;
    int ProjectileQuantity = 0;
    float MaxAngle = 0.0f;

    RangedConeMultipleLineSkillComponent() = default;
    RangedConeMultipleLineSkillComponent(const RangedConeMultipleLineSkillComponent& other)
        : LineShotBase(other), ForwardOffset(other.ForwardOffset), ProjectileQuantity(other.ProjectileQuantity), MaxAngle(other.MaxAngle) {}

    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;

protected:
    int TypeId() const override { return KindId; }
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    Platform::Vector3 _castPosition;
    Platform::Vector3 _fanSource;
};

}  // namespace Corvane::Multiplayer
