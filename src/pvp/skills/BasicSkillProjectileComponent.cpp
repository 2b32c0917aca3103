/*
 * Fires a seeker at the current target on each apply and answers its hit. Launch takes both the
 * transform recorded at the cast's start and the target as it is now; the base then calls
 * AdjustHit for the damage options and OnStruck for the feedback.
 */
#include "pvp/skills/BasicSkillProjectileComponent.h"

#include "level/presentation/sound/SoundUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void BasicSkillProjectileComponent::SubBake(const MultiplayerModelInfo*) { BakeShot(OnHitGFX.Gfx.Get(), 1); }

void BasicSkillProjectileComponent::Apply() {
    IEntity* target = CurrentTarget();
    // The target can be lost between the start of the cast and this event; with nobody to shoot
    // at, the cast ends at once.
    if (target == nullptr) {
        EndSkillCast();
        return;
    }
    Launch(_targetTransform.Get(), *target);
}

// Counted as a basic attack's hit whatever the skill is flagged as.
void BasicSkillProjectileComponent::AdjustHit(DamageOptions& options) { options.DamageOrigin = DamageOrigin::BASIC; }

void BasicSkillProjectileComponent::OnStruck(IEntity& target) {
    Platform::GameObject* gfx = OnHitGFX.Gfx.Get();
    auto* world = target.GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (gfx != nullptr && world != nullptr && world->Transform != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *world->Transform, attackSpeed);
    }
    // The sound belongs to the caster and plays even when the struck unit has no transform to show
    // the effect on.
    if (Entity() != nullptr) Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), 0, false, false);
}

}  // namespace Corvane::Multiplayer
