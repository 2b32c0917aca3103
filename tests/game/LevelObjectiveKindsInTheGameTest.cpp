// The levels' rarer objectives and spawn kinds as the game ships them, each level played by a finger on
// the skill bar with the auto-fight off: the Sunken Shrine's endless gauntlet, which ends when the boss
// falls and counts the heroes it fells on the way; the Arena's pit, which takes the champion the boss
// throws into it, and its next champion, which the lift calls in; the display's pointers at the Arena's
// champion and pit while they matter; the shrine's procession, its pilgrims
// escorted through a gate to the shrine, and the choice of its altars.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/assets/HealthBarTemplates.h"
#include "level/flow/SpawnPoint.h"
#include "platform/assets/AssetBundle.h"
#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/effects/ParticleSystemController.h"
#include "level/presentation/hud/HealthBarController.h"
#include "level/presentation/hud/HealthBarInstance.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "level/flow/conditions/KillXHeroesCondition.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/conditions/MultipleGoToTargetPositionAndStayAlive.h"
#include "level/flow/conditions/MultipleGoToTargetPositionCondition.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/GameLevelScene.h"
#include "support/LevelTrackers.h"
#include "support/ShippedFirstLevelFixture.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/ui/TouchDriver.h"
#include "ui/widgets/UISimpleFollowTarget.h"
#include "game/LevelScene.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "platform/camera/Camera.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/rules/CarrierUtil.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/combat/AliveUtil.h"

namespace {

using namespace Corvane;
using Gameplay::Level::LevelConditionResult;
using Gameplay::Level::SpawnPoint;

class LevelObjectiveKindsInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void SetUp() override {
        ShippedFirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Game::LevelPlayReport::Reset();
        StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
        ASSERT_TRUE(LoadThePlayersLanguage());
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Localization::LocalizationUtil::Main.reset();
        ShippedFirstLevelFixture::TearDown();
    }
    // The bar's carry tapped whenever it is ready, until the boss carries something (for up to 20 s);
    // `beforeEachFrame` sees the level before each frame of the wait. Returns what the boss carries.
    Gameplay::Unit::IEntity* LiftByTheBar(const Gameplay::UI::Ingame::BossSkillInstance& carry, const std::function<void()>& beforeEachFrame) {
        auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
        Gameplay::Unit::IEntity* lifted = nullptr;
        for (int frame = 0; boss != nullptr && frame < Platform::Mathf::FloatToInt(20.0f / Dt) && lifted == nullptr; ++frame) {
            beforeEachFrame();
            Step(1, Dt);
            if (frame % 30 == 0 && boss->SkillCasterComponent.CurrentSkill != carry.Component && carry.UI.Get() != nullptr &&
                carry.Component->CurrentCooldown() <= 0.0f) {
                Platform::UI::TouchDriver::Tap(carry.UI->GetGameObject());
            }
            lifted = Gameplay::Unit::CarrierUtil::CarriedEntity(boss->CarrierComponent);
        }
        return lifted;
    }
    // What the boss carries thrown onto a point of the floor by the bar's throw.
    void ThrowByTheBar(const Gameplay::UI::Ingame::BossSkillInstance& toss, Platform::Vector3 at) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(toss.UI->GetGameObject()).Reached);
        Step(1, Dt);
        TapFloor(at);
    }
};

