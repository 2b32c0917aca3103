/*
 * Runs a totem's life from the frame loop: Setup starts it, OnUpdate scans for allies until the
 * end time, Finish releases them and starts the fade, and OnGfxFinish hands the totem back. The
 * list of protected units is the shared state. Add and RemoveAt keep it in step with two things
 * placed on each unit, the death callback and the extra target reference, so entries must go in
 * and out through them.
 */
#include "units/core/placeables/BaitTotem.h"

#include <algorithm>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Placeables {

// Copies only the identity, the links and the animation name. Caster, protected units, timing and
// loop registration start at their defaults, so a copy of a running totem doesn't count as
// registered or as protecting anyone.
BaitTotem::BaitTotem(const BaitTotem& other)
    : Platform::Component(other),
      Corvane::Gameplay::Utils::PooledIdentity(other),
      GameLoop::IUpdatable(),
      LoopGfx(other.LoopGfx),
      Animator(other.Animator),
      DeathAnimation(other.DeathAnimation) {}

void BaitTotem::Setup(IBaitTotemCaster& caster, Unit::Components::CombatantComponent& combatant, float radius, float duration) {
    _currentEntities.reserve(5);
    _combatant = UnitPart<Unit::Components::CombatantComponent>(&combatant);
    _caster = WeakCallback<IBaitTotemCaster>(&caster);
    _radius = radius;
    _endTime = Platform::Time::time() + duration;
    _finishing = false;
    _damageInAreaResult.Data.Clear();
    // The random offset lets totems that are set up in the same frame scan on different frames.
    _frameToCheckCollision =
        GameLoop::GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
    if (auto* loop = LoopGfx.Get()) loop->Play();
    GetGameObject()->SetActive(true);
    // The previous life of a reused totem ended in its death animation, so the idle one has to be
    // started again.
    if (auto* animator = Animator.Get()) animator->CrossFadeInFixedTime("Idle", 0.0f);
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
}

std::vector<int> BaitTotem::ProtectedIds() const {
    std::vector<int> ids;
    for (const Protected& p : _currentEntities) ids.push_back(p.Id);
    return ids;
}

void BaitTotem::OnUpdate() {
    if (_finishing) {
        // The loop effect fades out before the totem goes back.
        auto* loop = LoopGfx.Get();
        // A missing effect counts as faded: such a totem is handed back on the first update after
        // Finish.
        if (loop == nullptr || !loop->IsAlive()) OnGfxFinish();
        return;
    }
    if (Platform::Time::time() >= _endTime) {
        Finish();
        return;
    }
    if (_frameToCheckCollision > GameLoop::GameLoopManager::FrameCount()) return;
    // A scan on frame 100 sets the next one for frame 130; updates on frames 101 to 129 return at
    // the check above.
    _frameToCheckCollision = GameLoop::GameLoopManager::FrameCount() + CheckCollisionFrameInterval;
    Unit::Components::CombatantComponent* combatant = _combatant.Get();
    Unit::IEntity* caster = combatant != nullptr ? combatant->Entity() : nullptr;
    // When the caster is gone the query is skipped and the result stays empty, so the second loop
    // below releases every protected unit.
    if (caster != nullptr) Unit::CombatUtil::GetAlliesInArea(*caster, GetTransform()->Position(), _radius, _damageInAreaResult, true);
    for (int i = 0; i < _damageInAreaResult.Data.Count; ++i) {
        if (Unit::IEntity* entity = _damageInAreaResult.Data[i]) Add(*entity);
    }
    // Goes backwards because RemoveAt erases from the list being walked. Units are matched by id,
    // so an entry whose unit no longer exists is simply not found and gets removed.
    for (std::size_t i = _currentEntities.size(); i-- > 0;) {
        bool inside = false;
        for (int k = 0; k < _damageInAreaResult.Data.Count && !inside; ++k) {
            inside = _damageInAreaResult.Data[k] != nullptr && _damageInAreaResult.Data[k]->Id() == _currentEntities[i].Id;
        }
        if (!inside) RemoveAt(i);
    }
    // The result holds raw entity pointers, which must not be kept until a later scan.
    _damageInAreaResult.Data.Clear();
}

