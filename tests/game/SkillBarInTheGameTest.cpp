// The boss skill bar of the game's levels, as the game installs and ships it: the level scene makes
// the bar from the content's templates when the player's boss comes in, one button per active skill
// that is not a basic attack, each with its catalogue icon; a finger on a button asks the boss to
// cast, an aimed skill then lands where the finger taps the floor. A boss of each class, as the server
// stores it for a returning player, wins the shipped first level with its bar's casts; a level
// released while the bar waits for its boss leaves nothing that reaches the bar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "app/states/InGameState.h"
#include "screens/map/ingame/InGamePanel.h"
#include "screens/map/ingame/InGameSkillReferences.h"
#include "game/LevelSkillBar.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/log/LogSink.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossModelExtensionMethods.h"
#include "player/model/Player.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/BossSkillComponent.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Gameplay::UI::Ingame::BossSkillBarHandler;
using Gameplay::UI::Ingame::BossSkillInstance;
using Gameplay::Unit::Controllers::BossController;
using Platform::Vector3;

class SkillBarInTheGameTest : public TestSupport::ShippedFirstLevelFixture {};

// The shipped first level is won by a boss of each class casting from its bar, its skills as the
// catalogue gives them (the Mage's among them), the heroes all down.
TEST_F(SkillBarInTheGameTest, ABossOfEachClassWinsTheFirstLevelByItsSkillBarsCasts) {
    struct Case {
        const char* What;
        POCO::UnitClassNew Class;
        POCO::UnitRace Race;
        int InitialSkillId;
    } cases[] = {
        {"a Dragon Warrior", POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon, 101},
        {"a Skeleton Mage", POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, 201},
        {"a Squid Archer", POCO::UnitClassNew::Archer, POCO::UnitRace::Squid, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Game::LevelPlayReport::Reset();
        StoredBoss(c.Class, c.Race);
        Enter();
        ASSERT_TRUE(UntilTheBarIsBuilt()) << "the level's bar is built when the boss comes in";
        const auto* skills = BossSkillBarHandler::Skills();
        ASSERT_NE(skills, nullptr);
        ASSERT_EQ(skills->Count, 1) << "the initial skill; the basic attacks have no button";
        EXPECT_EQ((*skills)[0].Definition->ActiveSkillId, c.InitialSkillId);
        const auto* item = (*skills)[0].UI.Get();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Sprite.Get(), nullptr);
        const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
        EXPECT_EQ(item->Sprite->TextureName, catalogue->ActiveSkillById(c.InitialSkillId)->SpriteName) << "its catalogue icon";
        EXPECT_EQ(item->GetGameObject()->GetTransform().Parent(), &BossSkillBarHandler::SkillContainer()->GetTransform());

        const int casts = PlayByTheBar(90.0f);
        const Game::LevelPlaySnapshot won = Game::LevelPlayReport::Current();
        EXPECT_GE(casts, 1) << "the bar's skill was cast";
        EXPECT_TRUE(won.Ended);
        EXPECT_TRUE(won.Victory);
        EXPECT_EQ(won.UnitsKilled, won.UnitsSpawned);
        EXPECT_EQ(won.UnitsSpawned, 3);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
        EXPECT_FALSE(BossSkillBarHandler::IsBuilt()) << "the bar goes with its level";
    }
}

