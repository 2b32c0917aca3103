#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "units/boss/controllers/Boss.h"

namespace TestSupport {

// A boss made directly in the scene: an animator with the clips "Attack" (apply at 0.4 s of 1 s) and
// "Skill" (apply at 0.5 s, can-move at 0.8 s of 1 s), its data components set up by SetUpNow, as the
// boss set-up does (the entity table, the world grid, movement, combat, the skill caster: trinket
// ids to the trinket list, basic attacks to theirs, a priority per castable skill; then each skill's
// Setup and Bake). Its components are released when it is destroyed.
class TestBoss final : public Corvane::Gameplay::Unit::Bosses::Boss {
public:
    std::vector<int> TrinketIds;

    void SetUpNow();
    bool IsSetUp() const { return _setUp; }
    void OnDestroy() override;

private:
    bool _setUp = false;
};

struct TestBossSettings {
    std::string Name = "Boss";
    Corvane::Gameplay::Unit::Bosses::BossController Controller = Corvane::Gameplay::Unit::Bosses::BossController::AI;
    Corvane::Gameplay::Unit::Teams Team = Corvane::Gameplay::Unit::Teams::PlayerTeam;
    Platform::Vector3 Position{};
    float Scale = 1.0f;
    int Level = 1;
    float Health = 1000.0f;
    float AttackSpeed = 0.0f;
    std::uint32_t Flags = 0;
    bool SetUp = true;
};

// A boss carrying the given skills (made by the caller, e.g. from assets).
TestBoss* MakeTestBoss(const TestBossSettings& shape, std::vector<std::unique_ptr<Corvane::Gameplay::Unit::Skills::IBossSkillComponent>> skills);

}  // namespace TestSupport
