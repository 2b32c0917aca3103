#pragma once

#include "pvp/skills/SeekerShotBase.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Multiplayer {

// A dagger thrown at the target chosen when the cast started: it damages and slows the unit it
// strikes, whatever debuff rule would say.
class SlowDaggerSkillComponent final : public SeekerShotBase {
public:
    static constexpr int KindId = 13060;

    Gameplay::Unit::SlowEffect SlowEffect;

    SlowDaggerSkillComponent() = default;
    SlowDaggerSkillComponent(const SlowDaggerSkillComponent& other) : SeekerShotBase(other), SlowEffect(other.SlowEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubStartSkillCast() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;
    void OnStruck(Gameplay::Unit::IEntity& target) override;
};

}  // namespace Corvane::Multiplayer
