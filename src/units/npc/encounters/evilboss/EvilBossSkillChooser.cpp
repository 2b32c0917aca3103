/*
 * Picks the boss's next skill from its distance to the target, the fight's level and counters kept
 * between calls. Checks run from weakest to strongest and each may replace the choice before it,
 * so their order is the priority. The result may be null. Each call advances the counters, so it
 * should be made only for a real decision.
 */
#include "units/npc/encounters/evilboss/EvilBossSkillChooser.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/skills/HighestPrioritySkillChooser.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

namespace {

bool Available(Skills::IUnitSkillComponent* skill) { return skill != nullptr && skill->IsAvailable(); }

}  // namespace

// The general choice by priority; it leaves the boss's counters untouched.
Skills::SkillChoosen EvilBossSkillChooser::ChooseSkill(IEntity& entity, const std::vector<Skills::SkillPriority>& priorities) {
    Skills::HighestPrioritySkillChooser highest;
    return highest.ChooseSkill(entity, priorities);
}

Skills::IUnitSkillComponent* EvilBossSkillChooser::ChooseEvilBossSkill(EvilBossUnit& unit, Platform::Vector3 targetPosition, int level) {
    auto& random = Wrappers::CVRandom::GlobalRandom();
    EntityLastLevel = EntityCurrentLevel;
    EntityCurrentLevel = level;

    Skills::IUnitSkillComponent* choice = nullptr;
    const int basicCount = static_cast<int>(unit.BasicAttacks.size());
    // Without basic attacks there is no index to draw (it would be -1).
    if (basicCount > 0) choice = unit.BasicAttacks[static_cast<std::size_t>(random.RangeI(basicCount - 1))];

    const float d = (targetPosition - unit.GetTransform()->Position()).magnitude();
    // A near target holds the leap back for a number of calls. With a maximum of 3, three near
    // calls count up and the fourth may leap; a far target allows it at once.
    if (d < JumpDistance && JumpExplodeAttempts != JumpExplodeMaxAttempts) {
        ++JumpExplodeAttempts;
    } else if (Available(unit.JumpExplode)) {
        choice = unit.JumpExplode;
        JumpExplodeAttempts = 0;
    }
    if (Available(unit.Whirlwind) && d <= CloseDistance) choice = unit.Whirlwind;
    if (level >= 1) {
        if (Available(unit.SummonMultiple) && TeamUtil::GetEnemyEntities(unit.BasicComponents.Unit).empty()) choice = unit.SummonMultiple;
        const auto* last = dynamic_cast<const Skills::IUnitSkillComponent*>(unit.BasicComponents.SkillCaster.LastSkill);
        const bool afterLeapOrFirstBasic =
            last != nullptr && (last == unit.JumpExplode || (basicCount > 0 && last == unit.BasicAttacks.front()));
        if (Available(unit.BladeStorm) && d <= CloseDistance && afterLeapOrFirstBasic) choice = unit.BladeStorm;
    }
    // From the third bar on a basic attack is followed by a combo strike, available or not.
    if (level >= 2 && unit.ComboStrike != nullptr && ((unit.ComboStrike->IsAvailable() && d <= CloseDistance) || BasicAttackCounter >= 1)) {
        choice = unit.ComboStrike;
    }
    if (level >= 3 && UltimateSkillCounter >= UltimateSkillEvery) {
        // Draws 0 or 1. If the drawn skill is unavailable the counter stays, so the next call
        // draws again.
        const int r = random.RangeI(1);
        if (r == 1 && Available(unit.ProjectileFromAbove)) {
            choice = unit.ProjectileFromAbove;
            UltimateSkillCounter = 0;
        } else if (r == 0 && Available(unit.SummonMultipleAround)) {
            choice = unit.SummonMultipleAround;
            UltimateSkillCounter = 0;
        }
    }
    const bool basic = choice != nullptr && std::find(unit.BasicAttacks.begin(), unit.BasicAttacks.end(), choice) != unit.BasicAttacks.end();
    // Any other choice resets this, so basic attacks and combo strikes can alternate from level 2
    // on.
    BasicAttackCounter = basic ? BasicAttackCounter + 1 : 0;
    // True only on the first call after a change of level, so the special is forced once, over
    // every choice above.
    if (EntityLastLevel != EntityCurrentLevel) {
        if (level == 1 || level == 2) {
            unit.RemoveFlag(CAN_TAKE_DAMAGE_CONSTRAINTS);
            Skills::IUnitSkillComponent* special = level == 1 ? unit.MeteorStorm : unit.TurretAround;
            if (special != nullptr) choice = special;
        }
    }
    ++UltimateSkillCounter;
    return choice;
}

}  // namespace Corvane::Gameplay::Unit::Encounters
