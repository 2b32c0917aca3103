/*
 * Makes units for spawn points and remembers which point each came from. TrySpawn spawns at once
 * or, when the enemy limit is reached, puts the point in a ring-shaped queue that the removal of
 * enemies empties one spawn at a time. Spawns for a point go through SpawnFor, which summons the
 * unit, records its owner and then tells the listeners; SummonAtPosition does the making alone.
 * The queue and the owner list belong to the running level context and serve from Setup to
 * Release.
 */
#include "level/flow/spawn/SpawnPointUtil.h"

#include <string>

#include "core/util/CVRandom.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/GoToPositionSpawnOption.h"
#include "level/flow/spawn/ISpawnCutscenes.h"
#include "level/flow/spawn/WanderSpawnOption.h"
#include "units/core/skills/GoToForcedTargetComponent.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/movement/WanderComponent.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "level/presentation/GfxUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "units/core/Entity.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/EntityUtil.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

SpawnPointUtil::State& SpawnPointUtil::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
using RemovedAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void SpawnPointUtil::Setup() {
    if (S()._setUp) Release();
    // The ring starts with all its slots in place, since Enqueue writes by index and takes the
    // vector's size as its capacity.
    S()._queuedSpawns.assign(QueueCapacity, Platform::ObjectRef<SpawnPoint>());
    S()._head = 0;
    S()._count = 0;
    S()._owners.clear();
    S()._owners.reserve(64);
    S()._setUp = true;
    Unit::UnitRegister::OnUnitRemoved().Register(RemovedAction(&SpawnPointUtil::OnUnitRemoved));
}

void SpawnPointUtil::Release() {
    // The register's events outlive the level: take both handlers off, whatever the register did.
    Unit::UnitRegister::StopHearingRemoved(RemovedAction(&SpawnPointUtil::OnUnitRemoved));
    if (S()._drainRegistered) Unit::UnitRegister::StopHearingRemoved(RemovedAction(&SpawnPointUtil::OnEnemyUnregistered));
    S()._drainRegistered = false;
    // Points still waiting are dropped unspawned. clear alone would keep the memory, so
    // shrink_to_fit asks for its return.
    S()._queuedSpawns.clear();
    S()._queuedSpawns.shrink_to_fit();
    S()._head = 0;
    S()._count = 0;
    S()._owners.clear();
    S()._setUp = false;
}

void SpawnPointUtil::Enqueue(SpawnPoint& spawnPoint) {
    if (S()._count == S()._queuedSpawns.size()) {
        // A full ring is copied out oldest first into one twice as large. With 4 slots and the
        // head at 3, slots 3, 0, 1, 2 go to 0 to 3, the head returns to 0 and the new point takes
        // slot 4.
        std::vector<Platform::ObjectRef<SpawnPoint>> grown(S()._queuedSpawns.empty() ? QueueCapacity : S()._queuedSpawns.size() * 2);
        for (std::size_t i = 0; i < S()._count; ++i) grown[i] = S()._queuedSpawns[(S()._head + i) % S()._queuedSpawns.size()];
        S()._queuedSpawns.swap(grown);
        S()._head = 0;
    }
    S()._queuedSpawns[(S()._head + S()._count) % S()._queuedSpawns.size()] = Platform::ObjectRef<SpawnPoint>(&spawnPoint);
    ++S()._count;
}

SpawnPoint* SpawnPointUtil::Dequeue() {
    // The queue does not keep its points alive: one that went while it waited is discarded and the
    // next is tried, so the result may be null although the queue was not empty.
    while (S()._count > 0) {
        SpawnPoint* point = S()._queuedSpawns[S()._head].Get();
        S()._queuedSpawns[S()._head].Reset();
        S()._head = (S()._head + 1) % S()._queuedSpawns.size();
        --S()._count;
        if (point != nullptr) return point;
    }
    return nullptr;
}

void SpawnPointUtil::TrySpawn(SpawnPoint& spawnPoint) {
    const auto& config = spawnPoint.BaseConfig;
    // With a limit of 10, 9 enemies present let the spawn through and 10 do not, unless the
    // override or an ally spawn applies. The queue is not consulted, so a direct spawn may
    // overtake waiting points.
    if (Unit::UnitRegister::EnemiesCurrentCount() < Unit::UnitRegister::EnemiesCountLimit() || config.Options.OverrideUnitLimit ||
        config.SpawnPlayerAlly) {
        SpawnFor(spawnPoint, nullptr);
        return;
    }
    if (!S()._setUp) {
        Platform::Debug::LogError("SpawnPointUtil.TrySpawn: the spawn service is not set up; nothing queued");
        return;
    }
    // The drain handler is registered while something waits, and the flag keeps it from being
    // registered twice.
    if (S()._count == 0 && !S()._drainRegistered) {
        Unit::UnitRegister::OnUnitRemoved().Register(RemovedAction(&SpawnPointUtil::OnEnemyUnregistered));
        S()._drainRegistered = true;
    }
    Enqueue(spawnPoint);
}

