/*
 * Listens for two arrivals, the unit of its own point and the one to stay near, and passes both to
 * the pairing, which calls Follow once it has the two. The second arrival comes either from the
 * boss controller or from another spawn point, chosen in Awake. Follow then gives the first unit a
 * dynamic companion skill. OnDestroy takes the listeners off again and empties the pairing.
 */
#include "level/flow/spawn/CompanionSpawnOption.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/movement/CompanionComponent.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using BossAction = Callbacks::Action<>;
using Unit::Controllers::BossController;
}  // namespace

// The pairing lives and dies with the option, so its action may hold the option.
CompanionSpawnOption::CompanionSpawnOption()
    : _pairing(true, [this](Unit::IEntity& self, Unit::IEntity& companion) { Follow(self, companion); }) {}

// The pairing is built anew instead of copied, since its action captures this: a copied action
// would call Follow on the other option. _registered keeps its default false, so the copy has no
// listeners until its own Awake.
CompanionSpawnOption::CompanionSpawnOption(const CompanionSpawnOption& other)
    : Platform::Component(other),
      Definition(other.Definition),
      SpawnPointReference(other.SpawnPointReference),
      IsBossCompanion(other.IsBossCompanion),
      CompanionSpawnPoint(other.CompanionSpawnPoint),
      _pairing(true, [this](Unit::IEntity& self, Unit::IEntity& companion) { Follow(self, companion); }) {}

void CompanionSpawnOption::Awake() {
    if (auto* point = GetGameObject()->GetComponent<SpawnPoint>()) point->CompanionSpawnOption = this;
    // Registers on the points the references hold at this moment, so a copied option must have its
    // references remapped before this runs.
    if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Register(SpawnAction(this, &CompanionSpawnOption::OnSelfSpawn));
    if (IsBossCompanion) {
        BossController::OnPlayerControlledBossAdded.Register(BossAction(this, &CompanionSpawnOption::OnBossSpawn));
    } else if (SpawnPoint* target = CompanionSpawnPoint.Get()) {
        target->OnSpawn.Register(SpawnAction(this, &CompanionSpawnOption::OnTargetSpawn));
    }
    _registered = true;
}

void CompanionSpawnOption::OnSelfSpawn(SpawnPoint*, Unit::IEntity* unit) { _pairing.SelfArrived(unit); }

void CompanionSpawnOption::OnTargetSpawn(SpawnPoint*, Unit::IEntity* unit) { _pairing.OtherArrived(unit); }

// The event carries no boss, so the current one is asked of the controller.
void CompanionSpawnOption::OnBossSpawn() { _pairing.OtherArrived(BossController::PlayerControlledBoss()); }

void CompanionSpawnOption::Follow(Unit::IEntity& self, Unit::IEntity& companion) const {
    using Unit::Skills::SkillUtil;
    auto* caster = self.GetEntityComponent<Unit::Components::SkillCasterComponent>(Unit::EntityComponentIds::SkillCasterComponent);
    if (caster == nullptr) return;
    // The followed unit goes first and the follower second; the skill lands on the follower's
    // caster, and a unit without a caster gets none.
    if (auto* skill = SkillUtil::CreateCompanionSkill(companion, self, Definition)) SkillUtil::AddDynamicSkillToCaster(*caster, *skill);
}

void CompanionSpawnOption::OnDestroy() {
    // Without a finished Awake there is nothing to take off. Both possible sources are
    // unregistered without asking IsBossCompanion.
    if (_registered) {
        if (SpawnPoint* self = SpawnPointReference.Get()) self->OnSpawn.Unregister(SpawnAction(this, &CompanionSpawnOption::OnSelfSpawn));
        BossController::OnPlayerControlledBossAdded.Unregister(BossAction(this, &CompanionSpawnOption::OnBossSpawn));
        if (SpawnPoint* target = CompanionSpawnPoint.Get()) target->OnSpawn.Unregister(SpawnAction(this, &CompanionSpawnOption::OnTargetSpawn));
        _registered = false;
    }
    _pairing.Clear();
}

void CompanionSpawnOption::RemapReferences(const Platform::CloneMap& map) {
    SpawnPointReference = map.Map(SpawnPointReference);
    CompanionSpawnPoint = map.Map(CompanionSpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