// The Shrine Gauntlet (1206, after the sanctum) sends a hero from each of its four points again a second
// after each falls: it has no end but the boss's fall, which the endless objective calls a success, and
// its optional count of ten heroes counts each hero that leaves the field until the tenth.
TEST_F(LevelObjectiveKindsInTheGameTest, TheGauntletEndsWhenTheBossFallsAndCountsTheHeroesItFelled) {
    Pick(1206);
    ASSERT_TRUE(First.IsEndless);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    const char* points[] = {"Gauntlet1", "Gauntlet2", "Gauntlet3", "Gauntlet4"};
    ASSERT_TRUE(StepUntil(5.0f, [&] { return On<SpawnPoint>(points[0]) != nullptr; }));
    const auto felled = [&] {
        int n = 0;
        for (const char* name : points) n += On<SpawnPoint>(name)->EntitiesKilled;
        return n;
    };
    auto* count = dynamic_cast<Gameplay::Level::KillXHeroesCondition*>(Condition(120602));
    ASSERT_NE(count, nullptr);
    const Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> boss(Gameplay::Unit::Controllers::BossController::PlayerControlledBoss());
    ASSERT_NE(boss.Get(), nullptr);
    // What the count says at each fall, while it runs; and whether the level ended before the boss fell.
    struct Seen {
        int Fallen, Counted;
        std::string Line;
    };
    std::vector<Seen> counted;
    bool endedWithTheBossStanding = false;
    LevelConditionResult endless = LevelConditionResult::OnGoing;
    int lastFelled = 0;
    PlayByTheBar(400.0f, [&] {
        auto* manager = Gameplay::Level::LevelConditionManager::Instance();
        if (manager == nullptr) return;
        if (manager->LevelFinished() && boss.Get() != nullptr && !Gameplay::Unit::AliveUtil::IsDead(*boss.Get())) endedWithTheBossStanding = true;
        if (auto* c = Condition(120601)) endless = c->Result;
        const int now = felled();
        if (now != lastFelled && count->Result == LevelConditionResult::OnGoing) counted.push_back({now, count->HeroesKilled(), count->FormattedText()});
        lastFelled = now;
    });
    const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
    ASSERT_TRUE(end.Ended);
    EXPECT_FALSE(endedWithTheBossStanding) << "the gauntlet has no end but the boss's fall";
    EXPECT_TRUE(end.Victory) << "an endless level is won when the boss falls";
    EXPECT_EQ(endless, LevelConditionResult::Completed) << "the endless objective succeeds at the fall";
    ASSERT_GE(felled(), 10) << "the boss felled ten heroes before it fell";
    EXPECT_EQ(count->Result, LevelConditionResult::Completed) << "the tenth hero completes the count";
    ASSERT_FALSE(counted.empty());
    for (const auto& seen : counted) {
        EXPECT_EQ(seen.Counted, seen.Fallen) << "the count follows the fallen heroes";
        EXPECT_EQ(seen.Line, "Heroes felled " + std::to_string(seen.Fallen) + "/10") << "the display's line of the count";
    }
}

// The Arena (4101) lends the boss the carry and the throw and has a pit beside the boss's place: the
// boss that lifts the first champion calls the next one in at once, and the champion it sets down in the
// pit is gone there, which completes the pit's optional objective.
TEST_F(LevelObjectiveKindsInTheGameTest, TheArenasChampionLiftedCallsTheNextAndTheOneSetDownInThePitIsGone) {
    ASSERT_EQ(Swamp.Levels[10].Id, 4101);
    First = Swamp.Levels[10];
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    const auto* carry = BarSkill(960);
    const auto* toss = BarSkill(963);
    ASSERT_NE(carry, nullptr) << "the lent carry has its button";
    ASSERT_NE(toss, nullptr) << "the lent throw has its button";
    ASSERT_TRUE(StepUntil(5.0f, [] { auto* p = On<SpawnPoint>("Wave1"); return p != nullptr && !p->SpawnedEntities.empty(); }));
    auto* first = On<SpawnPoint>("Wave1");
    auto* avenger = On<SpawnPoint>("ArenaAvenger");
    ASSERT_NE(avenger, nullptr);
    Platform::GameObject* pitArea = Platform::GameObject::Find("ArenaPitArea");
    ASSERT_NE(pitArea, nullptr);
    EXPECT_TRUE(pitArea->ActiveSelf()) << "the pit is open while its objective runs";
    Step(Platform::Mathf::FloatToInt(2.0f / Dt), Dt);
    EXPECT_TRUE(avenger->SpawnedEntities.empty()) << "no champion comes before the boss lifts one";

    Gameplay::Unit::IEntity* champion = first->SpawnedEntities.front();
    bool cameEarly = false;
    Gameplay::Unit::IEntity* lifted = LiftByTheBar(*carry, [&] { cameEarly = cameEarly || !avenger->SpawnedEntities.empty(); });
    ASSERT_EQ(lifted, champion) << "the boss lifted the first champion";
    EXPECT_FALSE(cameEarly) << "until the lift, nothing came";
    EXPECT_TRUE(StepUntil(2.0f, [&] { return !avenger->SpawnedEntities.empty(); })) << "the lift calls the next champion in";

    auto* entity = dynamic_cast<Gameplay::Unit::Entity*>(champion);
    ASSERT_NE(entity, nullptr);
    const Platform::ObjectRef<Platform::GameObject> body(entity->GetGameObject());
    const Platform::Vector3 pit = Platform::GameObject::Find("ArenaPit")->GetTransform().Position();
    ThrowByTheBar(*toss, pit);
    // The throw lands it in the pit, where it is gone at once and falls; nothing of the boss struck it.
    EXPECT_TRUE(StepUntil(3.0f, [&] { return body.Get() == nullptr || !body->ActiveSelf(); })) << "the champion set down in the pit is gone";
    EXPECT_EQ(first->EntitiesKilled, 1) << "and fell there";
    auto* objective = Condition(410103);
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->Result, LevelConditionResult::Completed) << "the pit's objective counts the champion it took";
    EXPECT_FALSE(pitArea->ActiveSelf()) << "the pit closes with its objective";
    EXPECT_FALSE(Gameplay::Level::LevelConditionManager::Instance()->LevelFinished()) << "the arena goes on with the champion called in";
}

