#pragma once

#include "pvp/skills/LineShotBase.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Multiplayer {

// A bolt of frost along the caster's facing: at each check it damages and slows one enemy it has not
// struck yet, the others around waiting for the next checks, and it bursts once past its range.
class FrostBoltSkillComponent final : public LineShotBase {
public:
    static constexpr int KindId = 14030;

    Gameplay::Unit::SlowEffect SlowEffect;
    Platform::ObjectRef<Platform::GameObject> ExplosionEffect;

    FrostBoltSkillComponent() = default;
    FrostBoltSkillComponent(const FrostBoltSkillComponent& other) : LineShotBase(other), SlowEffect(other.SlowEffect), ExplosionEffect(other.ExplosionEffect) {}

    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;
    // The burst past the range shows at the bolt's own scale.
    bool CheckScaledLineCollision(Platform::Vector3 projectilePosition, Platform::Vector3 projectileScale,
                                  Gameplay::Collections::CVHash& hitByThisLine) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubRelease() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    static constexpr int SlowGfxBaked = 5;
    Platform::Vector3 _startPos;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
