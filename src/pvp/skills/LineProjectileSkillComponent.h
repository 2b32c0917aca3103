#pragma once

#include "pvp/skills/LineShotBase.h"

namespace Corvane::Multiplayer {

// One piercing shot along the caster's facing, thrown once the cast has a target: every enemy on its
// way is struck once, as from where the caster stood when the cast began.
class LineProjectileSkillComponent final : public LineShotBase {
public:
    static constexpr int KindId = 15050;

    LineProjectileSkillComponent() = default;
    LineProjectileSkillComponent(const LineProjectileSkillComponent& other) : LineShotBase(other) {}

    bool CheckLineCollision(Platform::Vector3 projectilePosition, Gameplay::Collections::CVHash& hitByThisLine) override;

protected:
    int TypeId() const override { return KindId; }
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;

private:
    Platform::Vector3 _castPosition;
};

}  // namespace Corvane::Multiplayer
