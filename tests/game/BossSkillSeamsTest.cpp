// The boss skills' seams as the game installs them, played in the game's own level scene on the
// swamp's first level: a player's aimed skill lands where the player tapped (the finger on the
// touchscreen, read through the level's camera on its floor), a Warrior's summon brings its unit in
// through the level's spawn service and the unit expires after its lifetime, a totem comes from the
// level's pool and goes back to it after its lifetime; a level released while a gizmo or an expiry
// is in flight leaves nothing that reaches it (ASan reads any stale object).

#include <gtest/gtest.h>

#include "level/LevelContext.h"

#include <memory>
#include <vector>

#include "app/GameManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/registry/Alias.h"
#include "game/BossSkillGizmoHost.h"
#include "game/HeadlessBossSkillServices.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/effects/GizmoManager.h"
#include "level/presentation/hud/InputHandler.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/SwampLevelFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/extras/ExpiringEntitiesManager.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using namespace Corvane;
using Gameplay::Placeables::BaitTotem;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::Controllers::BossController;
using Platform::Vector3;

// The shipped catalogue's Warrior skills this test equips: the third, the totem, and the second, the summon.
constexpr int TotemSkillId = 103;
constexpr int SummonSkillId = 102;
// The Warrior's totem (boss/templates/WarriorTotem) and the Dragon Warrior's summon (boss/templates/DragonMinion).
constexpr int TotemId = 5202;
constexpr int DragonMinionId = 4111;
constexpr float TotemLifetime = 8.0f;
constexpr float SummonLifetime = 20.0f;
constexpr float SummonDelay = 1.0f;

class BossSkillSeamsTest : public TestSupport::SwampLevelFixture {
protected:
    void SetUp() override {
        SwampLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // The Warrior's totem and summon as the shipped catalogue gives them, equipped on the player's boss.
        auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
        ASSERT_NE(skills, nullptr);
        ASSERT_NE(skills->ActiveSkillById(TotemSkillId), nullptr);
        ASSERT_NE(skills->ActiveSkillById(SummonSkillId), nullptr);
        CurrentBoss().EquippedActiveSkills = {skills->ActiveSkillById(TotemSkillId), skills->ActiveSkillById(SummonSkillId)};
        // The player steers: no auto-fight, so the boss stands where it spawned and casts only what it is told.
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Platform::Touchscreen::Reset();
    }

    // Enters the swamp's first level and plays until the player's boss is in with its skills.
    Gameplay::Unit::Bosses::Boss* EnterLevel() {
        Level::LevelManager::CurrentLevel = &swamp.Levels[0];
        EXPECT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
        for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / Dt); ++i) {
            Step(1, Dt);
            if (Skill(TotemSkillId) != nullptr && Skill(SummonSkillId) != nullptr && Game::LevelPlayReport::Current().Started) break;
        }
        return BossController::PlayerControlledBoss();
    }
    static Gameplay::Unit::Skills::IBossSkillComponent* Skill(int activeSkillId) {
        auto* boss = BossController::PlayerControlledBoss();
        if (boss == nullptr) return nullptr;
        for (auto* skill : boss->SkillCasterComponent.Skills) {
            if (skill->GetDefinition() != nullptr && skill->GetDefinition()->ActiveSkillId == activeSkillId) return skill;
        }
        return nullptr;
    }
    // A finger put down on the screen where the level's camera shows the point, and lifted there.
    void TapFloor(Vector3 point) {
        Platform::Camera* camera = Platform::Camera::Main();
        ASSERT_NE(camera, nullptr) << "the level has a camera";
        const Vector3 screen = camera->WorldToScreenPoint(point);
        const Platform::Vector2 at(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
        Step(1, Dt);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
        Step(1, Dt);
        Platform::Touchscreen::Reset();
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt), Dt); }

    static Gameplay::Pool::CVPool<BaitTotem>* TotemPool() {
        auto* pools = ScenePool::Pools<BaitTotem>();
        return pools != nullptr ? pools->Item(TotemId, nullptr) : nullptr;
    }
    // The totems of the level switched on now.
    static std::vector<BaitTotem*> PlacedTotems() {
        std::vector<BaitTotem*> placed;
        for (BaitTotem* totem : Platform::Object::FindObjectsOfType<BaitTotem>()) {
            if (totem->GetGameObject()->ActiveInHierarchy()) placed.push_back(totem);
        }
        return placed;
    }
    // The living units in the level's unit register of that template.
    static std::vector<Gameplay::Unit::Entity*> RegisteredUnitsOf(int uniqueId) {
        std::vector<Gameplay::Unit::Entity*> found;
        if (!Gameplay::Unit::UnitRegister::IsSetup()) return found;
        Gameplay::Unit::UnitRegister::Entities().ExecuteOnAll([&](Gameplay::Unit::Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? dynamic_cast<Gameplay::Unit::Entity*>(unit->Entity()) : nullptr;
            if (entity != nullptr && entity->UniqueId() == uniqueId && !Gameplay::Unit::AliveUtil::IsDead(*entity)) found.push_back(entity);
        });
        return found;
    }
    static int RegisteredCount() { return Gameplay::Unit::UnitRegister::IsSetup() ? Gameplay::Unit::UnitRegister::Entities().Count() : 0; }

    // The swamp and the player's handler under the names these tests use.
    Level::LocationAsset& swamp = Swamp;
    Players::PlayerHandler*& handler = Handler;
};

