/*
 * Gives boss skill tests a running level, a recorder in place of the skills' outside services, and
 * helpers that build skills and units. SetUp builds from the engine upwards and TearDown undoes it
 * in reverse, after first resetting the engine. The loading helpers hand ownership to the caller,
 * while Hero returns a plain pointer to a unit that lives in the engine. Derived fixtures call
 * this SetUp before their own and this TearDown after their own.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "support/BossSkillServicesRecorder.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestBoss.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/world/WorldManager.h"

namespace BossTests {

// A level with the unit rules, the applicable effects and a recorder of the boss skills' outside
// calls; units are destroyed before the rules are released.
class BossSkillTestFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        Corvane::Gameplay::Unit::ApplicableEffectManager::Setup();
        // A fixed seed makes the random draws of a test repeat from run to run.
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        services = std::make_unique<TestSupport::BossSkillServicesRecorder>();
    }
    void TearDown() override {
        // Comes first because units going away may still need the services, the effect manager and
        // the level, which are released below.
        Platform::Engine::Reset();
        services.reset();
        Corvane::Gameplay::Unit::ApplicableEffectManager::Release();
        level.reset();
        EngineFixture::TearDown();
    }

    // The skill of an asset document (as the loader reads it from content).
    static std::unique_ptr<Corvane::Gameplay::Unit::BossSkills::BossSkillComponent> FromJson(const nlohmann::json& doc, int skillId = 101) {
        auto loaded = Corvane::Gameplay::Unit::BossSkills::BossSkillAssetLoader::FromJson(doc, "test", skillId);
        // A failed load is reported but does not stop the test, and the caller then receives null.
        EXPECT_TRUE(loaded.Skill) << loaded.Error;
        return std::move(loaded.Skill);
    }

    // The skill of a content asset, as its own copy.
    template <class T>
    static std::unique_ptr<T> LoadSkill(const char* name, const char* folder, int skillId) {
        auto loaded = Corvane::Gameplay::Unit::BossSkills::BossSkillAssetLoader::Load({name, folder, skillId});
        EXPECT_TRUE(loaded.Skill) << loaded.Error;
        return std::unique_ptr<T>(dynamic_cast<T*>(loaded.Skill.release()));
    }

    template <class... Skills>
    static std::vector<std::unique_ptr<Corvane::Gameplay::Unit::Skills::IBossSkillComponent>> List(Skills... skills) {
        // Filled by push_back because an initializer list cannot hold move-only pointers. The fold
        // runs left to right, so the list keeps the order of the arguments; with no arguments it
        // is empty.
        std::vector<std::unique_ptr<Corvane::Gameplay::Unit::Skills::IBossSkillComponent>> list;
        (list.push_back(std::move(skills)), ...);
        return list;
    }

    static TestSupport::TestMeleeUnit* Hero(const char* name, Platform::Vector3 at, float health = 100.0f) {
        // Zero damage keeps the hero from changing health values that a test measures.
        auto* unit = TestSupport::MakeMeleeUnit({.Name = name, .Position = at, .Health = health, .Damage = 0.0f, .Range = 0.5f});
        Corvane::Gameplay::Unit::World::WorldManager::AddEntity(unit->Components.World);
        return unit;
    }

    // The newest pre-caster, or null when none was made. Not to be called after a test has reset
    // services, which is read here without a check.
    TestSupport::FakePreCaster* LastPreCaster() const { return services->PreCasters.empty() ? nullptr : services->PreCasters.back(); }

    std::unique_ptr<TestSupport::UnitLevel> level;
    std::unique_ptr<TestSupport::BossSkillServicesRecorder> services;
};

}  // namespace BossTests
