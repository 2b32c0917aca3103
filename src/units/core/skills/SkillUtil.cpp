/*
 * Holds the rules unit and boss skills share: it fills a caster's lists from its entity's
 * components, counts cooldowns down, turns skills into priorities and moves the caster through the
 * start, cooldown and finish of a cast. A data wrapper joins a cast to an animation timeline run
 * by SkillAnimationManager, whose callbacks drive the skill. Skills and Priorities are matched by
 * index, so a change to one list must be made in the other. The baking coroutines near the end
 * fill the timelines that casts replay.
 */
#include "units/core/skills/SkillUtil.h"
#include "units/core/skills/IBossSkillDefinition.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/loop/JobManager.h"
#include "core/util/CVRandom.h"
#include "core/util/ILog.h"
#include "platform/camera/CameraEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/core/Entity.h"
#include "units/core/entities/BossUnitComponent.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/skills/AIComponent.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/ISkillClipSource.h"
#include "units/core/skills/SkillAssetNames.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/GoToForcedTargetComponent.h"
#include "units/npc/movement/CompanionComponent.h"
#include "units/npc/movement/WanderComponent.h"

namespace Corvane::Gameplay::Unit::Skills {

using Components::BossSkillCasterComponent;
using Components::SkillCasterComponent;

namespace {

const Util::Logging::ILog Log;

float FrameTime() { return Platform::Time::deltaTime(); }

// A skill without a definition counts as not basic, so a silence blocks it and its cast raises the
// active skill event too.
template <class Skill>
bool IsBasicAttack(Skill& skill) {
    auto* definition = skill.GetDefinition();
    return definition != nullptr && definition->GetIsBasicAttack();
}

// Without a definition the cooldown is 0, so starting it sets the skill's count to 0.
template <class Skill>
float DefinitionCooldown(Skill& skill) {
    auto* definition = skill.GetDefinition();
    return definition != nullptr ? definition->GetCooldown() : 0.0f;
}

template <class Skill>
int DefaultPriorityOf(Skill& skill) {
    auto* definition = skill.GetDefinition();
    return definition != nullptr ? definition->GetDefaultPriority() : 0;
}

template <class Caster, class List>
void CountDown(const List& skills, float factor) {
    const float step = SkillUtil::CountdownStep(factor);
    for (auto* skill : skills) {
        const float current = skill->CurrentCooldown();
        if (current >= 0.0f) skill->SetCurrentCooldown(current - step);
    }
}

// Shifts the default priority so that basic attacks vary. The skill cast last loses the number
// drawn from RangeI(0, 2) and the one being cast gains 2. With a default of 5 and a draw of 1, the
// last skill gets 4, the current one 7, and a skill that is both gets 6. The draw is made only for
// the last skill, so calling this more or less often changes what later users of the global random
// get.
template <class Caster, class Skill>
SkillPriority BasicAttackPriority(Caster& caster, Skill& skill) {
    float x = 0.0f;
    if (caster.LastSkill != nullptr && caster.LastSkill == &skill) x = 0.0f - static_cast<float>(Wrappers::CVRandom::GlobalRandom().RangeI(0, 2));
    if (caster.CurrentSkill != nullptr && caster.CurrentSkill == &skill) x += 2.0f;
    return SkillPriority{&skill, x + static_cast<float>(DefaultPriorityOf(skill))};
}

// Every skill is visited by the next countdown, which learns which of them sit ready.
void ListCooldowns(SkillCasterComponent& caster) {
    // Flags from before the change belong to other indices, so none are carried over and each
    // skill starts as one to visit.
    caster.Cooling.assign(caster.Skills.size(), 1);
    caster.CooldownCells.resize(caster.Skills.size());
    // A skill may give a null cell; the countdown then goes through its getter and setter instead.
    for (std::size_t i = 0; i < caster.Skills.size(); ++i) caster.CooldownCells[i] = caster.Skills[i]->CooldownCell();
}

// A caster's skill list changed: the battle's countdown lists its skills again at its next count. Only
// that countdown reads the lists, so a unit of a level, set up while the level runs, makes no room for them.
void UnlistCooldowns(SkillCasterComponent& caster) {
    // Emptying the lists makes their size differ from that of Skills, which is what sends the next
    // countdown to ListCooldowns. The size alone would not show a change in which one skill is
    // removed and another added, since the count ends up the same.
    caster.Cooling.clear();
    caster.CooldownCells.clear();
}

}  // namespace

// ---- caster set-up ----

void SkillUtil::SetupSkillCasterComponent(SkillCasterComponent& caster) {
    // A second set-up starts from an empty list, so no skill is entered twice.
    caster.Skills.clear();
    // Filled in place: the caster's list keeps the room its copy was made with.
    if (IEntity* owner = caster.Entity()) {
        for (IEntityComponent* c : owner->GetEntityComponents()) {
            if (IUnitSkillComponent* skill = c->AsUnitSkill()) caster.Skills.push_back(skill);
        }
    }
    caster.BasicAttacks.clear();
    caster.BasicAttacks.reserve(2);
    caster.Priorities.clear();
    caster.Priorities.reserve(caster.Skills.size());
    UnlistCooldowns(caster);
    // Setup runs in a pass of its own, when Skills already holds every skill of the unit.
    // BasicAttacks and Priorities are still being filled at that time, so a skill's Setup must not
    // rely on them being complete.
    for (IUnitSkillComponent* skill : caster.Skills) {
        if (IsBasicAttack(*skill)) caster.BasicAttacks.push_back(skill);
        skill->Setup();
        // MinPriority keeps each skill, basic attacks included, from being chosen until
        // UpdateSkillCasterPriorities has run once.
        caster.Priorities.push_back(SkillPriority{skill, SkillPriority::MinPriority});
    }
}

// The skills are reached through the list, so they are released before it is cleared. CurrentSkill
// and LastSkill are reset as well, because they point at the same skills and would otherwise be
// compared with those of the next set-up.
void SkillUtil::ReleaseSkillCasterComponent(SkillCasterComponent& caster) {
    for (IUnitSkillComponent* skill : caster.Skills) skill->Release();
    caster.Skills.clear();
    caster.BasicAttacks.clear();
    caster.CurrentSkill = nullptr;
    caster.LastSkill = nullptr;
    caster.Casting = false;
    caster.Priorities.clear();
    caster.Cooling.clear();
    caster.CooldownCells.clear();
}

// Splits the owner's boss skills in two. Those whose ActiveSkillId is among the trinket ids go to
// TrinketSkills and get neither a priority nor a place in BasicAttacks; the others go to Skills
// with a priority at the same index. Each skill is then set up and baked, whichever list it is in.
void SkillUtil::SetupBossSkillCasterComponent(BossSkillCasterComponent& caster, const std::vector<int>& trinketSkillIds) {
    caster.Skills.clear();
    caster.BasicAttacks.clear();
    caster.TrinketSkills.clear();
    caster.Priorities.clear();
    IEntity* owner = caster.Entity();
    // The lists are cleared before this test, so a caster without an owner ends up empty rather
    // than with its old skills.
    if (owner == nullptr) return;
    for (IBossSkillComponent* skill : owner->GetAllComponentsOfType<IBossSkillComponent>()) {
        const IBossSkillDefinition* definition = skill->GetDefinition();
        // A skill without a definition is looked up as id 0, so it is a trinket only when the
        // given ids contain 0.
        const int id = definition != nullptr ? definition->ActiveSkillId : 0;
        const bool trinket = std::find(trinketSkillIds.begin(), trinketSkillIds.end(), id) != trinketSkillIds.end();
        if (trinket) {
            caster.TrinketSkills.push_back(skill);
        } else {
            caster.Skills.push_back(skill);
            const bool basic = IsBasicAttack(*skill);
            if (basic) caster.BasicAttacks.push_back(skill);
            // Until the first priority update only a basic attack may be chosen.
            caster.Priorities.push_back(SkillPriority{skill, basic ? 0.0f : SkillPriority::MinPriority});
        }
        // A failed Setup is logged and nothing more: the skill keeps its place, so the pairing of
        // skills and priorities does not depend on the outcome.
        if (!skill->Setup()) Log.ErrorFormat("BOSS {0} CANNOT CAST SKILL {1}", owner->Id(), skill->UniqueComponentTypeId());
        skill->Bake();
    }
}

void SkillUtil::ReleaseBossSkillCasterComponent(BossSkillCasterComponent& caster) {
    for (auto* skill : caster.Skills) skill->Release();
    for (auto* skill : caster.TrinketSkills) skill->Release();
    for (auto* passive : caster.PassiveSkills) passive->Release();
    caster.Skills.clear();
    caster.BasicAttacks.clear();
    caster.TrinketSkills.clear();
    caster.Priorities.clear();
    // The listeners are dropped after the skills are released, so a Release that takes one off
    // still finds it.
    caster.OnCastSkill().Clear();
    caster.OnCastActiveSkill().Clear();
}

// Joins the skill to the owner and to the lists first and calls Setup last, so that Setup already
// finds it in place on both.
void SkillUtil::AddDynamicSkillToCaster(SkillCasterComponent& caster, IUnitSkillComponent& skill) {
    IEntity* owner = caster.Entity();
    if (owner != nullptr) owner->AddEntityComponent(skill);
    caster.Skills.push_back(&skill);
    if (IsBasicAttack(skill)) caster.BasicAttacks.push_back(&skill);
    // Zero rather than MinPriority lets the new skill be chosen before the next priority update
    // has looked at it.
    caster.Priorities.push_back(SkillPriority{&skill, 0.0f});
    UnlistCooldowns(caster);
    if (!skill.Setup()) Log.ErrorFormat("ENTITY {0} CANNOT CAST SKILL {1}", owner != nullptr ? owner->Id() : 0, skill.UniqueComponentTypeId());
}

// The skill goes to Skills and not to TrinketSkills, so UpdateBossSkillCasterCooldowns is the
// method that counts it down.
void SkillUtil::AddDynamicSkillToBossCaster(BossSkillCasterComponent& caster, IBossSkillComponent& skill) {
    IEntity* owner = caster.Entity();
    if (owner != nullptr) owner->AddEntityComponent(skill);
    caster.Skills.push_back(&skill);
    if (IsBasicAttack(skill)) caster.BasicAttacks.push_back(&skill);
    caster.Priorities.push_back(SkillPriority{&skill, 0.0f});
    if (!skill.Setup()) Log.ErrorFormat("BOSS {0} CANNOT CAST SKILL {1}", owner != nullptr ? owner->Id() : 0, skill.UniqueComponentTypeId());
}

namespace {
// Serves both caster kinds and is the reverse of the two methods that add a dynamic skill. Each
// list is searched on its own, so a skill missing from one is still taken out of the other and
// released.
template <class Caster, class Skill>
void RemoveSkill(Caster& caster, Skill& skill) {
    if (IEntity* owner = caster.Entity()) owner->RemoveEntityComponent(skill.UniqueComponentTypeId());
    auto it = std::find(caster.Skills.begin(), caster.Skills.end(), &skill);
    if (it != caster.Skills.end()) {
        // The index is taken before the erase, which moves the later entries down, and then
        // removes the priority at the same place. Taking out index 1 of three skills moves the
        // third skill and its priority to index 1 together.
        const auto index = it - caster.Skills.begin();
        caster.Skills.erase(it);
        caster.Priorities.erase(caster.Priorities.begin() + index);
        // Only the unit caster has cooldown lists to clear. The test is made at compile time
        // because UnlistCooldowns does not accept a boss caster.
        if constexpr (std::is_same_v<Caster, SkillCasterComponent>) UnlistCooldowns(caster);
    }
    if (IsBasicAttack(skill)) {
        auto b = std::find(caster.BasicAttacks.begin(), caster.BasicAttacks.end(), &skill);
        if (b != caster.BasicAttacks.end()) caster.BasicAttacks.erase(b);
    }
    // Release comes last, since the steps above still read the skill's type id and definition.
    skill.Release();
}
}  // namespace

void SkillUtil::RemoveSkillFromCaster(SkillCasterComponent& caster, IUnitSkillComponent& skill) { RemoveSkill(caster, skill); }
void SkillUtil::RemoveSkillFromBossCaster(BossSkillCasterComponent& caster, IBossSkillComponent& skill) { RemoveSkill(caster, skill); }

// ---- cooldowns ----

float SkillUtil::GetCooldownReductionValue(const Components::AttributeComponent& attributes, const Components::IUnitComponent& unit) {
    // Every unit reads it every frame: the record is the component's own, not looked up by its type.
    const float v = attributes.CooldownReduction == nullptr ? 0.0f : attributes.CooldownReduction->CurrentValue;
    // Without a reduction the factor is 1 at every level: the unit's level (a call and a read of its
    // unit component, every unit every frame) is not needed.
    if (v == 0.0f) return 1.0f;
    // The result is a factor for CountdownStep, where 1 means no reduction.
    // MultiplayerGetCooldownReduction below returns a share of the cooldown, where 0 means none,
    // so the two values cannot be exchanged.
    return ValuesUtil::GetCooldownReductionMultiplier(v, static_cast<float>(unit.GetLevel()));
}

// Turns a percentage into a share, so 20 becomes 0.2. The unit's level plays no part, which is why
// that parameter has no name.
float SkillUtil::MultiplayerGetCooldownReduction(const Components::AttributeComponent& attributes, const Components::IUnitComponent&) {
    const float v = attributes.CooldownReduction == nullptr ? 0.0f : attributes.CooldownReduction->CurrentValue;
    return v == 0.0f ? 0.0f : v / 100.0f;
}

void SkillUtil::UpdateSkillCasterCooldowns(SkillCasterComponent& caster, float factor) {
    CountDown<SkillCasterComponent>(caster.Skills, factor);
}

void SkillUtil::UpdateBossSkillCasterCooldowns(BossSkillCasterComponent& caster, float factor) {
    CountDown<BossSkillCasterComponent>(caster.Skills, factor);
}

// Trinkets are kept outside Skills, so the method above does not reach them; a caller that wants
// both counted has to call both, and may give each its own factor.
void SkillUtil::UpdateTrinketSkillCasterCooldowns(BossSkillCasterComponent& caster, float factor) {
    CountDown<BossSkillCasterComponent>(caster.TrinketSkills, factor);
}

// Here a reduction does not speed up the count but ends it early. With a full cooldown of 10 and a
// reduction of 0.2, the count falls by plain frame time and is set to 0 once 2 or less remain,
// after about 8 seconds. It works through the flags and cells that ListCooldowns prepares, so that
// a ready skill costs no visit.
void SkillUtil::UpdateSkillCasterCooldownsMultiplayer(SkillCasterComponent& caster, float reduction) {
    const float t = FrameTime();
    // A skill list changed behind the caster's set-up is listed again (each skill visited once more).
    if (caster.Cooling.size() != caster.Skills.size() || caster.CooldownCells.size() != caster.Skills.size()) ListCooldowns(caster);
    // The lists stay as they are while the count runs (as a walk over the skills has always had it).
    IUnitSkillComponent* const* skills = caster.Skills.data();
    // These raw pointers stay valid only while no list grows or is cleared, so nothing in the loop
    // may add or remove a skill.
    float* const* cells = caster.CooldownCells.data();
    std::uint8_t* visit = caster.Cooling.data();
    const std::size_t count = caster.Cooling.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A ready skill stays at 0 (the count below leaves it there): reading it would cost a visit to
        // its own memory, for each of about fourteen skills a unit, every frame.
        if (visit[i] == 0) continue;
        // The cell is the float the skill itself keeps its cooldown in, so a write through it is
        // at once what CurrentCooldown is based on.
        float* cell = cells[i];
        if (cell != nullptr && reduction == 0.0f) {
            // The common case (a minion skill without reduction) counted as the general one below
            // counts it, without its calls: most skills of a battle are cooling most frames.
            float current = *cell;
            if (current >= 0.0f) current -= t;
            // The test includes equality so that a negative zero, which compares equal to 0, is
            // also stored as plain 0 and passes the bit test below.
            if (current <= 0.0f) current = 0.0f;
            *cell = current;
            // Only positive zero has no bit set, so the flag is dropped exactly when the stored
            // value is plain 0. From then on the skill is passed over until MarkCooling sets its
            // flag again.
            if (std::bit_cast<std::uint32_t>(current) == 0u) visit[i] = 0;
            continue;
        }
        IUnitSkillComponent* skill = skills[i];
        // A skill without a cell keeps its flag at 1 and is read on each count, because nothing
        // tells the caster when its cooldown starts.
        const float before = cell != nullptr ? *cell : skill->CurrentCooldown();
        float current = before;
        if (current >= 0.0f) current -= t;
        // Most minions have no reduction, and then the full cooldown (two virtual calls for every
        // skill of every unit each frame) cannot change the outcome.
        const float early = reduction == 0.0f ? 0.0f : DefinitionCooldown(*skill) * reduction;
        // With 2.01 left, a frame of 0.02 and an early share of 2, the count reaches 1.99 and the
        // skill is ready at once.
        if (current - early <= 0.0f) current = 0.0f;
        if (cell != nullptr) {
            // Counted in place: the count never moves a cooldown away from ready, the one change such
            // a skill's own setter reports. Left ready, it is not visited until its next start.
            *cell = current;
            if (std::bit_cast<std::uint32_t>(current) == 0u) visit[i] = 0;
        } else if (std::bit_cast<std::uint32_t>(current) != std::bit_cast<std::uint32_t>(before)) {
            // The store is made only for a value that differs to the bit (most such skills sit ready).
            skill->SetCurrentCooldown(current);
        }
    }
}