TEST_F(BossSkillSeamsTest, TheGameInstallsTheGizmoHostAndItsBossSkillServicesAnswerTheLevel) {
    EXPECT_EQ(Gameplay::Unit::IBossSkillGizmoHost::Current, nullptr) << "no level runs";
    ASSERT_NE(EnterLevel(), nullptr);
    EXPECT_NE(dynamic_cast<Game::BossSkillGizmoHost*>(Gameplay::Unit::IBossSkillGizmoHost::Current.Get()), nullptr) << "the level's host";
    EXPECT_NE(dynamic_cast<Game::HeadlessBossSkillServices*>(&Gameplay::Unit::BossSkills::IBossSkillServices::Current()), nullptr);
    // The skills' bake pooled the totem and the summon with the level.
    ASSERT_NE(TotemPool(), nullptr) << "the totem skill's bake";
    auto* units = ScenePool::Pools<Gameplay::Unit::Entity>();
    ASSERT_NE(units, nullptr);
    EXPECT_NE(units->Item(DragonMinionId, nullptr), nullptr) << "the summon skill's bake";
    EXPECT_EQ(Gameplay::Unit::IBossSkillGizmoHost::Current->PlayerControlledBoss(), BossController::PlayerControlledBoss()->GetTransform());
}

// The totem is aimed: the range circle shows round the boss, the finger taps the floor, the totem
// stands on the tapped point (not at the world's origin) for its lifetime and then goes back to its pool.
TEST_F(BossSkillSeamsTest, TheAimedTotemLandsOnTheTappedPointAndGoesBackToItsPoolAfterItsLifetime) {
    Gameplay::Unit::Bosses::Boss* boss = EnterLevel();
    ASSERT_NE(boss, nullptr);
    auto* totemSkill = Skill(TotemSkillId);
    ASSERT_NE(totemSkill, nullptr);
    auto* pool = TotemPool();
    ASSERT_NE(pool, nullptr);
    const int freeBefore = pool->FreeCount();
    ASSERT_GT(freeBefore, 0);
    EXPECT_TRUE(PlacedTotems().empty());

    ASSERT_TRUE(BossController::SkillButtonClicked(*totemSkill));
    Step(2, Dt);
    // The aim is drawn by the level's gizmo manager: the range circle round the boss, the damage circle
    // hidden until the finger touches the floor.
    const int range = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo();
    const int damage = Gameplay::Unit::BossSkillGizmoUtil::DamageRangeGizmo();
    auto* rangeGauge = Gameplay::Gizmos::GizmoManager::FindGauge(range);
    ASSERT_NE(rangeGauge, nullptr) << "the range circle is drawn";
    EXPECT_TRUE(rangeGauge->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(rangeGauge->TransformToFollow.Get(), boss->GetTransform());
    auto* damageGauge = Gameplay::Gizmos::GizmoManager::FindGauge(damage);
    ASSERT_NE(damageGauge, nullptr) << "the damage circle is drawn";
    EXPECT_FALSE(damageGauge->GetGameObject()->ActiveSelf()) << "hidden until the finger touches the floor";
    EXPECT_TRUE(Game::BossSkillGizmoHost::ForwardsTouches());

    const Vector3 bossAt = boss->GetTransform()->Position();
    const Vector3 tapped(bossAt.x + 3.0f, 0.0f, bossAt.z + 2.0f);
    TapFloor(tapped);
    // The aim is taken: its circles close.
    EXPECT_EQ(Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo(), 0);
    EXPECT_NE(rangeGauge->Instance.CurrentState, Gameplay::Gizmos::GizmoState::Idle);

    // The skill's apply event places the totem.
    std::vector<BaitTotem*> placed;
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && placed.empty(); ++i) {
        Step(1, Dt);
        placed = PlacedTotems();
    }
    ASSERT_EQ(placed.size(), 1u) << "one totem placed";
    BaitTotem* totem = placed.front();
    const Vector3 at = totem->GetTransform()->Position();
    EXPECT_NEAR(at.x, tapped.x, 0.75f);
    EXPECT_NEAR(at.z, tapped.z, 0.75f);
    EXPECT_GT((at - Vector3()).magnitude(), 2.0f) << "not at the world's origin";
    EXPECT_EQ(pool->FreeCount(), freeBefore - 1);
    EXPECT_FALSE(totem->Finishing());

    // Within its lifetime it stays; after it, it is back in its pool.
    StepSeconds(TotemLifetime - 1.5f);
    EXPECT_TRUE(totem->GetGameObject()->ActiveSelf());
    StepSeconds(2.5f);
    EXPECT_FALSE(totem->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->FreeCount(), freeBefore) << "back in its pool";
    EXPECT_TRUE(PlacedTotems().empty());
}