// On the game's level display the Arena points at its first champion, with the elite hero's tracker,
// from its coming to its fall, and at its pit, with the building's, while the pit's objective runs:
// both trackers go when the boss throws the champion into the pit. The next champion, from a point
// the level does not name, comes without one.
TEST_F(LevelObjectiveKindsInTheGameTest, TheArenaPointsAtItsChampionAndItsPitUntilThePitTakesTheChampion) {
    TestSupport::UseTheGamesLevelScene();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Swamp.Levels[10].Id, 4101);
    First = Swamp.Levels[10];
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    const auto* carry = BarSkill(960);
    const auto* toss = BarSkill(963);
    ASSERT_TRUE(carry != nullptr && toss != nullptr);
    ASSERT_TRUE(StepUntil(5.0f, [] { auto* p = On<SpawnPoint>("Wave1"); return p != nullptr && !p->SpawnedEntities.empty(); }));
    auto* championEntity = dynamic_cast<Gameplay::Unit::Entity*>(On<SpawnPoint>("Wave1")->SpawnedEntities.front());
    ASSERT_NE(championEntity, nullptr);
    const Platform::ObjectRef<Platform::GameObject> champion(championEntity->GetGameObject());
    Platform::GameObject* pit = Platform::GameObject::Find("ArenaPit");
    ASSERT_NE(pit, nullptr);
    Step(2, Dt);
    EXPECT_EQ(TestSupport::TrackerIcon(TestSupport::TrackerOn(champion.Get())), "TrackerEliteHero");
    EXPECT_EQ(TestSupport::TrackerIcon(TestSupport::TrackerOn(pit)), "TrackerBuilding");
    EXPECT_NE(TestSupport::TrackerOn(champion.Get()), TestSupport::TrackerOn(pit));

    auto* avenger = On<SpawnPoint>("ArenaAvenger");
    ASSERT_NE(avenger, nullptr);
    ASSERT_EQ(LiftByTheBar(*carry, [] {}), championEntity) << "the boss lifted the champion";
    EXPECT_NE(TestSupport::TrackerOn(champion.Get()), nullptr) << "the lifted champion is still pointed at";
    ThrowByTheBar(*toss, pit->GetTransform().Position());
    ASSERT_TRUE(StepUntil(3.0f, [&] { return champion.Get() == nullptr || !champion->ActiveSelf(); })) << "the pit took the champion";
    auto* objective = Condition(410103);
    ASSERT_NE(objective, nullptr);
    ASSERT_EQ(objective->Result, LevelConditionResult::Completed);
    Step(2, Dt);
    EXPECT_EQ(TestSupport::TrackerOn(champion.Get()), nullptr) << "the fallen champion's tracker is gone";
    EXPECT_EQ(TestSupport::TrackerOn(pit), nullptr) << "the pit's tracker goes with its objective";
    ASSERT_TRUE(StepUntil(2.0f, [&] { return !avenger->SpawnedEntities.empty(); }));
    auto* next = dynamic_cast<Gameplay::Unit::Entity*>(avenger->SpawnedEntities.front());
    ASSERT_NE(next, nullptr);
    Step(2, Dt);
    EXPECT_EQ(TestSupport::TrackerOn(next->GetGameObject()), nullptr) << "a champion of a point the level does not name has no tracker";
}

