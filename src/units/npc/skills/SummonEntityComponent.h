#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/SummonEntityDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// A summoner: walks towards an enemy and, at the apply event, calls up SummonQuantity units of its
// spawn configuration at random walkable points within SpawnRadius of itself (each after Delay when
// set), of its level and side, their listed attributes as shares of its own; each lives Lifetime
// seconds, or less when the summoner dies first.
//
// Lifetime contract: every delayed summon keeps its own timer; the timers still pending when the
// skill is released are cancelled, and one that comes due after its summoner died spawns nothing.
class SummonEntityComponent : public NpcAttackSkill {
public:
    SummonEntityDefinition Definition;

    SummonEntityComponent() = default;
    SummonEntityComponent(const SummonEntityComponent& other) : NpcAttackSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool Setup() override;
    void Release() override;
    void Bake() override;

    std::size_t PendingSummons() const { return _pending.size(); }

protected:
    // How many units one apply event summons.
    virtual int QuantityToSummon() const { return Definition.SummonQuantity; }
    // Whether the summoned unit is set to the caster's team after it spawns (else its spawn options do).
    virtual bool SetsSummonedTeam() const { return true; }
    int BaseComponentId() const override { return EntityComponentIds::SummonAttackComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Range; }
    float ApproachMinimumRange() override { return Definition.MinimumRange; }
    void OnApply() override;
    bool TurnsToTarget() const override { return false; }
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void SummonEntity();
    void OnDelayedSummon(int key);
    void CancelPending();

    struct Pending {
        int Key = 0;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance Timer;
    };
    std::vector<Pending> _pending;
    int _nextKey = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