// A skill that has a cell needs this call when its cooldown starts: with its flag at 0 the
// countdown does not look at the cell, and the cooldown would stand still. When the lists have
// been cleared the loop does nothing, which is enough, as ListCooldowns will flag each skill
// anyway.
void SkillUtil::MarkCooling(SkillCasterComponent& caster, const IUnitSkillComponent& skill) {
    for (std::size_t i = 0; i < caster.Skills.size() && i < caster.Cooling.size(); ++i) {
        if (caster.Skills[i] == &skill) caster.Cooling[i] = 1;
    }
}

// A count that ended below zero is raised to 0 first, so that the full time is added. Adding 2
// seconds turns -0.01 into 2 and a running 3 into 5.
void SkillUtil::IncrementSkillCasterCooldowns(SkillCasterComponent& caster, float seconds) {
    for (IUnitSkillComponent* skill : caster.Skills) skill->SetCurrentCooldown(std::max(skill->CurrentCooldown(), 0.0f) + seconds);
}

// ---- priorities ----

void SkillUtil::UpdateSkillCasterPriorities(SkillCasterComponent& caster) {
    // Both sizes bound the loop, so a skill list that has grown without its priorities is not
    // written past their end.
    for (std::size_t i = 0; i < caster.Skills.size() && i < caster.Priorities.size(); ++i) {
        caster.Priorities[i] = caster.Skills[i]->CalculatePriority(caster);
    }
}

