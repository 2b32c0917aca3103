#pragma once

#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "core/registry/ContextStates.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/BattleStateSlot.h"
#include "units/core/Entity.h"
#include "units/core/combat/DamageOptions.h"

namespace Platform {
class GameObject;
class Material;
class SphereCollider;
}  // namespace Platform

namespace Corvane::Multiplayer {

// The arena's dome: after StartTime seconds of battle it shrinks over Duration seconds, the drawn
// radius ("_Radius" of its material) from its full size to 0 and the safe area (its collider's
// radius) to 0 once the drawn radius reaches MinMeshRadius; every 20 frames each living unit of the
// battle standing outside the safe area takes DamageAmmount, mortal or not. It freezes when the
// battle ends. The battle's dome is the running battle's (Instance reads it).
class DomeController final : public Gameplay::Unit::Entity, public Gameplay::GameLoop::IUpdatable {
public:
    static constexpr int FrameCheckInterval = 20;
    static constexpr const char* RadiusProperty = "_Radius";

    float StartTime = 0.0f;
    float Duration = 0.0f;
    float DamageAmmount = 0.0f;
    Gameplay::Unit::DamageOptions damageOptions{};
    float InitialRadius = 0.0f;
    float MinMeshRadius = 3.0f;
    float MaxAuraGfxRadius = 1.027f;
    float DelayToFacesOn = 1.0f;
    // The safe area's radius as authored, for a dome whose object carries no collider.
    float ColliderRadius = 0.0f;
    Platform::ObjectRef<Platform::GameObject> AuraGfx;
    Platform::ObjectRef<Platform::GameObject> AuraCastGfx;
    Platform::ObjectRef<Platform::GameObject> StatuesCastGfx;
    Platform::ObjectRef<Platform::GameObject> StatuesFaceGfx;
    Platform::ObjectRef<Platform::GameObject> DeathGfx;
    // The material the dome's shader draws its radius from.
    std::shared_ptr<Platform::Material> Material;
    Platform::SphereCollider* Collider = nullptr;

    DomeController();
    DomeController(const DomeController& other);
    ~DomeController() override;

    // The arena's dome; found once per battle when the arena was built before its battle began.
    static DomeController* Instance();
    static void Setup();
    static void Release();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    void InnerSetup();
    // Readies the hit effect's copies in the scene pool, so that the dome's first hits make none.
    void Bake();
    static constexpr int DeathGfxCopies = 8;
    // Shrinks by dt seconds; the safe area's radius.
    float UpdateRadius(float dt);
    void OnEndGameCallback(bool won);
    float SafeRadius() const;
    float ElapsedTime() const { return _elapsedTime; }

private:
    void DamageOutside(float radius);

    bool _registered = false;
    float _enabledTime = 0.0f;
    float _elapsedTime = 0.0f;
    float _maxMeshRadius = 0.0f;
    float _maxColliderRadius = 0.0f;
    float _frameToCheckEntities = 0.0f;
    std::vector<Gameplay::Unit::IEntity*> _damageOutsideAreaResult;

    struct State final : Util::ContextStates::State {
        static constexpr BattleStateSlot Slot = BattleStateSlot::Dome;
        Platform::ObjectRef<DomeController> _instance;
    };
    static State& S();
};

}  // namespace Corvane::Multiplayer
