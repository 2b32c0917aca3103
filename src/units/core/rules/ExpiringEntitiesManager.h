#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/loop/IUpdatable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Ends the timed lives of summoned units: a unit registered here dies (its health set to 0) once its
// seconds of game time have passed, or as soon as its master is dead or gone; a unit that dies in
// another way, or is gone, is dropped. Registered on the frame loop from Setup to Release.
//
// Lifetime contract: units and masters are held weakly, so a unit destroyed while registered is only
// dropped; Release forgets every entry without killing.
class ExpiringEntitiesManager final : public GameLoop::IUpdatable {
public:
    static constexpr std::size_t DefaultCapacity = 20;

    static void Setup();
    static void Release();
    static bool IsSetUp() { return _instance != nullptr; }

    // Nothing happens before Setup or for a unit without attributes.
    static void SetToExpire(float seconds, IEntity& master, IEntity& unit);
    // Ends the timed life of the unit with that id at once: entries are taken from the front of the
    // list while the front one has that id.
    static void KillUnitEarly(int entityId);
    static std::size_t Count() { return _entries != nullptr ? _entries->size() : 0; }

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

private:
    struct Entry {
        Platform::ObjectRef<Platform::Component> Unit;
        Platform::ObjectRef<Platform::Component> Master;
        int UnitId = 0;
        float EndTime = 0.0f;
    };

    static void Kill(IEntity& unit);

    bool _registeredOnUpdate = false;
    static ExpiringEntitiesManager _manager;
    static inline ExpiringEntitiesManager* _instance = nullptr;
    static inline std::unique_ptr<std::vector<Entry>> _entries;
};

}  // namespace Corvane::Gameplay::Unit