// With onlyBasicAttacks set, the other skills are not lowered: they keep the value of their last
// update, or the one they were entered with. This is also what makes the 0 given to basic attacks
// at set-up matter, as they can be chosen before any update.
void SkillUtil::UpdateBossSkillCasterPriorities(BossSkillCasterComponent& caster, bool onlyBasicAttacks) {
    for (std::size_t i = 0; i < caster.Skills.size() && i < caster.Priorities.size(); ++i) {
        if (!onlyBasicAttacks || IsBasicAttack(*caster.Skills[i])) caster.Priorities[i] = caster.Skills[i]->CalculatePriority(caster);
    }
}

// A skill that is not available gets the minimum, whatever its default. Other skills of a unit use
// their default unchanged, so their order is fixed, while basic attacks get the variation of
// BasicAttackPriority.
SkillPriority SkillUtil::GetDefaultPriority(SkillCasterComponent& caster, IUnitSkillComponent& skill) {
    if (!skill.IsAvailable()) return GetMinPriority(skill);
    if (!IsBasicAttack(skill)) return SkillPriority{&skill, static_cast<float>(DefaultPriorityOf(skill))};
    return BasicAttackPriority(caster, skill);
}

SkillPriority SkillUtil::GetBossDefaultPriority(BossSkillCasterComponent& caster, IBossSkillComponent& skill) {
    if (!skill.IsAvailable()) return GetMinPriority(skill);
    if (!IsBasicAttack(skill)) {
        // A fresh draw scales the default each time, so the order of a boss's skills varies
        // between updates. Defaults of 10 and 5 with draws of 0.3 and 0.8 give 3 and 4, which puts
        // the second skill first. Basic attacks are not scaled.
        return SkillPriority{&skill, static_cast<float>(DefaultPriorityOf(skill)) * Wrappers::CVRandom::GlobalRandom().One()};
    }
    return BasicAttackPriority(caster, skill);
}

// ---- availability ----

bool SkillUtil::IsSkillAvailableWhenSilenced(IEntity& entity, bool isBasicAttack) {
    // Basic attacks are answered before the status lookup, so a silence never holds them back.
    if (isBasicAttack) return true;
    auto* status = EntityComponentCast::Get<Components::StatusComponent>(entity, EntityComponentIds::StatusComponent);
    // An entity without a status component cannot be silenced and passes.
    return status == nullptr || !StatusUtil::HasStatus(*status, EntityStatus::Silenced);
}

// A basic attack passes the silence test but must still have cooled down.
bool SkillUtil::IsSkillAvailable(IEntity& entity, bool isBasicAttack, float cooldown) {
    return IsSkillAvailableWhenSilenced(entity, isBasicAttack) && IsSkillCooledDown(cooldown);
}

// ---- cast state ----

void SkillUtil::StartSkillCast(IUnitSkillComponent& skill, SkillCasterComponent& caster) {
    // The flag and the current skill are set before the events, so a listener that asks the caster
    // finds the cast already running.
    caster.Casting = true;
    caster.CurrentSkill = &skill;
    caster.OnCastSkill().Call(&caster, &skill);
    // An active skill raises both events, the general one first; a basic attack raises only the
    // general one.
    if (!IsBasicAttack(skill)) caster.OnCastActiveSkill().Call(&caster, &skill);
}