// With the auto-fight off, as a player who never switched it on, the boss fells nothing by itself:
// each class wins the shipped first level by its bar's casts alone, its initial skill cast again as
// its cooldown ends (the Archer's volley turning the boss onto the hero under the finger).
TEST_F(SkillBarInTheGameTest, ABossOfEachClassWinsTheFirstLevelByItsBarAloneWithTheAutoFightOff) {
    struct Case {
        const char* What;
        POCO::UnitClassNew Class;
        POCO::UnitRace Race;
    } cases[] = {
        {"a Dragon Warrior", POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon},
        {"a Skeleton Mage", POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton},
        {"a Squid Archer", POCO::UnitClassNew::Archer, POCO::UnitRace::Squid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        StoredBoss(c.Class, c.Race);
        Enter();
        ASSERT_TRUE(UntilTheBarIsBuilt());
        auto* boss = BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(BossController::GetIsInAutoAttack(*boss)) << "the player's setting is off";
        const int casts = PlayByTheBar(180.0f);
        const Game::LevelPlaySnapshot won = Game::LevelPlayReport::Current();
        EXPECT_GE(casts, 2) << "one cast fells no wave of three";
        EXPECT_TRUE(won.Ended);
        EXPECT_TRUE(won.Victory);
        EXPECT_EQ(won.UnitsKilled, 3);
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The player's boss destroyed in the level, a few frames after its bar is built: the bar's next frames
// and a tap on its button reach nothing of the boss, and the level goes on to its release.
TEST_F(SkillBarInTheGameTest, ABossDestroyedMidLevelLeavesABarThatReachesNothingOfIt) {
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    Step(3, Dt);
    auto* boss = BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    Platform::Object::Destroy(boss->GetGameObject());
    Step(3, Dt);
    const auto* skills = BossSkillBarHandler::Skills();
    ASSERT_NE(skills, nullptr);
    auto* item = (*skills)[0].UI.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Sprite->FillAmount, 0.0f) << "nothing is ready once the boss is gone";
    Platform::UI::TouchDriver::Tap(item->GetGameObject());
    Step(3, Dt);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
    EXPECT_FALSE(BossSkillBarHandler::IsBuilt());
}

// The Warrior's learned summon and totem, equipped, get buttons of their own: first, middle and
// final templates in the catalogue's order after the initial skill.
TEST_F(SkillBarInTheGameTest, EquippedSkillsGetTheFirstMiddleAndFinalButtonsInTheirOrder) {
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    auto& boss = *Handler->Player->Bosses.front();
    boss.EquippedActiveSkills = {catalogue->ActiveSkillById(101), catalogue->ActiveSkillById(102), catalogue->ActiveSkillById(103)};
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    const auto* skills = BossSkillBarHandler::Skills();
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->Count, 3);
    const char* templates[] = {"FirstSkillItem", "MidSkillItem", "FinalSkillItem"};
    const int ids[] = {101, 102, 103};
    for (int i = 0; i < 3; ++i) {
        const auto* item = (*skills)[i].UI.Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Index, i);
        EXPECT_EQ(item->Name().rfind(templates[i], 0), 0u) << item->Name() << " is a copy of " << templates[i];
        EXPECT_EQ((*skills)[i].Definition->ActiveSkillId, ids[i]);
    }
}

// The bar waits for its boss over frames: a level left before the boss is in leaves no build that
// reaches the released bar, and the next level builds its own.
TEST_F(SkillBarInTheGameTest, ALevelLeftBeforeItsBossIsInBuildsNoBarAndTheNextLevelBuildsItsOwn) {
    StoredBoss(POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton);
    Enter();
    Step(1, Dt);
    EXPECT_FALSE(BossSkillBarHandler::IsBuilt());
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(Platform::Mathf::FloatToInt(3.0f / Dt), Dt);
    EXPECT_FALSE(BossSkillBarHandler::IsBuilt());
    EXPECT_EQ(BossSkillBarHandler::Skills(), nullptr);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    ASSERT_NE(BossSkillBarHandler::Skills(), nullptr);
    EXPECT_EQ(BossSkillBarHandler::Skills()->Count, 1);
}

