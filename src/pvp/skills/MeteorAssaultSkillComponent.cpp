/*
 * Runs a timed rain of projectiles from the frame loop. Apply resets the timer and counter and
 * puts the skill on the loop, OnUpdate launches one meteor per elapsed interval, and the skill
 * leaves the loop once the count is reached. Damage is not dealt at launch:
 * CheckProjectileCollision deals it around the position it is given. SubBake prepares the
 * projectile service ahead of the first launch, and SubRelease ends both the updates and the
 * service's tie to this skill.
 */
#include "pvp/skills/MeteorAssaultSkillComponent.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/IPlaceablePresentation.h"
#include "units/core/entities/IEntity.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

MeteorAssaultSkillComponent::~MeteorAssaultSkillComponent() { Unregister(); }

// The check lets the last meteor, the release and the destructor all call this in any order. This
// class never writes the flag itself; it changes only through SetRegisteredOnUpdate.
void MeteorAssaultSkillComponent::Unregister() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

void MeteorAssaultSkillComponent::SubBake(const MultiplayerModelInfo*) {
    Npc::INpcProjectiles::BakeIfAny(Npc::NpcProjectileKind::ArcExplosive, Projectile.Get(), MeteorsBaked);
    Npc::INpcProjectiles::PrepareIfAny(*this);
}

void MeteorAssaultSkillComponent::SubRelease() {
    Unregister();
    Npc::INpcProjectiles::ForgetIfAny(*this);
}

void MeteorAssaultSkillComponent::Apply() {
    // A full timer makes the first update fire at once. With DurationBetween 0.5 and MaxMeteors 3,
    // meteors leave on the first update and then roughly 0.5 s and 1 s later. A cast during a
    // running rain restarts the count on the same registration.
    _timer = DurationBetween;
    _count = 0;
    if (!_registered) GameLoopManager::RegisterUpdate(this);
}

void MeteorAssaultSkillComponent::OnUpdate() {
    _timer += Platform::Time::deltaTime();
    if (_timer < DurationBetween) return;
    Fire();
    // Set to zero rather than reduced by the interval, so a long frame launches one meteor and
    // drops the excess time. The count rises even when Fire returned early, so the rain still
    // ends.
    _timer = 0.0f;
    ++_count;
    // At least one meteor falls, whatever the count.
    if (_count >= MaxMeteors) Unregister();
}

void MeteorAssaultSkillComponent::Fire() {
    Platform::GameObject* meteor = Projectile.Get();
    if (meteor == nullptr || _casterTransform == nullptr || Npc::INpcProjectiles::Current == nullptr) return;
    auto& random = Gameplay::Wrappers::CVRandom::GlobalRandom();
    // The caster's position is added to neither point.
    const Platform::Vector3 landing = random.RandomVector3Flat(BasicDefinition.Attack.Range);
    Platform::Vector3 start = random.RandomVector3Flat(FallSpread);
    start.y = FallHeight;
    // Halfway along the straight line: start (2, 25, 0) and landing (6, 0, 4) give (4, 12.5, 2).
    const Platform::Vector3 middle = start + (landing - start) * 0.5f;
    Npc::INpcProjectiles::Current->LaunchArcExplosiveWithMidPoint(*meteor, *this, start, middle, landing, _casterTransform->LocalScale());
    // The ground marker fills over the meteor's fall, in the caster's team's colour.
    IEntity* owner = Entity();
    auto* unit = owner != nullptr ? owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
    if (unit != nullptr && Gameplay::Placeables::IPlaceablePresentation::Current != nullptr) {
        Gameplay::Placeables::IPlaceablePresentation::Current->CreateFillingGaugeGizmo(unit->GetTeam(), landing, Npc::INpcProjectiles::Current->FlightDuration(*meteor),
                                                                                        BasicDefinition.Attack.Radius);
    }
}

// Returns true on every path, even when a part is unbound and no damage is done.
bool MeteorAssaultSkillComponent::CheckProjectileCollision(Npc::NpcProjectileKind, Platform::Vector3 projectilePosition) {
    IEntity* owner = Entity();
    auto* found = _targetSkillDataWrapper.UnitsInAreaResult.get();
    if (owner == nullptr || found == nullptr || _attribute == nullptr || _combatant == nullptr) return true;
    found->Data.Clear();
    CombatUtil::GetEnemiesInArea(*owner, projectilePosition, BasicDefinition.Attack.Radius, *found);
    // Built once per landing, so each enemy caught is hit with the same options.
    const DamageOptions hit = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, projectilePosition);
    for (int i = 0; i < found->Data.Count; ++i) {
        if (auto* alive = found->Data[i]->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent)) {
            CombatUtil::DoDamage(*_combatant, *alive, hit);
        }
    }
    // Later landings reuse this list, so it is emptied before and after use and keeps no unit
    // pointers in between.
    found->Data.Clear();
    Gameplay::Sound::SoundUtil::PlaySound(*owner, BasicDefinition.Sounds(), 0, false, false);
    return true;
}

void MeteorAssaultSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    // Appended to the entries already in the list; 0.5 s and 6 meteors are shown as 3.
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, DurationBetween * static_cast<float>(MaxMeteors),
                                                                     POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
