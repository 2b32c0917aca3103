#pragma once

#include <string>
#include <vector>

#include "level/flow/spawn/IBossHandOver.h"
#include "support/LevelServiceFake.h"
#include "units/core/Entity.h"

namespace TestSupport {

// Installs itself as the boss controllers' hand-over for its lifetime and records every call, with the
// hired boss's id as it stood when each boss was added.
class RecordingBossHandOver final : public Corvane::Gameplay::Level::IBossHandOver {
public:
    // The one installed before (the game's, in a game test) comes back afterwards.
    RecordingBossHandOver() = default;
    RecordingBossHandOver(const RecordingBossHandOver&) = delete;
    RecordingBossHandOver& operator=(const RecordingBossHandOver&) = delete;

    void AddBossEntity(Corvane::Gameplay::Unit::Entity& boss) override { Calls.push_back("boss " + std::to_string(boss.Id())); }
    void AddTutorialBossEntity(Corvane::Gameplay::Unit::Entity& boss) override {
        Calls.push_back("tutorial " + std::to_string(boss.Id()));
    }
    void AddAIBossEntity(Corvane::Gameplay::Unit::Entity& boss) override {
        Calls.push_back("ai " + std::to_string(boss.Id()));
        HiredIdWhenAdded.push_back(BossForHireId);
    }
    void SetBossForHireId(int entityId) override { BossForHireId = entityId; }

    std::vector<std::string> Calls;
    std::vector<int> HiredIdWhenAdded;
    int BossForHireId = 0;

private:
    LevelServiceFake<Corvane::Gameplay::Level::IBossHandOver> _install{Current, this, &LevelServiceFake<Corvane::Gameplay::Level::IBossHandOver>::Services::BossHandOver};
};

}  // namespace TestSupport