// Shrine Procession (1207, after the sanctum): three of the boss's pilgrims walk from behind it through
// the gate to the shrine while raiders come. Each pilgrim that reaches the shrine leaves the field without
// counting as a loss, and two there win the level; all three through the gate complete its optional
// objective. Beside the boss two altars burn, the options of a choice: the boss steps on one, and the
// choice is made, the altars closed and their flames put out.
TEST_F(LevelObjectiveKindsInTheGameTest, TheProcessionsPilgrimsReachTheShrineThroughTheGateAndTheBossChoosesAnAltar) {
    Pick(1207);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    Step(2, Dt);
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    Platform::GameObject* left = Platform::GameObject::Find("ProcessionLeftAltarArea");
    Platform::GameObject* right = Platform::GameObject::Find("ProcessionRightAltarArea");
    auto* leftFlames = On<Platform::ParticleSystem>("ProcessionLeftAltarFlames");
    auto* rightFlames = On<Platform::ParticleSystem>("ProcessionRightAltarFlames");
    ASSERT_TRUE(left != nullptr && right != nullptr && leftFlames != nullptr && rightFlames != nullptr);
    EXPECT_TRUE(left->ActiveSelf() && right->ActiveSelf()) << "both options are open";
    EXPECT_TRUE(leftFlames->IsEmitting() && rightFlames->IsEmitting()) << "and burn";
    // The flames burn because the choice, as it was registered, lit them through the altars' controller.
    auto* flames = On<Gameplay::Gfx::ParticleSystemController>("ProcessionAltarFlames");
    ASSERT_NE(flames, nullptr) << "the altars' flames have their controller";
    ASSERT_EQ(flames->Systems.size(), 2u);
    EXPECT_EQ(flames->Systems[0].Get(), leftFlames);
    EXPECT_EQ(flames->Systems[1].Get(), rightFlames);
    EXPECT_EQ(leftFlames->PlayCount(), 1) << "lit once, by the controller";
    EXPECT_EQ(rightFlames->PlayCount(), 1) << "lit once, by the controller";
    auto* choice = Condition(120704);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->Result, LevelConditionResult::OnGoing);

    // The boss steps on the left altar.
    TapFloor(Platform::GameObject::Find("ProcessionLeftAltar")->GetTransform().Position());
    EXPECT_TRUE(StepUntil(3.0f, [&] { return choice->Result != LevelConditionResult::OnGoing; }));
    EXPECT_EQ(choice->Result, LevelConditionResult::Completed) << "the step on an altar makes the choice";
    Platform::Vector3 fromAltar = boss->GetTransform()->Position() - Platform::GameObject::Find("ProcessionLeftAltar")->GetTransform().Position();
    fromAltar.y = 0.0f;
    EXPECT_LT(fromAltar.magnitude(), 1.0f) << "made by the boss standing on it";
    EXPECT_FALSE(left->ActiveSelf() || right->ActiveSelf()) << "both options close";
    EXPECT_FALSE(leftFlames->IsEmitting() || rightFlames->IsEmitting()) << "and their flames go out";
    EXPECT_TRUE(StepUntil(1.5f, [&] { return !leftFlames->IsPlaying() && !rightFlames->IsPlaying(); })) << "their last flames die down";

    auto* escort = dynamic_cast<Gameplay::Level::MultipleGoToTargetPositionAndStayAlive*>(Condition(120701));
    auto* gate = dynamic_cast<Gameplay::Level::MultipleGoToTargetPositionCondition*>(Condition(120703));
    ASSERT_TRUE(escort != nullptr && gate != nullptr);
    const char* names[] = {"Pilgrim1", "Pilgrim2", "Pilgrim3"};
    std::vector<Platform::ObjectRef<Platform::GameObject>> pilgrims(3);
    PlayByTheBar(120.0f, [&] {
        for (int i = 0; i < 3; ++i) {
            auto* point = On<SpawnPoint>(names[i]);
            if (pilgrims[i].Get() == nullptr && point != nullptr && !point->SpawnedEntities.empty()) {
                if (auto* e = dynamic_cast<Gameplay::Unit::Entity*>(point->SpawnedEntities.front())) pilgrims[i] = e->GetGameObject();
            }
        }
    });
    const Game::LevelPlaySnapshot end = Game::LevelPlayReport::Current();
    ASSERT_TRUE(end.Ended);
    EXPECT_TRUE(end.Victory) << "two pilgrims at the shrine win the procession";
    EXPECT_EQ(escort->Result, LevelConditionResult::Completed);
    EXPECT_EQ(escort->UnitsThatReachedPosition(), 2);
    EXPECT_EQ(escort->UnitsThatDied(), 0) << "a pilgrim leaving at the shrine is no loss";
    EXPECT_EQ(gate->Result, LevelConditionResult::Completed) << "the whole procession came through the gate";
    EXPECT_EQ(gate->UnitsThatReachedPosition(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_NE(pilgrims[i].Get(), nullptr);
        // The two that arrived, and the third at the win, are taken off the field, far away.
        const Platform::Vector3 at = pilgrims[i]->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, 9999.0f);
        EXPECT_FLOAT_EQ(at.z, 9999.0f);
    }
}

