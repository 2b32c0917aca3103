/*
 * Keeps a set of orbs on a unit from Setup until one shared ending. Setup stores weak links to the
 * unit, its transform and the damage callback, then registers for OnUpdate, which moves the orbs,
 * tests the end time and asks for damage. Timeout, a vanished transform and the placer's death all
 * go through Explode, which shows the blasts and then calls Finish. OnDestroy calls Finish
 * directly, so a destroyed holder plays no blasts.
 */
#include "units/core/placeables/OrbHolder.h"

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace Corvane::Gameplay::Placeables {

// Only the template's configuration is copied. The update and death registrations, the links and
// the timers start at their defaults, so a copy never believes it holds a registration that
// belongs to its source, and it does nothing until its own Setup.
OrbHolder::OrbHolder(const OrbHolder& other)
    : Platform::Component(other),
      Corvane::Gameplay::Utils::PooledIdentity(other),
      GameLoop::IUpdatable(),
      ExplosionGFX(other.ExplosionGFX),
      MapGfx(other.MapGfx),
      OrbsToRotate(other.OrbsToRotate),
      OrbsRotationSpeed(other.OrbsRotationSpeed),
      AllOrbs(other.AllOrbs) {}

void OrbHolder::RemapReferences(const Platform::CloneMap& map) {
    // After copying, these links still name the source's orbs; without the mapping a copy would
    // turn and stop the orbs of its template.
    for (auto& orb : OrbsToRotate) orb = map.Map(orb);
    for (auto& orb : AllOrbs) orb = map.Map(orb);
    if (MapGfx != nullptr) ExplosionGFX = MapGfx(map, ExplosionGFX);
}

void OrbHolder::Setup(IOrbDamageCallback& damager, Unit::Components::IUnitComponent& unitPlacer, Platform::Transform& transformToFollow,
                      Platform::Vector3 scale, float lifeTime) {
    _unitPlacer = UnitPart<Unit::Components::IUnitComponent>(&unitPlacer);
    // Finish must undo this registration with the same object and method pair, and the flag below
    // records that it is owed.
    unitPlacer.GetOnDeathCallback().Register({this, &OrbHolder::OnPlacerDeath});
    _placerDeathRegistered = true;
    _endTime = Platform::Time::time() + lifeTime;
    _damager = WeakCallback<IOrbDamageCallback>(&damager);
    _transformToFollow = &transformToFollow;
    // The random offset spreads the first damage checks of holders set up on the same frame. If
    // the first falls on frame 107, the next is due on frame 127.
    _frameToCollide = GameLoop::GameLoopManager::FrameCount() + static_cast<std::uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(10));
    GetTransform()->SetLocalScale(scale);
    if (!_registeredOnUpdate) GameLoop::GameLoopManager::RegisterUpdate(this);
    GetTransform()->SetPosition(transformToFollow.Position());
    for (const auto& orb : AllOrbs) {
        if (auto* effect = orb.Get()) effect->Play();
    }
}

void OrbHolder::OnUpdate() {
    Platform::Transform* follow = _transformToFollow.Get();
    if (follow == nullptr) {
        // The followed unit went away without dying: the orbs end with it.
        Explode();
        return;
    }
    for (std::size_t i = 0; i < OrbsToRotate.size(); ++i) {
        Platform::Transform* orb = OrbsToRotate[i].Get();
        if (orb == nullptr) continue;
        // An orb without a speed entry gets 0: it follows the unit but does not turn. At 90
        // degrees per second, a frame of 0.02 s turns it by 1.8 degrees.
        const float speed = i < OrbsRotationSpeed.size() ? OrbsRotationSpeed[i] : 0.0f;
        // About the world's up axis: the turn goes on the left of the orb's world rotation.
        orb->SetRotation(Platform::Quaternion::AngleAxis(speed * Platform::Time::deltaTime(), Platform::Vector3(0.0f, 1.0f, 0.0f)) * orb->Rotation());
        orb->SetPosition(follow->Position());
    }
    // Tested before the damage check, so the frame that ends the orbs deals no hit.
    if (Platform::Time::time() >= _endTime) {
        Explode();
        return;
    }
    // An overdue check still runs, and the next is counted from the current frame, so missed
    // checks are not made up.
    if (_frameToCollide <= GameLoop::GameLoopManager::FrameCount()) {
        if (IOrbDamageCallback* damager = _damager.Get()) damager->ValidateCollisions(follow->Position());
        _frameToCollide = GameLoop::GameLoopManager::FrameCount() + FrameCheckInterval;
    }
}

void OrbHolder::Explode() {
    Platform::Transform* follow = _transformToFollow.Get();
    // Read before Finish clears the link; blasts fall back to scale 1 when the transform is gone.
    const Platform::Vector3 scale = follow != nullptr ? follow->LocalScale() : Platform::Vector3(1.0f, 1.0f, 1.0f);
    for (const auto& orb : AllOrbs) {
        Platform::ParticleSystem* effect = orb.Get();
        if (effect == nullptr) continue;
        if (ExplosionGFX != nullptr && IPlaceablePresentation::Current != nullptr) {
            IPlaceablePresentation::Current->PlayPooledGfx(*ExplosionGFX, effect->GetTransform()->Position(), scale, 1.0f);
        }
        effect->Stop();
    }
    Finish();
}

// Can run twice, as when Explode is followed by OnDestroy, because the two flags guard the
// unregistering. The death callback has to be removed before _unitPlacer is reset, since the unit
// is reached through it.
void OrbHolder::Finish() {
    if (_placerDeathRegistered) {
        if (auto* unit = _unitPlacer.Get()) unit->GetOnDeathCallback().Unregister({this, &OrbHolder::OnPlacerDeath});
        _placerDeathRegistered = false;
    }
    _transformToFollow = nullptr;
    _damager.Reset();
    _unitPlacer.Reset();
    if (_registeredOnUpdate) GameLoop::GameLoopManager::UnregisterUpdate(this);
}

void OrbHolder::OnPlacerDeath(Unit::Components::IUnitComponent*) { Explode(); }

void OrbHolder::OnDestroy() { Finish(); }

}  // namespace Corvane::Gameplay::Placeables
