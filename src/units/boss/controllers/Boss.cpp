#include "units/boss/controllers/Boss.h"

#include "units/core/entities/IEntityController.h"

namespace Corvane::Gameplay::Unit::Bosses {

// A clone takes the template's settings; its skills come from its own set-up.
Boss::Boss(const Boss& other)
    : Entity(other),
      UnitComponent(other.UnitComponent),
      AliveComponent(other.AliveComponent),
      CombatantComponent(other.CombatantComponent),
      MovementComponent(other.MovementComponent),
      AnimationComponent(other.AnimationComponent),
      SkillCasterComponent(other.SkillCasterComponent),
      WorldEntityComponent(other.WorldEntityComponent),
      AttributeComponent(other.AttributeComponent),
      DummyReferencesComponent(other.DummyReferencesComponent),
      StatusComponent(other.StatusComponent),
      ApplicableEffectComponent(other.ApplicableEffectComponent),
      CarrierComponent(other.CarrierComponent),
      AutoAttack(other.AutoAttack),
      ActiveSkills(other.ActiveSkills),
      TrinketActiveSkill(other.TrinketActiveSkill),
      PassiveSkillInstances(other.PassiveSkillInstances) {
    Kind = EntityKind::Boss;
    ReserveListeners();
}

void Boss::ReserveListeners() {
    // The controller's walk to a tapped point and a skill's follow of its target listen together.
    MovementComponent.OnReachTarget.Reserve(2);
}

void Boss::ReleaseSkills() {
    if (_skillsReleased) return;
    _skillsReleased = true;
    for (auto& skill : OwnedSkills) {
        if (skill) skill->Release();
    }
}

void Boss::OnDestroy() {
    ReleaseSkills();
    // Its controller lets it go: no handler of the controller stays on it, no table keeps it.
    if (IEntityController* controller = EntityController()) controller->ReleaseEntity(*this);
    Entity::OnDestroy();
}

}  // namespace Corvane::Gameplay::Unit::Bosses
