#pragma once

#include <vector>

#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/WatchedUnitHandlers.h"
#include "platform/engine/ObjectRef.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Level {

class SpawnPoint;

// Ranked levels: every death of an enemy it listens to adds the unit's points to the level's score;
// the player's boss dying ends it with success (the score collected stands).
class HighScoreCondition : public LevelCondition {
public:
    // The ranked HUD's score counter (installed by the interface; none until then).
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::UpdateScore> UpdateScore{};

    HighScoreCondition();
    HighScoreCondition(const HighScoreCondition& other);

    void Register() override;
    void Unregister() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "HighScoreCondition"; }

private:
    void OnUnitSpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit);
    void OnUnitDeath(Unit::Components::IUnitComponent* unit);
    void OnBossDeath();

    std::vector<Platform::ObjectRef<SpawnPoint>> _spawnPoints;
    WatchedUnitHandlers _units;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Level