// Does the same as StartSkillCast and also watches for the target's death. The watch is registered
// before the listeners are told, so it is in place if the target dies while they run.
// FinilizeSkillCast does not take it off: that is done by UnregisterFromTargetDeath or by
// cancelling the data wrapper.
void SkillUtil::StartAttackSkillCast(IUnitSkillComponent& skill, SkillCasterComponent& caster, Components::CombatantComponent& combatant,
                                     const Callbacks::Action<Components::CombatantComponent*>& onTargetChange) {
    caster.Casting = true;
    caster.CurrentSkill = &skill;
    RegisterToTargetDeath(combatant, onTargetChange);
    caster.OnCastSkill().Call(&caster, &skill);
    if (!IsBasicAttack(skill)) caster.OnCastActiveSkill().Call(&caster, &skill);
}

void SkillUtil::StartSkillCooldown(SkillCasterComponent& caster, float attackSpeed, IUnitSkillComponent& skill) {
    skill.SetCurrentCooldown(DefinitionCooldown(skill));
    if (!IsBasicAttack(skill)) return;
    for (IUnitSkillComponent* basic : caster.BasicAttacks) basic->SetCurrentCooldown(DefinitionCooldown(*basic) / attackSpeed);
}

// Ends the cast without touching any cooldown, which StartSkillCooldown sets as a separate step.
// LastSkill is what later costs this skill priority in BasicAttackPriority if it is a basic
// attack.
void SkillUtil::FinilizeSkillCast(IUnitSkillComponent& skill, SkillCasterComponent& caster) {
    caster.Casting = false;
    caster.CurrentSkill = nullptr;
    caster.LastSkill = &skill;
}

// Raises no event, unlike StartSkillCast: for a boss the listeners are told when the cooldown
// starts.
void SkillUtil::StartBossSkillCast(IBossSkillComponent& skill, BossSkillCasterComponent& caster) {
    caster.Casting = true;
    caster.CurrentSkill = &skill;
}

// A speed of 1 leaves the cooldowns of the basic attacks undivided.
void SkillUtil::StartBossSkillCooldownAndNotify(BossSkillCasterComponent& caster, IBossSkillComponent& skill) {
    StartBossSkillCooldownWithAttackSpeedAndNotify(caster, skill, 1.0f);
}

// The cooldowns are set before either event, so a listener reads the new values. For an active
// skill the order of the events is the reverse of StartSkillCast: the active one comes first, then
// the general one, which is raised for basic attacks too.
void SkillUtil::StartBossSkillCooldownWithAttackSpeedAndNotify(BossSkillCasterComponent& caster, IBossSkillComponent& skill, float attackSpeed) {
    skill.SetCurrentCooldown(DefinitionCooldown(skill));
    if (IsBasicAttack(skill)) {
        for (auto* basic : caster.BasicAttacks) basic->SetCurrentCooldown(DefinitionCooldown(*basic) / attackSpeed);
    } else {
        caster.OnCastActiveSkill().Call(&caster, &skill);
    }
    caster.OnCastSkill().Call(&caster, &skill);
}

void SkillUtil::FinilizeBossSkillCast(IBossSkillComponent& skill, BossSkillCasterComponent& caster) {
    caster.Casting = false;
    caster.CurrentSkill = nullptr;
    caster.LastSkill = &skill;
}

// An empty action is passed over, so a skill that does not care about its target's death can go
// through the same cast path.
void SkillUtil::RegisterToTargetDeath(Components::CombatantComponent& combatant, const Callbacks::Action<Components::CombatantComponent*>& action) {
    if (action) combatant.OnTargetDeathCallback.Register(action);
}

// Takes the action that was registered; the wrappers keep theirs in OnTargetChangeDelegate for
// this purpose.
void SkillUtil::UnregisterFromTargetDeath(Components::CombatantComponent& combatant,
                                          const Callbacks::Action<Components::CombatantComponent*>& action) {
    if (action) combatant.OnTargetDeathCallback.Unregister(action);
}

// ---- queries over a caster ----

ISkillDefinition* SkillUtil::GetNextAvailableSkill(SkillCasterComponent& caster) {
    IUnitSkillComponent* best = nullptr;
    for (IUnitSkillComponent* skill : caster.Skills) {
        // The follow skill sits in the same list, and would be returned whenever its cooldown was
        // the lowest.
        if (skill->UniqueComponentTypeId() == EntityComponentIds::FollowTargetBasedOnSkillsComponent) continue;
        // The comparison is strict, so of equal cooldowns the one listed first wins: with 3, 1 and
        // 1 the second skill is returned. The skill found may still be cooling, as only the lowest
        // count is sought.
        if (best == nullptr || skill->CurrentCooldown() < best->CurrentCooldown()) best = skill;
    }
    return best != nullptr ? best->GetDefinition() : nullptr;
}

// Without skills the result is the lowest float and not 0, so no distance counts as within range.
float SkillUtil::GetMaxSkillRange(const SkillCasterComponent& caster) {
    float max = -std::numeric_limits<float>::max();
    for (IUnitSkillComponent* skill : caster.Skills) max = std::max(max, skill->EffectiveRange());
    return max;
}

// Both caster kinds are stored under the same component id, so the entity's kind has to decide
// which type is asked for.
Components::ISkillCasterComponent* SkillUtil::GetSkillCasterComponent(IEntity& entity) {
    if (entity.GetEntityKind() == EntityKind::Boss) {
        return EntityComponentCast::Get<BossSkillCasterComponent>(entity, EntityComponentIds::SkillCasterComponent);
    }
    return EntityComponentCast::Get<SkillCasterComponent>(entity, EntityComponentIds::SkillCasterComponent);
}

// Each caster kind keeps CurrentSkill in a field of its own, so the concrete type must be found
// first. Null means either that nothing is being cast or that the caster is of neither kind.
ISkillComponent* SkillUtil::GetCurrentSkill(Components::ISkillCasterComponent& caster) {
    if (auto* boss = dynamic_cast<BossSkillCasterComponent*>(&caster)) return boss->CurrentSkill;
    if (auto* unit = dynamic_cast<SkillCasterComponent*>(&caster)) return unit->CurrentSkill;
    return nullptr;
}

ISkillComponent* SkillUtil::GetLastSkill(Components::ISkillCasterComponent& caster) {
    if (auto* boss = dynamic_cast<BossSkillCasterComponent*>(&caster)) return boss->LastSkill;
    if (auto* unit = dynamic_cast<SkillCasterComponent*>(&caster)) return unit->LastSkill;
    return nullptr;
}

// A null skill fails both casts and gives false, so the result of GetCurrentSkill or GetLastSkill
// can be passed in directly.
bool SkillUtil::IsBasicAttackSkill(ISkillComponent* skill) {
    if (auto* boss = dynamic_cast<IBossSkillComponent*>(skill)) return IsBasicAttack(*boss);
    if (auto* unit = dynamic_cast<IUnitSkillComponent*>(skill)) return IsBasicAttack(*unit);
    return false;
}

// ---- data wrappers ----

