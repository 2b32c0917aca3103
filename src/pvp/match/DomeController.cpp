/*
 * Drives the shrinking dome of a battle and the damage outside it. Awake prepares the material and
 * collider, and InnerSetup, reached through Setup, records their full radii, starts the clock if
 * it is not yet running and joins the game loop. Each OnUpdate then passes through the warning
 * effects, the shrink in UpdateRadius and, at intervals, DamageOutside, which uses the radius just
 * computed. The end-of-battle event takes the dome out of the loop and leaves its radii as they
 * stand. The current dome is held weakly in the battle's own state.
 */
#include "pvp/match/DomeController.h"

#include <algorithm>
#include <cmath>

#include "core/loop/GameLoopManager.h"
#include "core/loop/LoopForget.h"
#include "core/pools/scene/ScenePool.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;
using Gameplay::GameLoop::GameLoopManager;

DomeController::State& DomeController::S() { return BattleContext::StateOf<State>(); }

DomeController::DomeController() = default;
// Copies the authored settings only. Collider, the clocks and the registered flag keep their
// defaults, so Awake looks up the copy's own collider and the copy does not pass for one already
// in the loop. The material becomes a separate instance; a shared one would make one dome's
// shrinking change the radius drawn for the other.
DomeController::DomeController(const DomeController& other)
    : Entity(other),
      StartTime(other.StartTime),
      Duration(other.Duration),
      DamageAmmount(other.DamageAmmount),
      damageOptions(other.damageOptions),
      InitialRadius(other.InitialRadius),
      MinMeshRadius(other.MinMeshRadius),
      MaxAuraGfxRadius(other.MaxAuraGfxRadius),
      DelayToFacesOn(other.DelayToFacesOn),
      ColliderRadius(other.ColliderRadius),
      AuraGfx(other.AuraGfx),
      AuraCastGfx(other.AuraCastGfx),
      StatuesCastGfx(other.StatuesCastGfx),
      StatuesFaceGfx(other.StatuesFaceGfx),
      DeathGfx(other.DeathGfx),
      Material(other.Material != nullptr ? other.Material->MakeInstance() : nullptr) {}

DomeController::~DomeController() { Gameplay::GameLoop::ForgetInLoop(this); }

void DomeController::Awake() {
    S()._instance = this;
    if (Material == nullptr) Material = std::make_shared<Platform::Material>("Dome", std::vector<std::string>{RadiusProperty});
    if (!Material->HasProperty(RadiusProperty)) Material->AddProperty(RadiusProperty);
    Material->SetFloat(RadiusProperty, InitialRadius);
    if (Collider == nullptr) Collider = GetGameObject()->GetComponent<Platform::SphereCollider>();
    if (Collider == nullptr) {
        Collider = GetGameObject()->AddComponent<Platform::SphereCollider>();
        // Only a collider added here takes the authored radius; one already on the object keeps
        // its own.
        Collider->radius = ColliderRadius;
    }
}

void DomeController::OnEnable() {
    _enabledTime = Platform::Time::time();
    // A dome built with its arena, before the battle's frame loop exists, is taken on at its set-up.
    if (!_registered && GameLoopManager::ShouldUpdate) GameLoopManager::RegisterUpdate(this);
}

void DomeController::OnDestroy() {
    if (_registered) GameLoopManager::UnregisterUpdate(this);
    // The end-of-battle event must not reach a dome that has gone.
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(this, &DomeController::OnEndGameCallback));
    // Tested first so that an old dome destroyed late does not clear the reference to a newer one.
    if (S()._instance.Get() == this) S()._instance.Reset();
}

// The weak reference empties when its dome is destroyed, and the scene is then searched again.
// While there is no dome the result is null and each call repeats the search.
DomeController* DomeController::Instance() {
    if (S()._instance.Get() == nullptr) S()._instance = Platform::Object::FindObjectOfType<DomeController>();
    return S()._instance.Get();
}

void DomeController::Setup() {
    if (DomeController* dome = Instance()) dome->InnerSetup();
}

void DomeController::Release() { S()._instance.Reset(); }

void DomeController::InnerSetup() {
    MultiplayerConditionManager::OnEndGame().Register(Gameplay::Callbacks::Action<bool>(this, &DomeController::OnEndGameCallback));
    _damageOutsideAreaResult.reserve(10);
    Material->SetFloat(RadiusProperty, InitialRadius);
    // These two radii are the full sizes UpdateRadius scales from. They must be read before the
    // first shrink, because UpdateRadius overwrites both the collider's radius and the material's.
    _maxMeshRadius = Material->GetFloat(RadiusProperty);
    _maxColliderRadius = Collider != nullptr ? Collider->radius : 0.0f;
    // Enabling starts its clock when it was disabled (as the scene authors it). A dome enabled before
    // the battle's frame loop existed was never taken on by it: its clock starts now.
    if (!Enabled()) {
        SetEnabled(true);
    } else if (!_registered) {
        _enabledTime = Platform::Time::time();
        GameLoopManager::RegisterUpdate(this);
    }
    Bake();
}

void DomeController::Bake() {
    Platform::GameObject* gfx = DeathGfx.Get();
    if (gfx == nullptr) return;
    if (auto* handler = gfx->GetComponent<Gameplay::Gfx::PoolableGFXHandler>()) {
        Gameplay::Pool::Scene::ScenePool::AddGFXToBeBaked(handler, DeathGfxCopies);
    }
}

