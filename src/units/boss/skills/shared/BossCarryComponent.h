#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/shared/BossCarryDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Walks the boss up to its current target (both controllers, range 0) and lifts it: weapons hidden,
// the carrier holds the unit, the boss plays its carrying pose. It never cools down and may always be
// dropped by a player input or an explicit cancel, never for a better skill. A target that may not
// be carried ends the cast at once (it would otherwise stay open until the player taps).
class BossCarryComponent final : public BossSkillComponentOf<BossCarryDefinition> {
public:
    static constexpr std::int32_t CancelationType =
        Skills::BossSkillCancelationType::PlayerInput | Skills::BossSkillCancelationType::ManualCancel;

    BossCarryComponent() : BossSkillComponentOf(BossSkillComponentIds::BossCarryComponent) {}

    std::int32_t GetCurrentCancelationType() const override { return CancelationType; }

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

protected:
    void OnTargetChange(Components::CombatantComponent*) override { CancelCast(); }
    void OnPreCasterComplete() override;

private:
    void EndSkillCast();
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