void SpawnPointUtil::OnEnemyUnregistered(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    // The removal of a unit that is no enemy, or one that leaves the count at the limit or above,
    // drains nothing; the points wait for a later removal.
    if (!(Unit::UnitRegister::EnemiesCurrentCount() < Unit::UnitRegister::EnemiesCountLimit()) ||
        !Unit::TeamUtil::IsEnemy(unit->GetTeam(), Unit::Teams::PlayerTeam)) {
        return;
    }
    SpawnPoint* next = Dequeue();
    // The handler goes off before the spawn: if a listener of that spawn queues another point,
    // TrySpawn finds the flag false and registers it anew.
    if (S()._count == 0 && S()._drainRegistered) {
        Unit::UnitRegister::StopHearingRemoved(RemovedAction(&SpawnPointUtil::OnEnemyUnregistered));
        S()._drainRegistered = false;
    }
    if (next != nullptr) SpawnFor(*next, nullptr);
}

void SpawnPointUtil::OnUnitRemoved(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr || unit->Entity() == nullptr) return;
    const Unit::IEntity* entity = unit->Entity();
    for (std::size_t i = 0; i < S()._owners.size(); ++i) {
        if (S()._owners[i].Unit != entity) continue;
        SpawnPoint* point = S()._owners[i].Point.Get();
        // The entry is erased before the point is told, so nothing that ForgetUnit sets off can
        // find it again.
        S()._owners.erase(S()._owners.begin() + static_cast<std::ptrdiff_t>(i));
        // Still listed after its removal: it left without dying (the death handler unlists first).
        if (point != nullptr) point->ForgetUnit(*unit->Entity());
        return;
    }
}

