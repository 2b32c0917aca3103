#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/storage/PlayerPrefs.h"
#include "core/util/CVRandom.h"
#include "units/boss/controllers/BossSetup.h"
#include "support/LevelPlayFixture.h"
#include "support/TempContent.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityComponentIds.h"

namespace {

using namespace Corvane;
using Game::LevelPlayReport;

using BossAutoFightInTheGameTest = TestSupport::LevelPlayFixture;

// The first level's content, copied, with its first wave's hero standing far across the field:
// beyond the reach of the Warrior's swing, well within the reach the auto-fight looks for foes in.
// The copy is made once the fixture has pointed the loader at the shipped content (a copy made
// before that would be replaced by the shipped folder again).
void MoveTheFirstWaveFar(const TestSupport::TempContent& copy, Platform::Vector3 where) {
    std::filesystem::copy(Platform::AssetLoader::BuiltInContentRoot(), copy.Root(), std::filesystem::copy_options::recursive);
    const std::filesystem::path spawner = copy.Root() / "levels" / "swamp" / "Spawner.json";
    nlohmann::json document = nlohmann::json::parse(std::ifstream(spawner));
    for (auto& object : document["objects"]) {
        if (object["name"] == "Wave1") object["position"] = {where.x, where.y, where.z};
    }
    std::ofstream(spawner, std::ios::trunc) << document.dump(2);
}

Gameplay::Unit::Entity* TheOnlyHero() {
    Gameplay::Unit::Entity* hero = nullptr;
    for (auto* entity : Platform::Object::FindObjectsOfType<Gameplay::Unit::Entity>()) {
        if (entity->Kind == Gameplay::Unit::EntityKind::Boss || !entity->GetGameObject()->ActiveInHierarchy()) continue;
        if (hero != nullptr) return nullptr;
        hero = entity;
    }
    return hero;
}

// The auto-fighting boss, its only foe standing far off (beyond its swing, within the auto-fight's
// reach), walks across to it and strikes it: the boss leaves its spawn point towards the hero, the
// gap closes to a swing's length, and the hero loses health to the boss, the only one who strikes it.
// With the auto-fight off the same boss stands where it came in and strikes no one: the walk is the
// auto-fight's own.
TEST_F(BossAutoFightInTheGameTest, TheAutoFightingBossWalksToItsOnlyFoeStandingBeyondItsSwingAndStrikesIt) {
    const struct {
        const char* name;
        int autoFight;
        bool walksAndStrikes;
    } rows[] = {{"auto-fight on", 1, true}, {"auto-fight off", 0, false}};
    TestSupport::TempContent copy;
    const Platform::Vector3 far{-9.0f, 0.0f, 8.0f};
    MoveTheFirstWaveFar(copy, far);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(DrawSeed);
        Platform::Random::Engine().SetSeed(DrawSeed);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, row.autoFight);
        LevelPlayReport::Reset();
        Level::LevelManager::CurrentLevel = &swamp.Levels[0];
        ASSERT_EQ(swamp.Levels[0].Id, 1101);
        ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt) && LevelPlayReport::Current().UnitsSpawned == 0; ++i) Step(1, Dt);
        ASSERT_EQ(LevelPlayReport::Current().UnitsSpawned, 1);
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->AutoAttack, row.autoFight == 1);
        Gameplay::Unit::Entity* hero = TheOnlyHero();
        ASSERT_NE(hero, nullptr) << "the first wave's hero alone";
        const Platform::Vector3 bossStart = boss->GetTransform()->Position();
        const Platform::Vector3 heroStart = hero->GetGameObject()->GetTransform().Position();
        EXPECT_LT(Platform::Vector3::Distance(heroStart, far), 1.0f) << "the hero came in where the copied content put it";
        const float startGap = Platform::Vector3::Distance(bossStart, heroStart);
        ASSERT_GT(startGap, 8.0f) << "the hero stands far beyond a swing";
        ASSERT_LT(startGap, boss->CombatantComponent.Range.CurrentValue);

        using Gameplay::Unit::Components::AliveEntityComponent;
        auto* heroAlive = hero->GetEntityComponent<AliveEntityComponent>(Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
        ASSERT_NE(heroAlive, nullptr);
        const float heroFull = heroAlive->Health.CurrentValue;
        float bossWalked = 0.0f;
        float closest = startGap;
        bool struck = false;
        for (int i = 0; i < Platform::Mathf::FloatToInt(20.0f / Dt) && !struck; ++i) {
            Step(1, Dt);
            if (LevelPlayReport::Current().UnitsKilled > 0) {
                struck = true;
                break;
            }
            const Platform::Vector3 bossAt = boss->GetTransform()->Position();
            const Platform::Vector3 heroAt = hero->GetGameObject()->GetTransform().Position();
            bossWalked = std::max(bossWalked, Platform::Vector3::Distance(bossAt, bossStart));
            closest = std::min(closest, Platform::Vector3::Distance(bossAt, heroAt));
            struck = heroAlive->Health.CurrentValue < heroFull;
        }
        if (row.walksAndStrikes) {
            EXPECT_TRUE(struck) << "the boss struck its far foe within twenty seconds";
            EXPECT_GT(bossWalked, 2.0f) << "the boss walked from its spawn point towards the hero";
            EXPECT_LT(closest, 3.0f) << "the gap closed to a swing's length";
        } else {
            EXPECT_FALSE(struck) << "no one strikes the hero";
            EXPECT_LT(bossWalked, 0.5f) << "the boss stood where it came in";
        }
        ExpectTheNextLoadReleasesTheLevel();
    }
}

}  // namespace
