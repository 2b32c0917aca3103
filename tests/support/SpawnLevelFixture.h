/*
 * Adds spawning to the unit level fixture: a test makes a spawn point for one of the two
 * templates, spawns through the spawn service and inspects what the recording controller noted.
 * Set-up builds on the base fixture, and teardown releases this layer before handing back to it.
 */
#pragma once

#include <memory>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/SpawnPointUtil.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "platform/engine/GameObject.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/entities/UnitRegister.h"

namespace TestSupport {

// A level's unit rules, timers and spawn service, with a recording basic-unit controller and a hero
// and a minion template; the enemy limit is 20 unless a test sets another.
class SpawnLevelFixture : public UnitLevelFixture {
protected:
    using SpawnPoint = Corvane::Gameplay::Level::SpawnPoint;
    using SpawnPointUtil = Corvane::Gameplay::Level::SpawnPointUtil;

    void SetUp() override {
        UnitLevelFixture::SetUp();
        // A fixed seed makes random choices drawn from this generator repeat from run to run.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(11);
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Setup();
        // The limit is reached by reference and outlives the test, so it is set anew each time; a
        // test's own limit does not carry over to the next.
        Corvane::Gameplay::Unit::UnitRegister::EnemiesCountLimit() = 20;
        SpawnPointUtil::Setup();
        controller = std::make_unique<RecordingSpawnController>();
        heroTemplate = MakeUnitTemplate(Corvane::Gameplay::Unit::Teams::HeroesTeam);
        minionTemplate = MakeUnitTemplate(Corvane::Gameplay::Unit::Teams::PlayerTeam);
    }
    void TearDown() override {
        Corvane::Gameplay::Level::UnitLevelController::ReleaseDifficultyRamp();
        Corvane::Gameplay::Level::UnitLevelController::ReleaseRelativeDifficulty();
        SpawnPointUtil::Release();
        // The engine is reset while the timers and the recording controller still exist, and the
        // base fixture is torn down after all of them.
        Platform::Engine::Reset();
        Corvane::Gameplay::Tasks::WaitForSecondsManager::Release();
        controller.reset();
        UnitLevelFixture::TearDown();
    }

    SpawnPoint* MakePoint(const char* name, Corvane::Gameplay::Unit::Entity* toSpawn, Platform::Vector3 at = {}) {
        auto* go = Platform::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        auto* point = go->AddComponent<SpawnPoint>();
        // Only the template is filled in; a test sets other options on the returned point before
        // spawning from it.
        point->BaseConfig.ToSpawn = toSpawn;
        return point;
    }
    // Spawns enemies straight through the controller until the count reaches n.
    void FillEnemies(int n) {
        // Enemies already present count towards n: with 3 there and n at 5, two are added. With n
        // or more there, none is spawned, though the filler point is still created.
        auto* filler = MakePoint("Filler", heroTemplate);
        // Lets the count be filled up to the limit or beyond it. The loop below ends only when the
        // count reaches n, so this point must be able to spawn.
        filler->BaseConfig.Options.OverrideUnitLimit = true;
        while (Corvane::Gameplay::Unit::UnitRegister::EnemiesCurrentCount() < n) SpawnPointUtil::TrySpawn(*filler);
    }
    // Needs at least one recorded spawn, since taking the back of an empty vector is undefined.
    TestMeleeUnit* Last() const { return controller->Spawned.back(); }

    std::unique_ptr<RecordingSpawnController> controller;
    TestMeleeUnit* heroTemplate = nullptr;
    TestMeleeUnit* minionTemplate = nullptr;
};

}  // namespace TestSupport