// The procession's shrine carries a marker in the interface: an arrow that stands over the shrine as the
// level's camera shows it, placed through the interface's camera, and is hidden while the shrine is out
// of the view.
TEST_F(LevelObjectiveKindsInTheGameTest, TheProcessionsShrineMarkerStandsOverTheShrineAndHidesOutOfView) {
    Pick(1207);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* marker = On<UI::UISimpleFollowTarget>("ProcessionShrineMarker");
    ASSERT_NE(marker, nullptr);
    Platform::GameObject* arrow = Platform::GameObject::Find("ProcessionShrineMarkerArrow");
    Platform::GameObject* shrine = Platform::GameObject::Find("ProcessionShrine");
    ASSERT_TRUE(arrow != nullptr && shrine != nullptr);
    EXPECT_EQ(marker->target.Get(), &shrine->GetTransform()) << "the level's copy follows its own shrine";
    Platform::Camera* game = Platform::Camera::Main();
    auto* ui = Platform::GameObject::Find(std::string(Game::LevelScene::UICameraName))->GetComponent<Platform::Camera>();
    ASSERT_TRUE(game != nullptr && ui != nullptr);
    Step(2, Dt);
    const Platform::Vector3 seen = game->WorldToViewportPoint(shrine->GetTransform().Position());
    ASSERT_TRUE(seen.z > 0.0f && seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f) << "the shrine is in the level's view";
    EXPECT_TRUE(marker->IsVisible());
    EXPECT_TRUE(arrow->ActiveSelf()) << "its arrow shows";
    const Platform::Vector3 at = ui->ViewportToWorldPoint(seen);
    const Platform::Vector3 placed = marker->GetGameObject()->GetTransform().Position();
    EXPECT_NEAR(placed.x, at.x, 1.0f) << "over the shrine, as the interface's camera places it";
    EXPECT_NEAR(placed.y, at.y, 1.0f);

    // The level's camera held and turned away from the shrine (as a close-up turns it): the arrow hides
    // and the marker stays put.
    auto* rig = Gameplay::Cameras::CameraFollow::Instance();
    ASSERT_NE(rig, nullptr);
    rig->SetCameraState(false);
    game->GetTransform()->SetPosition(shrine->GetTransform().Position() + Platform::Vector3(0.0f, 10.0f, 200.0f));
    game->GetTransform()->SetEulerAngles(Platform::Vector3(-90.0f, 0.0f, 0.0f));
    Step(2, Dt);
    EXPECT_FALSE(marker->IsVisible());
    EXPECT_FALSE(arrow->ActiveSelf()) << "the arrow hides while the shrine is out of view";
    EXPECT_NEAR(marker->GetGameObject()->GetTransform().Position().x, placed.x, 1.0f);
    rig->SetCameraState(true);
}

}  // namespace

