/*
 * Turns a spec into an active melee unit: an inactive object gets the optional animator, then the
 * unit with its stats and attack, and is switched on last so that nothing wakes half filled.
 */
#include "support/MeleeUnitSpec.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/TestMeleeUnit.h"

namespace TestSupport {

TestMeleeUnit* MakeMeleeUnit(const MeleeUnitSpec& spec) {
    auto* go = Platform::GameObject::Create(spec.Name);
    go->SetActive(false);
    go->GetTransform().SetPosition(spec.Position);
    if (spec.WithAnimator) {
        auto* animator = go->AddComponent<Platform::Animator>();
        // The apply event sits 0.4 s into a clip of 1 s, so a hit tied to it lands before the clip
        // ends.
        animator->AddClip(Platform::AnimationClip{"Attack", 1.0f, false, {{"OnSkillApply", 0.4f}}});
    }
    auto* unit = go->AddComponent<TestMeleeUnit>();
    unit->SetFlags(spec.Flags);
    auto& c = unit->Components;
    c.Unit.Team = spec.Team;
    c.Unit.Level = spec.Level;
    c.Alive.Health = {spec.Health, spec.Health};
    c.Combatant.AttackPower = {spec.AttackPower, spec.AttackPower};
    // The pair starts with equal numbers: a Defense of 5 gives {5, 5}.
    c.Combatant.Defense = {spec.Defense, spec.Defense};
    c.World.Diameter = spec.Diameter;
    unit->Melee.Definition.Damage.Damage = spec.Damage;
    unit->Melee.Definition.Damage.DamageOrigin = Corvane::Gameplay::Unit::DamageOrigin::BASIC;
    unit->Melee.Definition.Cooldown = spec.Cooldown;
    unit->Melee.Definition.Range = spec.Range;
    unit->Melee.Animation.AnimationName = "Attack";
    unit->Melee.Animation.ClipName = "Attack";
    go->SetActive(true);
    return unit;
}

}  // namespace TestSupport