namespace {

// What the ordinary and the boss wrappers do alike: a release keeps the id of the timeline run last, a
// cancel stops that timeline, puts the animator back and drops the target watch, a play starts the
// animation and its timeline with the wrapper's callbacks.
template <class Wrapper>
void ReleaseKeepingTimelineId(Wrapper& wrapper) {
    // Assigning an empty wrapper drops the component pointers and the callbacks with all they
    // captured; the id is saved first because that assignment would reset it.
    const int id = wrapper.AnimationExecutionId;
    wrapper = Wrapper{};
    wrapper.AnimationExecutionId = id;
}

// The timeline is stopped before the animator is put back, so no event of the cancelled cast can
// follow. The manager needs the caster's entity to find the execution and sets the id to -1
// itself; without an entity the id is set here, so it is -1 after either branch.
template <class Wrapper>
void CancelTimelineWrapper(Wrapper& wrapper, float attackSpeed) {
    if (wrapper.Combatant != nullptr && wrapper.Combatant->Entity() != nullptr) {
        SkillAnimationManager::CancelSkillAnimation(*wrapper.Combatant->Entity(), wrapper.AnimationExecutionId);
    } else {
        wrapper.AnimationExecutionId = -1;
    }
    if (wrapper.AnimationComponent != nullptr) AnimationUtil::StopAnimationAndGoToDefaults(*wrapper.AnimationComponent, attackSpeed);
    // Without this the cancelled skill would still be called when the combatant's target dies.
    if (wrapper.OnTargetChangeDelegate && wrapper.Combatant != nullptr) SkillUtil::UnregisterFromTargetDeath(*wrapper.Combatant, wrapper.OnTargetChangeDelegate);
}

// The animator only shows the movement, while the events come from the manager's timeline. Both
// get the same attack speed, or the hits would drift from what is seen: at speed 1.5 an event
// baked at 0.6 seconds is due after 0.4.
template <class Wrapper>
void PlayTimelineWrapper(Wrapper& wrapper, const SkillAnimation& animation, float attackSpeed) {
    if (wrapper.AnimationComponent != nullptr) SkillUtil::PlayEventlessSkillAnimation(*wrapper.AnimationComponent, animation, attackSpeed);
    // Without an entity the animation plays but no timeline runs, so neither callback is called.
    if (wrapper.Combatant == nullptr || wrapper.Combatant->Entity() == nullptr) return;
    // The id is the only handle by which CancelTimelineWrapper can end this execution later. It is
    // 0 when the manager is not set up.
    wrapper.AnimationExecutionId = SkillAnimationManager::ExecuteSkillAnimation(
        *wrapper.Combatant->Entity(), animation, attackSpeed, wrapper.OnAnimationEventDelegate, wrapper.OnAnimationFinishedDelegate);
}

}  // namespace


// Looks each component up once, so that the skill need not do so during a cast. A component the
// entity lacks leaves a null pointer, which is why the methods that use the wrapper test its
// fields first. The pointers are not owned and must not be used after the entity's components are
// gone.
BasicSkillDataWrapper SkillUtil::SetupBasicSkillDataWrapper(IEntity& entity, std::function<void(int)> onAnimationEvent,
                                                            std::function<void()> onAnimationFinished,
                                                            Callbacks::Action<Components::CombatantComponent*> onTargetChange) {
    BasicSkillDataWrapper w;
    w.WorldEntity = EntityComponentCast::Get<Components::WorldEntityComponent>(entity, EntityComponentIds::WorldEntityComponent);
    w.Combatant = EntityComponentCast::Get<Components::CombatantComponent>(entity, EntityComponentIds::CombatantComponent);
    w.SkillCaster = EntityComponentCast::Get<SkillCasterComponent>(entity, EntityComponentIds::SkillCasterComponent);
    w.Unit = EntityComponentCast::Get<Components::UnitComponent>(entity, EntityComponentIds::UnitComponent);
    w.AnimationComponent = EntityComponentCast::Get<Components::AnimationComponent>(entity, EntityComponentIds::AnimationComponent);
    w.AttributeComponent = EntityComponentCast::Get<Components::AttributeComponent>(entity, EntityComponentIds::AttributeComponent);
    w.StatusComponent = EntityComponentCast::Get<Components::StatusComponent>(entity, EntityComponentIds::StatusComponent);
    w.OnAnimationEventDelegate = std::move(onAnimationEvent);
    w.OnAnimationFinishedDelegate = std::move(onAnimationFinished);
    w.OnTargetChangeDelegate = onTargetChange;
    return w;
}

void SkillUtil::ReleaseBasicSkillDataWrapper(BasicSkillDataWrapper& wrapper) { ReleaseKeepingTimelineId(wrapper); }

void SkillUtil::CancelBasicSkillDataWrapper(BasicSkillDataWrapper& wrapper, float attackSpeed) { CancelTimelineWrapper(wrapper, attackSpeed); }

BossBasicSkillDataWrapper SkillUtil::SetupBossBasicSkillDataWrapper(IEntity& boss, std::function<void(int)> onAnimationEvent,
                                                                    std::function<void()> onAnimationFinished,
                                                                    Callbacks::Action<Components::CombatantComponent*> onTargetChange) {
    BossBasicSkillDataWrapper w;
    w.WorldEntity = EntityComponentCast::Get<Components::WorldEntityComponent>(boss, EntityComponentIds::WorldEntityComponent);
    w.Combatant = EntityComponentCast::Get<Components::CombatantComponent>(boss, EntityComponentIds::CombatantComponent);
    // The ids are those of the unit wrapper, but the caster and unit components are asked for as
    // their boss types.
    w.SkillCaster = EntityComponentCast::Get<Components::BossSkillCasterComponent>(boss, EntityComponentIds::SkillCasterComponent);
    w.Unit = EntityComponentCast::Get<Components::BossUnitComponent>(boss, EntityComponentIds::UnitComponent);
    w.AnimationComponent = EntityComponentCast::Get<Components::AnimationComponent>(boss, EntityComponentIds::AnimationComponent);
    w.OnAnimationEventDelegate = std::move(onAnimationEvent);
    w.OnAnimationFinishedDelegate = std::move(onAnimationFinished);
    w.OnTargetChangeDelegate = onTargetChange;
    return w;
}

void SkillUtil::ReleaseBossBasicSkillDataWrapper(BossBasicSkillDataWrapper& wrapper) { ReleaseKeepingTimelineId(wrapper); }

void SkillUtil::CancelBossBasicSkillDataWrapper(BossBasicSkillDataWrapper& wrapper, float attackSpeed) { CancelTimelineWrapper(wrapper, attackSpeed); }

void SkillUtil::PlayBossSkillAnimation(BossBasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed) {
    PlayTimelineWrapper(wrapper, animation, attackSpeed);
}

// Starts no timeline, so the execution id stays as it was and no callback reports the end; the
// skill has to time that itself.
void SkillUtil::PlayEventlessBossSkillAnimation(BossBasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed) {
    if (wrapper.AnimationComponent != nullptr) PlayEventlessSkillAnimation(*wrapper.AnimationComponent, animation, attackSpeed);
}

// Applies each effect of the list whose trigger matches, in list order, so two with the same
// trigger are both applied. A skill without a list, or a receiver without the effect component, is
// passed over. The caster may be null and is handed on as it is.
void SkillUtil::ApplyApplicableEffect(IEntity* caster, IEntity& receiver, ApplicableEffectTrigger trigger, const SkillApplicableEffectWrapper& wrapper) {
    if (wrapper.DoTs == nullptr) return;
    auto* effects = EntityComponentCast::Get<Components::ApplicableEffectComponent>(receiver, EntityComponentIds::ApplicableEffectComponent);
    if (effects == nullptr) return;
    for (const DoTEffect& dot : *wrapper.DoTs) {
        if (dot.Trigger == trigger) ApplicableEffectManager::ApplyDoT(caster, *effects, dot);
    }
}

