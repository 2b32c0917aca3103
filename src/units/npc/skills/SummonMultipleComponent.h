#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/NpcInPlaceAttackSkill.h"
#include "units/npc/skills/SummonMultipleDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// What both in-place summons share: the spawn options take level max(1, caster level / 4) and the
// caster's side; each summon is thrown away from the caster (2 to 6 units, height 6) and sized.
class NpcInPlaceSummonSkill : public NpcInPlaceAttackSkill {
public:
    NpcInPlaceSummonSkill() = default;
    NpcInPlaceSummonSkill(const NpcInPlaceSummonSkill& other) : NpcInPlaceAttackSkill(other) {}

    bool Setup() override;
    void Bake() override;

protected:
    virtual SummonInPlaceDefinition& Settings() = 0;
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Settings().CastDefinition; }
    void ReleaseDefinition() override { Settings().Release(); }
    // One summon at the offset from the caster, thrown and sized; none when nothing could be spawned.
    Unit::Entity* InnerSummonUnit(Platform::Vector3 offset);
};

// Summons SpawnAmount units at random points within 10 units of the caster (each after the
// configuration's Delay when set), each living SummonedLifeTime seconds or until its caster dies.
//
// Lifetime contract: each delayed summon keeps its own timer (with its own point); a cancel and the
// skill's release cancel those still pending.
class SummonMultipleComponent final : public NpcInPlaceSummonSkill {
public:
    SummonMultipleDefinition Definition;

    SummonMultipleComponent() = default;
    SummonMultipleComponent(const SummonMultipleComponent& other) : NpcInPlaceSummonSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::SummonMultiple; }
    void CancelCast() override;
    void Release() override;

    std::size_t PendingSummons() const { return _pending.size(); }

protected:
    SummonInPlaceDefinition& Settings() override { return Definition; }
    void OnApply() override;

private:
    void Summon(Platform::Vector3 offset);
    void OnDelayedSummon(int key);
    void CancelPending();

    struct Pending {
        int Key = 0;
        Platform::Vector3 Offset;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance Timer;
    };
    std::vector<Pending> _pending;
    int _nextKey = 0;
};

// Summons SpawnAmount units at once on a ring of SpawnRadius around the caster, the first towards +z
// and the others at equal angles; they live until killed.
class SummonMultipleAroundComponent final : public NpcInPlaceSummonSkill {
public:
    SummonMultipleAroundDefinition Definition;

    SummonMultipleAroundComponent() = default;
    SummonMultipleAroundComponent(const SummonMultipleAroundComponent& other) : NpcInPlaceSummonSkill(other), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    int UniqueComponentTypeId() const override { return EntityComponentIds::SummonMultipleAround; }

    // The offset of summon i of n on a ring of that radius.
    static Platform::Vector3 RingOffset(int index, int amount, int radius);

protected:
    SummonInPlaceDefinition& Settings() override { return Definition; }
    void OnApply() override;
};

}  // namespace Corvane::Gameplay::Unit::Npc
