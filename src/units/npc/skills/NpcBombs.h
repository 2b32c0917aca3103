#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Npc {

class IBombExplosionCallback;

// The bombs laid by units: a bomb arms itself after a random 0.5 to 1.3 s, then looks every 20
// frames (the first look within 10 frames) for enemies of its placer within its radius; once one is
// found it shows a filling gauge and explodes WarmupDuration seconds later, damaging every enemy in its
// radius with the stored options. With a LifeDuration above 0 it also triggers by itself after that
// time. When its placer dies first it ends without damage. Either way its skill is told once and its
// pooled object (when its template is pooled) goes back to its pool. Registered on the frame loop from
// Setup to Release.
//
// Lifetime contract: the placer and the skill are not reached after they go: the placer is held
// weakly, and a skill that goes away calls Forget, after which its bombs still end and return to their
// pool but tell nobody.
class NpcBombs final : public GameLoop::IUpdatable {
public:
    struct Settings {
        DamageOptions Options;
        float Radius = 0.0f;
        float WarmupDuration = 0.0f;
        Platform::Vector3 Scale{1.0f, 1.0f, 1.0f};
        float LifeDuration = 0.0f;
    };

    static void Setup();
    static void Release();
    static bool IsSetUp() { return _instance != nullptr; }

    // Lays a bomb of the template (its pooled object, when the scene pools it) at the position; its id
    // (0: none, before Setup).
    static int Place(Platform::GameObject* bombTemplate, Platform::Vector3 position, Platform::Quaternion rotation,
                     IBombExplosionCallback& callback, IEntity& placer, const Settings& settings);
    static void Forget(IBombExplosionCallback& callback);
    static std::size_t Count() { return _bombs != nullptr ? _bombs->size() : 0; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    enum class State { Arming, Watching, Triggered };
    struct Bomb {
        int Id = 0;
        Platform::ObjectRef<Platform::Component> Instance;
        int32_t UniqueId = 0;
        Platform::ObjectRef<Platform::Component> Placer;
        IBombExplosionCallback* Callback = nullptr;
        Settings BombSettings;
        Platform::Vector3 Position;
        State Phase = State::Arming;
        float ArmTime = 0.0f;
        std::uint32_t NextCheckFrame = 0;
        float LifeEndTime = 0.0f;
        float ExplodeTime = 0.0f;
    };

    static bool EnemyNear(IEntity& placer, const Bomb& bomb);
    static void Explode(Bomb& bomb, IEntity* placer);
    static void End(std::size_t index);

    bool _registeredOnUpdate = false;
    static NpcBombs _manager;
    static inline NpcBombs* _instance = nullptr;
    static inline std::unique_ptr<std::vector<Bomb>> _bombs;
    static inline std::unique_ptr<Queries::QueryResult<IEntity*>> _query;
    static inline int _nextId = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