EventlessSkillDataWrapper SkillUtil::SetupEventlessSkillDataWrapper(IEntity& entity,
                                                                    Callbacks::Action<Components::CombatantComponent*> onTargetChange) {
    EventlessSkillDataWrapper w;
    // Fills the base part through a reference to the base, so that the lookups stay in one place
    // and only the target callback is added here.
    static_cast<TargetlessEventlessSkillDataWrapper&>(w) = SetupTargetlessEventlessSkillDataWrapper(entity);
    w.OnTargetChangeDelegate = onTargetChange;
    return w;
}

TargetlessEventlessSkillDataWrapper SkillUtil::SetupTargetlessEventlessSkillDataWrapper(IEntity& entity) {
    // Reuses the full lookup with empty callbacks and copies the pointers over. A component added
    // to the targetless wrapper needs its own line below, or it stays null.
    const BasicSkillDataWrapper parts = SetupBasicSkillDataWrapper(entity, nullptr, nullptr, {});
    TargetlessEventlessSkillDataWrapper w;
    w.WorldEntity = parts.WorldEntity;
    w.Combatant = parts.Combatant;
    w.SkillCaster = parts.SkillCaster;
    w.AttributeComponent = parts.AttributeComponent;
    w.Unit = parts.Unit;
    w.StatusComponent = parts.StatusComponent;
    w.AnimationComponent = parts.AnimationComponent;
    return w;
}

// There is no execution to end here, since an eventless skill runs no timeline; only the animator
// and the target watch are put back. The speed of 1 returns the animator to its normal pace.
void SkillUtil::CancelEventlessSkillDataWrapper(EventlessSkillDataWrapper& wrapper) {
    if (wrapper.AnimationComponent != nullptr) AnimationUtil::StopAnimationAndGoToDefaults(*wrapper.AnimationComponent, 1.0f);
    if (wrapper.OnTargetChangeDelegate && wrapper.Combatant != nullptr) UnregisterFromTargetDeath(*wrapper.Combatant, wrapper.OnTargetChangeDelegate);
}

// Each wrapper owns its result buffer, so one skill's area search does not overwrite another's.
TargetSkillDataWrapper SkillUtil::SetupTargetSkillDataWrapper(int capacity) {
    TargetSkillDataWrapper w;
    w.UnitsInAreaResult = std::make_unique<Queries::QueryResult<IEntity*>>(capacity);
    return w;
}

// May be called twice: the second time the pointer is null and nothing happens.
void SkillUtil::ReleaseTargetSkillDataWrapper(TargetSkillDataWrapper& wrapper) {
    if (wrapper.UnitsInAreaResult != nullptr) wrapper.UnitsInAreaResult->Data.Clear();
    wrapper.UnitsInAreaResult.reset();
}

void SkillUtil::LookAtTarget(Components::CombatantComponent& combatant, Components::WorldEntityComponent& world) {
    IEntity* target = CombatUtil::GetCurrentTarget(combatant);
    if (target == nullptr || world.Transform == nullptr) return;
    auto* targetWorld = EntityComponentCast::Get<Components::WorldEntityComponent>(*target, EntityComponentIds::WorldEntityComponent);
    if (targetWorld == nullptr || targetWorld->Transform == nullptr) return;
    const Platform::Vector3 own = world.Transform->Position();
    const Platform::Vector3 p = targetWorld->Transform->Position();
    // The height difference is dropped so that the unit turns without tilting. A target 3 ahead
    // and 5 above gives a direction of length 3 along the ground.
    const Platform::Vector3 direction(p.x - own.x, 0.0f, p.z - own.z);
    // A target at the same spot, or straight above or below, gives no heading, so the present
    // rotation is kept.
    if (direction.sqrMagnitude() <= 0.0f) return;
    world.Transform->SetRotation(Platform::Quaternion::LookRotation(direction));
}

void SkillUtil::PlaySkillAnimation(BasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed) {
    PlayTimelineWrapper(wrapper, animation, attackSpeed);
}

void SkillUtil::PlayEventlessSkillAnimation(Components::AnimationComponent& animationComponent, const SkillAnimation& animation,
                                            float attackSpeed) {
    // Set before the play call, so the animation starts with the new speed.
    if (animationComponent.Animator != nullptr) animationComponent.Animator->SetFloat("AttackSpeed", attackSpeed);
    AnimationUtil::PlayAnimationWithDefaultTransition(animationComponent, animation.AnimationName, attackSpeed);
}

// Gives the first event with that id, or null when there is none or nothing has been baked yet.
// The pointer leads into the shared event vector, which a new bake replaces, so it should not be
// kept across one.
const SkillAnimationEvent* SkillUtil::GetEventFromAnimation(const SkillAnimation& animation, int eventId) {
    if (animation.Events == nullptr) return nullptr;
    for (const auto& e : *animation.Events) {
        if (e.EventId == eventId) return &e;
    }
    return nullptr;
}

// Each effect is played on its own when its settings are above zero, so settings left at zero play
// nothing. The zoom tests only its time, and its intensity is passed on whatever its sign.
void SkillUtil::PlayCameraEffects(const CameraEffectsSettings& e) {
    if (e.DarkIntensity > 0.0f && e.DarkTime > 0.0f) Platform::CameraEffects::DarkenScreen(e.DarkIntensity, 0.25f, e.DarkTime, 0.5f);
    if (e.SlowIntensity > 0.0f && e.SlowTime > 0.0f) Platform::CameraEffects::SlowTime(e.SlowIntensity, e.SlowTime);
    if (e.ZoomTime > 0.0f) Platform::CameraEffects::ApproximateCamera(e.ZoomIntensity, e.ZoomTime);
    if (e.ShakeIntensity > 0 && e.ShakeIterations > 0) {
        Platform::CameraEffects::ShakeCamera(static_cast<float>(e.ShakeIntensity), e.ShakeIterations, e.ShakeInterval, 0.0f);
    }
}

// Only a boss under a player's control moves the camera; the same skill cast by another boss
// leaves it still.
void SkillUtil::PlayBossCameraEffects(const Components::BossUnitComponent& boss, const CameraEffectsSettings& effects) {
    if (boss.BossType.Controller == Bosses::BossController::Player) PlayCameraEffects(effects);
}

// Changes both values in place, so calling it twice on the same variables scales them twice.
void SkillUtil::ScaleAttackRange(const Components::WorldEntityComponent& world, float& range, float& radius) {
    range = ScaledAttackRange(world, range);
    radius = ScaledAttackRange(world, radius);
}

// Reads only the x scale, so it fits units scaled evenly on all axes: at a scale of 1.5 a range of
// 4 becomes 6. Without a transform the value is returned unchanged.
float SkillUtil::ScaledAttackRange(const Components::WorldEntityComponent& world, float value) {
    return world.Transform != nullptr ? value * world.Transform->LocalScale().x : value;
}

// ---- target and cast-position search ----

namespace {
// The enemy searches share this frame and pass in only the search itself. A forced target answers
// true without any search, so neither range nor position is checked for it. When nothing is found
// the current target stays as it was.
template <class Find>
bool FindEnemy(Components::CombatantComponent& combatant, Find&& find) {
    if (combatant.IsCurrentTargetForced) return true;
    TargetPriority found;
    if (!find(found)) return false;
    CombatUtil::SetCurrentTarget(combatant, found.Target);
    return true;
}
}  // namespace