void SpawnPointUtil::ForgetOwner(const Unit::IEntity& unit, const SpawnPoint* owner) {
    for (std::size_t i = 0; i < S()._owners.size(); ++i) {
        // Both must match, so a point cannot remove an entry that names another owner of the same
        // unit.
        if (S()._owners[i].Unit == &unit && S()._owners[i].Point.Get() == owner) {
            S()._owners.erase(S()._owners.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

Unit::Entity* SpawnPointUtil::Spawn(SpawnPoint& spawnPoint) { return SpawnFor(spawnPoint, nullptr); }

Unit::Entity* SpawnPointUtil::SpawnAndCallback(SpawnPoint& spawnPoint, const std::function<void(Unit::Entity*)>& callback) {
    return SpawnFor(spawnPoint, &callback);
}

Unit::Entity* SpawnPointUtil::SpawnFor(SpawnPoint& spawnPoint, const std::function<void(Unit::Entity*)>* callback) {
    Platform::Transform& transform = *spawnPoint.GetTransform();
    const Platform::Vector3 position =
        transform.Position() + Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(spawnPoint.BaseConfig.SpawnRadius);
    Unit::Entity* unit = SummonAtPosition(spawnPoint.BaseConfig, position, transform.Rotation());
    // A failed summon ends here: no owner entry, no events and no callback.
    if (unit == nullptr) return nullptr;

    spawnPoint.TrackSpawned(*unit);
    // Recorded before the listeners run, so a unit that leaves the register during their calls can
    // already be traced to its point. Without Setup no entry is made, as no OnUnitRemoved handler
    // would clear it.
    if (S()._setUp) S()._owners.push_back(Owner{unit, Platform::ObjectRef<SpawnPoint>(&spawnPoint)});
    // The route and roaming options beside the point are given before its listeners hear the spawn.
    using Unit::Skills::SkillUtil;
    if (auto* caster = unit->GetEntityComponent<Unit::Components::SkillCasterComponent>(Unit::EntityComponentIds::SkillCasterComponent)) {
        if (const GoToPositionSpawnOption* goTo = spawnPoint.GoToPosition.Get()) {
            if (auto* skill = SkillUtil::CreateGoToTargetSkill(*unit, goTo->Definition)) SkillUtil::AddDynamicSkillToCaster(*caster, *skill);
        }
        if (const WanderSpawnOption* wander = spawnPoint.Wander.Get()) {
            if (auto* skill = SkillUtil::CreateWanderSkill(*unit, wander->Definition, unit->GetTransform()->Position())) {
                SkillUtil::AddDynamicSkillToCaster(*caster, *skill);
            }
        }
    }
    spawnPoint.OnSpawn.Call(&spawnPoint, unit);
    spawnPoint.OnSpawnForUnits.Call(&spawnPoint, unit);

    if (Gfx::GfxUtil::DefaultPool() != nullptr && unit->GetGameObject() != nullptr) {
        Gfx::GfxUtil::PlayDefaultPooledGfxAtPosition(SpawnGfxId, unit->GetTransform()->Position(), unit->GetTransform()->LocalScale(), 1.0f);
    }
    const auto& options = spawnPoint.BaseConfig.Options;
    if (options.TriggerCutscenes && ISpawnCutscenes::Current != nullptr) {
        ISpawnCutscenes::Current->PlayCutsceneIfNeverPlayed(unit->GetGameObject(), spawnPoint.GetGameObject(), options.CutsceneUniqueName,
                                                            options.CutsceneIndex);
    }
    // Comes last, so the caller gets the unit after its options, events, effect and cutscene. A
    // null pointer and an empty function are both passed over.
    if (callback != nullptr && *callback) (*callback)(unit);
    return unit;
}

Unit::Entity* SpawnPointUtil::SummonAtPosition(const SpawnPointBaseConfig& config, const Platform::Vector3& positionToSpawn,
                                               const Platform::Quaternion& rotation) {
    Unit::Entity* toSpawn = config.ToSpawn.Get();
    if (toSpawn == nullptr) {
        Platform::Debug::LogError("SpawnPointUtil: the spawn point has no unit to spawn");
        return nullptr;
    }
    Unit::IEntityController* controller = Unit::EntityUtil::GetEntityController(config.SpawnerType);
    if (controller == nullptr) {
        Platform::Debug::LogError("SpawnPointUtil: no controller of type " + std::to_string(static_cast<int>(config.SpawnerType)) +
                                  " is set up in this level");
        return nullptr;
    }
    // The options are written into room kept from the last spawn (their names and lists copied by
    // assignment into the room they took then), so that a unit spawned mid-level copies them without
    // asking the heap; a spawn made while another is being made (a unit that summons as it comes
    // in) writes into options of its own.
    static Unit::SpawnEntityOption kept;
    static bool keptInUse = false;
    Unit::SpawnEntityOption own;
    Unit::SpawnEntityOption& options = keptInUse ? own : kept;
    // Restores the flag on every way out, exceptions included. The outer spawn saves false and a
    // nested one saves true, so the end of the nested spawn leaves the room marked as in use until
    // the outer one is done.
    struct InUse {
        bool& flag;
        bool was;
        ~InUse() { flag = was; }
    } inUse{keptInUse, keptInUse};
    keptInUse = true;
    // Replaces the whole of what an earlier spawn left, so the references, position, rotation and
    // level have to be written after it.
    options = config.Options;
    for (const auto& point : config.AditionalReferences.AditionalSpawnPoints) {
        options.AditionalReferences.AditionalSpawnPoints.emplace_back(point.Get());
    }
    options.AditionalReferences.AditionalObjects = config.AditionalReferences.AditionalObjects;
    options.AditionalReferences.AditionalTexts = config.AditionalReferences.AditionalTexts;
    options.Position = positionToSpawn;
    options.Rotation = rotation;
    const int target = UnitLevelController::TargetLevelToSpawn();
    // -1 keeps the level from the configuration, 0 becomes 1 and other values are taken as they
    // are, so 7 gives level 7.
    if (target != -1) options.Level = target == 0 ? 1 : target;
    Unit::Entity* spawned = controller->SpawnEntity(*toSpawn, options);
    // The kept room holds no handle of this level's objects past the spawn.
    options.AditionalReferences.AditionalSpawnPoints.clear();
    options.AditionalReferences.AditionalObjects.clear();
    return spawned;
}

// Offsets by RandomVector3 where SpawnFor uses the flat variant, and goes straight to
// SummonAtPosition, so no owner is recorded and no spawn event of a point is raised here.
Unit::Entity* SpawnPointUtil::SummonAtMaximumDistance(const SpawnPointBaseConfig& config, const Platform::Transform& transformToSummonAt) {
    const Platform::Vector3 position = transformToSummonAt.Position() + Wrappers::CVRandom::GlobalRandom().RandomVector3(config.SpawnRadius);
    return SummonAtPosition(config, position, transformToSummonAt.Rotation());
}

}  // namespace Corvane::Gameplay::Level
