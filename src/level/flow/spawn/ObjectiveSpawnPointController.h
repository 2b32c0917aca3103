#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::Level {

class ILevelCondition;
class LevelConditionManager;
class ObjectiveSpawnPoint;

// The registry of the objective spawn point kind, from the level scene's Setup to its Release. Setup
// listens to the level condition manager's conditions that start and complete; matching entries (by
// objective id) schedule their spawn, and those with OnlyOnce leave the list. A destroyed entry is
// dropped; Release stops listening unless the manager is already gone.
class ObjectiveSpawnPointController {
public:
    static void Setup();
    static void Release();
    static bool IsSetup() { return S()._setUp; }
    static void AddSpawnPoint(ObjectiveSpawnPoint& spawnPoint);
    static std::size_t Count() { return S()._spawnPoints.size(); }

    static void OnLevelConditionAdded(ILevelCondition* condition);
    static void OnLevelConditionCompleted(ILevelCondition* condition);
    // The same by objective id.
    static void OnObjectiveAdded(int objectiveId) { Fire(objectiveId, true); }
    static void OnObjectiveCompleted(int objectiveId) { Fire(objectiveId, false); }

private:
    static void Fire(int objectiveId, bool started);

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::ObjectiveSpawnPoints;
        bool _setUp = false;
        Platform::ObjectRef<LevelConditionManager> _manager{};
        std::vector<Platform::ObjectRef<ObjectiveSpawnPoint>> _spawnPoints{};
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Level