bool SkillUtil::FindNearestTarget(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    return FindEnemy(combatant, [&](TargetPriority& t) { return CombatUtil::GetNearstTarget(entity, position, range, t); });
}

bool SkillUtil::FindTargetInRange(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    return FindEnemy(combatant, [&](TargetPriority& t) { return CombatUtil::GetTargetInRange(entity, position, range, t); });
}

bool SkillUtil::FindBestTargetToDisable(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    return FindEnemy(combatant, [&](TargetPriority& t) { return CombatUtil::GetBestTargetToDisable(entity, position, range, t); });
}

bool SkillUtil::FindMostDamageableArea(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range,
                                       float radius) {
    return FindEnemy(combatant, [&](TargetPriority& t) { return CombatUtil::GetMostDamageableArea(entity, position, range, radius, t); });
}

// Does not go through FindEnemy, so a forced target does not stop the search, and the ally found
// becomes the current target.
bool SkillUtil::FindNearestAlly(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range) {
    TargetPriority found;
    if (!CombatUtil::GetNearestAlly(entity, position, range, found)) return false;
    CombatUtil::SetCurrentTarget(combatant, found.Target);
    return true;
}

// A type other than these two finds nothing and leaves the target alone.
bool SkillUtil::FindEnemyTarget(FindTargetType type, IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position,
                                float range) {
    switch (type) {
        case FindTargetType::NEAREST: return FindNearestTarget(entity, combatant, position, range);
        case FindTargetType::IN_RANGE: return FindTargetInRange(entity, combatant, position, range);
        default: return false;
    }
}

bool SkillUtil::FindNearestAllyWithBehaviour(IEntity& entity, Components::CombatantComponent& combatant, const std::vector<Behaviour>& behaviours,
                                             Platform::Vector3 position, float range) {
    IEntity* found = GetNearestAllyWithBehaviour(entity, behaviours, position, range);
    if (found == nullptr) return false;
    CombatUtil::SetCurrentTarget(combatant, found);
    return true;
}

bool SkillUtil::FindNearestAllyWithConstraint(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position,
                                              std::uint32_t constraint, float range) {
    IEntity* found = GetNearestAllyWithConstraint(entity, position, constraint, range);
    if (found == nullptr) return false;
    CombatUtil::SetCurrentTarget(combatant, found);
    return true;
}

IEntity* SkillUtil::GetNearestAllyWithBehaviour(IEntity& entity, const std::vector<Behaviour>& behaviours, Platform::Vector3 position,
                                                float range) {
    // One buffer for every call (main thread only): the flee asks this of every hurt unit each choice,
    // and a list per call would allocate every time.
    static Queries::QueryResult<IEntity*> result(4);
    // The buffer is reset before and after use, so that an earlier answer or stop flag does not
    // affect this query and no pointers to units stay behind between calls.
    result.Data.Clear();
    result.StopQuery = false;
    CombatUtil::GetAlliesInArea(entity, position, range, result, false);
    IEntity* found = nullptr;
    // Takes the first match in the order the area query gave and measures no distance itself, so
    // the choice rests on that order.
    for (int i = 0; i < result.Data.Count && found == nullptr; ++i) {
        auto* ai = result.Data[i]->GetEntityComponent<AIComponent>(EntityComponentIds::AIComponent);
        if (ai != nullptr && std::find(behaviours.begin(), behaviours.end(), ai->Bahviour) != behaviours.end()) found = result.Data[i];
    }
    result.Data.Clear();
    result.StopQuery = false;
    return found;
}

IEntity* SkillUtil::GetNearestAllyWithConstraint(IEntity& entity, Platform::Vector3 position, std::uint32_t constraint, float range) {
    static Queries::QueryResult<IEntity*> result(4);  // reused, as above
    result.Data.Clear();
    result.StopQuery = false;
    CombatUtil::GetAlliesInArea(entity, position, range, result, false);
    // Here the nearest is found by measuring each ally in the buffer, not by the order of the
    // query.
    IEntity* found = result.Data.Count == 0 ? nullptr : GetNearestWithFlag(position, result, constraint);
    result.Data.Clear();
    result.StopQuery = false;
    return found;
}

// Compares squared distances, which rank the same as real ones without a square root: an offset of
// 3 and 4 counts as 25. The test is strict, so of two equally near the first is kept. Entities
// without the flag or without a transform are passed over, and null means that none was left.
IEntity* SkillUtil::GetNearestWithFlag(Platform::Vector3 position, const Queries::QueryResult<IEntity*>& result, std::uint32_t constraint) {
    float best = std::numeric_limits<float>::max();
    IEntity* chosen = nullptr;
    for (int i = 0; i < result.Data.Count; ++i) {
        IEntity* e = result.Data[i];
        if (!e->HasFlag(constraint)) continue;
        auto* world = EntityComponentCast::Get<Components::WorldEntityComponent>(*e, EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) continue;
        const float d = (world->Transform->Position() - position).sqrMagnitude();
        if (d < best) {
            best = d;
            chosen = e;
        }
    }
    return chosen;
}

Platform::Vector3 SkillUtil::GetBestPositionToCast(IEntity& caster, IEntity& target, float attackRange, float minimumRange,
                                                   SkillCastPositionChooserType type) {
    auto* targetWorld = EntityComponentCast::Get<Components::WorldEntityComponent>(target, EntityComponentIds::WorldEntityComponent);
    // A target without a transform is treated as standing at the origin.
    const Platform::Vector3 at = targetWorld != nullptr && targetWorld->Transform != nullptr ? targetWorld->Transform->Position() : Platform::Vector3{};
    switch (type) {
        case SkillCastPositionChooserType::MaxRange: return CombatUtil::GetFarthestPositionToStand(caster, at, attackRange, minimumRange).Data;
        case SkillCastPositionChooserType::ClosestToMe:
            return CombatUtil::GetPositionInsideRangeClosestToCaster(caster, at, attackRange, minimumRange).Data;
        case SkillCastPositionChooserType::NearMeNearTarget:
            return CombatUtil::GetFarthestPositionClosestToCaster(caster, at, attackRange, minimumRange).Data;
        // The caster may cast from anywhere, so its own position is the answer and it has no need
        // to move.
        case SkillCastPositionChooserType::AnyPosition: {
            auto* own = EntityComponentCast::Get<Components::WorldEntityComponent>(caster, EntityComponentIds::WorldEntityComponent);
            return own != nullptr && own->Transform != nullptr ? own->Transform->Position() : Platform::Vector3{};
        }
        case SkillCastPositionChooserType::ClosestToMeIgnoreMinRange:
            // A minimum of -1 lies below any distance, so only the outer range still limits the
            // choice.
            return CombatUtil::GetPositionInsideRangeClosestToCaster(caster, at, attackRange, -1.0f).Data;
        default: return Platform::Vector3{};
    }
}

// ---- baking ----

