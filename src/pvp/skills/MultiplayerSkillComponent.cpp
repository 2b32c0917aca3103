/*
 * Counts casts and announces applies for the skills of the running battle. The counts and the
 * apply event sit in one state object fetched through S(), while the cooldown and the apply index
 * live in each skill copy. ReserveCastCount makes the entries at zero, CountCast raises them, and
 * CastCounts and CastCountsOf hand out filtered copies, so a caller can't alter the originals.
 */
#include "pvp/skills/MultiplayerSkillComponent.h"

#include <algorithm>
#include <cmath>

#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/BattleContext.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Multiplayer {

MultiplayerSkillComponent::MultiplayerSkillComponent() { ++_live; }

// _currentCooldown and _applyCount are not in the list, so they start at 0 whatever the source
// held. A new setting has to be added here, or copies get its default.
MultiplayerSkillComponent::MultiplayerSkillComponent(const MultiplayerSkillComponent& other)
    : EntityComponentBase(other), Name(other.Name), SpecificComponentId(other.SpecificComponentId), InitialCooldown(other.InitialCooldown) {
    ++_live;
}

MultiplayerSkillComponent::~MultiplayerSkillComponent() { --_live; }

void MultiplayerSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData&) {}

MultiplayerSkillComponent::State& MultiplayerSkillComponent::S() { return BattleContext::StateOf<State>(); }

MultiplayerSkillComponent::ApplyEvent& MultiplayerSkillComponent::OnApplySkill() { return S().OnApplySkill; }

std::map<std::string, int> MultiplayerSkillComponent::CastCounts() {
    std::map<std::string, int> cast;
    for (const auto& [name, count] : S().Casts) {
        // ReserveCastCount leaves zeros behind: from {A: 2, B: 0} only A is returned.
        if (count > 0) cast.emplace(name, count);
    }
    return cast;
}

std::map<std::string, int> MultiplayerSkillComponent::CastCountsOf(Gameplay::Unit::Teams team) {
    std::map<std::string, int> cast;
    // find rather than [], so that asking about a team doesn't add it to the state.
    const auto side = S().CastsByTeam.find(team);
    if (side == S().CastsByTeam.end()) return cast;
    for (const auto& [name, count] : side->second) {
        if (count > 0) cast.emplace(name, count);
    }
    return cast;
}

void MultiplayerSkillComponent::ReserveCastCount() {
    // try_emplace leaves an existing count alone, so a second unit reserving the same name in
    // mid-battle doesn't reset it.
    S().Casts.try_emplace(Name, 0);
    S().CastsByTeam[OwnerTeam()].try_emplace(Name, 0);
}

Gameplay::Unit::Teams MultiplayerSkillComponent::OwnerTeam() {
    if (Entity() == nullptr) return Gameplay::Unit::Teams::None;
    const auto* unit = Entity()->GetEntityComponent<Gameplay::Unit::Components::UnitComponent>(Gameplay::Unit::EntityComponentIds::UnitComponent);
    return unit != nullptr ? unit->Team : Gameplay::Unit::Teams::None;
}

float MultiplayerSkillComponent::SafeAttackSpeed(float attackSpeed) {
    // 0 and -2 both give 0.05, 1.5 stays 1.5, and NaN or an infinity gives 1.
    return std::isfinite(attackSpeed) ? std::max(attackSpeed, MinimumAttackSpeed) : 1.0f;
}

void MultiplayerSkillComponent::RaiseApply() {
    // The index is taken before the counter moves: the first apply passes 0 while _applyCount
    // already reads 1 during the call.
    const int index = _applyCount;
    ++_applyCount;
    Gameplay::Unit::Components::ISkillCasterComponent* caster =
        Entity() != nullptr ? Gameplay::Unit::Skills::SkillUtil::GetSkillCasterComponent(*Entity()) : nullptr;
    S().OnApplySkill.Call(caster, this, index);
}

void MultiplayerSkillComponent::ReportCooldownStart() {
    if (Entity() == nullptr) return;
    if (auto* caster = Entity()->GetEntityComponent<Gameplay::Unit::Components::SkillCasterComponent>(Gameplay::Unit::EntityComponentIds::SkillCasterComponent)) {
        Gameplay::Unit::Skills::SkillUtil::MarkCooling(*caster, *this);
    }
}

void MultiplayerSkillComponent::CountCast() {
    // A name that was not reserved is created here at 0 and raised to 1.
    ++S().Casts[Name];
    // Reserved with the skill; a skill put on a unit some other way counts in the battle's only.
    if (const auto side = S().CastsByTeam.find(OwnerTeam()); side != S().CastsByTeam.end()) {
        if (const auto entry = side->second.find(Name); entry != side->second.end()) ++entry->second;
    }
}


}  // namespace Corvane::Multiplayer