// A drag of the finger while the aim is up shows the damage circle and moves it along.
TEST_F(BossSkillSeamsTest, ADragWhileAimingShowsTheDamageCircleAtTheFinger) {
    Gameplay::Unit::Bosses::Boss* boss = EnterLevel();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(TotemSkillId)));
    Step(2, Dt);
    auto* damageGauge = Gameplay::Gizmos::GizmoManager::FindGauge(Gameplay::Unit::BossSkillGizmoUtil::DamageRangeGizmo());
    ASSERT_NE(damageGauge, nullptr);
    EXPECT_FALSE(damageGauge->GetGameObject()->ActiveSelf());
    const Vector3 bossAt = boss->GetTransform()->Position();
    const Vector3 point(bossAt.x - 2.0f, 0.0f, bossAt.z + 3.0f);
    const Vector3 screen = Platform::Camera::Main()->WorldToScreenPoint(point);
    const Platform::Vector2 finger(screen.x, screen.y);
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, finger, Platform::TouchPhase::Began}});
    Step(1, Dt);
    for (int i = 0; i < 3; ++i) {
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, finger, Platform::TouchPhase::Moved}});
        Step(1, Dt);
    }
    EXPECT_TRUE(damageGauge->GetGameObject()->ActiveInHierarchy()) << "shown at the first drag";
    Platform::GameObject* aimed = Gameplay::Unit::BossSkillGizmoUtil::AreaGizmoPlaceholder();
    ASSERT_NE(aimed, nullptr);
    EXPECT_NEAR(aimed->GetTransform().Position().x, point.x, 0.05f);
    EXPECT_NEAR(aimed->GetTransform().Position().z, point.z, 0.05f);
}