// A skill's cast effect is baked with the skill, after its clip: the class's effect template goes into
// the level's pool under the skill's cast id by the time the skill may be cast, so the first cast finds
// it. The Warrior's swing is 4101, the Mage's bolt 7007, the Archer's shot 7510 (their basic attacks),
// each with its initial skill's.
TEST_F(SkillBarInTheGameTest, EachClasssCastEffectsAreInTheLevelsPoolOnceItsBossesSkillsHaveBaked) {
    struct Case {
        const char* What;
        POCO::UnitClassNew Class;
        POCO::UnitRace Race;
        std::vector<int> CastIds;
    } cases[] = {
        {"a Dragon Warrior", POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon, {4101}},
        {"a Skeleton Mage", POCO::UnitClassNew::Mage, POCO::UnitRace::Skeleton, {7007, 7009}},
        {"a Squid Archer", POCO::UnitClassNew::Archer, POCO::UnitRace::Squid, {7510, 7518}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        StoredBoss(c.Class, c.Race);
        Enter();
        ASSERT_TRUE(UntilTheBarIsBuilt());
        const auto baked = [] {
            auto* boss = BossController::PlayerControlledBoss();
            if (boss == nullptr) return false;
            for (const auto& skill : boss->OwnedSkills) {
                if (!dynamic_cast<Gameplay::Unit::BossSkills::BossSkillComponent&>(*skill).IsBaked()) return false;
            }
            return true;
        };
        for (int i = 0; i < 30 && !baked(); ++i) Step(1, Dt);
        ASSERT_TRUE(baked());
        auto* pools = Gameplay::Pool::Scene::ScenePool::Pools<Gameplay::Gfx::PoolableGFXHandler>();
        ASSERT_NE(pools, nullptr);
        for (int id : c.CastIds) {
            auto* pool = pools->Item(id, nullptr);
            ASSERT_NE(pool, nullptr) << "cast effect " << id;
            EXPECT_GT(pool->FreeCount(), 0) << "cast effect " << id;
        }
        EXPECT_FALSE(Platform::LogSink::Contains("the cast effect")) << "every cast effect template was found";
        ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
        Step(2);
    }
}

// The level set-up takes the bar's templates from the level scene's holder, which the game fills from
// the content's skill bar templates; the row is made under the holder's parent. Once the level is
// left, the holder is gone and the answer is empty.
TEST_F(SkillBarInTheGameTest, TheSetUpTakesTheBarsTemplatesFromTheLevelScenesSkillReferences) {
    using GUI::Panels::InGameSkillReferences;
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    Enter();
    Step(1, Dt);
    ASSERT_NE(InGameSkillReferences::Instance(), nullptr) << "the level scene holds the bar's templates";
    ASSERT_TRUE(UntilTheBarIsBuilt());
    const auto templates = InGameSkillReferences::GetBossSkillBarPrefabs();
    const std::pair<Platform::GameObject*, const char*> named[] = {
        {templates.FirstSkillItem, "FirstSkillItem"}, {templates.MidSkillItem, "MidSkillItem"},
        {templates.FinalSkillItem, "FinalSkillItem"}, {templates.SingleSkillItem, "SingleSkillItem"},
        {templates.SpecialSkillItem, "SpecialSkillItem"}, {templates.SkillContainer, "SkillContainer"},
        {templates.SkillParent, "SkillBarParent"}};
    for (const auto& [object, name] : named) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->Name(), name);
    }
    const auto* skills = BossSkillBarHandler::Skills();
    ASSERT_NE(skills, nullptr);
    ASSERT_GT(skills->Count, 0);
    const auto* item = (*skills)[0].UI.Get();
    ASSERT_NE(item, nullptr);
    bool underTheParent = false;
    for (const Platform::Transform* t = &item->GetGameObject()->GetTransform(); t != nullptr; t = t->Parent()) {
        underTheParent = underTheParent || t == &templates.SkillParent->GetTransform();
    }
    EXPECT_TRUE(underTheParent) << "the row is made under the holder's parent";

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
    EXPECT_EQ(InGameSkillReferences::Instance(), nullptr);
    EXPECT_EQ(InGameSkillReferences::GetBossSkillBarPrefabs().FirstSkillItem, nullptr);
}

int gameplayEntered = 0;
int gameplayLeft = 0;
void GameplayEntered() { ++gameplayEntered; }
void GameplayLeft() { ++gameplayLeft; }

// The gameplay state's panel of the level scene tells its listeners when the level's gameplay screen
// opens; a listener gone with its level hears nothing of the next one's.
TEST_F(SkillBarInTheGameTest, TheGameplayScreensPanelAnnouncesItsOpening) {
    using GUI::Panels::InGamePanel;
    gameplayEntered = 0;
    gameplayLeft = 0;
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Skeleton);
    Enter();
    Platform::GameObject* holder = Platform::GameObject::Find("UIStateHolder");
    ASSERT_NE(holder, nullptr);
    Platform::Transform* gameplay = holder->GetTransform().Find("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    auto* panel = gameplay->GetGameObject()->GetComponent<InGamePanel>();
    ASSERT_NE(panel, nullptr) << "the level scene's gameplay state has it as its panel";
    auto* state = gameplay->GetGameObject()->GetComponent<UI::InGameState>();
    ASSERT_NE(state, nullptr) << "the shipped interface states' gameplay state";
    EXPECT_EQ(state->Panel.Get(), panel);
    EXPECT_EQ(InGamePanel::Instance(), nullptr) << "found only once its screen shows";
    panel->OnEnterGameplay.Register(&GameplayEntered);
    panel->OnLeavingGameplay.Register(&GameplayLeft);
    ASSERT_TRUE(UntilTheBarIsBuilt());
    EXPECT_EQ(gameplayEntered, 1) << "the gameplay screen opened once";
    EXPECT_EQ(gameplayLeft, 0);
    EXPECT_EQ(InGamePanel::Instance(), panel);
    EXPECT_EQ(InGamePanel::Instance(), panel) << "kept once found";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
    EXPECT_EQ(InGamePanel::Instance(), nullptr) << "gone with its scene";
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    ASSERT_NE(InGamePanel::Instance(), nullptr);
    EXPECT_EQ(gameplayEntered, 1) << "the next level's panel has listeners of its own";
}

}  // namespace