void SkillUtil::BakeAnimationEvents(SkillAnimation& animation, const Platform::AnimationClip& clip, float speed) {
    // Builds a new vector instead of changing the old one, because SetAnimationEvents lets several
    // animations share one; an edit in place would alter them all.
    auto events = std::make_shared<std::vector<SkillAnimationEvent>>();
    events->reserve(clip.Events.size() + 1);
    // Added by hand at time 0, so that each baked timeline has a start event even when the clip
    // itself has none. The extra place in the reserve above is for it.
    events->push_back(SkillAnimationEvent{"OnStartAnimation", GetStringHash("OnStartAnimation"), 0.0f});
    // At speed 1.5 an event at 0.6 seconds is stored as 0.4. The bakes in this class pass 1, since
    // the attack speed is applied when the timeline is played.
    for (const auto& e : clip.Events) events->push_back(SkillAnimationEvent{e.FunctionName, GetStringHash(e.FunctionName), e.Time / speed});
    animation.Events = std::move(events);
    animation.ClipDuration = clip.Length;
}

// Copies from the first model with the same animation name. The events are shared with the model
// and not duplicated. On false the animation is unchanged, so a caller can fall back to another
// way of baking.
bool SkillUtil::SetAnimationEvents(SkillAnimation& skillAnimation, const std::vector<SkillAnimation>& modelAnimations) {
    for (const auto& model : modelAnimations) {
        if (model.AnimationName == skillAnimation.AnimationName) {
            skillAnimation.ClipName = model.ClipName;
            skillAnimation.ClipDuration = model.ClipDuration;
            skillAnimation.Events = model.Events;
            return true;
        }
    }
    return false;
}

Platform::TaskHandle SkillUtil::BakeAnimation(const std::string& animationName, SkillAnimation& animation, const Bosses::BossType& type,
                                             bool isGenericAnimation, std::weak_ptr<const int> lifetime) {
    return Jobs::JobManager::Instance()->StartCoroutine(
        InnerBakeAnimation(animationName, &animation, type, isGenericAnimation, std::move(lifetime)));
}

// The name, type and token are taken by value because the task goes on after the caller's
// arguments are gone. The animation remains a plain pointer, and may be written only while the
// token shows that its skill still exists.
Platform::Task SkillUtil::InnerBakeAnimation(std::string animationName, SkillAnimation* animation, Bosses::BossType type,
                                             bool isGenericAnimation, std::weak_ptr<const int> lifetime) {
    if (lifetime.expired() || !ISkillClipSource::Current) co_return;
    // Shared with the load's callback, which may outlive this task (a task stopped with its host).
    auto arrived = std::make_shared<bool>(false);
    ISkillClipSource::Current->LoadClip(
        SkillAssetNames::AnimationAssetPath(type), SkillAssetNames::AnimationAssetName(animationName, type, isGenericAnimation),
        [animation, animationName, lifetime, arrived](std::shared_ptr<const Platform::AnimationClip> clip) {
            *arrived = true;
            // The token is tested before the animation is touched, since the pointer may no longer
            // lead anywhere. The flag above is already set, so a load that brings no clip ends the
            // wait as well and leaves the animation as it was.
            if (lifetime.expired() || clip == nullptr) return;
            animation->AnimationName = animationName;
            animation->ClipName = clip->Name;
            BakeAnimationEvents(*animation, *clip, 1.0f);
        });
    while (!*arrived && !lifetime.expired()) co_yield nullptr;
}

void SkillUtil::BakeGfx(const std::string& gfxSufix, int gfxCastId, int capacity, const Bosses::BossType& type, bool specIndependentGfx,
                        std::weak_ptr<const int> lifetime) {
    // Outside a running scene there is no host for the load: nothing is baked.
    if (Jobs::JobManager::Instance() == nullptr) return;
    // The task takes copies of its arguments, so the caller may drop its own at once. The false
    // asks for the effect of the boss's class, not the generic one.
    Jobs::JobManager::Instance()->StartCoroutine(
        InnerBakeGfx(gfxSufix, gfxCastId, capacity, type, specIndependentGfx, false, std::move(lifetime)));
}

Platform::Task SkillUtil::InnerBakeGfx(std::string gfxSufix, int gfxCastId, int capacity, Bosses::BossType type, bool specIndependentGfx,
                                       bool isGenericGfx, std::weak_ptr<const int> lifetime) {
    if (lifetime.expired() || !ISkillClipSource::Current) co_return;
    // Shared with the load's callback, which may outlive this task (a task stopped with its host).
    auto arrived = std::make_shared<bool>(false);
    // The token goes to the loader too. The callback ignores the result it is given, so a failed
    // load also ends the wait below.
    ISkillClipSource::Current->LoadGfx(SkillAssetNames::GfxAssetPath(type, isGenericGfx),
                                       SkillAssetNames::GfxAssetName(gfxSufix, type, specIndependentGfx, isGenericGfx), gfxCastId,
                                       capacity, lifetime, [arrived](bool) { *arrived = true; });
    while (!*arrived && !lifetime.expired()) co_yield nullptr;
}

// Matches by ClipName, which must therefore be filled in beforehand; an animation without a
// matching clip is left as it is. Animations that name the same clip each get their own event
// vector.
void SkillUtil::BakeSkillAnimations(const Platform::Animator& animator, std::span<SkillAnimation> animations) {
    for (const auto& clip : animator.Clips()) {
        for (auto& animation : animations) {
            if (animation.ClipName == clip.Name) BakeAnimationEvents(animation, clip, 1.0f);
        }
    }
}

void SkillUtil::BakeSkillAnimations(const Components::AnimationComponent& animation, std::span<SkillAnimation> animations) {
    if (animation.Animator != nullptr) BakeSkillAnimations(*animation.Animator, animations);
}

// The definition is cloned, so later changes to the skill's copy do not reach the one passed in.
// An owner without a game object has nothing to hold the component, and the result is null.
GoToForcedTargetComponent* SkillUtil::CreateGoToTargetSkill(Unit::Entity& owner, const GoToForcedPositionDefinition& definition) {
    if (owner.GetGameObject() == nullptr) return nullptr;
    auto* skill = owner.GetGameObject()->AddComponent<GoToForcedTargetComponent>();
    skill->Definition = definition.Clone();
    return skill;
}

// The game object is reached through the concrete entity type, so an owner of another kind gives
// null, as does one without a game object.
Npc::WanderComponent* SkillUtil::CreateWanderSkill(IEntity& owner, const Npc::WanderDefinition& definition, Platform::Vector3 spawnPosition) {
    auto* entity = dynamic_cast<Unit::Entity*>(&owner);
    if (entity == nullptr || entity->GetGameObject() == nullptr) return nullptr;
    auto* skill = entity->GetGameObject()->AddComponent<Npc::WanderComponent>();
    skill->Definition = definition.Clone();
    // The spawn position is written to the clone, so one definition can serve many units with
    // different places to wander around.
    skill->Definition.SourcePosition = spawnPosition;
    return skill;
}

Npc::CompanionComponent* SkillUtil::CreateCompanionSkill(IEntity& followed, IEntity& follower, const Npc::CompanionDefinition& definition) {
    auto* followedEntity = dynamic_cast<Unit::Entity*>(&followed);
    auto* entity = dynamic_cast<Unit::Entity*>(&follower);
    // Only the follower needs a game object, as the component is added to it; the followed unit
    // just has to be an entity that can be pointed to.
    if (followedEntity == nullptr || entity == nullptr || entity->GetGameObject() == nullptr) return nullptr;
    auto* skill = entity->GetGameObject()->AddComponent<Npc::CompanionComponent>();
    // A copy per follower: one definition shared by many would be emptied by the first that leaves
    // and turned to the last pair's unit by each new pair (docs/status.md "Changed behaviours").
    skill->Definition = definition;
    skill->Definition.EntityToFollow = followedEntity;
    return skill;
}

}  // namespace Corvane::Gameplay::Unit::Skills
