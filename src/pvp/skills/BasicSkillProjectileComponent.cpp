#include "pvp/skills/BasicSkillProjectileComponent.h"

#include <utility>

#include "level/presentation/sound/SoundUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

void BasicSkillProjectileComponent::SubBake(const MultiplayerModelInfo*) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::Seeker, Seeker.Get(), 1);
    Npc::INpcProjectiles::PrepareIfAny(*this);
    Npc::INpcPresentation::BakeGfxIfAny(OnHitGFX.Gfx.Get());
    _baked = true;
}

void BasicSkillProjectileComponent::SubRelease() {
    SeekerShotBase::SubRelease();
    // What the bake added to the scene's pools goes back with the copy that added it.
    if (std::exchange(_baked, false)) Npc::INpcPresentation::UnbakeGfxIfAny(OnHitGFX.Gfx.Get());
}

void BasicSkillProjectileComponent::Apply() {
    IEntity* target = CurrentTarget();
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
    if (Entity() != nullptr) Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), 0, false, false);
}

}  // namespace Corvane::Multiplayer
