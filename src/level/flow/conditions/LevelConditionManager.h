#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "core/registry/SingletonComponent.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

class LevelCondition;

// The objectives of the running level: copies every root template of the current level, keeps the
// lists of all, ongoing, completed and failed conditions, decides the end of the level, sums the
// rewards of the completed ones and revives a lost level.
//
// Lifetime contract: one manager serves one level after another; every scene unload (and the
// manager's destruction) clears it: every condition is detached from what it listens to, deferred
// work and countdowns stop, and the lists are emptied. The end of a level is decided once until a
// revive reopens it.
class LevelConditionManager : public ::Corvane::Utils::SingletonComponent<LevelConditionManager> {
public:
    // The player's ids of optional objectives completed in earlier plays (installed by the
    // composition root; none until then).
    static inline const std::vector<int>* (*PlayerOptionalConditions)() = nullptr;
    // The UI's scene-unload event (installed by the composition root).
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::SceneUnloadEvent> SceneUnloadEvent{};

    std::vector<LevelConditionPtr> AllLevelConditions;
    std::vector<LevelConditionPtr> OnGoingLevelCondition;
    std::vector<LevelConditionPtr> CompletedLevelConditions;
    std::vector<LevelConditionPtr> FailedLevelConditions;

    Callback<> OnLevelConditionSetup{1, true};
    Callback<int, std::string> OnLevelConditionTextChange{1, true};
    Callback<ILevelCondition*> OnLevelConditionAdded{1, true};
    Callback<ILevelCondition*> OnLevelConditionCompleted{1, true};

    bool LevelResult() const { return _levelResult; }
    bool LevelFinished() const { return _levelFinished; }
    bool Initialized() const { return _initialized; }

    std::vector<LevelConditionPtr> OptionalLevelConditionsCompleted() const;

    void Start() override;
    void OnDisable() override;

    void SetupLevelConditions();
    void ClearAll();
    void AddObjective(const LevelConditionPtr& levelCondition);
    void OnObjectiveCompleted(ILevelCondition* levelCondition);
    void ValidateEndLevel();
    void Revive();
    void OnSceneChange(std::string sceneName);
    void CompleteIfInPlayerOptionalObjectives(ILevelCondition& levelCondition);
    // Ends the level once: later calls (the end rule's own completions, a minigame) do nothing
    // until a revive reopens the level.
    void FinishLevel(bool result);

    // Runs the step a number of frames later (1: the next frame) when the condition still exists
    // then; work left when the level is cleared never runs.
    void RunNextFrame(std::weak_ptr<LevelCondition> condition, void (*step)(LevelCondition&), int frames = 1);

protected:
    void OnDestroy() override;

private:
    LevelConditionPtr Find(const std::vector<LevelConditionPtr>& list, const ILevelCondition* condition) const;
    static void Remove(std::vector<LevelConditionPtr>& list, const ILevelCondition* condition);
    Platform::Task NextFrame(std::weak_ptr<LevelCondition> condition, void (*step)(LevelCondition&), int frames, unsigned generation);

    // A copy of a list that completing its conditions changes, made in room kept from the level's
    // set-up (the level's end completes conditions in a steady frame); an ending may complete
    // another condition and start the same walk again, so each depth has its own room.
    class Snapshot {
    public:
        Snapshot(LevelConditionManager& owner, const std::vector<LevelConditionPtr>& list);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        const std::vector<LevelConditionPtr>& Items() const { return *_items; }

    private:
        LevelConditionManager& _owner;
        std::vector<LevelConditionPtr> _own;
        std::vector<LevelConditionPtr>* _items;
    };
    static constexpr std::size_t SnapshotDepths = 4;
    std::array<std::vector<LevelConditionPtr>, SnapshotDepths> _snapshots;
    std::size_t _snapshotDepth = 0;

    bool _levelResult = false;
    bool _levelFinished = false;
    bool _initialized = false;
    bool _listening = false;
    unsigned _generation = 0;
};

}  // namespace Corvane::Gameplay::Level
