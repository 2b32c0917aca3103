/*
 * Takes a bomb from a shared pool at each apply, puts it in front of the caster and arms it with
 * damage worked out at that moment. OnExplode later returns the bomb to its pool and plays the
 * sound if this skill still lists it. _bombInstances tracks the bombs without owning them, so
 * clearing it leaves them on the ground. The pool is looked up by UniqueId, both when a bomb is
 * taken and when it goes back.
 */
#include "pvp/skills/PlaceBombSkillComponent.h"

#include <algorithm>
#include <utility>

#include "core/pools/scene/ScenePool.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/skills/MultiplayerSkillUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/Bomb.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::Placeables::Bomb;
using Gameplay::Pool::Scene::ScenePool;

namespace {

Gameplay::Pool::CVPool<Bomb>* BombPoolOf(int uniqueId) {
    // Null stands for an unregistered pool kind as well as for an id without a pool; callers treat
    // both alike.
    if (!ScenePool::IsKind<Bomb>()) return nullptr;
    auto* pools = ScenePool::Pools<Bomb>();
    return pools != nullptr ? pools->Item(uniqueId, nullptr) : nullptr;
}

void ReturnToItsPool(Bomb& bomb) {
    // Switched off before it is freed, so an instance back in the pool is already inactive.
    // Without a pool the bomb is just left inactive.
    if (Platform::GameObject* object = bomb.GetGameObject()) object->SetActive(false);
    if (auto* pool = BombPoolOf(bomb.UniqueId())) pool->FreeInstance(&bomb);
}

Bomb* BombOf(Platform::GameObject* templateObject) { return templateObject != nullptr ? templateObject->GetComponent<Bomb>() : nullptr; }

}  // namespace

PlaceBombSkillComponent::~PlaceBombSkillComponent() = default;

void PlaceBombSkillComponent::SubSetup() {
    _bombInstances.clear();
    // This is room, not a limit: with 3, a fourth bomb makes the vector grow. The max with 0
    // matters because a negative count cast to size_t would turn huge and reserve would throw.
    _bombInstances.reserve(static_cast<std::size_t>(std::max(MaxSimultaneousBombs, 0)));
}

void PlaceBombSkillComponent::SubBake(const MultiplayerModelInfo*) {
    if (Bomb* bomb = BombOf(BombToPlace.Get()); bomb != nullptr && ScenePool::IsKind<Bomb>()) {
        ScenePool::AddBombToBeBaked(bomb, 1);
        // Set only when a bomb was really added, so SubRelease doesn't remove one that was never
        // baked.
        _baked = true;
    }
}

void PlaceBombSkillComponent::SubRelease() {
    // exchange reads and clears the flag in one step, so a second release removes nothing.
    if (std::exchange(_baked, false)) {
        if (Bomb* bomb = BombOf(BombToPlace.Get()); bomb != nullptr && ScenePool::IsKind<Bomb>()) ScenePool::RemoveBomb(bomb, 1);
    }
    // The bombs on the ground outlive a released skill: each takes itself back when it goes off.
    _bombInstances.clear();
}

void PlaceBombSkillComponent::Apply() {
    Bomb* model = BombOf(BombToPlace.Get());
    IEntity* owner = Entity();
    if (model == nullptr || owner == nullptr || _casterTransform == nullptr || _combatant == nullptr || _attribute == nullptr) return;
    auto* unit = owner->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    Gameplay::Pool::CVPool<Bomb>* pool = BombPoolOf(model->UniqueId());
    // The unit is tested before UseInstance runs, so no bomb leaves the pool that couldn't be
    // given a team below.
    Bomb* bomb = pool != nullptr && unit != nullptr ? pool->UseInstance() : nullptr;
    if (bomb == nullptr) return;
    Platform::GameObject* object = bomb->GetGameObject();
    object->SetActive(true);
    // A caster at (2, 0, 0) facing (0, 0, 1) with a distance of 1 puts the bomb at (2, 0, 1).
    const Platform::Vector3 point = _casterTransform->Position() + _casterTransform->Forward() * DistanceToPlace;
    object->GetTransform().SetPosition(point);
    object->GetTransform().SetRotation(_casterTransform->Rotation());
    // The bomb's own damage rule: the multiplier stays as authored, and the bomb puts its own place as the source.
    DamageOptions options = BasicDefinition.Attack.Options;
    options.Damage = MultiplayerSkillUtil::HitOptions(BasicDefinition.Attack, *_attribute, point).Damage;
    // Listed before Setup, so OnExplode finds the bomb however soon it is called.
    _bombInstances.push_back(bomb);
    bomb->Setup(*this, *_combatant, unit->GetTeam(), options, BasicDefinition.Attack.Radius, BombWarmupTime, _casterTransform->LocalScale(),
                TimeBeforeExplode);
}

void PlaceBombSkillComponent::OnExplode(Bomb& bomb) {
    auto it = std::find(_bombInstances.begin(), _bombInstances.end(), &bomb);
    // Kept in a bool because the erase invalidates the iterator. It is false once a release or a
    // new setup has cleared the list: such a bomb still goes back to its pool, but without the
    // sound.
    const bool ours = it != _bombInstances.end();
    if (ours) _bombInstances.erase(it);
    ReturnToItsPool(bomb);
    if (ours && Entity() != nullptr) Gameplay::Sound::SoundUtil::PlaySound(*Entity(), BasicDefinition.Sounds(), 0, false, false);
}

void PlaceBombSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    // The base fills the row first and the duration is appended to its list. A warm-up of 1 and a
    // wait of 4 show as 5.
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(
        ActiveSkillEffect(SkillExtraInformation::DURATION, BombWarmupTime + TimeBeforeExplode, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
