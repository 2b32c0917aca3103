/*
 * Runs delayed area explosions from one static list shared by all placers. Place appends a record
 * with its deadlines, and OnUpdate takes each record through arming, watching and triggered, at
 * most one phase per frame. EnemyNear and Explode work with the same query result, made in Setup.
 * A finished record leaves through End, which may call out to a skill, so the update loop looks at
 * the list afresh after it. Setup has to come before Place, which otherwise lays nothing.
 */
#include "units/npc/skills/NpcBombs.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/INpcPresentation.h"
#include "units/npc/skills/IBombExplosionCallback.h"

namespace Corvane::Gameplay::Unit::Npc {

NpcBombs NpcBombs::_manager;

namespace {

// Spaces out the area queries of one bomb; at 60 frames per second this is one look about every
// third of a second.
constexpr std::uint32_t FramesBetweenChecks = 20;
constexpr int QueryCapacity = 5;

IEntity* AsEntity(Platform::Component* component) { return component != nullptr ? dynamic_cast<IEntity*>(component) : nullptr; }

Pool::CVPool<Placeables::Bomb>* PoolOf(int32_t uniqueId) {
    auto* pools = Pool::Scene::ScenePool::Pools<Placeables::Bomb>();
    return pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
}

}  // namespace

void NpcBombs::Setup() {
    // A second Setup in a row drops the old list and registration first, so the manager is on the
    // frame loop only once.
    Release();
    _bombs = std::make_unique<std::vector<Bomb>>();
    _bombs->reserve(10);
    _query = std::make_unique<Queries::QueryResult<IEntity*>>(QueryCapacity);
    _instance = &_manager;
    GameLoop::GameLoopManager::RegisterUpdate(_instance);
}

void NpcBombs::Release() {
    // The test lets Release run without a Setup before it, as happens on the first Setup.
    if (_instance != nullptr) GameLoop::GameLoopManager::UnregisterUpdate(_instance);
    _instance = nullptr;
    _bombs.reset();
    _query.reset();
}

int NpcBombs::Place(Platform::GameObject* bombTemplate, Platform::Vector3 position, Platform::Quaternion rotation,
                    IBombExplosionCallback& callback, IEntity& placer, const Settings& settings) {
    if (_bombs == nullptr) return 0;
    // The placer is kept as a reference to a Component, so an entity that is not one cannot lay a
    // bomb and gets 0.
    auto* placerObject = dynamic_cast<Platform::Component*>(&placer);
    if (placerObject == nullptr) return 0;
    Bomb bomb;
    // Ids start at 1, which leaves 0 for failure, and keep counting across Release and Setup.
    bomb.Id = ++_nextId;
    if (Placeables::Bomb* bombTemplateComponent = bombTemplate != nullptr ? bombTemplate->GetComponent<Placeables::Bomb>() : nullptr) {
        bomb.UniqueId = bombTemplateComponent->UniqueId();
        // Without a template, a pool or an instance from it the record is still made: the bomb
        // then runs its phases with no object of its own.
        if (auto* pool = PoolOf(bomb.UniqueId)) {
            if (Placeables::Bomb* instance = pool->UseInstance()) {
                Platform::Transform& at = instance->GetGameObject()->GetTransform();
                at.SetPosition(position);
                at.SetRotation(rotation);
                at.SetLocalScale(settings.Scale);
                instance->GetGameObject()->SetActive(true);
                bomb.Instance = Platform::ObjectRef<Platform::Component>(instance);
            }
        }
    }
    bomb.Placer = Platform::ObjectRef<Platform::Component>(placerObject);
    bomb.Callback = &callback;
    bomb.BombSettings = settings;
    // Replaces whatever source the caller put in the options.
    bomb.BombSettings.Options.DamageSource = position;
    bomb.Position = position;
    auto& random = Wrappers::CVRandom::GlobalRandom();
    const float now = Platform::Time::time();
    bomb.ArmTime = now + random.RangeF(0.5f, 1.3f);
    // Only an offset until the bomb arms, when the current frame is added: an offset of 7 and
    // arming on frame 500 give a first look on frame 507.
    bomb.NextCheckFrame = static_cast<std::uint32_t>(random.RangeI(0, 10));
    // 0 stands for no time limit. The limit counts from the laying, not from the arming.
    bomb.LifeEndTime = settings.LifeDuration > 0.0f ? now + settings.LifeDuration : 0.0f;
    _bombs->push_back(bomb);
    return bomb.Id;
}

void NpcBombs::Forget(IBombExplosionCallback& callback) {
    if (_bombs == nullptr) return;
    for (Bomb& bomb : *_bombs) {
        // The loop goes on after a match, as one skill can have several bombs out.
        if (bomb.Callback == &callback) bomb.Callback = nullptr;
    }
}

bool NpcBombs::EnemyNear(IEntity& placer, const Bomb& bomb) {
    _query->Data.Clear();
    CombatUtil::GetEnemiesInArea(placer, bomb.Position, bomb.BombSettings.Radius, *_query);
    const bool found = _query->Data.Count > 0;
    // Emptied again so that no entity pointers are kept until the next look.
    _query->Data.Clear();
    return found;
}

void NpcBombs::Explode(Bomb& bomb, IEntity* placer) {
    if (placer == nullptr) return;
    DamageInAreaWrapper area;
    area.Combatant = placer->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
    area.AreaCenter = bomb.Position;
    area.Radius = bomb.BombSettings.Radius;
    area.UnitsInAreaResult = _query.get();
    area.DamageOptions = bomb.BombSettings.Options;
    area.WorldEntity = EntityUtil::GetWorld(*placer);
    // A placer without a combatant component deals no damage, but OnUpdate still ends the bomb.
    if (area.Combatant != nullptr) CombatUtil::DealDamageInRadius(area);
}

void NpcBombs::End(std::size_t index) {
    // Copied and erased before OnExplode is called, so a callback that lays another bomb cannot
    // disturb the record being read here. Later bombs move down by one place.
    Bomb bomb = (*_bombs)[index];
    _bombs->erase(_bombs->begin() + static_cast<std::ptrdiff_t>(index));
    // Back to its pool whether or not anyone is told.
    if (auto* instance = dynamic_cast<Placeables::Bomb*>(bomb.Instance.Get())) {
        instance->GetGameObject()->SetActive(false);
        if (auto* pool = PoolOf(bomb.UniqueId)) pool->FreeInstance(instance);
    }
    if (bomb.Callback != nullptr) bomb.Callback->OnExplode(bomb.Id);
}

void NpcBombs::OnUpdate() {
    if (_bombs == nullptr) return;
    const float now = Platform::Time::time();
    const std::uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    // The list is tested on each turn because a callback run by End may release the manager. The
    // index advances only past a bomb that stays; after End the next one already sits at i.
    for (std::size_t i = 0; _bombs != nullptr && i < _bombs->size();) {
        Bomb& bomb = (*_bombs)[i];
        IEntity* placer = AsEntity(bomb.Placer.Get());
        // Tested ahead of the phase, so a death during the warmup also prevents the explosion.
        if (placer == nullptr || AliveUtil::IsDead(*placer)) {
            // The placer died first: the bomb ends without damage.
            End(i);
            continue;
        }
        switch (bomb.Phase) {
            case State::Arming:
                if (now >= bomb.ArmTime) {
                    bomb.Phase = State::Watching;
                    bomb.NextCheckFrame += frame;
                }
                break;
            case State::Watching: {
                // Looked at only once armed: laid at 10 s with a LifeDuration of 0.4 and armed at
                // 11 s, the bomb is overdue since 10.4 but triggers on the update after arming.
                // With a LifeDuration of 5 and a warmup of 1 it triggers at 15 s and explodes at
                // 16 s.
                const bool lifeOver = bomb.LifeEndTime > 0.0f && now >= bomb.LifeEndTime;
                bool trigger = lifeOver;
                if (!trigger && frame >= bomb.NextCheckFrame) {
                    bomb.NextCheckFrame = frame + FramesBetweenChecks;
                    trigger = EnemyNear(*placer, bomb);
                }
                if (trigger) {
                    bomb.Phase = State::Triggered;
                    bomb.ExplodeTime = now + bomb.BombSettings.WarmupDuration;
                    auto* unit = EntityUtil::GetUnit(*placer);
                    // The gauge is display only: without a presentation or a unit the bomb still
                    // explodes at ExplodeTime.
                    if (INpcPresentation::Current != nullptr && unit != nullptr) {
                        INpcPresentation::Current->ShowFillingGauge(unit->GetTeam(), bomb.Position, bomb.BombSettings.WarmupDuration,
                                                                    bomb.BombSettings.Radius);
                    }
                }
                break;
            }
            case State::Triggered:
                if (now >= bomb.ExplodeTime) {
                    // Damage comes before End, because Explode reads the record that End erases.
                    Explode(bomb, placer);
                    End(i);
                    continue;
                }
                break;
        }
        ++i;
    }
}

}  // namespace Corvane::Gameplay::Unit::Npc
