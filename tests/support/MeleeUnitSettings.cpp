/*
 * Makes a melee unit straight in the scene: the object is built inactive, the settings are written
 * to its components and its attack, and only then is it switched on, so the unit wakes with its
 * values in place.
 */
#include "support/MeleeUnitSettings.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/TestMeleeUnit.h"

namespace TestSupport {

TestMeleeUnit* MakeMeleeUnit(const MeleeUnitSettings& setup) {
    auto* go = Platform::GameObject::Create(setup.Name);
    go->SetActive(false);
    go->GetTransform().SetPosition(setup.Position);
    if (setup.WithAnimator) {
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    }
    auto* unit = go->AddComponent<TestMeleeUnit>();
    unit->SetFlags(setup.Flags);
    auto& c = unit->Components;
    c.Unit.Team = setup.Team;
    c.Unit.Level = setup.Level;
    // Both numbers of the pair get the same value, so a Health of 100 gives {100, 100}.
    c.Alive.Health = {setup.Health, setup.Health};
    c.Combatant.AttackPower = {setup.AttackPower, setup.AttackPower};
    c.Combatant.Defense = {setup.Defense, setup.Defense};
    c.World.Diameter = setup.Diameter;
    unit->Melee.Definition.Damage.Damage = setup.Damage;
    unit->Melee.Definition.Damage.DamageOrigin = Corvane::Gameplay::Unit::DamageOrigin::BASIC;
    unit->Melee.Definition.Cooldown = setup.Cooldown;
    unit->Melee.Definition.Range = setup.Range;
    // Must match the clip name added above, or the attack would find no clip to play.
    unit->Melee.Animation.AnimationName = "Attack";
    unit->Melee.Animation.ClipName = "Attack";
    go->SetActive(true);
    return unit;
}

}  // namespace TestSupport
