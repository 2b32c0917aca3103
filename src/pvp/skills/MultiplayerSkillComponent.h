#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/collections/Callback.h"
#include "core/registry/ContextStates.h"
#include "pvp/match/BattleStateSlot.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace Corvane::Gameplay::Unit::Components {
class ISkillCasterComponent;
}

namespace Corvane::Multiplayer {

class MultiplayerActiveSkillGameData;

// Every active skill a battle unit casts: a copy of its skill asset (named by the asset), the copy
// holding the unit's run-time state. The apply event and the battle's cast counts belong to the
// running battle, so a second battle meets none of the first's subscribers or counts.
class MultiplayerSkillComponent : public Gameplay::Unit::Components::EntityComponentBase<0, Gameplay::Unit::Skills::IUnitSkillComponent> {
    // First, beside the entity link: the battle's countdown reads it for each cooling skill every frame,
    // and in the object's first cache line that is one line a skill.
    float _currentCooldown = 0.0f;

public:
    using ApplyEvent = ::Callback<Gameplay::Unit::Components::ISkillCasterComponent*, Gameplay::Unit::Skills::ISkillComponent*, int>;

    // The volume of every skill sound.
    static constexpr float SKILL_VOLUME = 1.0f;
    // The least attack speed a cast runs at: a unit slowed to a standstill would divide clip lengths,
    // shot intervals and cooldowns by 0.
    static constexpr float MinimumAttackSpeed = 0.05f;
    // An area query wants room for every unit of the battle (its register's limit), so no first search
    // grows its list in mid-fight.
    static constexpr int TargetQueryCapacity = 24;

    // The skill asset's name: the key of its description row and of the battle's cast counts.
    std::string Name;
    int SpecificComponentId = 0;
    float InitialCooldown = 0.0f;

    MultiplayerSkillComponent();
    // A copy of the asset's settings, none of its run-time state.
    MultiplayerSkillComponent(const MultiplayerSkillComponent& other);
    MultiplayerSkillComponent& operator=(const MultiplayerSkillComponent&) = delete;
    ~MultiplayerSkillComponent() override;

    float EffectiveRange() const override { return 0.0f; }
    int UniqueComponentTypeId() const override { return TypeId() + SpecificComponentId; }
    float CurrentCooldown() const final { return _currentCooldown; }
    // A cooldown that leaves ready (exactly 0, as the countdown leaves it; any other value, a negative
    // one too, is counted) is reported to the unit's caster, whose countdown skips ready skills.
    void SetCurrentCooldown(float seconds) final {
        const bool leavesReady = std::bit_cast<std::uint32_t>(_currentCooldown) == 0u && std::bit_cast<std::uint32_t>(seconds) != 0u;
        _currentCooldown = seconds;
        if (leavesReady) ReportCooldownStart();
    }
    float* CooldownCell() final { return &_currentCooldown; }
    // The description row this skill's settings give; empty in the base.
    virtual void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data);

    // Raised after every apply of every skill of the running battle, last-registered first, with the
    // applying unit's caster, the skill and the apply's index within its cast.
    static ApplyEvent& OnApplySkill();
    // The running battle's casts so far, by skill name (a cast counts once its animation starts).
    // Skills made ready but never cast are not among them.
    static std::map<std::string, int> CastCounts();
    // The same, of the skills of one team's units only.
    static std::map<std::string, int> CastCountsOf(Gameplay::Unit::Teams team);
    // Makes this skill's entry among the battle's counts before its first cast, so that the cast, in
    // the middle of a frame, adds nothing to the list.
    void ReserveCastCount();
    // Skill copies alive in the process.
    static int LiveCount() { return _live; }
    // A cast speed that divides safely.
    static float SafeAttackSpeed(float attackSpeed);

protected:
    virtual int TypeId() const = 0;
    // OnApplySkill for the apply of index `_applyCount`, then the next index.
    void RaiseApply();
    void ReportCooldownStart();
    void CountCast();

    int _applyCount = 0;

private:
    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::Skills;
        ApplyEvent OnApplySkill{1};
        std::map<std::string, int> Casts;
        // By team, then by name: a cast finds its entry without making a key of its own.
        std::map<Gameplay::Unit::Teams, std::map<std::string, int, std::less<>>> CastsByTeam;
    };
    // The team of the unit carrying the skill; None without one.
    Gameplay::Unit::Teams OwnerTeam();
    static State& S();

    static inline int _live = 0;
};

}  // namespace Corvane::Multiplayer