void BaitTotem::Add(Unit::IEntity& entity) {
    const int id = entity.Id();
    // Each scan passes in the units already protected as well; without this check they would get
    // another callback and another reference every time.
    if (std::any_of(_currentEntities.begin(), _currentEntities.end(), [id](const Protected& p) { return p.Id == id; })) return;
    auto* dummy = entity.GetEntityComponent<Unit::Components::DummyReferencesComponent>(Unit::EntityComponentIds::DummyReferencesComponent);
    // Tested before anything is registered, so a unit that is turned down here leaves nothing to
    // undo.
    if (dummy == nullptr || Unit::DummyUtil::GetReference(*dummy, Unit::DummyReferenceType::DummyProjectileTarget) == nullptr) return;
    auto* unit = entity.GetEntityComponent<Unit::Components::IUnitComponent>(Unit::EntityComponentIds::UnitComponent);
    // A unit without this component is still protected, but its death is not reported here; it is
    // released by a later scan or at the totem's end.
    if (unit != nullptr) unit->GetOnDeathCallback().Register({this, &BaitTotem::OnDeath});
    _currentEntities.push_back({id, UnitPart<Unit::Components::DummyReferencesComponent>(dummy), UnitPart<Unit::Components::IUnitComponent>(unit)});
    Unit::DummyUtil::AddReference(*dummy, Unit::DummyReferenceType::DummyProjectileTarget, GetTransform());
}

void BaitTotem::RemoveAt(std::size_t index) {
    // Copied because erase invalidates the element, while its links are still needed to undo what
    // Add did. Each link is checked on its own, as either part may be gone.
    Protected p = _currentEntities[index];
    _currentEntities.erase(_currentEntities.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* unit = p.Unit.Get()) unit->GetOnDeathCallback().Unregister({this, &BaitTotem::OnDeath});
    if (auto* dummy = p.Dummy.Get()) Unit::DummyUtil::RemoveReferenceByTransform(*dummy, GetTransform());
}

void BaitTotem::OnDeath(Unit::Components::IUnitComponent* unit) {
    Unit::IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
    if (entity == nullptr) return;
    for (std::size_t i = _currentEntities.size(); i-- > 0;) {
        if (_currentEntities[i].Id == entity->Id()) RemoveAt(i);
    }
}

void BaitTotem::RemoveAll() {
    while (!_currentEntities.empty()) RemoveAt(_currentEntities.size() - 1);
}

// The totem stays registered on the loop, since OnUpdate has to watch the effect fade. Protection
// ends now, at the start of the fade, not when the totem is handed back.
void BaitTotem::Finish() {
    _finishing = true;
    if (auto* loop = LoopGfx.Get()) loop->Stop();
    RemoveAll();
    if (auto* animator = Animator.Get()) animator->CrossFadeInFixedTime(DeathAnimation, 0.0f);
}

void BaitTotem::OnGfxFinish() {
    _finishing = false;
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
    // Taken before the link is reset, because the caster is told only after the totem has let go
    // of its links and left the loop.
    IBaitTotemCaster* caster = _caster.Get();
    _caster.Reset();
    _combatant.Reset();
    // The caster may destroy the totem inside OnTotemFinish; the weak reference shows that before
    // the totem's own members are used again.
    const Platform::ObjectRef<BaitTotem> self(this);
    if (caster != nullptr) caster->OnTotemFinish(*this);
    if (self.Get() != nullptr) GetGameObject()->SetActive(false);
}

// Destruction can come before Finish, while units still hold a callback to this object and a
// reference to its transform. Both are taken back here, and the caster is not told.
void BaitTotem::OnDestroy() {
    RemoveAll();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Gameplay::Placeables