// The Arena names the point of its first gladiator: the gladiator comes under the level's name for it,
// in the player's language, on its bar too, where a gladiator elsewhere draws a name of its kind; the
// points the level does not name keep drawing theirs.
TEST_F(LevelObjectiveKindsInTheGameTest, TheArenasFirstGladiatorComesUnderTheNameTheLevelGivesItsPoint) {
    using Gameplay::UI::InGame::HealthBar::HealthBarController;
    using Corvane::Assets::CVAssetManager;
    // The boot's essential bundles, which hold the bars and their names' label; this fixture enters the
    // level without the boot.
    CVAssetManager::HealthBarsBundle = Platform::AssetBundle::Open(CVAssetManager::HealthBarsBundleName);
    CVAssetManager::AssetsMiscBundle = Platform::AssetBundle::Open(CVAssetManager::AssetsMiscBundleName);
    // The level goes before the bars' templates and bundles, whatever the test's outcome.
    struct Close {
        std::function<void()> Then;
        ~Close() { Then(); }
    } close{[this] {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        Corvane::Assets::HealthBarTemplates::Release();
        CVAssetManager::HealthBarsBundle.reset();
        CVAssetManager::AssetsMiscBundle.reset();
    }};
    ASSERT_NE(CVAssetManager::HealthBarsBundle, nullptr);
    ASSERT_NE(CVAssetManager::AssetsMiscBundle, nullptr);
    ASSERT_EQ(Swamp.Levels[10].Id, 4101);
    First = Swamp.Levels[10];
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    ASSERT_TRUE(StepUntil(5.0f, [] { auto* p = On<SpawnPoint>("Wave1"); return p != nullptr && !p->SpawnedEntities.empty(); }));
    auto* named = On<SpawnPoint>("Wave1");
    auto* next = On<SpawnPoint>("Wave2");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(named->BaseConfig.Options.OverrideNameplate);
    EXPECT_FALSE(next->BaseConfig.Options.OverrideNameplate) << "a point the level does not name keeps its kind's names";

    auto* alive = Gameplay::Unit::EntityComponentCast::Get<Gameplay::Unit::Components::AliveEntityComponent>(
        *named->SpawnedEntities.front(), Gameplay::Unit::EntityComponentIds::AliveEntityComponent);
    ASSERT_NE(alive, nullptr);
    EXPECT_TRUE(alive->HealthBar.HasName) << "the gladiator wears a named bar";
    EXPECT_EQ(alive->HealthBar.Nameplate, "Varro the Unbroken");
    // The bar is put over the unit once its template has come.
    const Gameplay::UI::InGame::HealthBar::HealthBarInstance* bar = nullptr;
    StepUntil(2.0f, [&] {
        const auto* bars = HealthBarController::Instances();
        for (int b = 0; bars != nullptr && b < bars->Count; ++b) {
            if ((*bars)[b]->AliveComponent == alive && (*bars)[b]->HealthBar.Get() != nullptr) bar = (*bars)[b];
        }
        return bar != nullptr;
    });
    ASSERT_NE(bar, nullptr) << "the gladiator has its bar";
    auto* label = bar->HealthBar.Get()->Name.Get();
    ASSERT_NE(label, nullptr) << "the named bar has its name's label";
    EXPECT_EQ(label->Text(), "Varro the Unbroken");
}
