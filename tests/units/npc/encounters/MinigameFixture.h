#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "support/RecordingMinigameServices.h"
#include "support/TestMeleeUnit.h"
#include "units/npc/MinigamesConfigurationAsset.h"

namespace EncounterTests {

// A level with the unit rules, the minigame configuration (filled by each test), the HUD and level-end
// recorder and the player's boss source. Games and controllers are released by ReleaseGames before
// the scene goes.
class MinigameFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(21);
        level = std::make_unique<TestSupport::NpcLevel>();
        config = std::make_shared<Corvane::Units::MinigamesConfigurationAsset>();
        config->CounterPanel.Template = "counter";
        config->TimerPanel.Template = "timer";
        config->VisualPanel.Template = "visual";
        Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(config);
        services = std::make_unique<TestSupport::RecordingMinigameServices>();
        bossSource = std::make_unique<TestSupport::FakePlayerBossSource>();
    }
    void TearDown() override {
        ReleaseGames();
        Platform::Engine::Reset();
        bossSource.reset();
        services.reset();
        Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(nullptr);
        level.reset();
        EngineFixture::TearDown();
    }
    virtual void ReleaseGames() {}

    TestSupport::TestMeleeUnit* MakeBoss(float health = 300.0f, Platform::Vector3 at = {}) {
        auto* boss = TestSupport::MakeMeleeUnit(
            {.Name = "Boss", .Team = Corvane::Gameplay::Unit::Teams::PlayerTeam, .Position = at, .Health = health, .Damage = 0.0f});
        bossSource->Unit = &boss->Components.Unit;
        return boss;
    }
    // An inactive object standing for an effect or object template.
    static Platform::GameObject* Template(const std::string& name) {
        auto* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Steps frames of dt until the game time has advanced by the seconds.
    static void RunFor(float seconds, float dt = 0.05f) {
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() + dt * 0.5 < end) Step(1, dt);
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
    std::shared_ptr<Corvane::Units::MinigamesConfigurationAsset> config;
    std::unique_ptr<TestSupport::RecordingMinigameServices> services;
    std::unique_ptr<TestSupport::FakePlayerBossSource> bossSource;
};

}  // namespace EncounterTests