// The Dragon Warrior's summon: a unit of the boss's race comes in through the level's spawn service
// (one more in the level's unit register, on the boss's side), and dies when its lifetime is up.
TEST_F(BossSkillSeamsTest, AWarriorsSummonBringsItsUnitInAndTheUnitExpiresAfterItsLifetime) {
    Gameplay::Unit::Bosses::Boss* boss = EnterLevel();
    ASSERT_NE(boss, nullptr);
    auto* summonSkill = Skill(SummonSkillId);
    ASSERT_NE(summonSkill, nullptr);
    StepSeconds(1.0f);
    const int before = RegisteredCount();
    ASSERT_TRUE(RegisteredUnitsOf(DragonMinionId).empty());

    ASSERT_TRUE(BossController::SkillButtonClicked(*summonSkill));
    // The apply event at half the clip, then the Dragon's summon delay.
    std::vector<Gameplay::Unit::Entity*> summoned;
    for (int i = 0; i < Platform::Mathf::FloatToInt((0.5f + SummonDelay + 1.0f) / Dt) && summoned.empty(); ++i) {
        Step(1, Dt);
        summoned = RegisteredUnitsOf(DragonMinionId);
    }
    ASSERT_EQ(summoned.size(), 1u) << "the summon came in";
    EXPECT_GE(RegisteredCount(), before + 1);
    Gameplay::Unit::Entity* unit = summoned.front();
    auto* unitComponent = unit->GetEntityComponent<Gameplay::Unit::Components::IUnitComponent>(Gameplay::Unit::EntityComponentIds::UnitComponent);
    ASSERT_NE(unitComponent, nullptr);
    EXPECT_EQ(unitComponent->GetTeam(), boss->UnitComponent.Team) << "on the boss's side";
    EXPECT_EQ(unitComponent->GetLevel(), boss->UnitComponent.Level) << "at the boss's level";
    EXPECT_LT((unit->GetTransform()->Position() - boss->GetTransform()->Position()).magnitude(), 15.0f) << "beside the boss";
    ASSERT_EQ(Gameplay::Unit::ExpiringEntitiesManager::Instances().size(), 1u) << "set to expire";

    // Alive within its lifetime, gone after it.
    const Platform::ObjectRef<Gameplay::Unit::Entity> ref(unit);
    StepSeconds(SummonLifetime - 2.0f);
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_FALSE(Gameplay::Unit::AliveUtil::IsDead(*unit)) << "alive within its lifetime";
    StepSeconds(3.0f);
    EXPECT_TRUE(ref.Get() == nullptr || Gameplay::Unit::AliveUtil::IsDead(*unit) || !ref.Get()->GetGameObject()->ActiveInHierarchy())
        << "expired";
    EXPECT_TRUE(RegisteredUnitsOf(DragonMinionId).empty());
    EXPECT_TRUE(Gameplay::Unit::ExpiringEntitiesManager::Instances().empty());
}

