#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;
class TriggeredSpawnPoint;

// The registry of the triggered spawn point kind, from the level scene's Setup to its Release. Without
// it (another scene) a triggered kind warns and never fires; a destroyed kind is skipped.
class TriggeredSpawnPointController {
public:
    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._setUp; }
    static void AddSpawnPoint(TriggeredSpawnPoint& spawnPoint);
    static void OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity* entity);

private:
    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::TriggeredSpawnPointController;
        bool _setUp = false;
        std::vector<Platform::ObjectRef<TriggeredSpawnPoint>> _triggeredSpawnPoints{};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
