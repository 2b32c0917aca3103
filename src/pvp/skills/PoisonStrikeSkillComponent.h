#pragma once

#include "pvp/skills/SeekerShotBase.h"
#include "units/core/effects/DoTEffect.h"

namespace Corvane::Multiplayer {

// A shot at the current target of its apply event: it damages the unit it strikes and poisons one
// that can be infested and takes debuffs, the poison's damage a share of the caster's attack power at
// each hit.
class PoisonStrikeSkillComponent final : public SeekerShotBase {
public:
    static constexpr int KindId = 15030;

    // Damage is a fraction of the caster's attack power.
    Gameplay::Unit::DoTEffect DoTEffect;

    PoisonStrikeSkillComponent() = default;
    PoisonStrikeSkillComponent(const PoisonStrikeSkillComponent& other) : SeekerShotBase(other), DoTEffect(other.DoTEffect) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void SubSetup() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void Apply() override;
    void OnStruck(Gameplay::Unit::IEntity& target) override;

private:
    // The working copy each hit rewrites before it poisons.
    Gameplay::Unit::DoTEffect _doTEffect;
};

}  // namespace Corvane::Multiplayer