// A level released while the aim is up, a totem stands and a summon waits for its expiry: nothing of
// it is reached afterwards (touches, frames, a new level), and the next level aims and summons anew.
TEST_F(BossSkillSeamsTest, ALevelReleasedWithAGizmoATotemAndAnExpiryInFlightReachesNothingAndTheNextLevelWorks) {
    ASSERT_NE(EnterLevel(), nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(SummonSkillId)));
    for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / Dt) && RegisteredUnitsOf(DragonMinionId).empty(); ++i) Step(1, Dt);
    ASSERT_EQ(RegisteredUnitsOf(DragonMinionId).size(), 1u);
    ASSERT_EQ(Gameplay::Unit::ExpiringEntitiesManager::Instances().size(), 1u);
    StepSeconds(1.0f);
    // The totem placed, then the aim up again when the level goes.
    Gameplay::Unit::Bosses::Boss* boss = BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(TotemSkillId)));
    Step(2, Dt);
    TapFloor(boss->GetTransform()->Position() + Vector3(2.0f, 0.0f, 0.0f));
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && PlacedTotems().empty(); ++i) Step(1, Dt);
    ASSERT_EQ(PlacedTotems().size(), 1u);
    StepSeconds(2.0f);
    Skill(TotemSkillId)->SetCurrentCooldown(0.0f);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(TotemSkillId)));
    Step(2, Dt);
    ASSERT_NE(Gameplay::Gizmos::GizmoManager::FindGauge(Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo()), nullptr);
    const Vector3 screen = Platform::Camera::Main()->WorldToScreenPoint(boss->GetTransform()->Position() + Vector3(1.0f, 0.0f, 1.0f));

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2, Dt);
    EXPECT_EQ(Gameplay::Unit::BossSkillGizmoUtil::AreaGizmoPlaceholder(), nullptr);
    EXPECT_FALSE(Gameplay::Gizmos::GizmoManager::IsSetUp());
    EXPECT_TRUE(Gameplay::Unit::ExpiringEntitiesManager::Instances().empty());
    EXPECT_EQ(Gameplay::Unit::IBossSkillGizmoHost::Current, nullptr) << "the host went with its level";
    EXPECT_FALSE(Game::BossSkillGizmoHost::ForwardsTouches()) << "the level's release emptied the touch events";
    // Touches, and past the totem's and the summon's lifetimes, with the level gone.
    const Platform::Vector2 finger(screen.x, screen.y);
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, finger, Platform::TouchPhase::Began}});
    Step(1, Dt);
    Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, finger, Platform::TouchPhase::Ended}});
    Step(1, Dt);
    Platform::Touchscreen::Reset();
    Gameplay::Unit::BossSkillGizmoUtil::OnInputChange(Vector3(1.0f, 0.0f, 1.0f));
    // The game's host asked with no level: it answers no boss and draws nothing.
    Gameplay::Unit::IBossSkillGizmoHost* host = Level::LevelContext::GameServicesOrNone().GizmoHost;
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->PlayerControlledBoss(), nullptr);
    host->SetGizmoVisible(1, true);
    host->CancelGizmo(1);
    host->RemoveGizmo(1);
    StepSeconds(SummonLifetime + 1.0f);
    EXPECT_TRUE(PlacedTotems().empty());

    // The same level again: fresh pools, its totem aimed and placed, its summon in.
    Game::LevelPlayReport::Reset();
    boss = EnterLevel();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(TotemPool(), nullptr);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(TotemSkillId)));
    Step(2, Dt);
    const Vector3 tapped = boss->GetTransform()->Position() + Vector3(-3.0f, 0.0f, 1.0f);
    TapFloor(tapped);
    std::vector<BaitTotem*> placed;
    for (int i = 0; i < Platform::Mathf::FloatToInt(2.0f / Dt) && placed.empty(); ++i) {
        Step(1, Dt);
        placed = PlacedTotems();
    }
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed.front()->GetTransform()->Position().x, tapped.x, 0.75f);
    // Once the totem's cast may be interrupted (its clip's OnCanMove).
    StepSeconds(1.0f);
    ASSERT_TRUE(BossController::SkillButtonClicked(*Skill(SummonSkillId)));
    for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / Dt) && RegisteredUnitsOf(DragonMinionId).empty(); ++i) Step(1, Dt);
    EXPECT_EQ(RegisteredUnitsOf(DragonMinionId).size(), 1u);
}

// The host without a level: every call answers none and touches nothing.
TEST_F(BossSkillSeamsTest, TheGizmoHostOutsideALevelDrawsNothingAndHasNoBoss) {
    Game::BossSkillGizmoHost host;
    Platform::GameObject* follow = Platform::GameObject::Create("Follow");
    EXPECT_EQ(host.CreateFollowerGaugeGizmo(Gameplay::Unit::Teams::PlayerTeam, Vector3(), 3.0f, 1.0f, follow->GetTransform()), 0);
    EXPECT_EQ(host.CreateFollowerLineGizmo(Gameplay::Unit::Teams::PlayerTeam, Vector3(), Platform::Quaternion(), 3.0f, 1.0f, 1.0f,
                                           follow->GetTransform()),
              0);
    host.SetGizmoVisible(0, true);
    host.CancelGizmo(12345);
    host.RemoveGizmo(12345);
    EXPECT_EQ(host.PlayerControlledBoss(), nullptr);
    Game::BossSkillGizmoHost::StopForwardingTouches();
    EXPECT_FALSE(Game::BossSkillGizmoHost::ForwardsTouches());
}

}  // namespace

namespace {

// The host is one install of the composition root: uninstalling puts back what was there before.
TEST_F(BossSkillSeamsTest, UninstallTakesTheGizmoHostAwayAndInstallPutsItBack) {
    ASSERT_NE(dynamic_cast<Game::BossSkillGizmoHost*>(Level::LevelContext::GameServicesOrNone().GizmoHost), nullptr);
    Game::CompositionRoot::Uninstall();
    EXPECT_EQ(Level::LevelContext::GameServicesOrNone().GizmoHost, nullptr);
    Game::CompositionRoot::Install();
    Game::LevelScene::Register();
    Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    EXPECT_NE(dynamic_cast<Game::BossSkillGizmoHost*>(Level::LevelContext::GameServicesOrNone().GizmoHost), nullptr);
}

}  // namespace