float DomeController::SafeRadius() const { return Collider != nullptr ? Collider->radius : 0.0f; }

void DomeController::OnUpdate() {
    const float t = Platform::Time::time() - _enabledTime;
    auto activate = [](Platform::GameObject* gfx) {
        if (gfx != nullptr && !gfx->ActiveSelf()) gfx->SetActive(true);
    };
    // With StartTime 10 and DelayToFacesOn 1, the faces appear at 9 s, the cast effects at 9.8 s,
    // and the shrinking starts at 10 s. An effect that is already active is left alone, so these
    // tests can run on each frame.
    if (t >= StartTime - DelayToFacesOn) activate(StatuesFaceGfx.Get());
    if (t >= StartTime - 0.2f) {
        activate(StatuesCastGfx.Get());
        activate(AuraCastGfx.Get());
    }
    if (t < StartTime) return;
    const float radius = UpdateRadius(Platform::Time::deltaTime());
    // The radius moves on each frame but units are tested at intervals. The limit starts at 0, so
    // the first shrinking frame already deals damage; a pass on frame 300 puts the next on frame
    // 320.
    if (static_cast<float>(GameLoopManager::FrameCount()) < _frameToCheckEntities) return;
    DamageOutside(radius);
    _frameToCheckEntities = static_cast<float>(GameLoopManager::FrameCount() + FrameCheckInterval);
}

float DomeController::UpdateRadius(float dt) {
    // A dome without a shrinking time is shrunk at once.
    _elapsedTime = Duration > 0.0f ? std::min(_elapsedTime + dt, Duration) : Duration;
    // Worked through with a full drawn radius of 12, MinMeshRadius 3, a full collider radius of 9
    // and Duration 10: after 5 s a is 0.5, the drawn radius 6, k is (6 - 3) / 9 and the safe
    // radius 3. After 7.5 s the drawn radius is 3 and the safe radius already 0. The clamp on the
    // elapsed time keeps a from going below 0.
    const float a = Duration > 0.0f ? 1.0f - _elapsedTime / Duration : 0.0f;
    const float span = _maxMeshRadius - MinMeshRadius;
    // A full radius not above MinMeshRadius would make the division meaningless, so it leaves no
    // safe area.
    const float k = span > 0.0f ? std::max((_maxMeshRadius * a - MinMeshRadius) / span, 0.0f) : 0.0f;
    if (Collider != nullptr) Collider->radius = k * _maxColliderRadius;
    Material->SetFloat(RadiusProperty, _maxMeshRadius * a);
    if (Platform::GameObject* aura = AuraGfx.Get()) {
        if (!aura->ActiveSelf()) aura->SetActive(true);
        Platform::Transform& transform = aura->GetTransform();
        const Platform::Vector3 scale = transform.LocalScale();
        transform.SetLocalScale(Platform::Vector3(a * MaxAuraGfxRadius, a * MaxAuraGfxRadius, scale.z));
    }
    return k * _maxColliderRadius;
}

void DomeController::DamageOutside(float radius) {
    if (!UnitRegister::IsSetup()) return;
    const Platform::Vector3 centre = Collider != nullptr ? Collider->GetTransform()->Position() : GetTransform()->Position();
    // Every unit of the battle is tested, not only those on the grid cells around a safe area that
    // shrinks to nothing: at radius 0 everybody is outside.
    auto& units = UnitRegister::Entities();
    units.StartIterator();
    // Units are collected first and hurt afterwards, so nothing a hit changes in the register can
    // disturb this iteration.
    while (units.Next()) {
        Components::IUnitComponent* unit = units.Current();
        IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        auto* world = entity != nullptr ? entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent)
                                        : nullptr;
        if (world == nullptr || world->Transform == nullptr) continue;
        const Platform::Vector3 at = world->Transform->Position();
        const float dx = at.x - centre.x;
        const float dz = at.z - centre.z;
        // A unit exactly on the edge counts as inside.
        if (std::sqrt(dx * dx + at.y * at.y + dz * dz) > radius) _damageOutsideAreaResult.push_back(entity);
    }
    for (IEntity* entity : _damageOutsideAreaResult) {
        auto* alive = entity->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
        // Death is tested just before the hit, because an earlier hit of the same pass may have
        // killed this unit too.
        if (alive == nullptr || AliveUtil::IsDead(*entity)) continue;
        // The dome's damage can bring any unit to 0.
        if ((entity->Flags() & EntityContraint::CanDie) == 0u) entity->AddFlag(EntityContraint::CanDie);
        damageOptions.Damage = DamageAmmount;
        CombatUtil::DoDamage(*alive, damageOptions, DeathGfx.Get());
    }
    // The list holds plain pointers, so none may stay until the next pass, when their units may be
    // gone.
    _damageOutsideAreaResult.clear();
}

void DomeController::OnEndGameCallback(bool) {
    MultiplayerConditionManager::OnEndGame().Unregister(Gameplay::Callbacks::Action<bool>(this, &DomeController::OnEndGameCallback));
    if (_registered) GameLoopManager::UnregisterUpdate(this);
}

}  // namespace Corvane::Multiplayer
